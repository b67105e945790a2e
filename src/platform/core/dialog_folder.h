// Where the file dialogs open: a preset with its own folder opens there; otherwise in the
// folder the user last chose a file in (kept across runs in the per-user folder), else in the
// folder of the current document, else in the user's documents folder (never in the program's
// working folder).
#pragma once

#include <QString>

// `vorgabe` is the preset file name (may be empty), `dokument` the full path of the current
// document (empty while it has no file).
QString GibDialogvorgabe(const QString &vorgabe, const QString &dokument);

// Remembers the folder of `datei` (a file the user chose in a file dialog) for the next
// dialog and keeps it in the file "dialogordner.txt" of the per-user folder; a failed write
// keeps it for this run only and is not reported.
void MerkeDialogordner(const QString &datei);

// The folder last chosen (read from its file on first use); empty when none is known.
QString GibLetztenDialogordner();

// For tests: forgets the folder and removes its file.
void VergissDialogordner();
