// Why a document could not be saved, said in the interface's language: the system's own text
// comes in its language, not in the program's ("Read-only file system" in a German box), and
// names no reason at all for a full disk ("Unknown error").
#pragma once

#include <QString>

enum class TSpeicherfehler {
    Schreibgeschuetzt, // the medium takes no writing
    Voll,              // the medium has less room than the document needs
    OrdnerFehlt,       // the folder does not exist
    KeinRecht,         // the folder may not be written to
    Unbekannt,         // none of these
};

// The reason for a failed write of `bytes` bytes to `pfad`, from the folder and its medium.
TSpeicherfehler GibSpeicherfehler(const QString &pfad, qint64 bytes);

// The reason as a sentence in German or English.
QString Speicherfehlertext(TSpeicherfehler fehler, bool englisch);
