/*
 * Builds a fixed-size dialog of three pages that doubles the main window's data table, regression
 * and histogram controls, and keeps both sides in step. Input here is written to the counterpart
 * in `Form1`, the data panel or the regression page, usually followed by the handler that goes
 * with it; `Spiegele` brings the state back the other way. Blocked signals and the flags
 * `spiegelt_`, `aendern` and `checkfarbe` keep the two directions from setting each other off. The
 * constructor builds the pages before it wires them. `GibSplineDlg` creates the instance on
 * demand, and `SplineDButtClick` fills, places and shows it.
 */
#include "data/data_dialog.h"

#include "data/data_example_verbs.h"

#include "data/csv_files.h"
#include "data/data_grid.h"
#include "data/data_panel.h"
#include "data/data_sets.h"
#include "data/logistic_dialog.h"
#include "data/regression_page.h"
#include "data/spline_settings_dialog.h"
#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "functions/line_style_items.h"
#include "platform/event_hook.h"
#include "platform/control_kit.h"
#include "platform/window_frame.h"
#include "platform/text_fit.h"
#include "shell/services.h"
#include "shell/program_start.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/form_shape.h"
#include "windows/main_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

// Null until the constructor sets it and again after the destructor; code that merely wants to
// refresh the dialog has to test it, while `GibSplineDlg` creates the object when it is null.
TSplineDlg *SplineDlg = nullptr;

namespace {

// The channels are taken apart singly because the Win32 macros find red in the lowest byte,
// whereas a QRgb integer has it above green and blue; handing the number over whole would swap red
// and blue.
QColor Farbe(TColor c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The order of the tabs is the index of the data set (DatA = 0 to DatD = 3), which `SetzeReiter`
// and `TabSet2Change` pass on unchanged.
QTabBar *Datenreiter(QWidget *eltern, const char *name, const QRect &platz)
{
    auto *t = NeuesElement<QTabBar>(eltern, QLatin1String(name), platz);
    for (const char *satz : {"DatA", "DatB", "DatC", "DatD"})
        t->addTab(QLatin1String(satz));
    // Tabs stay as wide as their text and get no scroll arrows, so the four names have to fit the
    // strip; the font at 85 % makes room for them.
    t->setExpanding(false);
    t->setUsesScrollButtons(false);
    QFont klein = t->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    t->setFont(klein);
    return t;
}

// Copies a line edit's text and palette without raising its handler.
void KopiereEdit(QLineEdit *ziel, const QLineEdit *quelle)
{
    // Either side may be null: controls of the data panel and the regression page are reached
    // through pointers that this code tests throughout. The copy is then skipped.
    if (!ziel || !quelle)
        return;
    // With the signals blocked, `textChanged` does not reach the edit's handler, which would write
    // the same text back to the source. The comparison matters too: `setText` moves the cursor to
    // the end and drops the undo history even for an equal text.
    const QSignalBlocker sperre(ziel);
    if (ziel->text() != quelle->text())
        ziel->setText(quelle->text());
    // Copied even when the texts agree, because the colours can differ on their own.
    ziel->setPalette(quelle->palette());
}

// Carries over the index, not the text, so both lists need their entries in the same order. An
// index of -1 leaves the target without a selection.
void KopiereIndex(QComboBox *ziel, const QComboBox *quelle)
{
    if (!ziel || !quelle)
        return;
    const QSignalBlocker sperre(ziel);
    ziel->setCurrentIndex(quelle->currentIndex());
}

// Copies the enabled state along with the check mark, so a control locked in the main window is
// locked here too. Signals stay blocked, as in the other copy helpers.
void KopiereHaken(QAbstractButton *ziel, const QAbstractButton *quelle)
{
    if (!ziel || !quelle)
        return;
    const QSignalBlocker sperre(ziel);
    ziel->setChecked(quelle->isChecked());
    ziel->setEnabled(quelle->isEnabled());
}

// Without the blocker the change would run into `TabSet2Change`, which selects the set in the main
// window and starts the mirroring again.
void SetzeReiter(QTabBar *leiste, int i)
{
    const QSignalBlocker sperre(leiste);
    leiste->setCurrentIndex(i);
}

} // namespace

TSplineDlg::TSplineDlg(QWidget *parent) : QDialog(parent)
{
    // Set first, so that code which runs while the pages are built or filled already finds this
    // object through the global pointer.
    SplineDlg = this;
    setObjectName(QStringLiteral("SplineDlg"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(352, 422);
    PageControl1 = NeuesElement<QTabWidget>(this, QStringLiteral("PageControl1"), QRect(2, 2, 348, 386));
    // Members and object names do not run in parallel here: the member `TabSheet2` is named
    // "Tabsheet3", and the object named "TabSheet2" is the histogram page held in `TabSheet3`. A
    // search by object name has to use the strings.
    TabSheet1 = NeueReiterseite(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("1. Daten eingeben"));
    TabSheet2 = NeueReiterseite(PageControl1, QStringLiteral("Tabsheet3"), QStringLiteral("2. Regression"));
    TabSheet3 = NeueReiterseite(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("3. Histogramm"));

    // `Verbinde` comes last because it connects widgets that the four build methods create. It
    // also means that the preselections made while building reach none of the handlers connected
    // there.
    BaueDatenseite();
    BaueRegressionsseite();
    BaueHistogrammseite();
    BaueUntereZeile();
    Verbinde();
    // The grid's columns and rows follow its size (the interface scale resizes it).
    StringGrid1->installEventFilter(new TEreignishaken(this, QEvent::Resize, [this](QObject *) { OrdneGitter(); }));
    // The grid was given its rectangle before the filter existed, so it is laid out once here
    // instead of waiting for a resize event.
    OrdneGitter();
}

// Page 0: the data, their table head, import and export.
void TSplineDlg::BaueDatenseite()
{
    QWidget *s = TabSheet1;
    GroupBoxDaten = NeuesElement<QGroupBox>(s, "GroupBox2", {4, 2, 334, 200}, " Daten ");
    TabSet2 = Datenreiter(GroupBoxDaten, "TabSet2", {8, 18, 220, 22});
    StringGrid1 = NeuesElement<TDatengitter>(GroupBoxDaten, QStringLiteral("StringGrid1"), QRect(8, 42, 182, 152));
    // Row 0 holds the captions in columns 1 (x) and 2 (y); the pairs start in row 1, which is why
    // the loops over the data begin at 1.
    StringGrid1->SetzeZelle(0, 1, QStringLiteral("x"));
    StringGrid1->SetzeZelle(0, 2, QStringLiteral("y"));
    // Padded to three characters so that the numbers line up. What goes to the main window is the
    // index, so the entries must stay in the order of the list there.
    ComboBox6 = NeuesElement<QComboBox>(GroupBoxDaten, "ComboBox6", {196, 42, 60, 22});
    for (const char *t : {" 20", " 50", " 70", "100", "500"})
        ComboBox6->addItem(QLatin1String(t));
    LabelPaare = NeuesElement<QLabel>(GroupBoxDaten, "Label138", {262, 45, 66, 16}, "Paare");
    SpeedButton5 = NeuesElement<QToolButton>(GroupBoxDaten, "SpeedButton5", {196, 70, 130, 22}, "Beispiel");
    SpeedButton278 = NeuesElement<QToolButton>(GroupBoxDaten, "SpeedButton278", {196, 96, 130, 22}, "Sortieren");
    LoescheDatBut = NeuesElement<QToolButton>(GroupBoxDaten, "LoescheDatBut", {196, 122, 130, 22}, "Löschen");
    GroupBoxKopf = NeuesElement<QGroupBox>(s, "GroupBox6", {4, 206, 166, 46}, " Tabellenüberschrift ");
    EditxTab = NeuesElement<QLineEdit>(GroupBoxKopf, "EditxTab", {6, 18, 76, 22}, "x");
    EdityTab = NeuesElement<QLineEdit>(GroupBoxKopf, "EdityTab", {84, 18, 76, 22}, "y");
    UebertragB = NeuesElement<QToolButton>(GroupBoxKopf, "UebertragB", {6, 18, 10, 10}, "übertragen");
    UebertragB->hide();  // the axis captions of the graph window come with their own issue
    GroupBoxAchsen = NeuesElement<QGroupBox>(s, "GroupBox92", {174, 206, 164, 46}, " Achsen anpassen ");
    SpeedButton120 = NeuesElement<QToolButton>(GroupBoxAchsen, "SpeedButton120", {6, 18, 150, 22}, "anpassen");
    GroupBoxImport = NeuesElement<QGroupBox>(s, "GroupBox10", {4, 256, 166, 100}, " Import ");
    SpeedButton2 = NeuesElement<QToolButton>(GroupBoxImport, "SpeedButton2", {6, 18, 154, 22}, "Import CSV");
    SpeedButton1a = NeuesElement<QToolButton>(GroupBoxImport, "SpeedButton1a", {6, 42, 154, 22}, "Vorlage");
    LabelImport1 = NeuesElement<QLabel>(GroupBoxImport, "Label1", {6, 66, 156, 16}, "Tabelle dreispaltig");
    LabelImport2 = NeuesElement<QLabel>(GroupBoxImport, "Label4", {6, 82, 156, 16}, "mit Trennzeichen  ;");
    // One text in two lines: both in one font.
    VerbindeTextzeilen({LabelImport1, LabelImport2});
    GroupBoxExport = NeuesElement<QGroupBox>(s, "GroupBox4", {174, 256, 164, 46}, " Export ");
    SpeedButton1 = NeuesElement<QToolButton>(GroupBoxExport, "SpeedButton1", {6, 18, 150, 22}, "Export CSV");
    GroupBox5 = NeuesElement<QGroupBox>(s, "GroupBox5", {174, 306, 164, 46}, " Datenpunkt zeichnen ");
    DatenPunktInteraktiv = NeuesElement<QToolButton>(GroupBox5, "DatenPunktInteraktiv", {6, 18, 150, 22}, "Interaktiv");
}

// Page 1: regression.
void TSplineDlg::BaueRegressionsseite()
{
    QWidget *s = TabSheet2;
    GroupBoxGleichung = NeuesElement<QGroupBox>(s, "GroupBox69", {4, 2, 334, 126}, " Funktionsgleichung ");
    // `g` is the parent of the controls that follow and is pointed at the fit group further down.
    // The rectangles count from the corner of whichever group `g` stands for at that moment.
    QGroupBox *g = GroupBoxGleichung;
    ComboBox8 = NeuesElement<QComboBox>(g, "ComboBox8", {8, 18, 46, 22});
    // Entry "1." has index 0 and "9." index 8.
    for (int i = 1; i <= 9; ++i)
        ComboBox8->addItem(QStringLiteral("%1.").arg(i));
    Edit14 = NeuesElement<QLineEdit>(g, "Edit14", {56, 18, 242, 22}, "f(x) = x^2");
    SpeedButton100 = NeuesElement<QToolButton>(g, "SpeedButton100", {300, 18, 26, 22}, "X");
    SpeedButton139 = NeuesElement<QToolButton>(g, "SpeedButton139", {8, 44, 26, 22}, "\u2713");
    SpeedButton139->setCheckable(true);
    LabelVon = NeuesElement<QLabel>(g, "Label148", {34, 47, 30, 16}, "von");
    Edit16 = NeuesElement<QLineEdit>(g, "Edit16", {64, 44, 52, 22}, "-20");
    LabelBis = NeuesElement<QLabel>(g, "Label147", {120, 47, 24, 16}, "bis");
    Edit15 = NeuesElement<QLineEdit>(g, "Edit15", {144, 44, 52, 22}, "20");
    ButDef = NeuesElement<QToolButton>(g, "ButDef", {200, 44, 40, 22}, "[  ]");
    SpeedButton282 = NeuesElement<QToolButton>(g, "SpeedButton282", {244, 44, 40, 22}, "xy");
    ComboBox9 = NeuesElement<QComboBox>(g, "ComboBox9", {8, 70, 80, 22});
    for (int i = 1; i <= 11; ++i)
        ComboBox9->addItem(QStringLiteral("%1.").arg(i));
    ZeichneStrichstile(ComboBox9);
    SpeedButton137 = NeuesElement<QToolButton>(g, "SpeedButton137", {92, 70, 30, 22}, nullptr);
    // Taken over once while building, and left out if the main button does not exist yet;
    // `Spiegele` does not refresh this icon.
    if (const QToolButton *haupt = GibRegressionsseite().SpeedButton137)
        SpeedButton137->setIcon(haupt->icon());
    DatEdit = NeuesElement<QLineEdit>(g, "DatEdit", {8, 98, 48, 20}, "---");
    EditNaeh = NeuesElement<QLineEdit>(g, "EditNaeh", {58, 98, 130, 20}, "---");
    EditQualitaet = NeuesElement<QLineEdit>(g, "EditQualitaet", {190, 98, 136, 20}, " ---");
    // These three fields show results and take no typing; `Spiegele` fills them from the fields of
    // the same name in the main window.
    for (QLineEdit *e : {DatEdit, EditNaeh, EditQualitaet}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignCenter);
    }
    GroupBoxAktuell = NeuesElement<QGroupBox>(s, "GroupBox93", {4, 132, 334, 46}, "Aktuelle Daten");
    TabSet1 = Datenreiter(GroupBoxAktuell, "TabSet1", {8, 18, 220, 22});
    GroupBoxAusgleich = NeuesElement<QGroupBox>(s, "GroupBox3", {4, 182, 334, 172}, " Ausgleichsrechnung ");
    g = GroupBoxAusgleich;
    SpeedButton41 = NeuesElement<QToolButton>(g, "SpeedButton41", {8, 18, 80, 22}, "Gerade");
    rezi = NeuesElement<QToolButton>(g, "rezi", {90, 18, 44, 22}, "rezip.");
    SpeedButton122 = NeuesElement<QToolButton>(g, "SpeedButton122", {138, 18, 60, 22}, "Parabel");
    // As wide as the main window's list: "Polynom  Grad 3" whole in either language.
    Ordnung = NeuesElement<QComboBox>(g, "Ordnung", {202, 18, 124, 22});
    // Index i stands for degree i + 1, up to the limit of 8 that `TCurveFit::kMaxGrad` sets. Index
    // 2 therefore preselects degree 3.
    for (int i = 1; i <= 8; ++i)
        Ordnung->addItem(QStringLiteral("Polynom  Grad %1").arg(i));
    Ordnung->setCurrentIndex(2);
    hyp = NeuesElement<QToolButton>(g, "hyp", {8, 42, 80, 22}, "Hyperbel");
    hyprezi = NeuesElement<QToolButton>(g, "hyprezi", {90, 42, 44, 22}, "rezip.");
    log = NeuesElement<QToolButton>(g, "log", {138, 42, 90, 22}, "Logarithmus");
    logrezi = NeuesElement<QToolButton>(g, "logrezi", {230, 42, 44, 22}, "rezip.");
    pot = NeuesElement<QToolButton>(g, "pot", {8, 66, 126, 22}, "Potenzfunktion");
    gauss = NeuesElement<QToolButton>(g, "gauss", {138, 66, 90, 22}, "Gauß");
    hoerl = NeuesElement<QToolButton>(g, "hoerl", {230, 66, 96, 22}, "Hoerl");
    exp = NeuesElement<QToolButton>(g, "exp", {8, 90, 126, 22}, "Exp. Wachstum, Zerf.");
    logi = NeuesElement<QToolButton>(g, "logi", {138, 90, 188, 22}, "Logistisches Wachstum");
    Speedbutton162 = NeuesElement<QToolButton>(g, "Speedbutton162", {8, 114, 126, 22}, "Spline");
    LabelGenau = NeuesElement<QLabel>(g, "Label305", {138, 117, 120, 16}, " Genauigkeit ");
    Stellen = NeuesElement<QRadioButton>(g, "Stellen", {8, 142, 118, 20}, "wesentl. Stellen");
    Stell = NeuesElement<QComboBox>(g, "Stell", {126, 142, 40, 20});
    Dezimale = NeuesElement<QRadioButton>(g, "Dezimale", {170, 142, 124, 20}, "Dezimalstellen");
    Dezimal = NeuesElement<QComboBox>(g, "Dezimal", {294, 142, 34, 20});
    // The text of each entry equals its index, so index 4 below shows "4" in both lists.
    for (int i = 0; i <= 9; ++i) {
        Stell->addItem(QString::number(i));
        Dezimal->addItem(QString::number(i));
    }
    Stell->setCurrentIndex(4);
    Dezimal->setCurrentIndex(4);
    // The two radio buttons share a parent and so exclude each other; checking this one is enough
    // to define the pair.
    Stellen->setChecked(true);
}

// Page 2: the display of the data set and its histogram.
void TSplineDlg::BaueHistogrammseite()
{
    QWidget *s = TabSheet3;
    GroupBoxSatz = NeuesElement<QGroupBox>(s, "GroupBox1", {4, 2, 334, 74}, " Aktueller Datensatz ");
    TabSet4 = Datenreiter(GroupBoxSatz, "TabSet4", {8, 18, 220, 22});
    ZeigeDatBut = NeuesElement<QToolButton>(GroupBoxSatz, "ZeigeDatBut", {8, 44, 122, 22}, "Zeige Daten DatA");
    ZeigeDatBut->setCheckable(true);
    ButAchs = NeuesElement<QToolButton>(GroupBoxSatz, "ButAchs", {132, 44, 112, 22}, "Achsen anp.");
    SpeedButton6 = NeuesElement<QToolButton>(GroupBoxSatz, "SpeedButton6", {246, 44, 80, 22}, "Beschriftung");
    GroupBoxPunkte = NeuesElement<QGroupBox>(s, "GroupBox8", {4, 78, 334, 96}, " Punkte ");
    const char *punkttexte[] = {"ausblenden", "Kreuz", "Kreisring", "Kreisfläche", "Kreis, Rand", "Quadrat"};
    // The group makes the six buttons exclusive. Its ids, the array positions in `pb7ti` and the
    // indices of `ComboBox5` are all the same number i, which `punktform` relies on later.
    auto *punktgruppe = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "pb7ti" + QByteArray::number(i);
        // Three buttons to a row: i = 4 falls in column 1, row 1 and lands at x = 8 + 108 = 116, y
        // = 16 + 24 = 40.
        QToolButton *k = NeuesElement<QToolButton>(GroupBoxPunkte, name.constData(), {8 + (i % 3) * 108, 16 + (i / 3) * 24, 104, 22},
                               punkttexte[i]);
        k->setCheckable(true);
        k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        punktgruppe->addButton(k, i);
        pb7ti[size_t(i)] = k;
    }
    LabelForm = NeuesElement<QLabel>(GroupBoxPunkte, "Label140", {6, 68, 36, 18}, "Form");
    ComboBox5 = NeuesElement<QComboBox>(GroupBoxPunkte, "ComboBox5", {42, 66, 50, 22});
    for (int i = 0; i <= 5; ++i)
        ComboBox5->addItem(QStringLiteral("%1.").arg(i));
    LabelFarbe = NeuesElement<QLabel>(GroupBoxPunkte, "Label5", {98, 68, 40, 18}, "Farbe");
    ShapeStart3 = NeuesFarbfeld(GroupBoxPunkte, QStringLiteral("ShapeStart3"), {138, 68, 18, 18});
    CheckBox66 = NeuesElement<QCheckBox>(GroupBoxPunkte, "CheckBox66", {164, 68, 18, 18}, "");
    LabelLinie = NeuesElement<QLabel>(GroupBoxPunkte, "Label304", {182, 62, 60, 30}, "Liniendia.");
    // The label is only 60 pixels wide and sits between two small controls, so its font is cut to
    // 80 %.
    QFont klein = LabelLinie->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.8);
    LabelLinie->setFont(klein);
    Shape76 = NeuesFarbfeld(GroupBoxPunkte, QStringLiteral("Shape76"), {244, 68, 18, 18});
    ComboBox22 = NeuesElement<QComboBox>(GroupBoxPunkte, "ComboBox22", {266, 66, 60, 22});
    for (const char *t : {"1.", "2.", "3."})
        ComboBox22->addItem(QLatin1String(t));
    GroupBoxHisto = NeuesElement<QGroupBox>(s, "GroupBox9", {4, 176, 334, 182}, " Histogramm ");
    const char *histotexte[] = {"ausblenden", "Stabdiagramm", "Breite variabel", "Breite 1 Einheit", "automat. Breite"};
    // Exclusive like the point buttons, with i as the id, the position in `cb7ti` and the index in
    // `ComboBox7`.
    auto *histogruppe = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "cb7ti" + QByteArray::number(i);
        // Two buttons to a row: i = 3 gives x = 168, y = 40, and i = 4 starts the third row at x =
        // 8, y = 64. The space to its right is taken by the form label and `ComboBox7`.
        QToolButton *k = NeuesElement<QToolButton>(GroupBoxHisto, name.constData(), {8 + (i % 2) * 160, 16 + (i / 2) * 24, 158, 22},
                               histotexte[i]);
        k->setCheckable(true);
        k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        histogruppe->addButton(k, i);
        cb7ti[size_t(i)] = k;
    }
    NeuesElement<QLabel>(GroupBoxHisto, "Label141", {172, 66, 40, 18}, "Form");
    ComboBox7 = NeuesElement<QComboBox>(GroupBoxHisto, "ComboBox7", {214, 64, 60, 22});
    for (int i = 0; i <= 4; ++i)
        ComboBox7->addItem(QStringLiteral("%1.").arg(i));
    LabelHForm = NeuesElement<QLabel>(GroupBoxHisto, "Label6", {8, 92, 70, 18}, "Füllfläche");
    CheckBox56 = NeuesElement<QCheckBox>(GroupBoxHisto, "CheckBox56", {80, 92, 50, 18}, "3D");
    CheckBox55 = NeuesElement<QCheckBox>(GroupBoxHisto, "CheckBox55", {132, 92, 90, 18}, "kariert");
    CheckBox54 = NeuesElement<QCheckBox>(GroupBoxHisto, "CheckBox54", {224, 92, 104, 18}, "transparent");
    Label3a = NeuesElement<QLabel>(GroupBoxHisto, "Label8", {8, 114, 50, 18}, "Breite");
    Edit3 = NeuesElement<QLineEdit>(GroupBoxHisto, "Edit3", {60, 112, 50, 20}, "0");
    Label3b = NeuesElement<QLabel>(GroupBoxHisto, "Label265", {114, 114, 24, 18}, "cm");
    RadioEin = NeuesElement<QRadioButton>(GroupBoxHisto, "RadioEin", {142, 114, 90, 18}, "einfarbig");
    RadioMehr = NeuesElement<QRadioButton>(GroupBoxHisto, "RadioMehr", {234, 114, 96, 18}, "mehrfarbig");
    RadioMehr->setChecked(true);
    Shape1 = NeuesFarbfeld(GroupBoxHisto, QStringLiteral("Shape1"), {8, 136, 18, 18});
    // The hidden twin of the colour field: the histogram colour (with the redraw), then both
    // form lists shown anew with it.
    auto *schrift = NeuesElement<QToolButton>(GroupBoxHisto, "SpeedButton3", {8, 136, 18, 18}, nullptr);
    schrift->setToolTip(QStringLiteral("Schriftart"));
    schrift->hide();
    // The button is hidden, so a user cannot press it; the handler runs when code triggers the
    // click.
    connect(schrift, &QToolButton::clicked, this, [this] {
        Shape54MouseDown();
        for (QComboBox *liste : {ComboBox5, ComboBox7}) {
            const QSignalBlocker still(liste);
            const int vorher = liste->currentIndex();
            // The detour over -1 makes the second call a real change; setting the index that is
            // already current would do nothing. The blocker keeps both steps from being signalled.
            liste->setCurrentIndex(-1);
            liste->setCurrentIndex(vorher);
        }
    });
    // The object names run from Shape2 to Shape21, since Shape1 is the single colour field beside
    // them. Field k starts at 32 + 15k, so the last one spans 317 to 330 and still fits the box of
    // 334.
    for (int k = 0; k < 20; ++k)
        Farbfelder[size_t(k)] = NeuesFarbfeld(GroupBoxHisto, QStringLiteral("Shape%1").arg(k + 2),
                                     {32 + k * 15, 136, 13, 18});
    Label5 = NeuesElement<QLabel>(GroupBoxHisto, "Label9", {8, 160, 96, 18}, "Start ab Farbe");
    Edit5 = NeuesElement<QLineEdit>(GroupBoxHisto, "Edit5", {104, 158, 36, 20}, "1");
    Label4 = NeuesElement<QLabel>(GroupBoxHisto, "Label7", {146, 160, 144, 18}, "Wiederholung ab Farbe");
    Edit4 = NeuesElement<QLineEdit>(GroupBoxHisto, "Edit4", {292, 158, 36, 20}, "20");
    // Starts hidden; whether it shows is decided by `Spiegele`, which follows the box of the same
    // name in the data panel.
    CheckBox67 = NeuesElement<QCheckBox>(GroupBoxHisto, "CheckBox67", {8, 40, 10, 10}, "Auto Histogr.");
    CheckBox67->setChecked(true);
    CheckBox67->hide();
    // The width edit and its two labels appear and vanish together; `Spiegele` shows them when
    // `Edit116` in the data panel is not hidden.
    for (QWidget *w : std::initializer_list<QWidget *>{Label3a, Edit3, Label3b})
        w->hide();
}

// The bottom row: examples, help, transparency, close.
void TSplineDlg::BaueUntereZeile()
{
    SpeedButton126 = NeuesElement<QToolButton>(this, "SpeedButton126", {4, 394, 80, 24}, "Beispiele");
    connect(SpeedButton126, &QToolButton::clicked, this, [this] { ZeigeDatenbeispielmenue(SpeedButton126); });
    SpeedButton125 = NeuesElement<QToolButton>(this, "SpeedButton125", {88, 394, 50, 24}, "Hilfe");
    TrackBar2 = new QSlider(Qt::Horizontal, this);
    TrackBar2->setObjectName(QStringLiteral("TrackBar2"));
    TrackBar2->setGeometry(144, 396, 110, 20);
    RichteTransparenzreglerEin(TrackBar2);
    OKBtn = NeuesElement<QPushButton>(this, QStringLiteral("OKBtn"), QRect(262, 392, 86, 26), QString::fromUtf8("Schließen"));
}

TSplineDlg::~TSplineDlg()
{
    // The test leaves the pointer alone if it has come to name another instance. Once it is null,
    // the next `GibSplineDlg` builds a fresh dialog.
    if (SplineDlg == this)
        SplineDlg = nullptr;
}

// Meant to run once per object: a second call would add every connection again, and each click
// would then run its handler twice.
void TSplineDlg::Verbinde()
{
    VerbindeAusgleichsseite();
    VerbindeDatensaetze();
    VerbindeDarstellung();
    VerbindeSeiten();
}

// The fit buttons and the page's other controls forward to the regression page.
void TSplineDlg::VerbindeAusgleichsseite()
{
    // One row per fit button, all leading to the same handler with a different kind. A further fit
    // button needs a row here, otherwise its click does nothing.
    const std::pair<QToolButton *, TFitArt> fits[] = {
        {SpeedButton41, TFitArt::Gerade}, {SpeedButton122, TFitArt::Parabel}, {log, TFitArt::Logarithmus},
        {logrezi, TFitArt::ReziLog},      {hyp, TFitArt::Hyperbel},          {hyprezi, TFitArt::ReziHyperbel},
        {rezi, TFitArt::ReziGerade},      {pot, TFitArt::Potenz},             {gauss, TFitArt::Gauss},
        {hoerl, TFitArt::Hoerl},          {exp, TFitArt::Exponential}};
    for (const auto &[knopf, art] : fits) {
        // The lambda needs its own copy, because it runs long after the local table is gone.
        const TFitArt a = art;
        connect(knopf, &QToolButton::clicked, this, [a] { SpeedButton41Click(a); });
    }
    // The lambdas below keep a reference to this page and use it after the function has returned,
    // so `GibRegressionsseite` has to hand out an object that outlives the connections. Its
    // control pointers are tested at each use, since they may be null.
    TRegressionsseite &r = GibRegressionsseite();
    connect(logi, &QToolButton::clicked, this, [] { logiButClick(); });
    connect(Speedbutton162, &QToolButton::clicked, this, [] { Speedbutton162Click(); });
    // `activated` reports a choice by the user and not a `setCurrentIndex`, so mirroring cannot
    // set it off. The main list gets the index before the handler runs, because the handler is
    // given no value of its own.
    connect(Ordnung, &QComboBox::activated, this, [this, &r] {
        if (r.Ordnung)
            r.Ordnung->setCurrentIndex(Ordnung->currentIndex());
        OrdnungChange();
    });
    connect(Stell, &QComboBox::activated, this, [this, &r] {
        if (r.Stell)
            r.Stell->setCurrentIndex(Stell->currentIndex());
    });
    connect(Dezimal, &QComboBox::activated, this, [this, &r] {
        if (r.Dezimal)
            r.Dezimal->setCurrentIndex(Dezimal->currentIndex());
        DezimalChange();
    });
    connect(Stellen, &QRadioButton::clicked, this, [&r] {
        if (r.Stellen)
            r.Stellen->setChecked(true);
    });
    connect(Dezimale, &QRadioButton::clicked, this, [&r] {
        if (r.Dezimale)
            r.Dezimale->setChecked(true);
    });
    // `textEdited` fires for typing and not for `setText`, so a text that comes from the main
    // window is not sent back to it.
    connect(Edit14, &QLineEdit::textEdited, this, [this] {
        if (!Form1)
            return;
        Form1->Edit14->setText(Edit14->text());
        ::Edit14Change();
    });
    connect(Edit15, &QLineEdit::textEdited, this, [this, &r] {
        if (r.Edit15)
            r.Edit15->setText(Edit15->text());
        Edit15Change();
    });
    connect(Edit16, &QLineEdit::textEdited, this, [this, &r] {
        if (r.Edit16)
            r.Edit16->setText(Edit16->text());
        Edit16Change();
    });
    connect(ComboBox8, &QComboBox::activated, this, [this] {
        if (!Form1)
            return;
        Form1->ComboBox8->setCurrentIndex(ComboBox8->currentIndex());
        ComboBox8Change();
    });
    connect(ComboBox9, &QComboBox::activated, this, [this] {
        if (!Form1)
            return;
        Form1->ComboBox9->setCurrentIndex(ComboBox9->currentIndex());
        ComboBox9Change();
    });
    // Qt switches a checkable button before it emits `clicked`, so `isChecked` already gives the
    // new state here.
    connect(SpeedButton139, &QToolButton::clicked, this, [this] {
        if (!Form1)
            return;
        Form1->SpeedButton139->setChecked(SpeedButton139->isChecked());
        SpeedButton139Click();
    });
    connect(SpeedButton100, &QToolButton::clicked, this, [] { SpeedloeschClick(); });
    connect(ButDef, &QToolButton::clicked, this, [] { ButDefClick(); });
    // Three buttons on three different pages share this one action.
    for (QToolButton *k : {SpeedButton282, SpeedButton120, ButAchs})
        connect(k, &QToolButton::clicked, this, [] { ButAchsClick(); });
    // Passes this dialog's own button along, so the handler can tell which of the two colour
    // buttons was pressed.
    connect(SpeedButton137, &QToolButton::clicked, this, [this] {
        if (Form1)
            Form1->SFarbeClick(SpeedButton137);
    });
}

// Data sets, grid and captions.
void TSplineDlg::VerbindeDatensaetze()
{
    // `TabSet2` leads and the other two strips merely pass their index to it. A click on DatC in
    // `TabSet4` sets `TabSet2` to 2, that runs `TabSet2Change(2)` once, and `Spiegele` then moves
    // the remaining strip with its signals blocked. If `TabSet2` already stands at 2, nothing
    // further happens.
    connect(TabSet2, &QTabBar::currentChanged, this, [this](int t) { TabSet2Change(t); });
    for (QTabBar *leiste : {TabSet1, TabSet4})
        connect(leiste, &QTabBar::currentChanged, this, [this](int t) { TabSet2->setCurrentIndex(t); });
    connect(StringGrid1, &TDatengitter::TasteLosgelassen, this, [this] { StringGrid1KeyUp(); });
    connect(StringGrid1, &TDatengitter::ZelleWirdGewaehlt, this, [this] { StringGrid1SelectCell(); });
    // Column 1 leads to the x caption, and a click reported for a different column to the y
    // caption. The focus moves only to an edit that can be seen.
    connect(StringGrid1, &TDatengitter::KopfGeklickt, this, [this](int spalte) {
        QLineEdit *ziel = spalte == 1 ? EditxTab : EdityTab;
        if (ziel->isVisible())
            ziel->setFocus();
    });
    // `textChanged` also fires for a text set by code, unlike `textEdited`; the handlers therefore
    // check `aendern` before they write to the main window.
    connect(EditxTab, &QLineEdit::textChanged, this, [this] { EditxTabChange(); });
    connect(EdityTab, &QLineEdit::textChanged, this, [this] { EdityTabChange(); });
    connect(ComboBox6, &QComboBox::activated, this, [this] {
        if (!Form1)
            return;
        Form1->ComboBox6->setCurrentIndex(ComboBox6->currentIndex());
        ::ComboBox6Change();
    });
    connect(SpeedButton5, &QToolButton::clicked, this, [] { SpeedButton121Click(); });
    connect(SpeedButton278, &QToolButton::clicked, this, [] { SpeedButton278Click(); });
    connect(LoescheDatBut, &QToolButton::clicked, this, [] { LoescheDatButClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [] { CsvExportieren(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [] { CsvImportieren(); });
    connect(SpeedButton1a, &QToolButton::clicked, this, [] { CsvVorlageSchreiben(); });
    connect(DatenPunktInteraktiv, &QToolButton::clicked, this, [] { DatenPunktInteraktivClick(); });
}

// Display options.
void TSplineDlg::VerbindeDarstellung()
{
    // Held by reference in the lambdas below, so the panel has to live as long as these
    // connections, just like the regression page.
    TDatenpanel &p = GibDatenpanel();
    const std::pair<QCheckBox *, void (*)()> kaestchen[] = {
        {CheckBox54, &CheckBox54Click}, {CheckBox55, &CheckBox55Click}, {CheckBox56, &CheckBox56Click},
        {CheckBox67, &CheckBox67Click}, {CheckBox66, &CheckBox66Click}};
    for (const auto &[box, handler] : kaestchen) {
        QCheckBox *b = box;
        void (*h)() = handler;
        // The counterpart is looked up by object name at the time of the click, so a panel control
        // created after this dialog is still found. A name that matches none of the first four
        // comparisons ends at `CheckBox66`; a new box therefore needs its own comparison as well
        // as a row in the table.
        connect(b, &QCheckBox::clicked, this, [b, h, &p] {
            QCheckBox *haupt = b->objectName() == QLatin1String("CheckBox54")   ? p.CheckBox54
                               : b->objectName() == QLatin1String("CheckBox55") ? p.CheckBox55
                               : b->objectName() == QLatin1String("CheckBox56") ? p.CheckBox56
                               : b->objectName() == QLatin1String("CheckBox67") ? p.CheckBox67
                                                                                : p.CheckBox66;
            // Without a counterpart the handler is not run either, since the setting would have
            // nowhere to go.
            if (!haupt)
                return;
            haupt->setChecked(b->isChecked());
            h();
        });
    }
    // Buttons and list both end here: the index is stored in the main window's `ComboBox5` first,
    // then the change handler runs. The lambda captures nothing, so copying it into the
    // connections is harmless to its lifetime.
    auto punktform = [](int i) {
        if (!Form1)
            return;
        Form1->ComboBox5->setCurrentIndex(i);
        ::ComboBox5Change();
    };
    auto histoform = [](int i) {
        if (!Form1)
            return;
        Form1->ComboBox7->setCurrentIndex(i);
        ::ComboBox7Change();
    };
    for (int i = 0; i < 6; ++i)
        connect(pb7ti[size_t(i)], &QToolButton::clicked, this, [i, punktform] { punktform(i); });
    for (int i = 0; i < 5; ++i)
        connect(cb7ti[size_t(i)], &QToolButton::clicked, this, [i, histoform] { histoform(i); });
    connect(ComboBox5, &QComboBox::activated, this, [this, punktform] { punktform(ComboBox5->currentIndex()); });
    connect(ComboBox7, &QComboBox::activated, this, [this, histoform] { histoform(ComboBox7->currentIndex()); });
    connect(ComboBox22, &QComboBox::activated, this, [this, &p] {
        if (!p.ComboBox22)
            return;
        p.ComboBox22->setCurrentIndex(ComboBox22->currentIndex());
        ::ComboBox22Change();
    });
    // The same order as for the boxes: the new state goes to the panel's button first, then the
    // handler is called.
    connect(ZeigeDatBut, &QToolButton::clicked, this, [this, &p] {
        if (!p.ZeigeDatBut)
            return;
        p.ZeigeDatBut->setChecked(ZeigeDatBut->isChecked());
        ZeigeDatButClick();
    });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] {
        if (Form1)
            Form1->SpeedButton12Click(SpeedButton6);
    });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    // One handler serves both number edits and is told which one changed, because each has a
    // different counterpart in the panel.
    connect(Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(Edit4); });
    connect(Edit5, &QLineEdit::textChanged, this, [this] { Edit4Change(Edit5); });
    // Switching the pair emits `toggled` twice, once with false and once with true. The test on
    // `an` lets the second through, so `RadioEinClick` runs once per switch.
    connect(RadioEin, &QRadioButton::toggled, this, [this](bool an) { if (an) RadioEinClick(); });
    connect(RadioMehr, &QRadioButton::toggled, this, [this](bool an) { if (an) RadioEinClick(); });
    // The colour fields have no click signal connected here; presses and hovering reach the dialog
    // through `eventFilter`.
    for (TFormShape *feld : Farbfelder)
        feld->installEventFilter(this);
    for (TFormShape *feld : {ShapeStart3, Shape76, Shape1})
        feld->installEventFilter(this);
}

// Pages and the bottom row.
void TSplineDlg::VerbindeSeiten()
{
    // Turns the main window to the page with the same number, which requires both tab widgets to
    // keep their pages in the same order.
    connect(PageControl1, &QTabWidget::currentChanged, this, [](int seite) {
        if (Form1 && Form1->PageControl2)
            Form1->PageControl2->setCurrentIndex(seite);
    });
    connect(SpeedButton125, &QToolButton::clicked, this, [this] { HilfeClick(); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { close(); });
    // These connections are made once, at construction. A dialog built without a main window gets
    // none of them, even if `Form1` is set later.
    if (Form1) {
        connect(Form1->Edit1, &QLineEdit::textChanged, this, [this] {
            KopiereEdit(Edit14, Form1->Edit14);
            beschrifteUeberschrift();
        });
        // Typing in the main window's grid shows in this one.
        connect(Form1->StringGrid1, &TDatengitter::TasteLosgelassen, this, [this] { Spiegele(true); });
        // The title contains the function number and the text of `Edit1`, so it is rebuilt when
        // the selection in this list changes.
        connect(Form1->ComboBox1, &QComboBox::currentIndexChanged, this, [this] { beschrifteUeberschrift(); });
    }
}

// Handles the colour fields: hovering changes the outline, pressing starts the action of the
// field. Objects that are not a `TFormShape` are left to the base class.
bool TSplineDlg::eventFilter(QObject *objekt, QEvent *event)
{
    auto *feld = qobject_cast<TFormShape *>(objekt);
    if (!feld)
        return QDialog::eventFilter(objekt, event);
    // Entering draws the outline in cyan and leaving turns it back to grey. Both events then go on
    // to the field, because this branch falls through to the base class at the end.
    if (event->type() == QEvent::Enter)
        feld->setzeStift(QColor(0, 255, 255));
    else if (event->type() == QEvent::Leave)
        feld->setzeStift(QColor(160, 160, 164));
    else if (event->type() == QEvent::MouseButtonPress) {
        if (feld == ShapeStart3)
            SpeedButton123Click();
        else if (feld == Shape76)
            Shape76MouseDown();
        else if (feld == Shape1)
            Shape54MouseDown();
        else {
            // The position in the array gives the colour number, counted from 1: the first field
            // passes 1, the last 20. If the field is not in the array, `find` returns the end, k
            // is 20 and the test below stops the call.
            const auto k = std::find(Farbfelder.begin(), Farbfelder.end(), feld) - Farbfelder.begin();
            if (k < 20)
                Shape55MouseDown(int(k) + 1);
        }
        // The press counts as handled and does not reach the field itself.
        return true;
    }
    return QDialog::eventFilter(objekt, event);
}

void TSplineDlg::beschrifteUeberschrift()
{
    // The number indexes the table of four names directly, so it has to lie in 0..3.
    const int satz = AktuellerDatensatz();
    const char *const namen[] = {"DatA", "DatB", "DatC", "DatD"};
    const QString name = QLatin1String(namen[satz]);
    // The title is put together as set name, translated word, function number and function text:
    // for DatB and function 3 it reads "DatB", text 154, "3. " and then the content of `Edit1`.
    const QString fuer = QLatin1Char(' ') + Sprachtext(154) + QLatin1Char(' ');
    setWindowTitle(name + fuer + QString::number(Funktionsnummer) + QStringLiteral(". ")
                   + (Form1 ? Form1->Edit1->text() : QString()));
    // Done here as well, so the fit window's caption is renewed at each occasion that changes this
    // title.
    BeschrifteFitfenster();
}

// Column widths 1 : 2 : 2 of the width beside the scroll bar, rows (grid height div 17) - 2
// (never lower than the grid's font needs). Taken from the grid's own size, so the first
// opening, a set switch and another interface scale give the same grid.
void TSplineDlg::OrdneGitter()
{
    TDatengitter &g = *StringGrid1;
    // The scroll bar's width is subtracted whether or not the bar is showing, so the columns do
    // not jump when it appears.
    const int breite = g.width() - g.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &g);
    // With 166 pixels left, w is 33 and the rest 1; the columns become 31, 64 and 65, which with 2
    // pixels each makes 166 again. Adding 50 before the second modulo keeps the rest positive even
    // if the width is slightly negative, where C++ gives a negative remainder: -3 yields 2.
    const int w = breite / 5, rest = (breite % 5 + 50) % 5;
    g.setColumnWidth(0, w - 2);
    g.setColumnWidth(1, 2 * w - 2);
    g.setColumnWidth(2, 2 * w + rest - 2);
    // A height of 152 gives 152 / 17 - 2 = 6 in integer division; the limit set by the font is not
    // applied in this function.
    g.SetzeZeilenhoehe(g.height() / 17 - 2);
}

void TSplineDlg::Spiegele(bool mitGitter)
{
    // `spiegelt_` ends a nested call at once, should a step below lead back to
    // `SpiegeleDatendialog`.
    if (!Form1 || spiegelt_)
        return;
    // Stays set until the last line of the function. A `return` added in between would leave it
    // set, and the dialog would no longer follow the main window.
    spiegelt_ = true;
    TForm1 &f = *Form1;
    const TDatenpanel &p = GibDatenpanel();
    const TRegressionsseite &r = GibRegressionsseite();
    const int satzindex = AktuellerDatensatz();
    const TDatenRecord &satz = Datensaetze[satzindex];
    for (QTabBar *leiste : {TabSet2, TabSet1, TabSet4})
        SetzeReiter(leiste, satzindex);
    // Callers that pass false keep the cells of this table as they are; only the captions in row 0
    // are refreshed then.
    if (mitGitter) {
        const TDatengitter &haupt = *f.StringGrid1;
        StringGrid1->LeereWerte();
        // The row count is matched first so that each cell of the main table has a place here. The
        // values were cleared before, so nothing of the previous set remains.
        StringGrid1->setRowCount(haupt.rowCount());
        for (int z = 0; z < haupt.rowCount(); ++z)
            for (int s = 1; s <= 2; ++s)
                StringGrid1->SetzeZelle(z, s, haupt.Zelle(z, s));
    }
    OrdneGitter();
    // The captions come from the two edits and replace whatever the loop above copied into row 0.
    StringGrid1->SetzeZelle(0, 1, f.EditxTab->text());
    StringGrid1->SetzeZelle(0, 2, f.EdityTab->text());
    KopiereIndex(ComboBox6, f.ComboBox6);
    // While this is false, `EditxTabChange` and `EdityTabChange` return without writing to the
    // main window.
    aendern = false;
    KopiereEdit(EditxTab, f.EditxTab);
    KopiereEdit(EdityTab, f.EdityTab);
    aendern = true;

    // Regression page.
    KopiereEdit(Edit14, f.Edit14);
    KopiereIndex(ComboBox8, f.ComboBox8);
    KopiereIndex(ComboBox9, f.ComboBox9);
    // Row selector and width combo show the row's colour like the main window's.
    for (const auto &[ziel, quelle] : {std::pair{ComboBox8, f.ComboBox8}, {ComboBox9, f.ComboBox9}})
        if (quelle)
            SetzeSchriftfarbe(ziel, GibSchriftfarbe(quelle));
    KopiereEdit(Edit15, r.Edit15);
    KopiereEdit(Edit16, r.Edit16);
    KopiereHaken(SpeedButton139, f.SpeedButton139);
    KopiereEdit(EditQualitaet, f.EditQualitaet);
    KopiereEdit(EditNaeh, f.EditNaeh);
    KopiereEdit(DatEdit, f.DatEdit);
    KopiereIndex(Ordnung, r.Ordnung);
    KopiereIndex(Stell, r.Stell);
    KopiereIndex(Dezimal, r.Dezimal);
    KopiereHaken(Stellen, r.Stellen);
    KopiereHaken(Dezimale, r.Dezimale);

    // Display page.
    KopiereIndex(ComboBox5, f.ComboBox5);
    KopiereIndex(ComboBox7, f.ComboBox7);
    // The buttons are exclusive, and Qt ignores unchecking the one that is currently checked.
    // Going from 0 to 3, the copy for button 0 has no effect at first; checking button 3 then
    // releases it, so the result is right after the whole loop.
    for (int i = 0; i < 6; ++i)
        KopiereHaken(pb7ti[size_t(i)], p.pb7ti[size_t(i)]);
    for (int i = 0; i < 5; ++i)
        KopiereHaken(cb7ti[size_t(i)], p.cb7ti[size_t(i)]);
    KopiereHaken(CheckBox54, p.CheckBox54);
    KopiereHaken(CheckBox55, p.CheckBox55);
    KopiereHaken(CheckBox56, p.CheckBox56);
    KopiereHaken(CheckBox66, p.CheckBox66);
    KopiereHaken(CheckBox67, p.CheckBox67);
    // `isHidden` asks whether the box itself was hidden. `isVisible` would also be false while its
    // page or window is not on show, and the box would then vanish here for no reason.
    if (p.CheckBox67)
        CheckBox67->setVisible(!p.CheckBox67->isHidden());
    KopiereIndex(ComboBox22, p.ComboBox22);
    KopiereHaken(ZeigeDatBut, p.ZeigeDatBut);
    // The counterparts have other names: Edit3 goes with Edit116, Edit5 with Edit74 and Edit4 with
    // Edit29a. `Edit3Change` and `Edit4Change` write along the same pairs, so a change to one has
    // to be made in both places.
    KopiereEdit(Edit3, p.Edit116);
    KopiereEdit(Edit5, p.Edit74);
    KopiereEdit(Edit4, p.Edit29a);
    if (p.Edit116)
        for (QWidget *w : std::initializer_list<QWidget *>{Label3a, Edit3, Label3b})
            w->setVisible(!p.Edit116->isHidden());
    // `RadioEinClick` returns while this is set, so showing the stored choice does not pass it
    // back to the panel.
    checkfarbe = true;
    KopiereHaken(RadioEin, p.RadioEin);
    KopiereHaken(RadioMehr, p.RadioMehr);
    checkfarbe = false;
    // The colours are read from the record of the current data set, not from the main window's
    // fields.
    ShapeStart3->setzePinsel(Farbe(satz.PunktFarbe));
    Shape76->setzePinsel(Farbe(satz.Linienfarbe));
    Shape1->setzePinsel(Farbe(satz.HistoFarbe));
    for (int k = 0; k < 20; ++k)
        Farbfelder[size_t(k)]->setzePinsel(Farbe(satz.HistoFarbArray[k]));
    ZeigeDatBut->setText(Sprachtext(1434) + QLatin1Char(' ') + QLatin1String(satzindex == 0   ? "DatA"
                                                                           : satzindex == 1 ? "DatB"
                                                                           : satzindex == 2 ? "DatC"
                                                                                            : "DatD"));
    // Icons are fetched anew on each pass, so they follow a change in the panel; a missing panel
    // button leaves the old icon in place.
    for (int i = 0; i < 6; ++i)
        if (p.pb7ti[size_t(i)])
            pb7ti[size_t(i)]->setIcon(p.pb7ti[size_t(i)]->icon());
    for (int i = 0; i < 5; ++i)
        if (p.cb7ti[size_t(i)])
            cb7ti[size_t(i)]->setIcon(p.cb7ti[size_t(i)]->icon());
    beschrifteUeberschrift();
    spiegelt_ = false;
}

// The dialog's data-set tabs: select the same set in the main window and show it.
void TSplineDlg::TabSet2Change(int t)
{
    // While `Schaltesplinetab` is set in the main window, the tab change is not passed on.
    if (!Form1 || (Form1->Schaltesplinetab))
        return;
    // The main window has to switch first, because `Spiegele` reads the table and the controls
    // from there.
    Form1->TabSet2->setCurrentIndex(t);
    Spiegele(true);
}

// After a key in the dialog's table: copies its pairs into the main window's table.
void TSplineDlg::StringGrid1KeyUp()
{
    if (!Form1)
        return;
    TDatengitter &haupt = *Form1->StringGrid1;
    // The main table grows when needed but is not shortened here, so rows beyond the end of this
    // table keep their content.
    if (haupt.rowCount() < StringGrid1->rowCount())
        haupt.setRowCount(StringGrid1->rowCount());
    for (int z = 1; z < StringGrid1->rowCount(); ++z)
        for (int s = 1; s <= 2; ++s) {
            // The normalised form goes to the main window, while the cell here keeps what was
            // typed. Rewriting it after each key would interfere with the input;
            // `StringGrid1SelectCell` tidies it later.
            QString text = StringGrid1->Zelle(z, s);
            NormiereZahltext(text);
            // Equal cells are skipped, so a single key press normally writes one cell instead of
            // the whole table.
            if (haupt.Zelle(z, s) != text)
                haupt.SetzeZelle(z, s, text);
        }
    ::StringGrid1KeyUp();
}

// Runs when a cell is being selected, and brings the whole table into the normal number form, not
// just the cell being left. A cell is written back when `NormiereZahltext` reports a change.
void TSplineDlg::StringGrid1SelectCell()
{
    for (int z = 1; z < StringGrid1->rowCount(); ++z)
        for (int s = 1; s <= 2; ++s) {
            QString text = StringGrid1->Zelle(z, s);
            if (NormiereZahltext(text))
                StringGrid1->SetzeZelle(z, s, text);
        }
}

void TSplineDlg::EditxTabChange()
{
    // `aendern` is false while `Spiegele` fills the edits; the text then comes from the main
    // window and must not be returned to it.
    if (!aendern || !Form1)
        return;
    StringGrid1->SetzeZelle(0, 1, EditxTab->text());
    Form1->EditxTab->setText(EditxTab->text());
}

void TSplineDlg::EdityTabChange()
{
    if (!aendern || !Form1)
        return;
    StringGrid1->SetzeZelle(0, 2, EdityTab->text());
    Form1->EdityTab->setText(EdityTab->text());
}

// The spacing of the bars: coloured by validity, a valid value goes to the main window.
void TSplineDlg::Edit3Change()
{
    // In example mode the edit is neither coloured nor passed on.
    if (!Form1 || Form1->beispielmode)
        return;
    QString t = Edit3->text();
    if (NormiereZahltext(t)) {
        // Blocked because `setText` would otherwise raise `textChanged` and enter this function
        // again. `end(false)` places the cursor after the text without selecting anything.
        const QSignalBlocker sperre(Edit3);
        Edit3->setText(t);
        Edit3->end(false);
    }
    const bool gut = PruefeAbstand(t).has_value();
    SetzeHintergrund(Edit3, gut ? kGueltigFarbe : kUngueltigFarbe);
    // An invalid spacing stays in this dialog with the invalid colour; the main window keeps its
    // last valid value.
    if (gut && GibDatenpanel().Edit116)
        GibDatenpanel().Edit116->setText(t);
}

// A colour number: coloured by validity and copied to the main window's edit.
void TSplineDlg::Edit4Change(QLineEdit *edit)
{
    if (!Form1 || Form1->beispielmode)
        return;
    QString t = edit->text();
    if (NormiereZahltext(t)) {
        const QSignalBlocker sperre(edit);
        edit->setText(t);
        edit->end(false);
    }
    const bool gut = PruefeFarbnummer(t).has_value();
    SetzeHintergrund(edit, gut ? kGueltigFarbe : kUngueltigFarbe);
    // Anything other than `Edit4` is taken for `Edit5`, so a third edit connected to this function
    // would write into `Edit74`.
    QLineEdit *haupt = edit == Edit4 ? GibDatenpanel().Edit29a : GibDatenpanel().Edit74;
    if (!haupt)
        return;
    // Unlike the spacing in `Edit3Change`, an invalid number is copied as well, and both edits
    // then carry the same colour.
    haupt->setText(edit->text());
    SetzeHintergrund(haupt, gut ? kGueltigFarbe : kUngueltigFarbe);
}

void TSplineDlg::RadioEinClick()
{
    // Set while `Spiegele` copies the radio buttons, when the choice comes from the panel and
    // needs no return trip.
    if (checkfarbe)
        return;
    const TDatenpanel &p = GibDatenpanel();
    if (!p.RadioEin)
        return;
    if (RadioEin->isChecked())
        p.RadioEin->setChecked(true);
    else
        p.RadioMehr->setChecked(true);
}

void TSplineDlg::HilfeClick()
{
    // Ordered by page index: the data page opens dat3, the regression page dat1 and the histogram
    // page dat2.
    const char *seiten[] = {"/dat3.html", "/dat1.html", "/dat2.html"};
    // The page name travels as a property of the button, so it must be set before
    // `HilfeknopfClick` is handed that button. The clamp covers an index of -1, which Qt gives for
    // a tab widget without a current page.
    SpeedButton125->setProperty("Hilfeseite", QLatin1String(seiten[std::clamp(PageControl1->currentIndex(), 0, 2)]));
    HilfeknopfClick(SpeedButton125);
}

// The transparency slider: makes this dialog and its companions more or less see-through.
void TSplineDlg::TrackBar2Change()
{
    const int alpha = TrackBar2->value();
    SetzeTransparenz(this, alpha);
    // Both companion windows may not exist at this moment; the value is applied to those that do.
    if (SplineForm)
        SetzeTransparenz(SplineForm, alpha);
    if (LogiDlg)
        SetzeTransparenz(LogiDlg, alpha);
}

void TSplineDlg::closeEvent(QCloseEvent *event)
{
    // The spline settings window belongs to this dialog's work and goes with it; the logistic
    // dialog is not closed here.
    if (SplineForm)
        SplineForm->close();
    QDialog::closeEvent(event);
}

TSplineDlg &GibSplineDlg()
{
    if (!SplineDlg) {
        // The constructor enters the object in `SplineDlg`, so the return below is valid without
        // an assignment here. `Form1` as parent owns the dialog and deletes it along with itself.
        auto *d = new TSplineDlg(Form1);
        d->setWindowFlag(Qt::Dialog);
        SetzeTransparenz(d, 255);
        MeldeFormularAn(QStringLiteral("SplineDlg"), d);
        // The labelling comes before the first mirroring, because `Spiegele` writes the title and
        // the text of `ZeigeDatBut` itself; in the other order the general labels could replace
        // them.
        Rufe(Dienste().BeschrifteFenster, QStringLiteral("TSplineDlg"));
        d->Spiegele(true);
    }
    return *SplineDlg;
}

void SplineDButtClick()
{
    TSplineDlg &d = GibSplineDlg();
    {
        // Without the blocker, turning the page would send the index back to the main window's
        // `PageControl2`.
        const QSignalBlocker sperre(d.PageControl1);
        d.PageControl1->setCurrentIndex(std::clamp(int(Datenseite), 0, 2));
    }
    d.Spiegele(true);
    // Its first opening at the right edge of the work area, below the graph window's top; every
    // later one where it was left (by the graph window's buttons or the user).
    if (!d.isVisible() && !d.property(kDatendialogPlatziert).toBool()) {
        // Without a main window or a screen the dialog is shown wherever the window system puts
        // it.
        if (const QScreen *bildschirm = Form1 ? Form1->screen() : nullptr) {
            const QRect frei = bildschirm->availableGeometry();
            // The position depends on the size including the frame, so it is worked out in a
            // callback that receives this size. `right()` is the last pixel inside, hence the + 1:
            // on a work area 1920 wide that starts at 0, a frame of 360 gives x = 1919 + 1 - 360 -
            // 10 = 1550.
            PlatziereRahmen(&d, [frei](const QSize &rahmen) {
                return QPoint(frei.right() + 1 - rahmen.width() - 10, frei.top() + 120);
            });
        }
    }
    // Set at each opening, even when no screen was found, so a later opening does not move the
    // window.
    d.setProperty(kDatendialogPlatziert, true);
    d.show();
    d.raise();
}

// Does nothing as long as the dialog has not been created, so callers can report changes at no
// cost; it never creates the dialog, unlike `GibSplineDlg`.
void SpiegeleDatendialog(bool mitGitter)
{
    if (SplineDlg)
        SplineDlg->Spiegele(mitGitter);
}

void SpiegeleZeilenbereich()
{
    if (!Form1)
        return;
    const TRegressionsseite &r = GibRegressionsseite();
    // `Evonx` supplies the lower bound in `Edit16` and `Ebisx` the upper one in `Edit15`. The
    // regression page has to be filled first, because the dialog takes both bounds from there.
    KopiereEdit(r.Edit16, Form1->Evonx);
    KopiereEdit(r.Edit15, Form1->Ebisx);
    // A change of range does not touch the pairs, so the table is left out.
    SpiegeleDatendialog(false);
}
