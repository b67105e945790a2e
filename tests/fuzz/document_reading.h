// The frame of the document targets: one document for the whole run, as the program has one.
// A read that succeeds changes it; a read that fails must leave it as it was, byte for byte,
// or the run stops with the input that changed it.
//
// The document is ten megabytes, and comparing all of it after every read would cost more than
// the reads. So its pages are read-only while a read runs: the first write to a page stops in
// the handler below, which notes the page and makes it writable. After a read only the pages
// written are compared with (after a failed read) or copied into (after a successful one) the
// image of the document as the last successful read left it, and made read-only again.
#pragma once

#include "document/document_globals.h"

#include <QByteArray>

#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace dokumentwache {

inline char *anfang = nullptr;  // the document's pages
inline std::size_t seiten = 0;  // their number
inline std::size_t seite = 0;   // the page size
inline unsigned char *beschrieben = nullptr; // per page: written during this read
inline struct sigaction vorher{};            // the handler before ours (the sanitizer's)

inline void Bei_Schreibzugriff(int signal, siginfo_t *info, void *kontext)
{
    char *const adresse = static_cast<char *>(info->si_addr);
    if (anfang != nullptr && adresse >= anfang && adresse < anfang + seiten * seite) {
        const std::size_t k = std::size_t(adresse - anfang) / seite;
        if (!beschrieben[k] && mprotect(anfang + k * seite, seite, PROT_READ | PROT_WRITE) == 0) {
            beschrieben[k] = 1;
            return; // the write is done again, now on a writable page
        }
    }
    // Any other fault is a real one: whoever handled it before reports it.
    if ((vorher.sa_flags & SA_SIGINFO) != 0 && vorher.sa_sigaction != nullptr) {
        vorher.sa_sigaction(signal, info, kontext);
        return;
    }
    if (vorher.sa_handler != SIG_DFL && vorher.sa_handler != SIG_IGN && vorher.sa_handler != nullptr) {
        vorher.sa_handler(signal);
        return;
    }
    std::signal(signal, SIG_DFL);
}

// The document, on pages of its own, watched from the first call on (after libFuzzer and the
// sanitizers have set their handlers, which ours hands every other fault to).
inline TDokument &Wachdokument()
{
    static TDokument *const dokument = [] {
        seite = std::size_t(sysconf(_SC_PAGESIZE));
        seiten = (sizeof(TDokument) + seite - 1) / seite;
        void *const speicher = mmap(nullptr, seiten * seite, PROT_READ | PROT_WRITE,
                                    MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (speicher == MAP_FAILED) {
            std::perror("mmap");
            std::abort();
        }
        anfang = static_cast<char *>(speicher);
        beschrieben = new unsigned char[seiten]();
        auto *const d = new (speicher) TDokument;
        struct sigaction neu{};
        neu.sa_sigaction = Bei_Schreibzugriff;
        neu.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&neu.sa_mask);
        sigaction(SIGSEGV, &neu, &vorher);
        mprotect(anfang, seiten * seite, PROT_READ);
        return d;
    }();
    return *dokument;
}

} // namespace dokumentwache

// Runs lesen(bytes, document), which returns whether the read succeeded (anything that converts
// to bool), and checks the document afterwards.
template <class Lesen>
int LiesUndPruefe(const std::uint8_t *daten, std::size_t groesse, Lesen lesen)
{
    using dokumentwache::anfang, dokumentwache::beschrieben, dokumentwache::seite,
        dokumentwache::seiten;
    TDokument &dokument = dokumentwache::Wachdokument();
    // The document's pages after the last read that succeeded.
    static char *const abbild = [] {
        auto *const bytes = new char[seiten * seite];
        std::memcpy(bytes, anfang, seiten * seite);
        return bytes;
    }();
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    const bool gelesen = bool(lesen(bytes, dokument));
    for (std::size_t k = 0; k < seiten; ++k) {
        if (!beschrieben[k])
            continue;
        // Pages written one after the other are compared or copied, and protected, at once.
        std::size_t ende = k + 1;
        while (ende < seiten && beschrieben[ende])
            ++ende;
        char *const s = anfang + k * seite;
        const std::size_t laenge = (ende - k) * seite;
        if (gelesen) {
            std::memcpy(abbild + k * seite, s, laenge);
        } else if (std::memcmp(abbild + k * seite, s, laenge) != 0) {
            std::fputs("a read that failed changed the document\n", stderr);
            std::abort();
        }
        mprotect(s, laenge, PROT_READ);
        std::memset(beschrieben + k, 0, ende - k);
        k = ende - 1;
    }
    return 0;
}
