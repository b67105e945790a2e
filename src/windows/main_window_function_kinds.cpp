// The kind of the current function row: the kind tab set of the main window, the kind choice
// that stores the kind and switches both windows, and the input panel that follows the kind.
//
// The kind tab set `TabControl3` hands the tab's kind (GibReiterArt) to `kbClick`: it stores the
// kind in the current row, writes status panel 0, presses the kind buttons (`ks`, `kb`, `kp`,
// `kps`, `ksid4`; `ksid5` stays hidden) and the graph window's buttons of the same names,
// applies the axis pages and names the kind in the graph window's caption while no file is open; `buttonsanpassen` shows the inputs the kind needs and
// presses the current row's button after every row switch, reset or document. Curve kinds switch
// the logarithmic axes off.
#include "windows/main_window.h"
#include "windows/module_switch.h"

#include "formula/function_object.h"
#include "formula/pi_fraction_text.h"
#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "windows/axis_pages.h"
#include "windows/control_table.h"
#include "windows/graph_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/paint_box.h"
#include "windows/row_colours.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

namespace {

using F = TForm1;

// The kind buttons of the function panel, in a row on the panel under the kind tabs (the
// surface kind's colours take that row); ksid4 "3D" stands by the help button, and ksid5
// stays hidden: its tab "---" chooses the formula kind.
const TSteuerelement<F, QToolButton> kArtknoepfe[] = {
    {&F::ks, "ks", "PanelZei", {4, 8, 66, 22}, "f(x)"},
    {&F::kb, "kb", "PanelZei", {74, 8, 66, 22}, "r(\u03C6)"},
    {&F::kp, "kp", "PanelZei", {144, 8, 66, 22}, "x,y(\u03C6)"},
    {&F::kps, "kps", "PanelZei", {214, 8, 66, 22}, "x,y(t)"},
};

// The kind button of each kind code.
constexpr QToolButton *F::*kArtknopf[] = {&F::ks, &F::kb, &F::kp, &F::kps, &F::ksid4, &F::ksid5};

void Zeige(QWidget *w, bool sichtbar)
{
    if (w)
        w->setVisible(sichtbar);
}

// Which inputs of the function panel a kind shows (the range edits in plain numbers or in
// multiples of pi, the second equation).
struct TArtfeld
{
    bool xBereich;
    bool piBereich;
    bool zweitgleichung;
};

TArtfeld GibArtfeld(int art)
{
    switch (art) {
    case faPolar:
        return {false, true, false};
    case faParameterPi:
        return {false, true, true};
    case faParameter:
        return {true, false, true};
    default:
        return {true, false, false};
    }
}

} // namespace

void TForm1::ErzeugeArtknoepfe()
{
    ::ErzeugeSteuerelemente(this, kArtknoepfe);
    for (int art = faExplizit; art <= faFesteParameter; ++art) {
        QToolButton *knopf = this->*kArtknopf[art];
        knopf->setCheckable(true);
        // A click on the pressed button keeps it pressed: kbClick presses the kind's button.
        connect(knopf, &QToolButton::clicked, this, [this, art, knopf] { kbClick(art, knopf); });
    }
    ks->setChecked(true);
}

void TForm1::ZeigeArtknoepfe(int art)
{
    for (int k = faExplizit; k <= faFesteParameter; ++k)
        if (QToolButton *knopf = this->*kArtknopf[k]) {
            const QSignalBlocker stumm(knopf);
            knopf->setChecked(k == art);
        }
    if (TabControl3) {
        const QSignalBlocker stumm(TabControl3);
        TabControl3->setCurrentIndex(GibArtReiter(art));
    }
    if (Graphik) {
        const std::array<QToolButton *, 6> knoepfe = Graphik->GibArtknoepfe();
        for (int k = faExplizit; k <= faFesteParameter; ++k)
            if (QToolButton *knopf = knoepfe[std::size_t(k - faExplizit)]) {
                const QSignalBlocker stumm(knopf);
                knopf->setChecked(k == art);
            }
        if (QTabBar *leiste = Graphik->GibArtReiterleiste()) {
            const QSignalBlocker stumm(leiste);
            leiste->setCurrentIndex(GibArtReiter(art));
        }
    }
}

// The kind tabs: switch the current function's kind and the controls and axes that go with it.
void TForm1::TabControl3Change(QObject *Sender)
{
    const int reiter = TabControl3->currentIndex();
    const bool modul0 = TabSet1->currentIndex() == mFunktionen;
    // Logarithmic axes only where the kind allows them.
    if (modul0 && !IstLogVertraeglich(reiter)) {
        SchalteLogAchsenAus();
        if (Graphik) {
            for (QToolButton *knopf : {Graphik->Log1, Graphik->Log2})
                if (knopf)
                    knopf->setChecked(false);
            for (QCheckBox *box : {Graphik->cblogx, Graphik->cblogy})
                if (box) {
                    const QSignalBlocker stumm(box);
                    box->setChecked(false);
                }
        }
    }
    stopptimer3();
    // The kind of the tab; the "Parameter" tab keeps a row of kind 2 as it is.
    int art = GibReiterArt(reiter);
    if (reiter == 2 && GibFunktionsart(Funktionsnummer) == faParameterPi)
        art = faParameterPi;
    kbClick(art, Sender);
}

namespace {

QString GibArtstatus(int art)
{
    return QStringLiteral(" ") + Sprachtext(657) + QStringLiteral(": ") + GibArtStatustext(art, false);
}

} // namespace

void TForm1::ZeigeArtstatus(int art)
{
    if (TabSet1->currentIndex() != mFunktionen)
        return;
    StatusBar1->SetzeText(0, GibArtstatus(art));
    SetzeGrafiktitelOhneDatei();
}

void TForm1::kbClick(int art, QObject *)
{
    if (art < faExplizit || art > faFesteParameter)
        art = faExplizit;
    const bool modul0 = TabSet1->currentIndex() == mFunktionen;
    // Status text.
    if (modul0)
        StatusBar1->SetzeText(0, GibArtstatus(art));
    // The kind of the current row. A curve in multiples of pi without a range of its own
    // starts with one full turn.
    SetzeFunktionsart(Funktionsnummer, art);
    if (art == faPolar || art == faParameterPi) {
        if (GibBereichVonPi(Funktionsnummer) == GibBereichBisPi(Funktionsnummer))
            SetzeBereichPi(Funktionsnummer, 0, 2);
        // The range edits in multiples of pi come into view: they show the row's range.
        ZeigeZeilenbereiche();
    }
    // The kind tabs and buttons of both windows.
    ZeigeArtknoepfe(art);
    // The axis pages of the graph window follow the kind tab.
    SetzeAchsenseiten();
    // The surface kind shows the 3D chart in place of the drawing.
    if (Graphik && modul0) {
        const bool flaeche = art == faFlaeche;
        Zeige(Graphik->Plot3D1, flaeche);
        Zeige(Graphik->PaintBox1, !flaeche);
    }
    GroupBox1->setTitle(GibGleichungsboxTitel(art, Zustand == ZustandSchar));
    buttonsanpassen();
    // The row is parsed again for its new kind, and the drawing follows.
    Edit1Change(this);
    if (art >= faParameterPi && art <= faParameter)
        Edit1pChange(this);
    // The row's inputs of both windows show its colours again, whatever the kind left on them.
    FaerbeZeilenfelder(*this);
    if (art == faFlaeche && modul0) {
        // The row's colours go to the chart (not while a 3D document opens).
        if (!oeffnen3dmode)
            Rufe(Dienste().uebertrageFunktion);
        Rufe(Dienste().Graphik_erzeugeGitter);
    }
    if (Graphik && art != faFlaeche)
        Graphik->GraphikResize(this);
    // A formula row's value table lists its parameter values; the graph window's
    // caption names the kind unless it names a file.
    if (modul0 && art == faFesteParameter) {
        ErneuereFormeltabelle();
        SetzeGrafiktitelAusStatus();
    }
    SetzeGrafiktitelOhneDatei();
}

void TForm1::buttonsanpassen()
{
    const int art = GibFunktionsart(Funktionsnummer);
    // The kind buttons and tabs show the row's kind also after a document or a reset wrote it.
    ZeigeArtknoepfe(art);
    // The domain row has no use for the 3D chart and the formula kind, in every module.
    if (art == faFlaeche || art == faFesteParameter)
        GroupBox2->hide();
    if (TabSet1->currentIndex() == mFunktionen) {
        GroupBox2->setVisible(art != faFlaeche && art != faFesteParameter);
        const TArtfeld feld = GibArtfeld(art);
        for (QWidget *w : std::initializer_list<QWidget *>{Evonx, Ebisx})
            Zeige(w, feld.xBereich);
        for (QWidget *w : std::initializer_list<QWidget *>{EvonxPi, EbisxPi, Pi1, Pi2})
            Zeige(w, feld.piBereich);
        Zeige(Edit1p, feld.zweitgleichung);
        // The surface kind's colours take the row of the kind buttons.
        for (QWidget *w : std::initializer_list<QWidget *>{PanelZei, ks, kb, kp, kps})
            Zeige(w, art != faFlaeche);
        Zeige(BitBtn1p, feld.zweitgleichung);
        // The family panel only for the formula with parameters; it comes into view with the
        // row's parameters and line width, as choosing the row shows them.
        Zeige(GroupBox67, art == faFesteParameter);
        if (art == faFesteParameter && AktuelleFunktion) {
            {
                const QSignalBlocker stumm(ComboBox15);
                ComboBox15->setCurrentIndex(AktuelleFunktion->GibStaerke());
            }
            ZeigeParameterreiter();
        }
        // The surface kind shows the chart with its own controls in place of the 2D ones.
        ZeigeFlaechendiagramm(art == faFlaeche, art == faExplizit || art == faFesteParameter);
        if (Graphik) {
            TGraphik &g = *Graphik;
            // The equation edit gives the second equation its half, or takes the whole line.
            Zeige(g.Edit3p, feld.zweitgleichung);
            g.PasseFunktionszeileAn();
            for (QWidget *w : std::initializer_list<QWidget *>{g.Evonx, g.Ebisx})
                Zeige(w, feld.xBereich);
            for (QWidget *w : std::initializer_list<QWidget *>{g.EvonXPi, g.EbisxPi, g.Pi1, g.Pi2})
                Zeige(w, feld.piBereich);
            // The panel of domain, family range, row and colours gives its place to the
            // surface colours in the kind "Plot" only.
            Zeige(g.PanelFunk, art != faFlaeche);
        }
        GroupBox1->setTitle(GibGleichungsboxTitel(art, Zustand == ZustandSchar));
        // The formula kind has its own panel in place of the equation box.
        GroupBox1->setVisible(art != faFesteParameter);
        Tastaturanpassen();
    }
    ZeigeArtabhaengigeSteuerelemente();
    Rufe(Dienste().Graphik_Statusanzeige);
    // The overview and the parameter dialog follow the row's kind.
    Rufe(Dienste().Uebersicht_Dlg_zeigeEditsundlabels);
    Rufe(Dienste().Uebersicht_Dlg_ZeigeEditp);
    Rufe(Dienste().Formel_Dlg_UebernimmPanel);
}
