// The older document formats, read only: .k12, .k11, .kvn, .kvf and the oldest, .kvd (also
// the first-run document "schulmathe1.dat"). Each reader works on bytes in memory, decodes
// into a copy of the document and checks indexes, counts and sizes like the reader of the
// current format; only a fully valid file reaches the document, otherwise it stays as it was.
// Document state a format does not carry keeps its value (normally the reset state).
#pragma once

#include "document/document_conversions.h"
#include "document/document_format.h"

#include <QByteArray>

#include <optional>

// The formats, oldest first: a later format runs every synchronisation step of an earlier one.
enum class TLeseformat { kvd, kvf, kvn, k11, k12, aktuell };

// The first four bytes of .kvn, .k11 and .k12 documents.
inline constexpr qint32 AltesDokumentMagic = 267491354; // 0x0FF1981A

// The size of the nine blocks of a .kvd file; longer files are read, shorter ones refused.
inline constexpr qsizetype KvdMindestgroesse = 115441;

// .k12: the current format without its last item and with the layout-12 function records and
// data sets. Converts like the current reader (shown data set, row counts, module code,
// kind 2) and sets n of the axis settings 1..4 to 0 (automatic histograms).
std::optional<TGelesenesDokument> LiesFormat12(const QByteArray &bytes, TDokument &d,
                                               TFensterwerte &w);

// .k11: as .k12 with the layout-11 records, without Datenseite, and module code 3 opens
// "Funktionen".
std::optional<TGelesenesDokument> LiesFormat11(const QByteArray &bytes, TDokument &d,
                                               TFensterwerte &w);

// .kvn: items 1..24 of the current format with the "Neu" function records; module code 3
// opens "Funktionen"; kind 2 becomes kind 3.
std::optional<TGelesenesDokument> LiesKvnFormat(const QByteArray &bytes, TDokument &d,
                                                TFensterwerte &w);

// .kvf: no magic, the oldest function records, dense figure arrays, then the module code
// (no sub-code: code 2 always opens "Geometrie I"). The figures in use are marked, so the
// next save writes them. Kind 2 stays.
std::optional<TGelesenesDokument> LiesKvfFormat(const QByteArray &bytes, TDokument &d);

// .kvd: nine raw blocks of old records, converted into the current ones. The format carries
// no module code; `modultab` of the result is -1.
std::optional<TGelesenesDokument> LiesKvdFormat(const QByteArray &bytes, TDokument &d);

// The reader of `format` (not the current one); w receives what the format stores of it.
std::optional<TGelesenesDokument> LiesAltesFormat(TLeseformat format, const QByteArray &bytes,
                                                  TDokument &d, TFensterwerte &w);
