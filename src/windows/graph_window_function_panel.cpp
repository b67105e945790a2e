// The function panel twins of the graph window: they hold no state and forward every change
// to the main window's controls, whose handlers store, mirror and redraw.
#include "windows/graph_window.h"

#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/symbol_keypad.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "windows/control_table.h"
#include "windows/main_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using G = TGraphik;

const TSteuerelement<G, QGroupBox> kFeldGruppen[] = {
    {&G::GroupBox2, "GroupBox2", "TabControl3Gra", {158, 4, 80, 76}, nullptr},
};
const TSteuerelement<G, QLabel> kFeldLabels[] = {
    {&G::Label6, "Label6", "PanelFunk", {2, 26, 76, 12}, "t von"},
    {&G::Label8, "Label8", "PanelFunk", {28, 26, 24, 12}, "bis"},
    {&G::Label9, "Label9", "PanelFunk", {54, 26, 24, 12}, "Schritt"},
};
const TSteuerelement<G, QToolButton> kFeldSchalter[] = {
    {&G::CheckedButton, "CheckedButton", "TabControl3Gra", {58, 52, 22, 24}, nullptr},
    {&G::ksid5, "ksid5", "TabControl3Gra", {82, 52, 20, 24}, "---"},
    {&G::SpeedButton38, "SpeedButton38", "TabControl3Gra", {4, 32, 48, 18}, "Parameter"},
    {&G::SpeedButton39, "SpeedButton39", "TabControl3Gra", {54, 32, 48, 18}, "Beispiele"},
    {&G::SpeedButton40, "SpeedButton40", "TabControl3Gra", {104, 32, 48, 18}, "Sonderzeichen"},
};
const TSteuerelement<G, QPushButton> kFeldKnoepfe[] = {
    {&G::SFarbe, "SFarbe", "PanelFunk", {2, 52, 36, 20}, nullptr},
    {&G::SFarbe2, "SFarbe2", "PanelFunk", {40, 52, 18, 20}, nullptr},
};

} // namespace

void TGraphik::ErzeugeFunktionsfeld()
{
    ::ErzeugeSteuerelemente(this, kFeldGruppen);
    ::ErzeugeSteuerelemente(this, kFeldLabels);
    ::ErzeugeSteuerelemente(this, kFeldSchalter);
    ::ErzeugeSteuerelemente(this, kFeldKnoepfe);
    GroupBox2->lower();
    CheckedButton->setCheckable(true);
    ksid5->setCheckable(true);
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton38, SpeedButton39,
                                                        SpeedButton40, Label6, Label8, Label9,
                                                        SFarbe2})
        w->hide();
    // The row combo offers rows 1..9; the style list the items "1." .. "11.".
    for (int i = 1; i <= 9; ++i)
        ComboBox3->addItem(QString::number(i) + QLatin1Char('.'));
    ComboBox4->clear();
    for (int i = 1; i <= 11; ++i)
        ComboBox4->addItem(QString::number(i) + QLatin1Char('.'));
    Edit3->setText(QStringLiteral("f(x) = x^2"));
    Edit3p->setText(QStringLiteral("y(φ) = φ"));
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(Edit3); });
    connect(Edit3p, &QLineEdit::textChanged, this, [this] { Edit3pChange(Edit3p); });
    connect(ComboBox3, &QComboBox::textActivated, this, [this] { ComboBox3Change(ComboBox3); });
    connect(CheckedButton, &QToolButton::clicked, this,
            [this] { CheckedButtonClick(CheckedButton); });
    SpeedButton40->setCheckable(true);
    connect(SpeedButton40, &QToolButton::clicked, this, [this] { SpeedButton40Click(SpeedButton40); });
    // The table button shows the value table and fills it.
    BWertetab->setText(QStringLiteral("▦"));
    BWertetab->setToolTip(QStringLiteral("Wertetabelle"));
    connect(BWertetab, &QToolButton::clicked, this, [] {
        if (QWidget *tabelle = GibFormular(QStringLiteral("Form2"))) {
            tabelle->show();
            Rufe(Dienste().Form2_Wertetabelle);
        }
    });
}

void TGraphik::SpeedButton40Click(QObject *)
{
    if (!Sonderz_Dlg)
        return;
    if (Sonderz_Dlg->isVisible()) {
        Sonderz_Dlg->hide();
        return;
    }
    if (QWidget *formel = GibFormular(QStringLiteral("Formel_Dlg")))
        formel->hide();
    SpeedButton40->setChecked(false);
    // Just below the edit, two pixels left of it, as a tool window of the graph window.
    Sonderz_Dlg->setParent(this, Sonderz_Dlg->windowFlags());
    Sonderz_Dlg->move(Edit3->mapToGlobal(QPoint(-2, Edit3->height() - 3)));
    SetzeTransparenz(Sonderz_Dlg, WirksameDeckkraft(Einstellungen));
    Sonderz_Dlg->show();
    SpeedButton40->setChecked(true);
}

void TGraphik::Edit3Change(QObject *)
{
    if (Form1 && Form1->Edit1 && Form1->Edit1->text() != Edit3->text())
        Form1->Edit1->setText(Edit3->text());
}

void TGraphik::Edit3pChange(QObject *)
{
    if (Form1 && Form1->Edit1p && Form1->Edit1p->text() != Edit3p->text())
        Form1->Edit1p->setText(Edit3p->text());
}

void TGraphik::ComboBox3Change(QObject *)
{
    if (!Form1)
        return;
    Form1->ComboBox1->setEditText(ComboBox3->currentText());
    Form1->ComboBox1Change(this);
}

void TGraphik::CheckedButtonClick(QObject *)
{
    if (Form1)
        Form1->SetzeZeileVerborgen(CheckedButton->isChecked());
}
