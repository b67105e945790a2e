// The main window's examples button and the menu-button behaviour of its toolbar.
#include "windows/main_window.h"

#include "platform/pending_messages.h"
#include "shell/text_table.h"
#include "windows/example_popup.h"
#include "windows/graph_window.h"
#include "windows/row_settings.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

void TForm1::OeffneMenueknopf(QToolButton *knopf, QMenu *menue, bool obenRechts)
{
    if (!knopf || !menue)
        return;
    const bool fokus = !obenRechts && Edit1 && Edit1->isVisible();
    knopf->setDown(true);
    if (fokus)
        Edit1->setFocus();
    ZeigeMenue(menue, knopf->mapToGlobal(obenRechts ? QPoint(knopf->width(), 0) : QPoint(0, knopf->height())));
    knopf->setDown(false);
    if (fokus) {
        Edit1->setFocus();
        Edit1->end(false);
    }
    VerarbeiteNachrichten();
}

// Opens the examples menu below the button.
void TForm1::SpeedButton16Click(QObject *)
{
    OeffneMenueknopf(SpeedButton16, GibBeispielpopup(*this));
}

void TForm1::ErzeugeBeispielknopf()
{
    if (SpeedButton16)
        return;
    // Between "Tabelle" and the print button in the first row of the toolbar.
    SpeedButton16 = new QToolButton(CoolBar1 ? static_cast<QWidget *>(CoolBar1) : this);
    SpeedButton16->setObjectName(QStringLiteral("SpeedButton16"));
    SpeedButton16->setText(Sprachtext(20));
    SpeedButton16->setToolTip(Sprachtext(20));
    SpeedButton16->setIcon(GibBeispielsymbol());
    SpeedButton16->setToolButtonStyle(Qt::ToolButtonIconOnly);
    SpeedButton16->setGeometry(162, 2, 26, 22);
    connect(SpeedButton16, &QToolButton::clicked, this, [this] { SpeedButton16Click(SpeedButton16); });
}
