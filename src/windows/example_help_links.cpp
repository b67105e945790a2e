#include "windows/example_help_links.h"

#include "platform/control_lookup.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/main_window.h"
#include "windows/row_settings.h"

#include <QMenu>
#include <QToolButton>

namespace {

void OeffneTutorialseite(QObject *Sender, const char *seite)
{
    auto *knopf = qobject_cast<QToolButton *>(Sender);
    if (!knopf)
        return;
    knopf->setToolTip(Sprachtext(521) + QLatin1String(seite));
    OeffneSpeedButtonHinweis(knopf);
    knopf->setToolTip(QString());
}

} // namespace

// Opens the tutorial page behind this button.
void SpeedButton238Click(QObject *Sender)
{
    OeffneTutorialseite(Sender, "/fe7.html");
}

// Opens the tutorial page of the gallery.
void SpeedButton253Click(QObject *Sender)
{
    OeffneTutorialseite(Sender, "/galerie13.html");
}

// Opens the menu of the log examples below the button.
void SpeedButton285Click(QObject *Sender)
{
    auto *knopf = qobject_cast<QToolButton *>(Sender);
    QMenu *menue = GibElement<QMenu>(Form1, QStringLiteral("PopupLog3"));
    if (!knopf || !menue)
        return;
    knopf->setDown(true);
    ZeigeMenue(menue, knopf->mapToGlobal(QPoint(1, knopf->height())));
    knopf->setDown(false);
}
