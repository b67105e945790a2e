// The function rows in the main window: the controls of the function panel that show the
// current row, the row defaults and the row switch.
#include "windows/axis_pages.h"
#include "windows/main_window.h"
#include "windows/equation_caret.h"
#include "windows/row_colours.h"

#include "formula/function_object.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "platform/control_lookup.h"
#include "platform/program_faults.h"
#include "windows/control_table.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/module_switch.h"
#include "shell/services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <climits>


namespace {

using F = TForm1;

const TSteuerelement<F, QComboBox> kFeldCombos[] = {
    {&F::ComboBox1, "ComboBox1", "Panel1", {4, 44, 44, 22}, nullptr},
    {&F::ComboBox2, "ComboBox2", "GroupBox2", {64, 23, 60, 18}, nullptr},
    {&F::ComboBox8, "ComboBox8", "Panel1", {0, 0, 44, 22}, nullptr},
    {&F::ComboBox9, "ComboBox9", "Panel1", {0, 0, 60, 22}, nullptr},
    {&F::ComboBox14, "ComboBox14", "GroupBox67", {4, 38, 44, 20}, nullptr},
    {&F::ComboBox15, "ComboBox15", "GroupBox67", {216, 38, 56, 20}, nullptr},
};
const TSteuerelement<F, QGroupBox> kFeldGruppen[] = {
    {&F::GroupBox1, "GroupBox1", "Panel1", {0, 0, 284, 72}, nullptr},
    // The row of the visibility toggle, the line style, the domain and the colour; it grows
    // with the family range (OrdneFeldAn) and hides for the 3D chart and the formula kind.
    {&F::GroupBox2, "GroupBox2", "Panel1", {0, 104, 284, 62}, " Definitionsbereich, Farbe, Linienstärke "},
};
const TSteuerelement<F, QFrame> kFeldRahmen[] = {
    {&F::PanelFunkX, "PanelFunkX", "GroupBox2", {130, 22, 150, 36}, nullptr},
};
const TSteuerelement<F, QLineEdit> kFeldEdits[] = {
    {&F::Edit1p, "Edit1p", "Panel1", {102, 44, 178, 22}, nullptr},
    {&F::Evonx, "Evonx", "PanelFunkX", {0, 16, 42, 20}, nullptr},
    {&F::Ebisx, "Ebisx", "PanelFunkX", {44, 16, 42, 20}, nullptr},
    // The range in multiples of pi leaves room for its "π" on the right of each edit.
    {&F::EvonxPi, "EvonxPi", "PanelFunkX", {0, 16, 32, 20}, nullptr},
    {&F::EbisxPi, "EbisxPi", "PanelFunkX", {44, 16, 32, 20}, nullptr},
    {&F::Evont, "Evont", "PanelFunkX", {0, 54, 42, 20}, nullptr},
    {&F::Ebist, "Ebist", "PanelFunkX", {44, 54, 42, 20}, nullptr},
    {&F::Estept, "Estept", "PanelFunkX", {88, 54, 42, 20}, nullptr},
    {&F::EvonParameter, "EvonParameter", "GroupBox67", {4, 16, 60, 20}, nullptr},
    {&F::EbisParameter, "EbisParameter", "GroupBox67", {68, 16, 60, 20}, nullptr},
    {&F::EstepParameter, "EstepParameter", "GroupBox67", {132, 16, 60, 20}, nullptr},
    {&F::EditTAkut, "EditTAkut", "GroupBox67", {196, 16, 60, 20}, nullptr},
    {&F::Editfkt4, "Editfkt4", "GroupBox67", {52, 38, 136, 20}, nullptr},
    {&F::Edit14, "Edit14", "Panel1", {0, 0, 100, 22}, nullptr},
};
const TSteuerelement<F, QPushButton> kFeldKnoepfe[] = {
    {&F::BitBtn1, "BitBtn1", "Panel1", {52, 44, 22, 22}, "<"},
    {&F::BitBtn1p, "BitBtn1p", "Panel1", {76, 44, 22, 22}, "<"},
    {&F::SFarbe, "SFarbe", "PanelFunkX", {88, 16, 60, 20}, "Farbe"},
    {&F::SFarbe2, "SFarbe2", "PanelFunkX", {120, 16, 30, 20}, nullptr},
    {&F::BitBtn20, "BitBtn20", "GroupBox67", {190, 38, 22, 20}, "<"},
};
// Each row of the domain panel has its captions right above its edits: the domain ("x von",
// "bis") and, for a family, the parameter range ("a von", "bis", "Schritt"). The heights are
// chosen so that the 125 % interface keeps every caption right on its edit. The "von" captions
// reach to the next edit ("m from" needs more than its edit's width), and the "bis" captions
// after them draw their text a few pixels in, where their edit's text starts.
const TSteuerelement<F, QLabel> kFeldLabels[] = {
    {&F::Label4, "Label4", "PanelFunkX", {0, 0, 44, 16}, "x von"},
    {&F::Label6, "Label6", "PanelFunkX", {44, 0, 42, 16}, "bis"},
    {&F::Label5, "Label5", "PanelFunkX", {0, 38, 44, 16}, "t von"},
    {&F::Label7, "Label7", "PanelFunkX", {44, 38, 42, 16}, "bis"},
    {&F::Label8, "Label8", "PanelFunkX", {88, 38, 42, 16}, "Schritt"},
    {&F::Pi1, "Pi1", "PanelFunkX", {32, 16, 11, 20}, "\u03C0"},
    {&F::Pi2, "Pi2", "PanelFunkX", {76, 16, 11, 20}, "\u03C0"},
};
const TSteuerelement<F, QToolButton> kFeldSchalter[] = {
    {&F::CheckedButton, "CheckedButton", "GroupBox2", {4, 23, 24, 18}, "✓"},
    {&F::SpeedButton139, "SpeedButton139", "Panel1", {4, 134, 24, 14}, nullptr},
    {&F::SpeedButton181, "SpeedButton181", "Panel1", {4, 134, 24, 14}, nullptr},
    {&F::ksid5, "ksid5", "Panel1", {30, 131, 30, 18}, "---"},
};
const TSteuerelement<F, TFormShape> kFeldMarken[] = {
    {&F::ShapeFunkX1, "ShapeFunkX1", "GroupBox2", {130, 16, 4, 4}, nullptr},
    {&F::ShapeFunkX2, "ShapeFunkX2", "GroupBox2", {130, 22, 4, 4}, nullptr},
};

// Writes a text into an edit without running its change handler (the row switch only shows
// the stored values; storing the shown text back would round them).
void ZeigeText(QLineEdit *edit, const QString &text)
{
    const QSignalBlocker sperre(edit);
    edit->setText(text);
}

} // namespace

void TForm1::ErzeugeFunktionsfeld()
{
    ::ErzeugeSteuerelemente(this, kFeldGruppen);
    ::ErzeugeSteuerelemente(this, kFeldCombos);
    ::ErzeugeSteuerelemente(this, kFeldRahmen);
    ::ErzeugeSteuerelemente(this, kFeldEdits);
    ::ErzeugeSteuerelemente(this, kFeldKnoepfe);
    ::ErzeugeSteuerelemente(this, kFeldLabels);
    // "m from" and "to" read as two words: a blank's width between them.
    for (QLabel *bis : {Label6, Label7})
        bis->setIndent(4);
    ::ErzeugeSteuerelemente(this, kFeldSchalter);
    ::ErzeugeSteuerelemente(this, kFeldMarken);
    for (int i = 1; i <= SichtbareFunktionszeilen; ++i)
        for (QComboBox *zeilen : {ComboBox1, ComboBox8, ComboBox14})
            zeilen->addItem(QString::number(i) + QLatin1Char('.'));
    ComboBox1->setEditable(true);
    // The list holds the nine rows only; a typed text is read by the row switch, never kept.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 1; i <= 11; ++i)
        for (QComboBox *stile : {ComboBox2, ComboBox9, ComboBox15})
            stile->addItem(QString::number(i) + QLatin1Char('.'));
    // The data module's mirrors wait for their panel.
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox8, ComboBox9, Edit14})
        w->hide();
    for (QToolButton *knopf : {CheckedButton, SpeedButton139, SpeedButton181, ksid5})
        knopf->setCheckable(true);
    // The formula kind is chosen by its kind tab; the button only keeps the pressed state.
    ksid5->hide();
    Edit1p->setText(QStringLiteral("y(t) = t"));
    Edit1->setText(QStringLiteral("f(x) = x^2"));
    Edit14->setText(Edit1->text());
    Editfkt4->setText(Edit1->text());
    // A row's term may be longer than a line edit takes by default (a sum the program writes
    // itself): the edits that show it hold it whole.
    for (QLineEdit *term : {Edit1, Edit1p, Edit14, Editfkt4})
        term->setMaxLength(INT_MAX);
    // The family range, the second colour and the mirrors of the visibility toggle in other
    // panels start hidden, like the second equation of curves; the function input shows the
    // range for a family.
    for (QWidget *w : std::initializer_list<QWidget *>{ShapeFunkX1, ShapeFunkX2, Evont, Ebist,
                                                        Estept, Label5, Label7, Label8, SFarbe2,
                                                        EvonxPi, EbisxPi, Pi1, Pi2, SpeedButton139,
                                                        SpeedButton181, Edit1p, BitBtn1p})
        w->hide();
    for (QLabel *l : {Pi1, Pi2})
        l->setAlignment(Qt::AlignCenter);
    GroupBox1->lower();
    PanelFunkX->raise();

    connect(ComboBox1, &QComboBox::textActivated, this, [this] { ComboBox1Change(ComboBox1); });
    // Every change the user types switches at once ("3" selects row 3) and leaves the typed
    // text to go on typing; a text that names no row keeps the current row and colours the
    // combo. Enter reads a text that names no item once more.
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &getippt) { ZeileGetippt(ComboBox1, getippt); });
    connect(ComboBox1->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (ComboBox1->findText(ComboBox1->currentText()) < 0)
            ComboBox1Change(ComboBox1);
    });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(Edit1); });
    SchreibtHintenWeiter(Edit1);
    connect(Edit1p, &QLineEdit::textChanged, this, [this] { Edit1pChange(Edit1p); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(BitBtn1); });
    connect(BitBtn1p, &QPushButton::clicked, this, [this] { BitBtn1pClick(BitBtn1p); });
    connect(CheckedButton, &QToolButton::clicked, this,
            [this] { CheckedButtonClick(CheckedButton); });
    connect(ComboBox14, &QComboBox::textActivated, this, [this] { ComboBox14Change(ComboBox14); });
    connect(Editfkt4, &QLineEdit::textChanged, this, [this] { Editfkt4Change(Editfkt4); });
    connect(BitBtn20, &QPushButton::clicked, this, [this] { BitBtn20Click(BitBtn20); });
}

void TForm1::ZeileGetippt(QComboBox *liste, const QString &getippt)
{
    QLineEdit *edit = liste->lineEdit();
    const int stelle = edit->cursorPosition();
    if (liste != ComboBox1)
        ComboBox1->setEditText(getippt);
    ComboBox1Change(liste);
    if (edit->text() != getippt) {
        edit->setText(getippt);
        edit->setCursorPosition(stelle);
    }
}

// The second function list: selects the same row as the main function list.
void TForm1::ComboBox14Change(QObject *)
{
    ComboBox1->setEditText(ComboBox14->currentText());
    ComboBox1Change(ComboBox14);
}

void TForm1::Reset()
{
    const TSuchlauf suche;
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, Edit1p, ComboBox1, Evonx, Ebisx,
                                                        EvonxPi, EbisxPi, Evont, Ebist, Estept})
        SetzeHintergrund(w, FarbeGueltig);
    Speicher.clear();
    Zustand = ZustandFunktion;
    Funktionsnummer = 1;
    AktuelleFunktion = Funktionszeilen[1];
    for (int zeile = 1; zeile <= SichtbareFunktionszeilen; ++zeile) {
        if (TFunktion *f = Funktionszeilen[std::size_t(zeile)]) {
            f->SetzeFarbe(Zeilenstandardfarben[std::size_t(zeile - 1)].Farbe);
            f->SetzeFarbe2(Zeilenstandardfarben[std::size_t(zeile - 1)].Farbe2);
        }
    }
    // Row 1's line width in the main box and in its mirrors on the regression and formula
    // panels.
    for (QComboBox *breite : {ComboBox2, ComboBox9, ComboBox15}) {
        const QSignalBlocker sperre(breite);
        breite->setCurrentIndex(1);
    }
    ZeigeZeilenbereiche();
}

namespace {

// The row named by the combo's text; an unknown text keeps the current row.
void WaehleZeileAusCombo(TForm1 &f)
{
    SetzeHintergrund(f.ComboBox1, FarbeUngueltig);
    if (const std::optional<int> zeile = LiesZeilennummer(f.ComboBox1->currentText())) {
        Funktionsnummer = *zeile;
        SetzeHintergrund(f.ComboBox1, FarbeGueltig);
    }
    {
        const QSignalBlocker sperre(f.ComboBox1);
        f.ComboBox1->setCurrentIndex(Funktionsnummer - 1);
    }
    AktuelleFunktion = Funktionszeilen[std::size_t(Funktionsnummer)];
}

// The kind buttons and kind tabs; logarithmic axes only for kinds 0 and 5; the
// captions of the surface chart only with the surface kind.
void ZeigeZeilenart(TForm1 &f)
{
    const int art = GibFunktionsart(Funktionsnummer);
    f.ZeigeArtknoepfe(art);
    f.ZeigeArtstatus(art);
    const int reiter = f.TabControl3->currentIndex();
    if (f.TabSet1->currentIndex() == mFunktionen && reiter % 4 != 0) {
        SchalteLogAchsenAus();
        if (Graphik)
            Graphik->SetzeLogSteuerelementeZurueck();
    }
    ZeigeArtabhaengigeSteuerelemente();
}

// Visibility toggles, texts and line style. A changed equation runs the
// function input for the new row.
void ZeigeZeileninhalt(TForm1 &f, const TFunktion &zeile)
{
    for (QToolButton *knopf : {f.CheckedButton, f.SpeedButton139, f.SpeedButton181})
        knopf->setChecked(!zeile.GibChecked());
    if (Graphik)
        Graphik->CheckedButton->setChecked(!zeile.GibChecked());
    if (f.Edit1->text() != zeile.GibGleichung())
        f.Edit1->setText(zeile.GibGleichung());
    if (f.Edit1p->text() != GibZweitgleichung(Funktionsnummer))
        f.Edit1p->setText(GibZweitgleichung(Funktionsnummer));
    f.ZeigeZeilenbereiche();
    // The samples are drawn in the row's colour, which may have changed with the same item.
    for (QComboBox *stile : {f.ComboBox2, f.ComboBox9, f.ComboBox15}) {
        const QSignalBlocker sperre(stile);
        stile->setCurrentIndex(zeile.GibStaerke());
        stile->update();
    }
}

// The row combos and their twins in the graph window.
void GleicheZeilencombosAn(TForm1 &f, const TFunktion &zeile)
{
    for (QComboBox *zeilen : {f.ComboBox8, f.ComboBox14}) {
        const QSignalBlocker sperre(zeilen);
        zeilen->setCurrentIndex(f.ComboBox1->currentIndex());
        SetzeHintergrund(zeilen, GibHintergrund(f.ComboBox1));
    }
    if (!Graphik)
        return;
    const QSignalBlocker sperre(Graphik->ComboBox3);
    Graphik->ComboBox3->setCurrentIndex(f.ComboBox1->currentIndex());
    SetzeHintergrund(Graphik->ComboBox3, GibHintergrund(f.ComboBox1));
    const QSignalBlocker stil(Graphik->ComboBox4);
    Graphik->ComboBox4->setCurrentIndex(zeile.GibStaerke());
    Graphik->ComboBox4->update();
}

// Redraw (the surface kind shows the row's colours and recomputes its colour scale
// and grid instead). The table shows the new row even when its equation text equals the old
// row's.
void ZeichneZeileNeu(TForm1 &f)
{
    if (Graphik && GibFunktionsart(Funktionsnummer) != faFlaeche) {
        Graphik->GraphikResize(&f);
    } else if (f.TabSet1->currentIndex() == mFunktionen) {
        Rufe(Dienste().uebertrageFunktion);
        Rufe(Dienste().Graphik_TrackBarZhochChange);
        Rufe(Dienste().Graphik_erzeugeGitter);
    }
    Rufe(Dienste().Form2_Wertetabelle);
}

// The formula parameters of the selected parameter tab, shown without storing.
void ZeigeFormelparameter(TForm1 &f, const TFunktion &zeile)
{
    f.verhindereaendern = true;
    const int k = std::clamp(zeile.GibTabsetVtabindex(), 0, 9) + 1;
    {
        const QSignalBlocker sperre(f.TabSetV);
        f.TabSetV->setCurrentIndex(k - 1);
    }
    ZeigeText(f.EstepParameter, FormatierePiBruch(zeile.GibVstep(k)));
    ZeigeText(f.EbisParameter, FormatierePiBruch(zeile.GibVbis(k)));
    ZeigeText(f.EvonParameter, FormatierePiBruch(zeile.GibVvon(k)));
    ZeigeText(f.EditTAkut, FormatierePiBruch(zeile.GibVakut(k)));
    const std::optional<double> von = LiesZahl(f.EvonParameter->text());
    const std::optional<double> bis = LiesZahl(f.EbisParameter->text());
    const std::optional<double> schritt = LiesZahl(f.EstepParameter->text());
    const std::optional<double> akut = LiesZahl(f.EditTAkut->text());
    if (von && bis && schritt && akut && *schritt != 0) {
        const std::optional<std::int64_t> maximum = TryRound((*bis - *von) / *schritt);
        const std::optional<std::int64_t> position = TryRound((*akut - *von) / *schritt);
        if (maximum && position && *maximum >= INT_MIN && *maximum <= INT_MAX
            && *position >= INT_MIN && *position <= INT_MAX) {
            const QSignalBlocker sperre(f.TrackBar6);
            f.TrackBar6->setMaximum(int(*maximum));
            f.TrackBar6->setValue(int(*position));
        }
    }
    f.ZeigeParameterreiter();
    f.verhindereaendern = false;
}

} // namespace

void FaerbeZeilenfelder(TForm1 &f)
{
    if (!AktuelleFunktion)
        return;
    const TColor farbe = AktuelleFunktion->GibFarbe(), farbe2 = AktuelleFunktion->GibFarbe2();
    for (QWidget *w : std::initializer_list<QWidget *>{
             f.Edit1, f.Edit1p, f.Edit14, f.Editfkt4, f.ComboBox14, f.ComboBox1, f.ComboBox8, f.ComboBox2,
             f.ComboBox9, f.Evonx, f.Ebisx, f.EvonxPi, f.EbisxPi, f.Evont, f.Ebist, f.Estept, f.EditTAkut,
             f.Edit70, f.Edit71, f.SFarbe})
        SetzeSchriftfarbe(w, farbe);
    // The range edits of the regression page, built with the data module's panels.
    for (const char *name : {"Edit15", "Edit16"})
        SetzeSchriftfarbe(GibElementFallsGebaut<QWidget>(&f, QLatin1String(name)), farbe);
    SetzeSchriftfarbe(f.SFarbe2, farbe2);
    // The family dialog's current value too, while it is shown.
    Rufe(Dienste().Formel_Dlg_UebernimmPanel);
    // The row combos' twins show the main combo's ground (valid or not).
    const TColor grund = GibHintergrund(f.ComboBox1);
    for (QComboBox *zeilen : {f.ComboBox8, f.ComboBox14})
        SetzeHintergrund(zeilen, grund);
    if (!Graphik)
        return;
    SetzeHintergrund(Graphik->ComboBox3, grund);
    for (QWidget *w : std::initializer_list<QWidget *>{Graphik->Edit3p, Graphik->ComboBox3, Graphik->ComboBox4,
                                                       Graphik->SFarbe, Graphik->Edit3, Graphik->Evonx,
                                                       Graphik->Ebisx, Graphik->EvonXPi, Graphik->EbisxPi,
                                                       Graphik->Evont, Graphik->Ebist, Graphik->Estept})
        SetzeSchriftfarbe(w, farbe);
    SetzeSchriftfarbe(Graphik->SFarbe2, farbe2);
}

// The function list: makes the chosen row current and fills the edits with its function.
void TForm1::ComboBox1Change(QObject *)
{
    if (Graphik)
        Graphik->resizeoff = true;
    try {
        WaehleZeileAusCombo(*this);
        const TFunktion &f = *AktuelleFunktion;
        FaerbeZeilenfelder(*this);
        ZeigeZeilenart(*this);
        ZeigeZeileninhalt(*this, f);
        GleicheZeilencombosAn(*this, f);
        Edit1->end(false);
        // Last, the axis pages of the graph window for the module.
        SetzeAchsenseiten();
    } catch (const std::exception &e) {
        MeldeProgrammfehler("the row choice", e);
    }
    if (Graphik)
        Graphik->resizeoff = false;
    ZeichneZeileNeu(*this);
    ZeigeFormelparameter(*this, *AktuelleFunktion);
    buttonsanpassen();
}

void TForm1::CheckedButtonClick(QObject *)
{
    SetzeZeileVerborgen(CheckedButton->isChecked());
}

void TForm1::SetzeZeileVerborgen(bool unten)
{
    AktuelleFunktion->SetzeChecked(!unten);
    for (QToolButton *knopf : {CheckedButton, SpeedButton139, SpeedButton181})
        knopf->setChecked(unten);
    if (Graphik)
        Graphik->CheckedButton->setChecked(unten);
    if (ksid4->isChecked())
        Edit1Change(this);
    else if (Graphik)
        Graphik->GraphikResize(this);
}
