/*
 * Takes a saturation limit S as text, checks it, and passes the work to the regression page or to
 * the search for the best S. Results live as text in the edits, where "---" stands for a missing
 * one, and the button methods test that text before they act. Searching fills one edit,
 * transferring copies it into the input and runs the same path as the create button. Marking W
 * writes a point slot that belongs to the current function. Closing copies the edits into the
 * function store and the current function object, so the values outlast the window.
 */
#include "data/logistic_dialog.h"

#include "data/data_example_verbs.h"

#include "data/data_panel.h"
#include "data/data_sets.h"
#include "data/logistic_growth.h"
#include "data/regression.h"
#include "data/regression_page.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/edit_colors.h"
#include "platform/control_kit.h"
#include "platform/glyphs.h"
#include "platform/core/number_text.h"
#include "shell/control_texts.h"
#include "shell/help_link.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/tab_fit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

// Set by the constructor and cleared by the destructor; GibLogiDlg relies on it to decide whether
// a dialog must be built.
TLogiDlg *LogiDlg = nullptr;
// logiButClick compares the entered S with SplineDatenMaxY, so the value has to belong to the
// current data set before that button is used.
double SplineDatenMaxY = 0, SplinedatenMinY = 1e-16;

namespace {

// Marker for "no result": the W buttons compare Edit3 with it. Leere writes the same characters as
// a literal, so both spellings have to change together.
const QString kLeer = QStringLiteral("---");

// Creates an edit that already shows the marker, so a field without a result is recognised from
// the start.
QLineEdit *Feld(QWidget *eltern, const char *name, const QRect &platz, bool nurLesen)
{
    auto *e = new QLineEdit(kLeer, eltern);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(platz);
    e->setReadOnly(nurLesen);
    return e;
}

QString Titel()
{
    return Sprachtext(757) + QLatin1Char(' ') + Sprachtext(1926);
}

// Normalises a copy, so the check leaves the edit's text as the user typed it.
bool IstZahl(const QString &text)
{
    QString t = text;
    NormiereZahltext(t);
    return LiesDatenzahl(t).has_value();
}

// Does nothing while there is no graph window; otherwise the resize routine is used to bring the
// picture up to date.
void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize();
}

} // namespace

TLogiDlg::TLogiDlg(QWidget *parent) : QDialog(parent)
{
    // The global is set here and not in GibLogiDlg, which returns it after construction without
    // assigning it itself.
    LogiDlg = this;
    setObjectName(QStringLiteral("LogiDlg"));
    setWindowTitle(QString::fromUtf8("Logistisches Wachstum für DatA"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(340, 214);
    PageControl1 = NeuesElement<QTabWidget>(this, QStringLiteral("PageControl1"), QRect(4, 4, 332, 170));
    const char *namen[] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4"};
    const char *titel[] = {"Eingabe S", "Berechne S", "Wendepunkt", "Beispiele"};
    // Addresses of the member pointers, so that the loop below can fill the four page fields along
    // with the tabs.
    QWidget **seiten[] = {&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4};
    for (int i = 0; i < 4; ++i) {
        auto *s = new QWidget;
        s->setObjectName(QLatin1String(namen[i]));
        PageControl1->addTab(s, QString::fromUtf8(titel[i]));
        *seiten[i] = s;
    }
    // The four pages share the dialog's width: their captions whole, in a smaller font where
    // the scale or the language needs it, never scrolled out of sight.
    PageControl1->setUsesScrollButtons(false);
    LassReiterPassen(PageControl1->tabBar());

    GroupBox1 = NeuesElement<QGroupBox>(TabSheet1, QStringLiteral("GroupBox1"), QRect(4, 4, 318, 130), QString::fromUtf8(" Eingabe der Sättigungsgrenze "));
    LabelS = NeuesElement<QLabel>(GroupBox1, "LabelS", {8, 22, 24, 16}, "S =");
    EditS = Feld(GroupBox1, "EditS", {34, 20, 90, 20}, false);
    Label3 = NeuesElement<QLabel>(GroupBox1, "Label3", {140, 22, 40, 16}, "DatA");
    NeuesElement<QLabel>(GroupBox1, "LabelMaxText", {182, 22, 44, 16}, "Max =");
    LabelMax = NeuesElement<QLabel>(GroupBox1, "LabelMax", {228, 22, 84, 16}, "");
    logiBut = NeuesElement<QPushButton>(GroupBox1, QStringLiteral("logiBut"), QRect(8, 48, 302, 24), QString::fromUtf8("Erstelle die logistische Wachstumsfunktion y(t)"));
    Label6 = NeuesElement<QLabel>(GroupBox1, "Label6", {8, 82, 70, 16}, "Ergebnis:");
    Label7 = NeuesElement<QLabel>(GroupBox1, "Label7", {80, 82, 20, 16}, "k =");
    Edit1 = Feld(GroupBox1, "Edit1", {102, 80, 80, 20}, true);
    Label8 = NeuesElement<QLabel>(GroupBox1, "Label8", {190, 82, 30, 16}, "y0 =");
    Edit2 = Feld(GroupBox1, "Edit2", {222, 80, 88, 20}, true);

    GroupBox2 = NeuesElement<QGroupBox>(TabSheet2, QStringLiteral("GroupBox2"), QRect(4, 4, 318, 130), QString::fromUtf8(" Optimierung der Sättigungsgrenze "));
    SpeedButton1 = NeuesElement<QToolButton>(GroupBox2, "SpeedButton1", {8, 20, 302, 24}, "1. Berechne die optimale Sättigungsgrenze S");
    Label12 = NeuesElement<QLabel>(GroupBox2, "Label12", {8, 54, 70, 16}, "Ergebnis:");
    LabelSopt = NeuesElement<QLabel>(GroupBox2, "LabelSopt", {80, 54, 50, 16}, "S opt =");
    EditSopt = Feld(GroupBox2, "EditSopt", {134, 52, 120, 20}, true);
    SpeedButton2 = NeuesElement<QToolButton>(GroupBox2, "SpeedButton2", {8, 80, 302, 24}, "2. Übertrage S in die Eingabe und erstelle y(t)");

    GroupBox3 = NeuesElement<QGroupBox>(TabSheet3, QStringLiteral("GroupBox3"), QRect(4, 4, 318, 130), QString::fromUtf8("Wendepunkt W - maximales Wachstum"));
    // The signs around the turning point's coordinates and before the saturation limit.
    const TElementzeile zeichen[] = {{"LabelW", {8, 22, 20, 16}, "W("},
                                     {"LabelStrich", {124, 22, 8, 16}, "|"},
                                     {"LabelKlammer", {228, 22, 8, 16}, ")"},
                                     {"LabelSgleich", {160, 50, 20, 16}, "S="}};
    NeueElemente<QLabel>(GroupBox3, zeichen);
    Edit3 = Feld(GroupBox3, "Edit3", {30, 20, 90, 20}, true);
    Edit4 = Feld(GroupBox3, "Edit4", {134, 20, 90, 20}, true);
    Label16 = NeuesElement<QLabel>(GroupBox3, "Label16", {8, 50, 150, 16}, "bei der Sättigungsgrenze");
    Label20 = NeuesElement<QLabel>(GroupBox3, "Label20", {182, 50, 120, 16}, "---");
    SpeedButton4 = NeuesElement<QToolButton>(GroupBox3, "SpeedButton4", {8, 80, 140, 24}, "Zeichne W");
    SpeedButton3 = NeuesElement<QToolButton>(GroupBox3, "SpeedButton3", {160, 80, 140, 24}, "Entferne W");

    Button18 = NeuerKnopf(TabSheet4, QStringLiteral("Hefewachstum"));
    Button20 = NeuerKnopf(TabSheet4, QString::fromUtf8("Bevölkerungswachstum"));
    Button19 = NeuerKnopf(TabSheet4, QStringLiteral("Kaninchenvermehrung"));
    Button21 = NeuerKnopf(TabSheet4, QStringLiteral("Corona COC"));
    const char *beispielnamen[] = {"Button18", "Button20", "Button19", "Button21"};
    QPushButton *beispiele[] = {Button18, Button20, Button19, Button21};
    // The array order sets the position from top to bottom: Button19 has index 2 and sits at y = 8
    // + 2 * 28 = 64. The explicit hide() keeps the buttons invisible when their page is shown,
    // until something shows them individually.
    for (int i = 0; i < 4; ++i) {
        beispiele[i]->setObjectName(QLatin1String(beispielnamen[i]));
        beispiele[i]->setGeometry(8, 8 + i * 28, 200, 24);
        beispiele[i]->hide();
    }
    // Help shows its picture alone (the labelling gives it no caption).
    SpeedButton244 = NeuesElement<QToolButton>(TabSheet4, "SpeedButton244", {220, 8, 26, 24}, nullptr);
    SetzeGlyphe(SpeedButton244, QStringLiteral("question_mark"));
    SpeedButton244->setProperty("Hilfeseite", QStringLiteral("/dat5.html"));

    OKBtn = NeuesElement<QPushButton>(this, QStringLiteral("OKBtn"), QRect(250, 180, 86, 26), QString::fromUtf8("Schließen"));

    connect(logiBut, &QPushButton::clicked, this, [this] { logiButClick(); });
    // Connected only after the edits received their initial "---", so EditSChange does not run
    // while the dialog is being built.
    connect(EditS, &QLineEdit::textChanged, this, [this] { EditSChange(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton244, &QToolButton::clicked, this, [this] { HilfeknopfClick(SpeedButton244); });
    VerbindeLogistikbeispiele(*this);
    connect(OKBtn, &QPushButton::clicked, this, [this] { close(); });
}

TLogiDlg::~TLogiDlg()
{
    // The comparison keeps the pointer intact if it already refers to another instance.
    if (LogiDlg == this)
        LogiDlg = nullptr;
}

void TLogiDlg::FormCreate()
{
    SetzeTransparenz(this, 230);
}

// EditS and EditSopt keep their texts. Afterwards both W buttons return at once, because Edit3
// holds the marker.
void TLogiDlg::LeereErgebnisse()
{
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4})
        e->setText(kLeer);
}

// Passes two gates before the fit starts. Text that is no number leads to the search page with a
// hint; a number must also lie above the largest y. The fit takes ln(1/y - 1/S), which needs S > y
// for positive data: with y = 10 and S = 8 the difference is 0.1 - 0.125 = -0.025 and has no
// logarithm.
void TLogiDlg::logiButClick()
{
    if (!IstZahl(EditS->text())) {
        PageControl1->setCurrentWidget(TabSheet2);
        ZeigeInfo(Sprachtext(757) + QStringLiteral(": ") + Sprachtext(1934) + QLatin1Char('!'),
                  Sprachtext(1968) + QStringLiteral("\n\r") + Sprachtext(1969) + QStringLiteral("\n\r")
                      + Sprachtext(1970));
        return;
    }
    QString t = EditS->text();
    NormiereZahltext(t);
    const double S = LiesDatenzahl(t).value_or(0);
    // Written as a negated comparison so that a NaN is turned away too; S equal to the maximum is
    // also refused, since the difference would then be 0.
    if (!(S > SplineDatenMaxY)) {
        ZeigeInfo(Titel(), Sprachtext(1947));
        return;
    }
    SpeedButton41Click(TFitArt::Logistisch);
}

// The blockers keep EditSChange from running for EditS, so its colour and the stored S stay
// untouched. For the same reason Label20 is set by hand below.
void TLogiDlg::Leere()
{
    for (QLineEdit *edit : {Edit1, Edit2, Edit3, Edit4, EditS, EditSopt}) {
        const QSignalBlocker sperre(edit);
        edit->setText(QStringLiteral("---"));
    }
    LabelMax->setText(QStringLiteral("---"));
    Label20->setText(QStringLiteral("---"));
}

// Runs for typed text as well as for text set by code, as in SpeedButton2Click. Only a readable S
// above 0 is stored with the current function; on other input the last stored value stays and just
// the background colour changes.
void TLogiDlg::EditSChange()
{
    QString t = EditS->text();
    if (NormiereZahltext(t)) {
        // Without the blocker setText would call this method again from within itself.
        const QSignalBlocker sperre(EditS);
        EditS->setText(t);
        EditS->end(false);
    }
    const std::optional<double> S = LiesDatenzahl(t);
    if (S && *S > 0) {
        SetzeHintergrund(EditS, RGBColor(230, 255, 200));
        Funktionsspeicher[Funktionsnummer].S_logtext = t;
    } else {
        SetzeHintergrund(EditS, RGBColor(255, 230, 200));
    }
    // Shows the text even when it is no valid S, so the label on the turning point page follows
    // the input exactly.
    Label20->setText(t);
}

// Searches the best limit S for the data set.
void TLogiDlg::SpeedButton1Click()
{
    const TDatenRecord &satz = Datensaetze[AktuellerDatensatz()];
    LabelMax->setText(FloatToText(GibDatenMaxY(satz)));
    // The search can need many thousands of line fits, all in this call, so the window does not
    // respond meanwhile. The override cursor is a stack in Qt: each set needs its restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<double> S = SucheOptimalesS(satz);
    QApplication::restoreOverrideCursor();
    // A failed search puts its message into the edit itself; SpeedButton2Click therefore checks
    // for a number before it takes the text over.
    EditSopt->setText(S ? FloatToTextGeneral(*S, 6) : Sprachtext(1945));
}

// Takes the best limit S and fits again.
void TLogiDlg::SpeedButton2Click()
{
    if (!IstZahl(EditSopt->text())) {
        ZeigeInfo(Titel(), Sprachtext(1945));
        return;
    }
    // A changed text triggers EditSChange, which stores and colours S before logiButClick reads
    // the edit. What is transferred is the displayed value in general format with 6 digits, not
    // the full double of the search.
    EditS->setText(EditSopt->text());
    PageControl1->setCurrentWidget(TabSheet1);
    logiButClick();
}

// Marks the inflection point W(x|y).
void TLogiDlg::SpeedButton4Click()
{
    if (Edit3->text() == kLeer)
        return;
    // The slot Funktionsnummer + 30 must match the one in SpeedButton3Click, otherwise removing
    // would hit another point.
    TPunkte &w = Punkte[Funktionsnummer + 30];
    w.xStr = Edit3->text();
    w.yStr = Edit4->text();
    w.Text = QStringLiteral("W(") + Edit3->text() + QLatin1Char('|') + Edit4->text() + QLatin1Char(')');
    w.Farbe = RGBColor(0, 128, 0);
    w.fuell = 3;
    w.Ort = 4;
    Rufe(Dienste().PunkteDlg_zeigePunk);
    Neuzeichnen();
}

// Clears the inflection point's mark.
void TLogiDlg::SpeedButton3Click()
{
    if (Edit3->text() == kLeer)
        return;
    TPunkte &w = Punkte[Funktionsnummer + 30];
    // The label falls back to a letter chosen by data set, 0 giving W and 3 giving Z; the index
    // has to stay within 0 to 3.
    const char *namen[] = {"W", "X", "Y", "Z"};
    w.xStr.clear();
    w.yStr.clear();
    w.Text = QLatin1String(namen[AktuellerDatensatz()]);
    w.Farbe = RGBColor(0, 0, 255);
    w.fuell = 1;
    w.Ort = 4;
    Rufe(Dienste().PunkteDlg_zeigePunk);
    Neuzeichnen();
}

// Saves the texts unchecked, so "---" is stored too and still reads as a missing result later. The
// store is always written, the function object only if one exists.
void TLogiDlg::FormClose()
{
    TFunktionSpeicher &s = Funktionsspeicher[Funktionsnummer];
    s.xWP = Edit3->text();
    s.yWP = Edit4->text();
    s.y0_LogText = Edit2->text();
    s.k_LogText = Edit1->text();
    s.S_logtext = EditS->text();
    s.Sber_logtext = EditSopt->text();
    if (AktuelleFunktion) {
        AktuelleFunktion->SetzexWP(s.xWP);
        AktuelleFunktion->SetzeyWP(s.yWP);
        AktuelleFunktion->Setzey0_logText(s.y0_LogText);
        AktuelleFunktion->Setzek_logText(s.k_LogText);
        AktuelleFunktion->SetzeSber_logText(s.Sber_logtext);
        AktuelleFunktion->SetzeS_logText(s.S_logtext);
    }
}

void TLogiDlg::closeEvent(QCloseEvent *event)
{
    // Saved before the base class handles the event, while the edits are certain to exist.
    FormClose();
    QDialog::closeEvent(event);
}

// Builds the dialog on the first call and returns the same one as long as it lives; after its
// destruction the next call builds a new one.
TLogiDlg &GibLogiDlg()
{
    if (!LogiDlg) {
        auto *d = new TLogiDlg(Form1);
        d->setWindowFlag(Qt::Dialog);
        d->setWindowModality(Qt::ApplicationModal);
        d->FormCreate();
        // Registered before the labelling is requested, because that request passes just the name
        // and no pointer.
        MeldeFormularAn(QStringLiteral("LogiDlg"), d);
        Rufe(Dienste().BeschrifteFenster, QStringLiteral("TLogiDlg"));
    }
    return *LogiDlg;
}
