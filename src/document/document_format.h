// The current document format (.kv12, and the resume and template documents): a magic
// number and 36 items in a fixed order, each encoded by TStream1. Writing and reading work
// on bytes; the save and open commands put the file around them.
#pragma once

#include "document/document_globals.h"

#include <QByteArray>

#include <functional>

// The first four bytes of every document of the current format.
inline constexpr qint32 DokumentMagic = 167491354; // 0x09FBB71A

// Values a document file carries that belong to the windows rather than to the document
// globals: the save snapshot fills them, the reader hands them back.
struct TFensterwerte
{
    qint32 ks3D = 0;         // coordinate-system type of the 3D geometry view
    qint32 box = 0;          // box option of the 3D geometry view
    qint32 M = 0;            // module code (see SetzeModulcode)
    qint32 S = 0;            // module sub-code
    qint32 DatensatzTab = 0; // selected data set 0..3 (tab of the data-set tab set)
    bool operator==(const TFensterwerte &) const = default;
};

// Derives the module code M, S of module tab 0..6 ("Funktionen" .. "Fraktale") into w and
// sets checked of Funktionsspeicher[44] of d (true only for tab 6); a tab outside 0..6
// gives M = S = 0 like tab 0.
void SetzeModulcode(TDokument &d, int modultab, TFensterwerte &w);

// Whether the module code is that of an old geometry document (code 2 with a sub-code other
// than 11), which opens on the page "Geometrie I".
bool IstAltesGeometriedokument(const TFensterwerte &w);

// Whether a document opens in the geometry variant "Geometrie I": it stores that variant
// (Form1Sp.Bool1) or is an old geometry document.
bool OeffnetGeometrieEinfach(const Alles &alles, const TFensterwerte &w);

// Writes document d with the window values w in the current format.
QByteArray SchreibeDokument(const TDokument &d, const TFensterwerte &w);

// What a check sees of a document that was read completely but not yet taken over.
struct TDokumentAuszug
{
    const Alles &AllesSp;
    const TFunktionenArray &Funktionsspeicher;
    const TDatenarray &Datensaetze;
    const TFensterwerte &fenster;
};

// Reads a document of the current format into d and w. Returns false when the magic number
// is wrong, the bytes are damaged (cut short, a count or index out of range) or `annehmen`
// refuses what was read; d and w are then left unchanged. Entries of the sparse arrays that
// the file does not store get their start values (document/object_defaults.h, in the geometry
// variant the document opens in), so nothing of the document read before survives and each
// equals the entry a Reset gives. Bytes after the last item are ignored. Only
// what the file holds is copied, so a read costs little more than its bytes.
bool LiesDokument(const QByteArray &bytes, TDokument &d, TFensterwerte &w,
                  const std::function<bool(const TDokumentAuszug &)> &annehmen = {});

// The same on the document globals (Dokument).
QByteArray SchreibeDokument(const TFensterwerte &w);
bool LiesDokument(const QByteArray &bytes, TFensterwerte &w);
