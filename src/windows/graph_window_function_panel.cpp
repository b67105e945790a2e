// The function panel twins of the graph window: they hold no state and forward every change
// to the main window's controls, whose handlers store, mirror and redraw.
#include "windows/graph_window.h"

#include "platform/focus_rules.h"
#include "platform/control_lookup.h"
#include "platform/glyphs.h"
#include "platform/text_fit.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/symbol_keypad.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "windows/control_table.h"
#include "windows/equation_caret.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"
#include "windows/interface_scale.h"
#include "windows/presentation_layout.h"
#include "windows/row_settings.h"

#include "document/module_numbers.h"
#include "functions/function_rows.h"
#include "functions/line_style_items.h"

#include <QAbstractButton>
#include <algorithm>
#include <array>
#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabBar>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using G = TGraphik;

// The height of the kind tabs the panel's controls were moved down by (100 % layout).
constexpr char kReiterversatz[] = "schulmatheReiterversatz";

const TSteuerelement<G, QGroupBox> kFeldGruppen[] = {
    {&G::GroupBox2, "GroupBox2", "TabControl3Gra", {158, 4, 80, 76}, nullptr},
};
// Their places are set by OrdneFunktionsfeldAn.
const TSteuerelement<G, QLabel> kFeldLabels[] = {
    {&G::Label5, "Label5", "PanelFunk", {2, 0, 36, 12}, "x von"},
    {&G::Label7, "Label7", "PanelFunk", {42, 0, 36, 12}, "bis"},
    {&G::Label6, "Label6", "PanelFunk", {2, 34, 34, 12}, "t von"},
    {&G::Label8, "Label8", "PanelFunk", {38, 34, 34, 12}, "bis"},
    {&G::Label9, "Label9", "PanelFunk", {74, 34, 34, 12}, "Schritt"},
    {&G::Pi1, "Pi1", "PanelFunk", {30, 12, 10, 20}, "\u03C0"},
    {&G::Pi2, "Pi2", "PanelFunk", {70, 12, 10, 20}, "\u03C0"},
};
const TSteuerelement<G, QToolButton> kFeldSchalter[] = {
    {&G::CheckedButton, "CheckedButton", "TabControl3Gra", {58, 52, 22, 24}, nullptr},
    {&G::ksid5, "ksid5", "TabControl3Gra", {82, 52, 20, 24}, "---"},
    {&G::SpeedButton38, "SpeedButton38", "TabControl3Gra", {4, 32, 48, 18}, "Parameter"},
    {&G::SpeedButton39, "SpeedButton39", "TabControl3Gra", {54, 32, 48, 18}, "Beispiele"},
    {&G::SpeedButton40, "SpeedButton40", "TabControl3Gra", {104, 32, 48, 18}, "Sonderzeichen"},
};
const TSteuerelement<G, QPushButton> kFeldKnoepfe[] = {
    // Beside the row combo; each shows its colour as the colour of its square.
    {&G::SFarbe, "SFarbe", "PanelFunk", {42, 52, 24, 20}, "\u25A0"},
    {&G::SFarbe2, "SFarbe2", "PanelFunk", {66, 52, 12, 20}, "\u25A0"},
};

} // namespace

void TGraphik::ErzeugeFunktionsfeld()
{
    ::ErzeugeSteuerelemente(this, kFeldGruppen);
    ::ErzeugeSteuerelemente(this, kFeldLabels);
    ::ErzeugeSteuerelemente(this, kFeldSchalter);
    ::ErzeugeSteuerelemente(this, kFeldKnoepfe);
    // The panel's edits stand under their captions; no frame round them.
    GroupBox2->hide();
    QFont klein = Label6->font();
    klein.setPointSizeF(7);
    for (QLabel *l : {Label5, Label7, Label6, Label8, Label9})
        l->setFont(klein);
    for (QLabel *l : {Pi1, Pi2})
        l->setAlignment(Qt::AlignCenter);
    CheckedButton->setCheckable(true);
    ksid5->setCheckable(true);
    // The kind buttons but "---" stay hidden: the kind tabs above choose the kind, the buttons
    // follow the main window's.
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton38, SpeedButton39,
                                                        SpeedButton40, Label6, Label8, Label9,
                                                        Pi1, Pi2,
                                                        SFarbe2, ks, kb, kp, kps, ksid4})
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
    SchreibtHintenWeiter(Edit3);
    connect(Edit3p, &QLineEdit::textChanged, this, [this] { Edit3pChange(Edit3p); });
    connect(ComboBox3, &QComboBox::textActivated, this, [this] { ComboBox3Change(ComboBox3); });
    // The twin of the main window's row list is an edit as that one is: a row typed into it
    // goes to the main window's list, and its field shows the ground that list shows.
    ComboBox3->setEditable(true);
    ComboBox3->setInsertPolicy(QComboBox::NoInsert);
    connect(ComboBox3->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &getippt) {
        if (Form1)
            Form1->ZeileGetippt(ComboBox3, getippt);
    });
    connect(CheckedButton, &QToolButton::clicked, this,
            [this] { CheckedButtonClick(CheckedButton); });
    SpeedButton40->setCheckable(true);
    connect(SpeedButton40, &QToolButton::clicked, this, [this] { SpeedButton40Click(SpeedButton40); });
    // The table button shows the value table and fills it.
    SetzeGlyphe(BWertetab, QStringLiteral("table_window"));
    BWertetab->setToolTip(QStringLiteral("Wertetabelle"));
    connect(BWertetab, &QToolButton::clicked, this, [] {
        if (QWidget *tabelle = GibFormular(QStringLiteral("Form2"))) {
            tabelle->show();
            Rufe(Dienste().Form2_Wertetabelle);
        }
    });

    const std::pair<QLineEdit *, void (TGraphik::*)(QObject *)> bereiche[] = {
        {Evonx, &TGraphik::EvonxChange},     {Ebisx, &TGraphik::EbisxChange},
        {EvonXPi, &TGraphik::EvonXPiChange}, {EbisxPi, &TGraphik::EbisxPiChange},
        {Evont, &TGraphik::EvontChange},     {Ebist, &TGraphik::EbistChange},
        {Estept, &TGraphik::EsteptChange}};
    for (const auto &[edit, handler] : bereiche)
        connect(edit, &QLineEdit::textChanged, this,
                [this, e = edit, h = handler] { (this->*h)(e); });
    // The family's columns are as wide as their numbers: a longer number widens its column.
    for (QLineEdit *edit : {Evont, Ebist, Estept})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (TabControl3Gra->isVisible()) {
                OrdneFunktionsfeldAn();
                PasseFunktionszeileAn();
            }
        });
    connect(ComboBox4, &QComboBox::activated, this, [this] { ComboBox4Change(ComboBox4); });
    connect(SFarbe, &QPushButton::clicked, this, [this] { SFarbeClick(SFarbe); });
    connect(SFarbe2, &QPushButton::clicked, this, [this] { SFarbe2Click(SFarbe2); });
    SitBtn3->setCheckable(true);
    // Both small buttons beside the term edit show pictures: the input and library menu, and
    // the value table with the calculator.
    SpeedButton34->setToolTip(QStringLiteral("Wertetabelle und Rechner"));
    SetzeGlyphe(SitBtn3, QStringLiteral("library_books"));
    SetzeGlyphe(SpeedButton34, QStringLiteral("calculator"));
    connect(SitBtn3, &QToolButton::clicked, this, [this] { SitBtn3Click(SitBtn3); });
    connect(SpeedButton34, &QToolButton::clicked, this, [this] { SpeedButton17Click(SpeedButton34); });
    for (QToolButton *knopf : GibArtknoepfe()) {
        knopf->setCheckable(true);
        connect(knopf, &QToolButton::clicked, this, [this, knopf] { kbClick(knopf); });
    }
    SpeedButton38->setCheckable(true);
    connect(SpeedButton38, &QToolButton::clicked, this, [this] { SpeedButton38Click(SpeedButton38); });
    connect(SpeedButton39, &QToolButton::clicked, this, [this] { SpeedButton39Click(SpeedButton39); });
    SetzeGlyphe(CheckedButton, QStringLiteral("check_mark"));
    // The panel's controls stand below its kind tabs: the panel grows by what they moved.
    if (QTabBar *leiste = GibArtReiterleiste()) {
        int oben = TabControl3Gra->height();
        for (QWidget *w : TabControl3Gra->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w != leiste && !w->size().isEmpty())
                oben = std::min(oben, w->y());
        const int versatz = std::max(std::max(leiste->height(), leiste->tabRect(0).bottom() + 1) + 2 - oben, 0);
        for (QWidget *w : TabControl3Gra->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w != leiste && !w->size().isEmpty())
                w->move(w->x(), w->y() + versatz);
        TabControl3Gra->resize(TabControl3Gra->width(), TabControl3Gra->height() + versatz);
        TabControl3Gra->setProperty(kReiterversatz, versatz);
    }
}

void TGraphik::OrdneFunktionsfeldAn()
{
    if (!TabControl3Gra || !PanelFunk)
        return;
    const int v = TabControl3Gra->property(kReiterversatz).toInt();
    const auto S = [this](int laenge) { return SkaliereLaenge(laenge, gross); };
    const bool schar = !Evont->isHidden();
    const bool formel = !SpeedButton40->isHidden();
    // The panel's own controls, in the 100 % layout: the captions over their edits (the
    // family's columns as wide as their captions and numbers), the row and the colours below.
    const int hoehe = schar ? 90 : 76;
    SetzeEntwurfsplatz(Label5, {2, 0, 36, 12});
    SetzeEntwurfsplatz(Label7, {42, 0, 36, 12});
    SetzeEntwurfsplatz(Evonx, {2, 12, 36, 20});
    SetzeEntwurfsplatz(Ebisx, {42, 12, 36, 20});
    // The range in multiples of pi with its "π" on the right of each edit.
    SetzeEntwurfsplatz(EvonXPi, {2, 12, 28, 20});
    SetzeEntwurfsplatz(Pi1, {30, 12, 10, 20});
    SetzeEntwurfsplatz(EbisxPi, {42, 12, 28, 20});
    SetzeEntwurfsplatz(Pi2, {70, 12, 10, 20});
    // The family's three columns, measured in the 100 % layout: each as wide as the wider of
    // its caption and its edit's number, what is left shared evenly; where the columns need
    // more than the panel's width, the panel grows (and the equation edit beside it gives way).
    const std::pair<QLabel *, QLineEdit *> familie[] = {{Label6, Evont}, {Label8, Ebist}, {Label9, Estept}};
    constexpr int kLinks = 2, kLuecke = 1;
    std::array<int, 3> bedarf{};
    int summe = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto &[titel, edit] = familie[i];
        const int beschriftung = QFontMetrics(GibEigeneSchrift(titel), titel).horizontalAdvance(titel->text());
        const int zahl = edit->fontMetrics().horizontalAdvance(edit->text()) + edit->width() - GibTextfeldbreite(edit);
        bedarf[i] = std::max(EntwurfsLaenge(beschriftung, gross) + 2, EntwurfsLaenge(zahl, gross));
        summe += bedarf[i];
    }
    const int rechts = schar ? std::max(80, kLinks + summe + 2 * kLuecke) : 80;
    const int platz = rechts - kLinks - 2 * kLuecke;
    int x = kLinks;
    for (std::size_t i = 0; i < 3; ++i) {
        const int w = i == 2 ? rechts - x : bedarf[i] + (platz - summe) / 3;
        SetzeEntwurfsplatz(familie[i].first, {x, 34, w, 12});
        SetzeEntwurfsplatz(familie[i].second, {x, 46, w, 20});
        x += w + kLuecke;
    }
    const int zeile = schar ? 68 : 52;
    SetzeEntwurfsplatz(ComboBox3, {2, zeile, 36, 22});
    SetzeEntwurfsplatz(SFarbe, {40, zeile, schar ? 18 : 36, 20});
    SetzeEntwurfsplatz(SFarbe2, {60, zeile, 18, 20});
    PasseSchriftenAn(PanelFunk);
    PanelFunk->resize(S(rechts), S(hoehe));
    PanelFunk->move(TabControl3Gra->width() - PanelFunk->width() - S(5), S(4 + v));
    int unten = std::max(S(80 + v), PanelFunk->geometry().bottom() + 1);
    // The formula kind's buttons share the width below both columns, each as wide as its
    // caption needs, in a smaller font where the row is narrow.
    if (formel) {
        QToolButton *const knoepfe[] = {SpeedButton38, SpeedButton39, SpeedButton40};
        const int links = S(4), rechts = TabControl3Gra->width() - S(5), luecke = S(2);
        const int platz = std::max(rechts - links - 2 * luecke, 3);
        QFont schrift = SpeedButton38->font();
        std::array<int, 3> noetig{};
        for (double punkte = Edit3->font().pointSizeF(); punkte >= kKleinsteSchrift - 1e-9; punkte -= 0.5) {
            schrift.setPointSizeF(punkte);
            const QFontMetrics masse(schrift);
            for (int i = 0; i < 3; ++i)
                noetig[std::size_t(i)] = masse.horizontalAdvance(knoepfe[i]->text()) + S(8);
            if (noetig[0] + noetig[1] + noetig[2] <= platz)
                break;
        }
        const int summe = std::max(noetig[0] + noetig[1] + noetig[2], 1);
        int x = links;
        for (int i = 0; i < 3; ++i) {
            const int w = i == 2 ? rechts - x : platz * noetig[std::size_t(i)] / summe;
            knoepfe[i]->setFont(schrift);
            knoepfe[i]->setGeometry(x, unten + S(2), std::max(w, 1), S(18));
            x += w + luecke;
        }
        unten = SpeedButton40->geometry().bottom() + 1;
    }
    TabControl3Gra->resize(TabControl3Gra->width(), std::max(unten + S(4), S(84 + v)));
}

void TGraphik::VerbindeHauptfensterzwillinge()
{
    if (Bog3)
        connect(Bog3, &QToolButton::clicked, this, [this] { Bog3Click(Bog3); });
    if (!Form1)
        return;
    ZeichneStrichstile(ComboBox4);
    // The library button inside the equation edit, as in the main window's.
    for (QAction *a : Form1->Edit1->actions())
        if (a->objectName() == QLatin1String("Edit1RightButton")) {
            QAction *bib = Edit3->addAction(a->icon(), QLineEdit::TrailingPosition);
            bib->setObjectName(QStringLiteral("Edit3RightButton"));
            connect(bib, &QAction::triggered, this, [this] { Edit3RightButtonClick(Edit3); });
        }
    Form1->ZeigeZeilenbereiche();
    if (QTabBar *leiste = GibArtReiterleiste())
        connect(leiste, &QTabBar::currentChanged, this, [this] { TabControl3GraChange(this); });
}

QTabBar *TGraphik::GibArtReiterleiste() const
{
    return TabControl3Gra ? TabControl3Gra->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly)
                          : nullptr;
}

// The kind tabs above the equation: switch the function's kind as the main window's tabs do.
void TGraphik::TabControl3GraChange(QObject *Sender)
{
    QTabBar *leiste = GibArtReiterleiste();
    if (!Form1 || !leiste || leiste->currentIndex() < 0)
        return;
    const int reiter = leiste->currentIndex();
    // The graph window's "Parameter" tab always takes the plain parameter range; the main
    // window's kind tabs switch the log axes, the animation and the kind.
    if (reiter == 2)
        SetzeFunktionsart(Funktionsnummer, faParameter);
    {
        const QSignalBlocker stumm(Form1->TabControl3);
        Form1->TabControl3->setCurrentIndex(reiter);
    }
    Form1->TabControl3Change(Sender);
    ZeigeFormelknoepfe(reiter == 4);
    // The formula kind in the maximised window opens the family dialog; otherwise the formula
    // dialogs close.
    QWidget *formel = GibFormular(QStringLiteral("Formel_Dlg"));
    if (Form1->TabSet1->currentIndex() == mFunktionen && Form1->ksid5 && Form1->ksid5->isChecked() && isMaximized()) {
        if (formel && !formel->isVisible()) {
            // Shown beside the kind the user chose: the keys stay where they are.
            ZeigtSichVonSelbst(formel);
            SpeedButton38Click(SpeedButton38);
        }
    } else {
        if (formel)
            formel->hide();
        if (Sonderz_Dlg)
            Sonderz_Dlg->hide();
    }
}

// Shows or hides the symbol keypad (hiding the formula dialog when it opens).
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
    // The keypad writes into the function edit; however it is hidden, this button comes up.
    Sonderz_Dlg->SetzeZiel(Edit3);
    connect(Sonderz_Dlg, &TSonderz_Dlg::sichtbar, SpeedButton40, &QAbstractButton::setChecked,
            Qt::UniqueConnection);
    // Just below the edit, two pixels left of it, as a tool window of the graph window.
    Sonderz_Dlg->setParent(this, Sonderz_Dlg->windowFlags());
    Sonderz_Dlg->move(GibSonderzDlgPlatz(*this));
    SetzeTransparenz(Sonderz_Dlg, WirksameDeckkraft(Einstellungen));
    Sonderz_Dlg->show();
    SpeedButton40->setChecked(true);
}

// The equation edit: copies its text into the main window's equation edit.
void TGraphik::Edit3Change(QObject *)
{
    if (Form1 && Form1->Edit1 && Form1->Edit1->text() != Edit3->text())
        Form1->Edit1->setText(Edit3->text());
}

// The second equation, copied to the main window's edit.
void TGraphik::Edit3pChange(QObject *)
{
    if (Form1 && Form1->Edit1p && Form1->Edit1p->text() != Edit3p->text())
        Form1->Edit1p->setText(Edit3p->text());
}

// The function list: selects the same row in the main window's list.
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

void TGraphik::EvonxChange(QObject *) { ReicheBereichstextWeiter(Evonx, Form1 ? Form1->Evonx : nullptr); }
void TGraphik::EbisxChange(QObject *) { ReicheBereichstextWeiter(Ebisx, Form1 ? Form1->Ebisx : nullptr); }
void TGraphik::EvonXPiChange(QObject *) { ReicheBereichstextWeiter(EvonXPi, Form1 ? Form1->EvonxPi : nullptr); }
void TGraphik::EbisxPiChange(QObject *) { ReicheBereichstextWeiter(EbisxPi, Form1 ? Form1->EbisxPi : nullptr); }
void TGraphik::EvontChange(QObject *) { ReicheBereichstextWeiter(Evont, Form1 ? Form1->Evont : nullptr); }
void TGraphik::EbistChange(QObject *) { ReicheBereichstextWeiter(Ebist, Form1 ? Form1->Ebist : nullptr); }
void TGraphik::EsteptChange(QObject *) { ReicheBereichstextWeiter(Estept, Form1 ? Form1->Estept : nullptr); }

// The line style list: sets the style of the current function's line.
void TGraphik::ComboBox4Change(QObject *)
{
    if (Form1)
        Form1->SetzeZeilenstil(ComboBox4->currentIndex());
}

void TGraphik::SFarbeClick(QObject *)
{
    if (Form1)
        Form1->BFarbeClick(Form1->SFarbe);
}

// Picks the second colour of the current function, as the main window's button does.
void TGraphik::SFarbe2Click(QObject *)
{
    if (Form1)
        Form1->SFarbe2Click(Form1->SFarbe2);
}

// Switches between radians and degrees together with the main window's button.
void TGraphik::Bog3Click(QObject *)
{
    if (!Form1)
        return;
    // The button has toggled itself; the unit follows the main window's button.
    Bog3->setChecked(!Form1->Bog->isChecked());
    Form1->Bog->setChecked(Bog3->isChecked());
    Form1->BogClick(Bog3);
}

// Opens the function library menu below the button and returns to the equation edit.
void TGraphik::SitBtn3Click(QObject *)
{
    if (!Form1 || !Form1->PopupMenu1)
        return;
    SitBtn3->setChecked(true);
    Edit3->setFocus();
    ZeigeMenue(Form1->PopupMenu1, SitBtn3->mapToGlobal(QPoint(0, SitBtn3->height())));
    SitBtn3->setChecked(false);
    Edit3->setFocus();
    Edit3->end(false);
}

// The formula edit's keypad menu at its lower left corner.
void TGraphik::Edit3RightButtonClick(QObject *)
{
    if (!Form1 || !Form1->PopupMenu1)
        return;
    Edit3->setFocus();
    ZeigeMenue(Form1->PopupMenu1, Edit3->mapToGlobal(QPoint(-2, Edit3->height() - 4)));
    Edit3->setFocus();
    Edit3->end(false);
}

// Shows or hides the value table, as the main window's button does.
void TGraphik::SpeedButton17Click(QObject *)
{
    if (Form1)
        Form1->SpeedButton4Click(Form1);
}

std::array<QToolButton *, 6> TGraphik::GibArtknoepfe() const
{
    return {ks, kb, kp, kps, ksid4, ksid5};
}

void TGraphik::kbClick(QObject *Sender)
{
    const std::array<QToolButton *, 6> knoepfe = GibArtknoepfe();
    const auto *stelle = std::find(knoepfe.begin(), knoepfe.end(), Sender);
    if (Form1 && stelle != knoepfe.end())
        Form1->kbClick(faExplizit + int(stelle - knoepfe.begin()), Sender);
}

void TGraphik::ZeigeFormelknoepfe(bool formel)
{
    // "Parameter" and "Beispiele" show once the family dialog and the examples menu exist.
    SpeedButton38->setVisible(formel && GibFormular(QStringLiteral("Formel_Dlg")));
    SpeedButton39->setVisible(formel && Form1 && GibElement<QMenu>(Form1, QStringLiteral("PopupMenu4")));
    SpeedButton40->setVisible(formel);
    // The panel is as wide as the family's columns need; the equation line takes the rest.
    OrdneFunktionsfeldAn();
    PasseFunktionszeileAn();
}

// Shows or hides the formula dialog (hiding the symbol keypad when it opens).
void TGraphik::SpeedButton38Click(QObject *)
{
    QWidget *formel = GibFormular(QStringLiteral("Formel_Dlg"));
    if (!formel)
        return;
    if (formel->isVisible()) {
        formel->hide();
        return;
    }
    if (Sonderz_Dlg)
        Sonderz_Dlg->hide();
    SpeedButton38->setChecked(false);
    // Below the button, at the left edge of the function panel, as a tool window of this one.
    formel->setParent(this, formel->windowFlags());
    formel->move(GibFormelDlgPlatz(*this));
    SetzeTransparenz(formel, WirksameDeckkraft(Einstellungen));
    formel->show();
    SpeedButton38->setChecked(true);
}

// Opens the main window's further examples menu below the button.
void TGraphik::SpeedButton39Click(QObject *)
{
    auto *menue = Form1 ? GibElement<QMenu>(Form1, QStringLiteral("PopupMenu4")) : nullptr;
    if (!menue)
        return;
    SpeedButton39->setDown(true);
    ZeigeMenue(menue, SpeedButton39->mapToGlobal(QPoint(0, SpeedButton39->height())));
    SpeedButton39->setDown(false);
    Edit3->end(false);
}

QPoint GibFormelDlgPlatz(const TGraphik &g)
{
    const QToolButton *knopf = g.SpeedButton38;
    // Under the button, at the left edge of the function panel that holds it.
    return knopf->mapToGlobal(QPoint(-knopf->x() - 2, knopf->height() - 1));
}

QPoint GibSonderzDlgPlatz(const TGraphik &g)
{
    return g.Edit3->mapToGlobal(QPoint(-2, g.Edit3->height() - 3));
}
