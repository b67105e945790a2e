/*
 * Loads the settings first, because the stored language decides which texts the dialog's indicator
 * shows.
 */
#include "shell/settings_startup.h"

#include "shell/settings_dialog.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"

void LadeEinstellungenUndSprache()
{
    LadeEinstellungen();
    WaehleSprache(Einstellungen.Sprache);
    if (EinstellDlg)
        EinstellDlg->CheckFile();
}
