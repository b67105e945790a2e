// The questions of the save and open commands: the file dialogs and the yes/no question.
// Each is a replaceable function, so tests answer them without showing a modal dialog.
#pragma once

#include <QString>

#include <functional>

class QWidget;

// The save dialog ("Schulmathe (*.kv12)") preset with `vorgabe`; empty when cancelled.
extern std::function<QString(QWidget *eltern, const QString &vorgabe)> WaehleSpeicherdatei;

// The filter of the open dialog: the extensions of the six formats that open, in both cases.
QString GibOeffnenFilter();

// The open dialog for the document extensions; empty when cancelled.
extern std::function<QString(QWidget *eltern)> WaehleOeffnendatei;

// The yes/no question `BestaetigungDlg` with `frage` as its label; the modal result
// (ModalJa, ModalNein or anything else when closed otherwise).
extern std::function<int(const QString &frage)> FrageBestaetigung;

// Puts the standard dialogs back.
void SetzeDateidialogeZurueck();
