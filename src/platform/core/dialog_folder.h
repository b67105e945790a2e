// Where the file dialogs open: a preset with its own folder opens there; otherwise in the
// folder of the current document, else in the user's documents folder (never in the program's
// working folder).
#pragma once

#include <QString>

// `vorgabe` is the preset file name (may be empty), `dokument` the full path of the current
// document (empty while it has no file).
QString GibDialogvorgabe(const QString &vorgabe, const QString &dokument);
