/*
 * Asks once, then removes the per-user files and closes the main window. The work behind the
 * question is a method of its own that runs without asking; its bool result is not used by the
 * click handler.
 */
#include "windows/total_reset.h"

#include "shell/confirm_dialogs.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QAction>
#include <QFile>
#include <QLabel>

bool LoescheBenutzerdateien()
{
    for (const char *name : {FortsetzungsDateiName, EinstellungsDateiName, VorlageDateiName}) {
        if (!ErzeugeEinstellungsOrdner())
            return false;
        const QString datei = EinstellungsPfad(name);
        if (QFile::exists(datei))
            QFile::remove(datei);
    }
    return true;
}

void TGraphik::otalresetundbeenden1Click(QObject *)
{
    // Only the answer "Ja" resets; closing the question any other way keeps everything.
    if (!BestaetigungDlg)
        return;
    // exec() returns only when the dialog has closed, so the question must be set before it.
    BestaetigungDlg->Label1->setText(Sprachtext(1196));
    if (BestaetigungDlg->exec() != ModalJa)
        return;
    FuehreTotalresetAus();
}

bool TGraphik::FuehreTotalresetAus()
{
    Einstellungen.OhneBeendenDialog = true;
    if (Form1)
        Form1->ProStart->setChecked(false);
    if (!LoescheBenutzerdateien())
        return false;
    // Comes after the deletion, so the window stays open when the folder cannot be made.
    if (Form1)
        Form1->close();
    return true;
}
