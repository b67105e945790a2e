#include "shell/small_dialog.h"

#include "shell/start_state.h"
#include "shell/shell_routines.h"

void TKleinerDialog::FormShow(QObject *)
{
    if (WineModus)
        SetzeVordergrund(this, true);
}

void TKleinerDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow(this);
}
