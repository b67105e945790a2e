/*
 * Asks for a file name to save or open and for a yes/no answer, through three function objects
 * that start as the standard dialogs and can be swapped and put back.
 */
#include "windows/file_dialogs.h"

#include "document/document_globals.h"
#include "platform/file_dialog.h"
#include "shell/confirm_dialogs.h"

#include <QLabel>

namespace {

QString StandardSpeicherdatei(QWidget *eltern, const QString &vorgabe)
{
    return WaehleDateiZumSpeichern(eltern, vorgabe, QStringLiteral("Schulmathe (*.kv12 *.KV12)"), Datei.filename);
}

QString StandardOeffnendatei(QWidget *eltern)
{
    return WaehleDateiZumOeffnen(eltern, GibOeffnenFilter(), Datei.filename);
}

int StandardBestaetigung(const QString &frage)
{
    // Without the confirmation window the answer is no, so the caller gets a valid result and
    // nothing is confirmed unasked.
    if (!BestaetigungDlg)
        return ModalNein;
    BestaetigungDlg->Label1->setText(frage);
    return BestaetigungDlg->exec();
}

} // namespace

QString GibOeffnenFilter()
{
    // Both spellings stand in the pattern because file names can be case-sensitive.
    return QStringLiteral("Schulmathe (*.kv12, *.k12, *.k11, *.kvn, *.kvf, *.kvd) (*.kv12 *.KV12 "
                          "*.k12 *.K12 *.k11 *.K11 *.kvn *.KVN *.kvf *.KVF *.kvd *.KVD)");
}

std::function<QString(QWidget *, const QString &)> WaehleSpeicherdatei = StandardSpeicherdatei;
std::function<QString(QWidget *)> WaehleOeffnendatei = StandardOeffnendatei;
std::function<int(const QString &)> FrageBestaetigung = StandardBestaetigung;

void SetzeDateidialogeZurueck()
{
    WaehleSpeicherdatei = StandardSpeicherdatei;
    WaehleOeffnendatei = StandardOeffnendatei;
    FrageBestaetigung = StandardBestaetigung;
}
