// The frame of the document targets: one document for the whole run, as the program has one.
// A read that succeeds changes it; a read that fails must leave it as it was, byte for byte,
// or the run stops with the input that changed it.
#pragma once

#include "document/document_globals.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// Runs lesen(bytes, document), which returns whether the read succeeded (anything that converts
// to bool), and checks the document afterwards.
template <class Lesen>
int LiesUndPruefe(const std::uint8_t *daten, std::size_t groesse, Lesen lesen)
{
    static TDokument *const dokument = new TDokument;
    // The document's bytes after the last read that succeeded. Comparing them costs far less
    // than comparing the document's fields (or copying it), so every failed read is checked.
    static const auto abbild = [] {
        auto bytes = std::make_unique<unsigned char[]>(sizeof(TDokument));
        std::memcpy(bytes.get(), static_cast<const void *>(dokument), sizeof(TDokument));
        return bytes;
    }();
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    if (lesen(bytes, *dokument)) {
        std::memcpy(abbild.get(), static_cast<const void *>(dokument), sizeof(TDokument));
    } else if (std::memcmp(abbild.get(), static_cast<const void *>(dokument), sizeof(TDokument)) != 0) {
        std::fputs("a read that failed changed the document\n", stderr);
        std::abort();
    }
    return 0;
}
