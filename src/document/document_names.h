// Document file names: the extension rules of the save and open commands and the split of a
// path into folder and name. Only the last four characters of a name count, upper-cased
// character by character; everything else keeps its case.
#pragma once

#include "document/record_types.h"

#include <QString>

// The reader a document file goes to.
enum class TDokumentLeser {
    Keiner,  // no document extension
    kvd,     // the oldest format (.kvd, and .dat names not ending in "0.dat")
    kvn,     // .kvn
    kvf,     // .kvf
    kvn11,   // .k11
    kvn12,   // .k12
    kvn121,  // the current format (".kv12" or any name ending in "kv12", and "...0.dat")
};

// The last four characters of `name`, upper-cased character by character (empty when the
// name is shorter than four characters).
QString GibEndung(const QString &name);

// Whether `name` ends in an extension of an older format that the save commands replace by
// ".kv12": ".KVD", ".KVF", ".KVN", ".K11" or ".K12" (any case).
bool HatAlteDokumentendung(const QString &name);

// Whether `name` ends in ".dat" (any case): a resume, template or first-run document.
bool IstVorlagenname(const QString &name);

// The reader for a path by its extension; ".dat" names go to the current reader when the
// character before ".dat" is '0', else to the oldest one.
TDokumentLeser GibDokumentLeser(const QString &pfad);

// The name the save commands write to: an older extension becomes "kv12" (".k11" ->
// ".kv12"), a name already ending in "kv12" (any case) stays, any other gets ".kv12"
// appended.
QString NormalisiereDokumentname(const QString &name);

// The file name the save dialog starts with: `bisher` (the dialog's current name), replaced
// by the document's own name unless it is a template; "0001.kv12" when the document has no
// name; a name of an older format with its extension turned into "kv12".
QString GibSpeichervorgabe(const TDatei &datei, const QString &bisher);

// Makes `pfad` the current file of `datei`: filename the path unchanged, name the part after
// the last '/' (the whole path without one), Pfad the part up to and including it.
void SetzeDateipfad(TDatei &datei, const QString &pfad);
