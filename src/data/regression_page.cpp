/*
 * Builds the regression page and runs its fits. A button or box picks a kind, and
 * SpeedButton41Click loads the pairs of the current data set, has BerechneRegression compute the
 * term, then carries the result to the displays, the current row and the dialogs. Each row keeps
 * its fit twice, in the row memory Funktionsspeicher and in its TFunktion object; a fit writes the
 * memory first and then copies it over, while redisplaying a row reads mainly from the object. The
 * widget pointers in g_seite are null until ErzeugeRegressionsseite has run and again once the
 * page is destroyed, so handlers that can run without the page test them.
 */
#include "data/regression_page.h"

#include "data/axis_fitting.h"
#include "data/data_dialog.h"
#include "data/data_panel.h"
#include "data/data_set_stats.h"
#include "data/data_sets.h"
#include "data/logistic_dialog.h"
#include "data/spline_settings_dialog.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/edit_colors.h"
#include "platform/control_kit.h"
#include "platform/window_frame.h"
#include "platform/core/number_text.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace {

// The single page of the program. ErzeugeRegressionsseite fills it, and the page's destroyed
// signal sets it back to null pointers.
TRegressionsseite g_seite;
// True only after a run of SpeedButton41Click has got through to its last line. It is cleared
// before a fit starts, so a run that stops on a message leaves it false. A run without a fit
// (`Keine`) may also set it: it tells that the run ended normally, not that a curve exists.
bool g_checkprozedur = false;

// Text colour of a display that holds a fit; kHellrot marks one that shows only "---". Both are
// also stored with the row, so a row brings its colour back with its text.
constexpr TColor kAqua = RGBColor(0, 255, 255);
constexpr TColor kHellrot = RGBColor(255, 151, 153);
constexpr TColor kAnzeigegrund = RGBColor(39, 96, 105);

// Takes a widget that already exists over to a new parent, which from then on owns it and deletes
// it with itself. `platz` is in the coordinates of that parent.
void Verschiebe(QWidget *w, QWidget *eltern, const QRect &platz)
{
    w->setParent(eltern);
    w->setGeometry(platz);
    // Qt hides a widget when its parent changes, so without this call the moved control would stay
    // invisible.
    w->show();
}

// Selects an entry without raising signals, so that bringing a box in line with the state starts
// no handler and no new fit. A null box is allowed, which lets callers pass controls that may not
// exist yet.
void SetzeIndex(QComboBox *c, int i)
{
    if (!c)
        return;
    const QSignalBlocker sperre(c);
    c->setCurrentIndex(i);
}

void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize();
}

// The six regression displays in one state.
void ZeigeAnzeigen(const QString &naeh, const QString &guete, const QString &satz, TColor farbe)
{
    if (!Form1)
        return;
    const std::pair<QLineEdit *, QString> anzeigen[] = {
        {Form1->EditNaeh, naeh}, {Form1->EditQualitaet, guete}, {Form1->DatEdit, satz}};
    for (const auto &[edit, text] : anzeigen) {
        // The three edits are tested one by one; a missing one doesn't keep the others from being
        // updated.
        if (!edit)
            continue;
        edit->setText(text);
        SetzeSchriftfarbe(edit, farbe);
        SetzeHintergrund(edit, kAnzeigegrund);
    }
}

// Copies the regression fields of the row memory into the row's object.
void UebertrageInZeile(int n)
{
    // The source is the row memory, so it must be complete before this call. If it were left out
    // after a change, ZeigeRegressionDerZeile would go on showing the old fit, because it reads
    // the texts and settings from the object. A row without an object keeps its values in the
    // memory only.
    TFunktion *f = Funktionszeilen[size_t(n)];
    if (!f)
        return;
    const TFunktionSpeicher &s = Funktionsspeicher[n];
    f->SetzeEditNaehText(s.EditNaehText);
    f->SetzeEditQualitaetText(s.EditQualitaetText);
    f->SetzeEditNaehFontColor(s.EditNaehFontColor);
    f->SetzeEditQualitaetFontColor(s.EditQualitaetFontColor);
    f->Setzefukkstr(s.fukkstr);
    f->SetzeTabset2tabindex(s.tabset2tabindex);
    f->SetzeTabsetVtabindex(s.tabsetVtabindex);
    f->SetzeTrackbarSplinePosition(s.TrackbarSplinePosition);
    f->SetzeStellItemIndex(s.StellItemIndex);
    f->SetzeDezimalItemIndex(s.DezimalItemIndex);
    f->Setzecheckbox1checked(s.checkbox1checked);
    f->Setzecheckbox2checked(s.checkbox2checked);
    f->Setzestellenchecked(s.stellenchecked);
    f->Setzedezimalechecked(s.dezimalechecked);
    f->SetzeSEdit1text(s.SEdit1text);
    f->SetzeSEdit2text(s.SEdit2text);
    f->SetzexWP(s.xWP);
    f->SetzeyWP(s.yWP);
    f->Setzey0_logText(s.y0_LogText);
    f->Setzek_logText(s.k_LogText);
    f->SetzeSber_logText(s.Sber_logtext);
    f->SetzeS_logText(s.S_logtext);
}

// Finds the kind by comparing the button with the page's pointers. Polynomial, logistic and spline
// are not in the list because they start from handlers of their own; a button not listed gives
// `Keine`, which runs no fit.
TFitArt ArtVonSchalter(QToolButton *k)
{
    const TRegressionsseite &p = g_seite;
    if (k == p.SpeedButton160) return TFitArt::Gerade;
    if (k == p.SpeedButton161) return TFitArt::Parabel;
    if (k == p.SpeedButton138) return TFitArt::Gauss;
    if (k == p.hoerl) return TFitArt::Hoerl;
    if (k == p.expBut) return TFitArt::Exponential;
    if (k == p.pot) return TFitArt::Potenz;
    if (k == p.logrezi) return TFitArt::ReziLog;
    if (k == p.log) return TFitArt::Logarithmus;
    if (k == p.hyprezi) return TFitArt::ReziHyperbel;
    if (k == p.hyp) return TFitArt::Hyperbel;
    if (k == p.rezi) return TFitArt::ReziGerade;
    return TFitArt::Keine;
}

// Common click handler of the buttons that fit directly. The overview is redrawn even when the fit
// stopped on a message, since SpeedButton41Click returns no result.
void Fitknopf(QToolButton *k)
{
    SpeedButton41Click(ArtVonSchalter(k));
    Rufe(Dienste().Uebersicht_Dlg_zeichneneu);
}

} // namespace

TRegressionsseite &GibRegressionsseite()
{
    return g_seite;
}

// Lets callers outside ask whether the last run of SpeedButton41Click reached its end.
bool Regressionsende()
{
    return g_checkprozedur;
}

// Reads the number format from the page; before the page exists, the defaults of TZahlformat apply
// (general format, 4 and 4). The boxes hold "0" to "9" in order, so the index is the number
// itself.
TZahlformat GewaehltesZahlformat()
{
    TZahlformat f;
    const TRegressionsseite &p = g_seite;
    if (p.Stellen) {
        f.stellen = p.Stellen->isChecked();
        // A box with no selection reports -1, which is raised to 0 to stay in the range 0..9.
        f.stell = std::max(p.Stell->currentIndex(), 0);
        f.dezimal = std::max(p.Dezimal->currentIndex(), 0);
    }
    return f;
}

// Creates the page's own controls, moves some of the main window's controls into it and connects
// the handlers. The controls of `f` that are moved must exist already. It ends by showing the
// current row, which needs the finished page.
void ErzeugeRegressionsseite(TForm1 &f, QWidget *seite)
{
    TRegressionsseite &p = g_seite;
    p = TRegressionsseite{};
    // Qt deletes the child widgets together with the page, so the stored pointers must go at the
    // same time. After this the tests for null in the handlers take effect.
    QObject::connect(seite, &QObject::destroyed, [] { g_seite = TRegressionsseite{}; });

    p.GroupBox91 = NeuesElement<QGroupBox>(seite, QStringLiteral("GroupBox91"), QRect(4, 2, 276, 238), QStringLiteral(" Regression "));
    QGroupBox *g = p.GroupBox91;
    p.SpeedButton160 = NeuesElement<QToolButton>(g, "SpeedButton160", {8, 18, 84, 22}, "Gerade");
    p.rezi = NeuesElement<QToolButton>(g, "rezi", {94, 18, 44, 22}, "rezip.");
    p.SpeedButton161 = NeuesElement<QToolButton>(g, "SpeedButton161", {142, 18, 126, 22}, "Parabel");
    p.hyp = NeuesElement<QToolButton>(g, "hyp", {8, 42, 84, 22}, "Hyperbel");
    p.hyprezi = NeuesElement<QToolButton>(g, "hyprezi", {94, 42, 44, 22}, "rezip.");
    p.Ordnung = NeuesElement<QComboBox>(g, "Ordnung", {142, 42, 126, 22});
    for (int i = 1; i <= 8; ++i)
        p.Ordnung->addItem(QStringLiteral("polynom  grad %1").arg(i));
    // Index 2 is degree 3, because the entries start at degree 1.
    p.Ordnung->setCurrentIndex(2);
    p.log = NeuesElement<QToolButton>(g, "log", {8, 66, 84, 22}, "Logarithmus");
    p.logrezi = NeuesElement<QToolButton>(g, "logrezi", {94, 66, 44, 22}, "rezip.");
    p.pot = NeuesElement<QToolButton>(g, "pot", {142, 66, 126, 22}, "Potenzfunktion");
    p.SpeedButton138 = NeuesElement<QToolButton>(g, "SpeedButton138", {8, 90, 132, 22}, "Gauss");
    p.hoerl = NeuesElement<QToolButton>(g, "hoerl", {142, 90, 126, 22}, "Hoerl");
    p.expBut = NeuesElement<QToolButton>(g, "expBut", {8, 114, 260, 22}, "Exp. Wachstum, Zerfall");
    p.logiBut = NeuesElement<QToolButton>(g, "logiBut", {8, 138, 260, 22}, "Logistisches Wachstum");
    p.Speedbutton162 = NeuesElement<QToolButton>(g, "Speedbutton162", {8, 162, 260, 22}, "Spline");
    p.Label305 = NeuesElement<QLabel>(g, "Label305", {8, 190, 76, 16}, " Genauigkeit ");
    p.Stellen = NeuesElement<QRadioButton>(g, QStringLiteral("Stellen"), QRect(86, 188, 130, 20), QStringLiteral("wesentl. Stellen"));
    p.Dezimale = NeuesElement<QRadioButton>(g, QStringLiteral("Dezimale"), QRect(86, 212, 130, 20), QStringLiteral("Dezimalstellen"));
    // The two radio buttons share a parent and so exclude each other; checking one clears the
    // other.
    p.Stellen->setChecked(true);
    p.Stell = NeuesElement<QComboBox>(g, "Stell", {220, 188, 48, 20});
    p.Dezimal = NeuesElement<QComboBox>(g, "Dezimal", {220, 212, 48, 20});
    for (int i = 0; i <= 9; ++i) {
        p.Stell->addItem(QString::number(i));
        p.Dezimal->addItem(QString::number(i));
    }
    // Index 4 stands for the number 4, as the entries start at 0; both match the defaults of
    // TZahlformat.
    p.Stell->setCurrentIndex(4);
    p.Dezimal->setCurrentIndex(4);

    p.GroupBox69 = NeuesElement<QGroupBox>(seite, QStringLiteral("GroupBox69"), QRect(4, 244, 276, 150), QStringLiteral(" Berechnete Regressionskurve "));
    QGroupBox *r = p.GroupBox69;
    Verschiebe(f.DatEdit, r, {8, 18, 48, 20});
    Verschiebe(f.EditNaeh, r, {58, 18, 210, 20});
    Verschiebe(f.EditQualitaet, r, {8, 42, 260, 20});
    for (QLineEdit *e : {f.DatEdit, f.EditNaeh, f.EditQualitaet}) {
        e->setReadOnly(true);
        SetzeHintergrund(e, kAnzeigegrund);
    }
    Verschiebe(f.ComboBox8, r, {8, 68, 44, 22});
    Verschiebe(f.Edit14, r, {54, 68, 188, 22});
    p.Speedloesch = NeuesElement<QToolButton>(r, "Speedloesch", {244, 68, 24, 22}, "X");
    Verschiebe(f.SpeedButton139, r, {8, 94, 24, 22});
    f.SpeedButton139->setText(QStringLiteral("\u2713"));
    p.LabelVon = NeuesElement<QLabel>(r, "Label148", {36, 97, 24, 16}, "von");
    p.Edit16 = NeuesElement<QLineEdit>(r, QStringLiteral("Edit16"), QRect(60, 94, 46, 22), QStringLiteral("-20"));
    p.LabelBis = NeuesElement<QLabel>(r, "Label147", {110, 97, 22, 16}, "bis");
    p.Edit15 = NeuesElement<QLineEdit>(r, QStringLiteral("Edit15"), QRect(132, 94, 46, 22), QStringLiteral("20"));
    p.ButDef = NeuesElement<QToolButton>(r, "ButDef", {182, 94, 40, 22}, "[  ]");
    p.SpeedButton282 = NeuesElement<QToolButton>(r, "SpeedButton282", {226, 94, 42, 22}, nullptr);
    Verschiebe(f.ComboBox9, r, {8, 120, 80, 22});
    p.SpeedButton137 = NeuesElement<QToolButton>(r, "SpeedButton137", {92, 120, 30, 22}, nullptr);

    p.GroupBox93 = GibDatenpanel().GroupBox93;

    const std::pair<QToolButton *, TFitArt> knoepfe[] = {
        {p.SpeedButton160, TFitArt::Gerade}, {p.SpeedButton161, TFitArt::Parabel}, {p.SpeedButton138, TFitArt::Gauss},
        {p.rezi, TFitArt::ReziGerade}, {p.hyp, TFitArt::Hyperbel}, {p.hyprezi, TFitArt::ReziHyperbel},
        {p.log, TFitArt::Logarithmus}, {p.logrezi, TFitArt::ReziLog}, {p.pot, TFitArt::Potenz},
        {p.hoerl, TFitArt::Hoerl}, {p.expBut, TFitArt::Exponential}};
    for (const auto &[knopf, art] : knoepfe) {
        // A plain copy of the pointer for the lambda: capturing a structured binding is not
        // allowed before C++20.
        QToolButton *k = knopf;
        QObject::connect(k, &QToolButton::clicked, k, [k] { Fitknopf(k); });
    }
    // `activated` is raised by a choice of the user only. Setting the index from code, as after a
    // polynomial fit, therefore starts no second fit.
    QObject::connect(p.Ordnung, &QComboBox::activated, g, [] { OrdnungChange(); });
    QObject::connect(p.Speedbutton162, &QToolButton::clicked, g, [] { Speedbutton162Click(); });
    QObject::connect(p.logiBut, &QToolButton::clicked, g, [] { logiButClick(); });
    QObject::connect(p.Stell, &QComboBox::activated, g, [] { StellChange(); });
    QObject::connect(p.Dezimal, &QComboBox::activated, g, [] { DezimalChange(); });
    // `textEdited` reports typing only, not setText. Code that sets one of these edits and wants
    // its handler to run has to call it, as SpeedloeschClick does with Edit14Change.
    QObject::connect(f.Edit14, &QLineEdit::textEdited, r, [] { Edit14Change(); });
    QObject::connect(p.Edit15, &QLineEdit::textEdited, r, [] { Edit15Change(); });
    QObject::connect(p.Edit16, &QLineEdit::textEdited, r, [] { Edit16Change(); });
    QObject::connect(f.ComboBox8, &QComboBox::activated, r, [] { ComboBox8Change(); });
    QObject::connect(f.ComboBox9, &QComboBox::activated, r, [] { ComboBox9Change(); });
    QObject::connect(f.SpeedButton139, &QToolButton::clicked, r, [] { SpeedButton139Click(); });
    QObject::connect(p.Speedloesch, &QToolButton::clicked, r, [] { SpeedloeschClick(); });
    QObject::connect(p.ButDef, &QToolButton::clicked, r, [] { ButDefClick(); });
    QObject::connect(p.SpeedButton282, &QToolButton::clicked, r, [] { ButAchsClick(); });
    QObject::connect(p.SpeedButton137, &QToolButton::clicked, r, [] {
        if (Form1)
            Form1->SpeedButton137Click(GibRegressionsseite().SpeedButton137);
    });
    // A row chosen in the function panel shows its own regression texts here.
    QObject::connect(f.ComboBox1, &QComboBox::textActivated, r, [] { ZeigeRegressionDerZeile(); });
    QObject::connect(f.ComboBox14, &QComboBox::textActivated, r, [] { ZeigeRegressionDerZeile(); });
    ZeigeRegressionDerZeile();
}

namespace {

// The bound S of the logistic fit, as typed in its dialog.
std::optional<double> LiesLogistischeSchranke(TFitArt art)
{
    // Without a limit the result is empty, not 0, so loading can tell a missing S from a typed
    // one. The other kinds come here too and get the empty value.
    if (art != TFitArt::Logistisch || !LogiDlg)
        return std::nullopt;
    // A copy is normalised, so the dialog keeps the text as the user typed it.
    QString t = LogiDlg->EditS->text();
    NormiereZahltext(t);
    return LiesDatenzahl(t);
}

// The pairs of the data set into the fit; what loading adjusted is reported.
void LadeFitpaare(TFitArt art, int satz, std::optional<double> S, TCurveFit &fit)
{
    std::vector<int> meldungen;
    LadeRegressionsdaten(Datensaetze[satz], art, S, fit, &meldungen);
    const QString logiTitel = Sprachtext(757) + QLatin1Char(' ') + Sprachtext(1926);
    // One message per pair concerned: a logistic fit with three pairs of y = 0 shows the same text
    // three times. Only the logistic kind adds entries, hence the fixed caption.
    for (int text : meldungen)
        ZeigeInfo(logiTitel, Sprachtext(text));
}

// The fit with the page's degree, number format and spline position.
TRegressionsergebnis BerechneFit(TFitArt art, int satz, std::optional<double> S, TCurveFit &fit)
{
    const TRegressionsseite &p = g_seite;
    TRegressionsauftrag auftrag;
    auftrag.art = art;
    auftrag.format = GewaehltesZahlformat();
    // Without the page the degree index is 2, thus degree 3, as in the box at the start.
    auftrag.gradIndex = p.Ordnung ? p.Ordnung->currentIndex() : 2;
    auftrag.splinePosition = SplinePosition();
    auftrag.satz = satz;
    // The calculation takes a plain number, so a missing limit arrives there as 0; LadeFitpaare
    // has already received the empty value and reported it.
    auftrag.S = S.value_or(0);
    return BerechneRegression(auftrag, fit);
}

// The result into the page and the logistic dialog; false when the fit stopped (reported).
bool UebernehmeFitergebnis(TForm1 &f, TFitArt art, int satz, const TRegressionsergebnis &e)
{
    TRegressionsseite &p = g_seite;
    // Degree box and spline factor are taken over before the test for a stopped run, so they
    // follow the result even when the fit ends with a message.
    if (art == TFitArt::Polynom && e.gradIndex >= 0)
        SetzeIndex(p.Ordnung, e.gradIndex);
    if (art == TFitArt::Spline)
        Datensaetze[satz].PunktSplineSmoothingFactor = e.splineFaktor;
    if (e.angehalten) {
        // Values of an earlier fit would otherwise remain beside a message saying that this one
        // failed.
        if (art == TFitArt::Logistisch && LogiDlg)
            LogiDlg->LeereErgebnisse();
        ZeigeInfo(Sprachtext(757) + QLatin1Char(' ') + e.titel, Sprachtext(e.meldungstext));
        return false;
    }
    // The polynomial run can raise the number of digits to the degree; the boxes then show what
    // was really used. SetzeIndex blocks the signals, so this doesn't lead back into the handlers.
    if (art == TFitArt::Polynom) {
        SetzeIndex(p.Stell, e.format.stell);
        SetzeIndex(p.Dezimal, e.format.dezimal);
    }
    if (e.logistisch && LogiDlg) {
        LogiDlg->Edit1->setText(FloatToTextGeneral(e.k, 6));
        LogiDlg->Edit2->setText(FloatToTextGeneral(e.y0, 6));
        LogiDlg->Edit3->setText(FloatToTextGeneral(e.tW, 6));
        LogiDlg->Edit4->setText(FloatToTextGeneral(e.yW, 6));
        LogiDlg->Label20->setText(LogiDlg->EditS->text());
    }
    // Only a completed fit replaces the texts. MerkeFitInZeile and SchreibeFittermInZeile read
    // them from the form, so they must run after this.
    f.fukstr = e.fukstr;
    f.naehstr = e.naehstr;
    return true;
}

// The common end: the displays and the fit settings kept with the current row; a fit
// without quality empties them.
void MerkeFitInZeile(TForm1 &f, int satz, double guete)
{
    const TRegressionsseite &p = g_seite;
    TFunktionSpeicher &s = Funktionsspeicher[Funktionsnummer];
    // A quality of exactly 0 means "no fit", the value a result has from the start. `Keine` thus
    // ends in the other branch, which stores the defaults.
    if (guete != 0) {
        ZeigeAnzeigen(f.naehstr, Guetetext(guete, 15), Datensatzname(satz), kAqua);
        // The texts are read back from the displays, so ZeigeAnzeigen has to come first.
        s.EditNaehText = f.EditNaeh->text();
        s.EditQualitaetText = f.EditQualitaet->text();
        s.EditNaehFontColor = kAqua;
        s.EditQualitaetFontColor = kAqua;
        s.fukkstr = f.fukstr;
        s.tabset2tabindex = satz;
        s.TrackbarSplinePosition = SplinePosition();
        s.StellItemIndex = p.Stell ? p.Stell->currentIndex() : 4;
        s.DezimalItemIndex = p.Dezimal ? p.Dezimal->currentIndex() : 4;
        s.stellenchecked = p.Stellen ? p.Stellen->isChecked() : true;
        s.dezimalechecked = p.Dezimale ? p.Dezimale->isChecked() : false;
        // When the spline window does not exist, the row gets the same defaults as a row without a
        // fit: both boxes checked and "0" in both edits.
        if (SplineForm) {
            s.checkbox1checked = SplineForm->CheckBox1->isChecked();
            s.checkbox2checked = SplineForm->CheckBox2->isChecked();
            s.SEdit1text = SplineForm->Edit1->text();
            s.SEdit2text = SplineForm->Edit2->text();
        } else {
            s.checkbox1checked = s.checkbox2checked = true;
            s.SEdit1text = s.SEdit2text = QStringLiteral("0");
        }
        // The logistic texts are kept with the row whatever kind was fitted, as long as the dialog
        // exists.
        if (LogiDlg) {
            s.xWP = LogiDlg->Edit3->text();
            s.yWP = LogiDlg->Edit4->text();
            s.y0_LogText = LogiDlg->Edit2->text();
            s.k_LogText = LogiDlg->Edit1->text();
            s.Sber_logtext = LogiDlg->EditSopt->text();
            s.S_logtext = LogiDlg->EditS->text();
        }
    } else {
        const QString leer = QStringLiteral("---");
        ZeigeAnzeigen(leer, leer, leer, kHellrot);
        s.tabset2tabindex = satz;
        s.TrackbarSplinePosition = 0;
        s.StellItemIndex = 4;
        s.DezimalItemIndex = 4;
        s.checkbox1checked = s.checkbox2checked = true;
        s.stellenchecked = true;
        s.dezimalechecked = false;
        s.SEdit1text = s.SEdit2text = QStringLiteral("0");
        s.fukkstr = QStringLiteral("f(x) = ");
        s.EditNaehText = s.EditQualitaetText = leer;
        s.EditNaehFontColor = s.EditQualitaetFontColor = kHellrot;
        if (SplineForm) {
            const QSignalBlocker sperre(SplineForm->TrackBarSpline);
            SplineForm->TrackBarSpline->setValue(AktuelleFunktion->GibTrackbarSplinePosition());
        }
    }
    // Both branches have filled the memory by now; the copy brings the row's object to the same
    // state.
    UebertrageInZeile(Funktionsnummer);
}

// The term into the row.
void SchreibeFittermInZeile(TForm1 &f)
{
    TFunktionSpeicher &s = Funktionsspeicher[Funktionsnummer];
    // `leer` means that the run gave no term, only the bare beginning of one. The comparison is
    // exact, including the space after the equals sign.
    const bool leer = f.fukstr == QLatin1String("f(x) = ");
    // A real term clears a nonzero `id`; a run without a term leaves it. With id 7 and a fitted
    // term the id becomes 0 and the term is written below. With id 7 and no term the id stays 7
    // and the row keeps the text it has.
    if (s.id != 0 && !leer)
        s.id = 0;
    // Setting an equal text would raise no change signal in Qt, so the graph is redrawn directly.
    if (f.Edit1->text() == f.fukstr) {
        Neuzeichnen();
    } else if (!(s.id != 0 && leer)) {
        f.Edit1->setText(f.fukstr);
        s.fukkstr = f.fukstr;
        s.id = 0;
    }
    f.Edit1->end(false);
}

} // namespace

// Names the data set in the titles of the spline and logistic windows. Either may not exist yet
// and is then left out. Called after each completed fit, so that the titles follow a change of
// set.
void BeschrifteFitfenster()
{
    const QString name = Datensatzname(AktuellerDatensatz());
    const QString fuer = QLatin1Char(' ') + Sprachtext(154) + QLatin1Char(' ');
    if (SplineForm)
        SplineForm->setWindowTitle(Sprachtext(1398) + fuer + name);
    if (LogiDlg) {
        LogiDlg->setWindowTitle(Sprachtext(1926) + fuer + name);
        LogiDlg->Label3->setText(name);
    }
}

// Fits a curve of the given kind to the current data set and shows its equation.
void SpeedButton41Click(TFitArt art)
{
    if (!Form1 || !AktuelleFunktion)
        return;
    TForm1 &f = *Form1;
    // Cleared before any work, so that no early return leaves the success of an earlier run
    // standing.
    g_checkprozedur = false;
    const int satz = AktuellerDatensatz();
    // Kinds that adjust the pairs fit a copy, so the set's curves keep the pairs as typed.
    const bool angepasst = art == TFitArt::Exponential || art == TFitArt::Gauss || art == TFitArt::Logistisch;
    TCurveFit kopie = Stats(satz);
    // Both choices are lvalues, so `fit` is a reference and nothing more is copied. For a spline
    // it refers to the set's own object, and the factor written by the fit stays there; for the
    // adjusted kinds it refers to `kopie`, which ends with this function.
    TCurveFit &fit = angepasst ? kopie : Stats(satz);
    const std::optional<double> S = LiesLogistischeSchranke(art);
    LadeFitpaare(art, satz, S, fit);
    // The form's texts go back to "no fit" before the calculation, so a stopped run doesn't leave
    // the term of the previous one in them.
    f.fukstr = QStringLiteral("f(x) = ");
    f.naehstr = QStringLiteral("---");
    const TRegressionsergebnis e = BerechneFit(art, satz, S, fit);
    // A stopped run ends here: the displays, the row and the function edit keep what they had, and
    // Regressionsende stays false.
    if (!UebernehmeFitergebnis(f, art, satz, e))
        return;
    // The order matters: the row's settings are stored first, then the term goes into the function
    // edit, and the data dialog is brought in line last, when all values are final.
    MerkeFitInZeile(f, satz, e.guete);
    SchreibeFittermInZeile(f);
    BeschrifteFitfenster();
    SpiegeleDatendialog(false);
    g_checkprozedur = true;
}

// Choosing a degree starts the fit at once; the degree itself is read from the box in BerechneFit.
void OrdnungChange()
{
    SpeedButton41Click(TFitArt::Polynom);
}

namespace {

// Places a dialog just above a button, right-aligned with it.
void PlatziereUeber(QWidget *dialog, QToolButton *knopf)
{
    if (!knopf)
        return;
    // In screen coordinates, because the dialog is a window of its own while the button's geometry
    // is relative to its parent.
    const QRect k(knopf->mapToGlobal(QPoint(0, 0)), knopf->size());
    // A button near the top of the screen: the dialog stays on the screen, its frame included.
    const QScreen *bildschirm = knopf->screen();
    const QRect frei = bildschirm ? bildschirm->availableGeometry() : QRect();
    PlatziereRahmen(dialog, [k, frei](const QSize &rahmen) {
        // With a button at left 100, width 260, top 600 and a frame of 200 x 300, the corner is x
        // = 100 + 260 - 200 + 1 = 161 and y = 600 - 300 + 3 = 303. The frame ends one pixel right
        // of the button and overlaps its top by three. If no free area is known, this target is
        // used unchanged.
        const QPoint ziel(k.left() + k.width() - rahmen.width() + 1, k.top() - rahmen.height() + 3);
        return frei.isEmpty() ? ziel : EckeInFlaeche(ziel, rahmen, frei);
    });
}

} // namespace

// Fits a spline through the data and shows the spline window at its button.
void Speedbutton162Click()
{
    SpeedButton41Click(TFitArt::Spline);
    Rufe(Dienste().Uebersicht_Dlg_zeichneneu);
    TSplineForm &d = GibSplineForm();
    PlatziereUeber(&d, g_seite.Speedbutton162);
    // The window opens only when the fit ran to its end; one already open stays open even after a
    // stopped fit.
    if (g_checkprozedur && !d.isVisible())
        d.show();
}

// Checks the y values and opens the logistic dialog; no fit is run here. The largest y goes into
// the dialog, where the limit S is typed.
void logiButClick()
{
    const TDatenRecord &satz = Datensaetze[AktuellerDatensatz()];
    SplineDatenMaxY = 0;
    // The minimum starts just above 0, so it only shows whether a y lies at or below 0, not the
    // true smallest value. For y = 2, 5, 9 it stays 1e-16 and the maximum is 9; one y = 0 brings
    // it to 0 and stops the run.
    SplinedatenMinY = 1e-16;
    int paare = 0;
    // The entries of a set count from 1; index 0 is not a data pair. Texts that are no number are
    // passed over and not counted.
    for (qsizetype i = 1; i < satz.Punkt.size(); ++i) {
        QString t = satz.Punkt[i].yStr;
        NormiereZahltext(t);
        const std::optional<double> y = LiesDatenzahl(t);
        if (!y)
            continue;
        ++paare;
        SplineDatenMaxY = std::max(SplineDatenMaxY, *y);
        SplinedatenMinY = std::min(SplinedatenMinY, *y);
    }
    const QString titel = Sprachtext(757) + QLatin1Char(' ') + Sprachtext(1926);
    // This test comes before the count: two pairs, one of them with y = 0, give message 1946 and
    // not 1422.
    if (SplinedatenMinY <= 0) {
        ZeigeInfo(titel, Sprachtext(1946));
        return;
    }
    if (paare < 3) {
        ZeigeInfo(titel, Sprachtext(1422));
        return;
    }
    TLogiDlg &d = GibLogiDlg();
    d.LabelMax->setText(FloatToText(SplineDatenMaxY));
    d.Label3->setText(Datensatzname(AktuellerDatensatz()));
    Rufe(Dienste().Uebersicht_Dlg_zeichneneu);
    PlatziereUeber(&d, g_seite.logiBut);
    if (!d.isVisible())
        d.show();
}

void StellChange()
{
    // The data dialog's twin follows with the data dialog.
}

// Notes the chosen number of decimals in the row memory only. The coefficients shown change with
// the next fit, and the row's object follows with the next UebertrageInZeile.
void DezimalChange()
{
    if (g_seite.Dezimal)
        Funktionsspeicher[Funktionsnummer].DezimalItemIndex = g_seite.Dezimal->currentIndex();
}

// The regression function: copied to the function edit; a changed text clears the results.
void Edit14Change()
{
    if (!Form1)
        return;
    TForm1 &f = *Form1;
    // Writing only a different text avoids needless changes of the function edit.
    if (f.Edit1->text() != f.Edit14->text())
        f.Edit1->setText(f.Edit14->text());
    // The box still holds the fitted term, so the results beside it remain valid. An empty
    // `fukstr` means that the row shows no fit; without the second test an empty box would count
    // as a match.
    if (f.Edit14->text() == f.fukstr && !f.fukstr.isEmpty())
        return;
    const QString leer = QStringLiteral("---");
    ZeigeAnzeigen(leer, leer, leer, kHellrot);
    if (LogiDlg) {
        for (QLineEdit *e : {LogiDlg->Edit1, LogiDlg->Edit2, LogiDlg->Edit3, LogiDlg->Edit4, LogiDlg->EditS,
                             LogiDlg->EditSopt}) {
            const QSignalBlocker sperre(e);
            e->setText(leer);
        }
        // The limit's own handler colours it and writes it beside the inflection point.
        LogiDlg->EditSChange();
    }
    TFunktionSpeicher &s = Funktionsspeicher[Funktionsnummer];
    s.tabset2tabindex = 0;
    s.EditNaehText = s.EditQualitaetText = leer;
    s.EditNaehFontColor = s.EditQualitaetFontColor = kHellrot;
    s.xWP = s.yWP = s.y0_LogText = s.k_LogText = s.S_logtext = s.Sber_logtext = leer;
    // The cleared fields must reach the object too, or choosing the row again would bring the old
    // results back.
    UebertrageInZeile(Funktionsnummer);
}

// The upper x bound of the regression curve: copied to the main window's bound.
void Edit15Change()
{
    if (Form1 && g_seite.Edit15)
        Form1->Ebisx->setText(g_seite.Edit15->text());
}

// The regression page's range start, copied into the main window's x range.
void Edit16Change()
{
    if (Form1 && g_seite.Edit16)
        Form1->Evonx->setText(g_seite.Edit16->text());
}

// The regression page's term box: takes its text into the function row.
void ComboBox8Change()
{
    if (!Form1)
        return;
    // The text goes into the main box first, since its handler is called next by hand; only then
    // can the page show the regression of the row chosen.
    Form1->ComboBox1->setEditText(Form1->ComboBox8->currentText());
    Form1->ComboBox1Change(Form1->ComboBox8);
    ZeigeRegressionDerZeile();
}

// The line width of the current function row, set from the regression page.
void ComboBox9Change()
{
    if (!Form1 || !AktuelleFunktion)
        return;
    const int i = Form1->ComboBox9->currentIndex();
    AktuelleFunktion->SetzeStaerke(i);
    Neuzeichnen();
    // The other width boxes follow without signals, so they don't set the width again. Without a
    // graph window the last entry is null, which SetzeIndex accepts.
    for (QComboBox *c : {Form1->ComboBox2, Form1->ComboBox15, Graphik ? Graphik->ComboBox4 : nullptr})
        SetzeIndex(c, i);
}

// Hides or shows the current function row.
void SpeedButton139Click()
{
    if (Form1)
        Form1->SetzeZeileVerborgen(Form1->SpeedButton139->isChecked());
}

// Puts the controls back to their defaults, clears the results and ends with a run of kind
// `Keine`, which stores the state without a fit in the current row.
void SpeedloeschClick()
{
    TRegressionsseite &p = g_seite;
    if (p.Stellen)
        p.Stellen->setChecked(true);
    if (SplineForm) {
        const QSignalBlocker a(SplineForm->CheckBox1), b(SplineForm->CheckBox2);
        SplineForm->CheckBox1->setChecked(true);
        SplineForm->CheckBox2->setChecked(true);
        const QSignalBlocker c(SplineForm->Edit1), d(SplineForm->Edit2);
        SplineForm->Edit1->setText(QStringLiteral("0"));
        SplineForm->Edit2->setText(QStringLiteral("0"));
    }
    SetzeIndex(p.Stell, 4);
    SetzeIndex(p.Dezimal, 4);
    SetzeIndex(p.Ordnung, 2);
    if (SplineForm) {
        const QSignalBlocker sperre(SplineForm->TrackBarSpline);
        SplineForm->TrackBarSpline->setValue(0);
        // The slider's signal was blocked, so its handler is called once by hand, after the value
        // is set.
        SplineForm->TrackBarSplineChange();
    }
    if (Form1) {
        Form1->Edit14->setText(QStringLiteral("f(x) ="));
        // setText raises no `textEdited`, so the handler that clears the results has to be called
        // here.
        Edit14Change();
    }
    SpeedButton41Click(TFitArt::Keine);
}

// Sets the x range of the curve to the smallest and largest x of the data set: with x values 2, 5
// and 9 the range runs from 2 to 9. The pairs are loaded with `Keine`, so they enter the set's own
// fit object without adjustment.
void ButDefClick()
{
    if (!Form1)
        return;
    const int satz = AktuellerDatensatz();
    TCurveFit &fit = Stats(satz);
    LadeRegressionsdaten(Datensaetze[satz], TFitArt::Keine, std::nullopt, fit);
    const bool logX = Achsenreserve[15].Art == 1;
    if (fit.NumData() < 2) {
        if (!logX)
            ZeigeInfo(Sprachtext(757), Sprachtext(1421));
        return;
    }
    // A logarithmic x axis can't start at 0 or below. Written as "not greater than 0", the test
    // also catches a value that is not a number.
    if (logX && !(fit.MinX() > 0)) {
        ZeigeInfo(QStringLiteral("Information"), Sprachtext(2106) + QStringLiteral("\n\r\n\r") + Sprachtext(2107));
        return;
    }
    const QString von = FloatToText(fit.MinX()), bis = FloatToText(fit.MaxX());
    Form1->Evonx->setText(von);
    Form1->Ebisx->setText(bis);
    // The main window's bounds are already set, so the page's twins follow with their signals
    // blocked.
    for (const auto &[edit, text] : {std::pair{g_seite.Edit16, von}, std::pair{g_seite.Edit15, bis}})
        if (edit) {
            const QSignalBlocker sperre(edit);
            edit->setText(text);
        }
}

// Fits the axes to the data set, provided it has at least two pairs; with fewer a message appears
// and the axes stay as they are.
void ButAchsClick()
{
    const int satz = AktuellerDatensatz();
    TCurveFit &fit = Stats(satz);
    // `fit` is a reference to the set's object, so the count tested next is the one after this
    // filling.
    FuelleStatistik(satz);
    if (fit.NumData() < 2) {
        ZeigeInfo(Sprachtext(757), Sprachtext(1421));
        return;
    }
    achsenanpassen();
}

namespace {

// One display edit with its text and font colour on the displays' ground.
void ZeigeAnzeige(QLineEdit *edit, const QString &text, TColor farbe)
{
    if (!edit)
        return;
    edit->setText(text);
    SetzeSchriftfarbe(edit, farbe);
    SetzeHintergrund(edit, kAnzeigegrund);
}

// The number format, spline and logistic settings stored with a row, into the page, the
// spline settings and the logistic dialog (no handler runs but the limit's, which colours it
// and writes it on the page "Wendepunkt").
void ZeigeGespeicherteEinstellungen(const TFunktion &a)
{
    // Both radio buttons are used without a test, so callers must first make sure that the page
    // exists; they do so by testing g_seite.Stellen.
    TRegressionsseite &p = g_seite;
    // Stored numbers outside 0..9 are moved to the nearest entry, so the box never ends up without
    // a selection.
    SetzeIndex(p.Stell, std::clamp(a.GibStellItemIndex(), 0, 9));
    SetzeIndex(p.Dezimal, std::clamp(a.GibDezimalItemIndex(), 0, 9));
    {
        const QSignalBlocker s1(p.Stellen), s2(p.Dezimale);
        // Only the button to be on is set. An exclusive button that is checked can't be switched
        // off with setChecked(false); it goes off when the other is checked.
        if (a.Gibdezimalechecked())
            p.Dezimale->setChecked(true);
        else
            p.Stellen->setChecked(true);
    }
    if (SplineForm) {
        TSplineForm &d = *SplineForm;
        const QSignalBlocker s1(d.TrackBarSpline), s2(d.CheckBox1), s3(d.CheckBox2), s4(d.Edit1), s5(d.Edit2);
        d.TrackBarSpline->setValue(std::clamp(a.GibTrackbarSplinePosition(), 0, 1000000));
        d.CheckBox1->setChecked(a.Gibcheckbox1checked());
        d.CheckBox2->setChecked(a.Gibcheckbox2checked());
        d.Edit1->setText(a.GibSEdit1text());
        d.Edit2->setText(a.GibSEdit2text());
        // Called once, after all five controls have their values, because their signals were
        // blocked.
        d.TrackBarSplineChange();
    }
    if (LogiDlg) {
        const std::pair<QLineEdit *, QString> texte[] = {
            {LogiDlg->Edit1, a.Gibk_logText()}, {LogiDlg->Edit2, a.Giby0_logText()}, {LogiDlg->Edit3, a.GibxWP()},
            {LogiDlg->Edit4, a.GibyWP()},       {LogiDlg->EditS, a.GibS_logText()},  {LogiDlg->EditSopt, a.GibSber_logText()}};
        for (const auto &[edit, text] : texte) {
            const QSignalBlocker sperre(edit);
            // A row that never stored a logistic result has empty texts; they appear as "---",
            // like cleared ones.
            edit->setText(text.isEmpty() ? QStringLiteral("---") : text);
        }
        LogiDlg->EditSChange();
    }
}

// The fitted term of the current row, none while it shows no fit.
void MerkeTermDerZeile(const TFunktion &a)
{
    // Whether there is a fit is read from `a`, but the term comes from the memory of row
    // Funktionsnummer, so both must mean the same row. Edit14Change compares the box with this
    // text to tell whether the results still belong to it. Form1 must exist.
    Form1->fukstr = a.GibEditNaehText() == QLatin1String("---") ? QString() : Funktionsspeicher[Funktionsnummer].fukkstr;
}

} // namespace

// Brings the page to the state stored with the current row, without running a fit or changing the
// stored values. It is called when a row is chosen and at the end of building the page.
void ZeigeRegressionDerZeile()
{
    if (!Form1 || !AktuelleFunktion || !g_seite.Stellen)
        return;
    const TFunktion &a = *AktuelleFunktion;
    TRegressionsseite &p = g_seite;
    // An object that never had a fit may hold an empty text, a cleared one holds "---"; both count
    // as no fit.
    const bool ohne = a.GibEditNaehText() == QLatin1String("---") || a.GibEditNaehText().isEmpty();
    // A stored number outside the four sets is moved to the nearest one, for example 7 to 3, shown
    // as "DatD".
    const int satz = std::clamp(a.GibTabset2tabindex(), 0, 3);
    ZeigeAnzeigen(ohne ? QStringLiteral("---") : a.GibEditNaehText(),
                  ohne ? QStringLiteral("---") : a.GibEditQualitaetText(),
                  ohne ? QStringLiteral("---") : Datensatzname(satz), ohne ? kHellrot : kAqua);
    ZeigeGespeicherteEinstellungen(a);
    // The range comes from the main window. While its lower bound is empty, the page keeps both of
    // its own values.
    if (p.Edit16 && Form1->Evonx && !Form1->Evonx->text().isEmpty()) {
        const QSignalBlocker s1(p.Edit16), s2(p.Edit15);
        p.Edit16->setText(Form1->Evonx->text());
        p.Edit15->setText(Form1->Ebisx->text());
    }
    if (Form1->ComboBox8 && Form1->ComboBox1)
        SetzeIndex(Form1->ComboBox8, Form1->ComboBox1->currentIndex());
    MerkeTermDerZeile(a);
}

// Shows the fit stored with row 1 of a loaded example. Unlike ZeigeRegressionDerZeile it takes the
// stored colours and also switches the data set tab to the set of the fit.
void ZeigeBeispielregression()
{
    TFunktion *zeile = Funktionszeilen[1];
    if (!Form1 || !zeile || !g_seite.Stellen)
        return;
    TForm1 &f = *Form1;
    const TFunktion &a = *zeile;
    // The fit's texts in the colours stored with them.
    ZeigeAnzeige(f.EditQualitaet, a.GibEditQualitaetText(), a.GibEditQualitaetFontColor());
    ZeigeAnzeige(f.EditNaeh, a.GibEditNaehText(), a.GibEditNaehFontColor());
    // The fit's data set is shown (its handler fills the grid); a number outside the four
    // sets shows the first.
    const int satz = a.GibTabset2tabindex() >= 0 && a.GibTabset2tabindex() <= 3 ? a.GibTabset2tabindex() : 0;
    if (f.TabSet2)
        f.TabSet2->setCurrentIndex(satz);
    // Reads the display filled above, so it must come after the two calls that set the texts.
    const bool ohne = f.EditNaeh && f.EditNaeh->text() == QLatin1String("---");
    ZeigeAnzeige(f.DatEdit, ohne ? QStringLiteral("---") : Datensatzname(satz), a.GibEditQualitaetFontColor());
    ZeigeGespeicherteEinstellungen(a);
    MerkeTermDerZeile(a);
    // The data dialog's twins: displays, set, number format, row selector and width combo.
    SpiegeleDatendialog(false);
}
