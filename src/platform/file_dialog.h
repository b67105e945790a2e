// The platform's file dialogs as the program shows them: owned by the window they were asked
// from (see box_owner.h), centred in the work area of that window's screen instead of over a
// narrow window at the screen's edge, starting where `GibDialogvorgabe` says (the folder last
// used first); the folder of a chosen file is remembered for the next dialog.
#pragma once

#include <QString>

class QDialog;
class QWidget;

// The open dialog with `filter`; `dokument` is the current document's path (may be empty).
// The chosen file, empty when cancelled.
QString WaehleDateiZumOeffnen(QWidget *frager, const QString &filter, const QString &dokument);

// The save dialog with `filter`, preset with the file name `vorgabe`; it asks nothing about an
// existing file (the callers ask their own question). The chosen file, empty when cancelled.
QString WaehleDateiZumSpeichern(QWidget *frager, const QString &vorgabe, const QString &filter,
                                const QString &dokument);

// Places a dialog about to be shown, at its size hint, with its frame in the middle of the work
// area of the screen `frager`'s window is on (the primary screen without one), and keeps it
// there while the window manager frames it, as every centred window of the program.
void ZentriereDialog(QDialog *dialog, const QWidget *frager);
