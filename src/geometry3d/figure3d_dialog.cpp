/*
 * Drives the five dialogs for 3D figures (segments, lines, rays, vectors, planar figures) with one
 * class, where the group number c selects twenty slots of the global Figuren3D. User input is
 * stored as text in the slot of the current tab. For coordinates, zeige then copies the slot back
 * into the controls, and for groups 0 to 3 BerechneFigur parses the texts, computes the piercing
 * points and marks the tab. Neuzeichnen has the graph window redraw, but only once geklickt is
 * set. Planar figures leave this path early and do their own work in the numbered calls of
 * Schritt. The free functions at the end create vectors from other figures and register the
 * dialogs with the service table.
 */
#include "geometry3d/figure3d_dialog.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "document/object_defaults.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "functions/object_dialog_rows.h"
#include "geometry2d/dialog_kit.h"
#include "geometry2d/figure_dialog_wiring.h"
#include "geometry3d/piercing_points.h"
#include "geometry3d/planar_figures.h"
#include "geometry3d/points3d_dialog.h"
#include "platform/core/number_text.h"
#include "platform/glyphs.h"
#include "shell/control_texts.h"
#include "shell/label_registry.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/small_dialog.h"
#include "shell/text_table.h"
#include "windows/balloon_help.h"
#include "windows/graph_window.h"
#include "windows/tab_fit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

// One pointer per group, set by the constructor and cleared by the destructor through Instanz.
// Each is null while its dialog does not exist, so test it before use.
TGeraden3DDlg *Strecken3DDlg = nullptr, *Geraden3DDlg = nullptr, *Strahl3DDlg = nullptr, *Vektor3DDlg = nullptr,
              *Dreieck3DDlg = nullptr;

namespace {

// Tabs per dialog and slots per group: group c owns slots 20 * c + 1 to 20 * c + 20, so vectors
// have 61 to 80 and planar figures 81 to 100. The slot formulas below repeat the 20 as a literal,
// so changing this constant alone would break them.
constexpr int kFiguren = 20;
// Red sits in the low byte: FF red, 80 green, 00 blue. ErzeugeVektor3D gives this colour to the
// vectors it makes.
constexpr TColor kOrange = 0x0080FF;

// Per group: form name, caption entry, the graph window's tool.
struct TGruppe3D
{
    const char *name;
    int titel;
    const char *werkzeug;
};
// The index is the group number c. Planar figures have no tool name, which is why SpeedInterClick
// returns for c > 3 before it reads that field.
constexpr TGruppe3D kGruppen[5] = {
    {"Strecken3DDlg", 654, "Strecke1"}, {"Geraden3DDlg", 119, "Gerade1"},
    {"Strahl3DDlg", 653, "Halbgerade1"}, {"Vektor3DDlg", 655, "Vektor1"},
    {"Dreieck3DDlg", 53, nullptr},
};

// Marker buttons: name, Tag (Tag div 100 is the marker code).
struct TMarkenknopf
{
    const char *name;
    int tag;
    TGlyphe glyphe;
};
// The position in this table is the button id in Markengruppe: the fourth button has id 3, and 501
// / 100 gives marker code 5. Reordering the rows moves the buttons but keeps their codes, because
// click and display both go through the table.
constexpr TMarkenknopf kMarkenknoepfe[5] = {
    {"SpeedButton12", 101, TGlyphe::Kreuz}, {"SpeedButton17", 201, TGlyphe::Ring},
    {"SpeedButton14", 301, TGlyphe::Punkt}, {"SpeedButton16", 501, TGlyphe::Doppelpfeil},
    {"SpeedButton13", 601, TGlyphe::Schraeg},
};
// Display code by button position. A click reads it forwards and ZeigeSchalter searches it
// backwards for the stored code; the glyphs chosen in BaueOptionen follow the same order.
constexpr int kAnzeigen[3] = {1, 2, 0};

// Hands out the global pointer itself, so constructor and destructor can assign through the
// result. Group numbers outside 0 to 4 share a static null pointer, which must not be assigned.
TGeraden3DDlg *&Instanz(int c)
{
    static TGeraden3DDlg *keiner = nullptr;
    switch (c) {
    case 0: return Strecken3DDlg;
    case 1: return Geraden3DDlg;
    case 2: return Strahl3DDlg;
    case 3: return Vektor3DDlg;
    case 4: return Dreieck3DDlg;
    default: return keiner;
    }
}

// Gives the stored text by reference for reading, writing and swapping. Axis 0 is x, 1 is y, and
// every other number means z.
QString &Text(TPunkte3D &p, int achse)
{
    return achse == 0 ? p.xStr : achse == 1 ? p.yStr : p.zStr;
}

// Q - P of one axis as the direction edits show it; nothing when a text cannot be read.
std::optional<QString> Differenz(const QString &q, const QString &p)
{
    const std::optional<double> a = LiesZahl(p), b = LiesZahl(q);
    if (!a || !b)
        return std::nullopt;
    // Rounding to 15 digits removes binary noise: 0.3 - 0.1 gives 0.19999999999999998 as a double,
    // but 0.2 in the edit.
    return FloatToTextGeneral((long double)*b - *a, 15);
}

// A label with a name goes through NeuesElement like the other controls. Without one it is a plain
// label of the parent, whose place must be set separately.
QLabel *Zeichen(QWidget *eltern, const char *name, const QString &text, const QRect &platz)
{
    auto *l = name ? NeuesElement<QLabel>(eltern, name, platz, text) : new QLabel(text, eltern);
    if (!name)
        l->setGeometry(platz);
    return l;
}

// A single large character stands for the bracket of a three-row column. Its label spans y 14 to
// 86, next to the edits at 18 to 88.
QLabel *Klammer(QWidget *eltern, const char *text, int x)
{
    auto *l = new QLabel(QString::fromLatin1(text), eltern);
    QFont gross = l->font();
    gross.setPixelSize(62);
    gross.setWeight(QFont::Light);
    l->setFont(gross);
    l->setGeometry(x, 14, 14, 72);
    return l;
}

// Puts one space on either side, as in the group box titles set by the build methods.
QString Rahmen(const QString &text)
{
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

// The name of an order code of the display.
QString GibReihenfolgeName(int code)
{
    // A code outside 1 to 5 gives an empty text, so in the list built by BerechneFigur it leaves
    // only the separating spaces.
    switch (code) {
    case 1: return QStringLiteral("1. ") + Sprachtext(512);
    case 2: return QStringLiteral("2. ") + Sprachtext(512);
    case 3: return QStringLiteral("D12");
    case 4: return QStringLiteral("D23");
    case 5: return QStringLiteral("D13");
    default: return {};
    }
}

// The point's own flag decides whether there is a place to show, as in (1|2|0). Without the flag
// the text is empty, and writing it clears what the edit showed for an earlier figure.
QString Durchstosstext(const TPunkte3D &p)
{
    if (!p.SchnittpunktKoordinatenebene)
        return {};
    const auto zahl = [](long double v) { return FloatToTextGeneral(v, 10, 5); };
    return QLatin1Char('(') + zahl(p.x) + QLatin1Char('|') + zahl(p.y) + QLatin1Char('|') + zahl(p.z)
           + QLatin1Char(')');
}

} // namespace

// Returns null both for a group outside 0 to 4 and for a dialog that does not exist at the moment,
// so callers need just one test.
TGeraden3DDlg *GibFigurendialog3D(int c)
{
    return c >= 0 && c <= 4 ? Instanz(c) : nullptr;
}

// gruppe must be 0 to 4, since it indexes kGruppen and the captions without a check. The dialog
// enters itself in its global pointer before the controls exist.
TGeraden3DDlg::TGeraden3DDlg(int gruppe, QWidget *parent) : QDialog(parent), c(gruppe)
{
    OeffneMittig(this);
    Instanz(c) = this;
    setObjectName(QLatin1String(kGruppen[c].name));
    // The form captions until the labelling names the group.
    const char *formtitel[5] = {"Strecken (3D)", "Geraden 3D", "Halbgeraden (3D)", "Vektoren (3D)", "Flächen 3D - Ebene"};
    setWindowTitle(QString::fromUtf8(formtitel[c]));
    RichteWerkzeugfensterEin(this, 552, 454);

    TabControl1 = NeuesElement<QTabBar>(this, "TabControl1", QRect(4, 4, 544, 26));
    for (int n = 1; n <= kFiguren; ++n)
        TabControl1->addTab(QString::number(n) + QLatin1Char('.'));
    TabControl1->setUsesScrollButtons(true);
    TabControl1->setExpanding(false);
    // All twenty tabs in sight, their marks " *" too: none needs the scroll arrows.
    LassReiterPassen(TabControl1);
    // Connected only after the tabs are added: QTabBar emits currentChanged when its first tab
    // arrives, and zeige would then write into edits that are not built yet.
    connect(TabControl1, &QTabBar::currentChanged, this, [this] {
        TabControl1Change(TabControl1);
        zeige(tsIndex);
        Fokus();
    });

    // The order matters: BaueGleichung also sets the font of the edits made in BauePunkte, and
    // VerbindeElemente needs the controls of all the build methods.
    BauePunkte();
    BaueLinie();
    BaueGleichung();
    BaueDurchstosspunkte();
    BaueOptionen();
    BaueFusszeile();
    VerbindeElemente();
    // The routine receives a plain QWidget, so the cast filters out forms of another class before
    // beschriften runs.
    SetzeLabelRoutine(QStringLiteral("TGeraden3DDlg.beschriften"), [](QWidget *form) {
        if (auto *dlg = qobject_cast<TGeraden3DDlg *>(form))
            dlg->beschriften();
    });
}

// The two points, their show toggles, markers and colour.
void TGeraden3DDlg::BauePunkte()
{
    GroupBox1 = NeuesElement<QGroupBox>(this, "GroupBox1", QRect(4, 32, 300, 110));
    GroupBox1->setTitle(QStringLiteral(" Punkte "));
    // One row per point, holding the name and then x, y and z. The tables hold the addresses of
    // the members, so the loop fills the member pointers themselves. The y edit of the second
    // point, for example, lands at x = 58 + 60 = 118 and y = 20 + 28 = 48.
    QLineEdit **punktEdits[2][4] = {{&Edit1, &Edit4, &Edit5, &Edit11}, {&Edit2, &Edit6, &Edit7, &Edit10}};
    const char *punktNamen[2][4] = {{"Edit1", "Edit4", "Edit5", "Edit11"}, {"Edit2", "Edit6", "Edit7", "Edit10"}};
    for (int i = 0; i < 2; ++i) {
        const int y = 20 + 28 * i;
        *punktEdits[i][0] = NeuesElement<QLineEdit>(GroupBox1, punktNamen[i][0], QRect(8, y, 38, 22));
        const char *vor[3] = {"(", "|", "|"};
        for (int a = 0; a < 3; ++a) {
            Zeichen(GroupBox1, nullptr, QLatin1String(vor[a]), QRect(50 + 60 * a, y + 2, 8, 18));
            *punktEdits[i][a + 1] = NeuesElement<QLineEdit>(GroupBox1, punktNamen[i][a + 1], QRect(58 + 60 * a, y, 52, 22));
        }
        Zeichen(GroupBox1, nullptr, QStringLiteral(")"), QRect(232, y + 2, 8, 18));
    }
    SpeedButton6 = NeuerGlyphenknopf(GroupBox1, "SpeedButton6", QRect(246, 20, 22, 22));
    SpeedButton7 = NeuerGlyphenknopf(GroupBox1, "SpeedButton7", QRect(246, 48, 22, 22));
    for (QToolButton *k : {SpeedButton6, SpeedButton7}) {
        k->setCheckable(true);
        k->setIcon(SchalterIcon(TGlyphe::Haken, TGlyphe::Weg));
    }
    for (int i = 0; i < 5; ++i) {
        Marken[i] = NeuerGlyphenknopf(GroupBox1, kMarkenknoepfe[i].name, QRect(8 + 24 * i, 78, 22, 22));
        Marken[i]->setIcon(GlyphenIcon(kMarkenknoepfe[i].glyphe));
        Marken[i]->setProperty("Tag", kMarkenknoepfe[i].tag);
    }
    // The order of this list must match kMarkenknoepfe, because the click handler uses the button
    // id as an index into that table.
    Markengruppe = ErzeugeKnopfgruppe(this, {Marken[0], Marken[1], Marken[2], Marken[3], Marken[4]});
    SpeedButton11 = NeuerGlyphenknopf(GroupBox1, "SpeedButton11", QRect(136, 78, 70, 22), QStringLiteral("Farbe"));
}

// Line and label.
void TGeraden3DDlg::BaueLinie()
{
    GroupBox2 = NeuesElement<QGroupBox>(this, "GroupBox2", QRect(308, 32, 240, 110));
    GroupBox2->setTitle(QStringLiteral(" Linie und Beschriftung "));
    // The three end buttons share one place on purpose; ZeigeFigurenart shows the one that suits
    // the kind of figure.
    SpeedButton3 = NeuerGlyphenknopf(GroupBox2, "SpeedButton3", QRect(100, 14, 26, 18), QStringLiteral("→"));
    SpeedButton4 = NeuerGlyphenknopf(GroupBox2, "SpeedButton4", QRect(100, 14, 26, 18), QStringLiteral("—"));
    SpeedButton5 = NeuerGlyphenknopf(GroupBox2, "SpeedButton5", QRect(100, 14, 26, 18), QStringLiteral("|—"));
    SetzeMarkierungsglyphen(SpeedButton3, SpeedButton4, SpeedButton5);
    Markierungen = ErzeugeKnopfgruppe(this, {SpeedButton3, SpeedButton4, SpeedButton5}, true);
    // Three label edits side by side. Beschriftungslage later moves and resizes the middle one,
    // depending on whether the figure is a vector.
    Edit8 = NeuesElement<QLineEdit>(GroupBox2, "Edit8", QRect(8, 34, 56, 22));
    Edit3 = NeuesElement<QLineEdit>(GroupBox2, "Edit3", QRect(64, 34, 112, 22));
    Edit9 = NeuesElement<QLineEdit>(GroupBox2, "Edit9", QRect(176, 34, 56, 22));
    ComboBox1 = NeuesElement<QComboBox>(GroupBox2, "ComboBox1", QRect(8, 60, 62, 22));
    // Linienstil reads this tag as the number of the sub-figure whose line style the list sets,
    // here the figure itself.
    ComboBox1->setProperty("Tag", 1);
    // The nine entries have the indices 0 to 8, the range ZeigeSchalter accepts. The colour is
    // asked for through a function, so the list can follow the figure shown instead of keeping the
    // colour from construction.
    RichteLinienstilListeEin(ComboBox1, 9, [this] { return Figur().Farbe; });
    SpeedButton1 = NeuerGlyphenknopf(GroupBox2, "SpeedButton1", QRect(74, 60, 22, 22));
    SpeedButton1->setIcon(GlyphenIcon(TGlyphe::Schrift));
    SpeedButton8 = NeuerGlyphenknopf(GroupBox2, "SpeedButton8", QRect(100, 60, 70, 22));
    SpeedButton8->setIcon(GlyphenIcon(TGlyphe::Farbe));
    SpeedButton15 = NeuerGlyphenknopf(GroupBox2, "SpeedButton15", QRect(174, 60, 32, 22), QStringLiteral("⇅"));
    SetzeGlyphe(SpeedButton15, QStringLiteral("label_other_side"));
    SpeedButton15->setCheckable(true);
    CheckBox1 = NeuesElement<QCheckBox>(GroupBox2, "CheckBox1", QRect(8, 86, 200, 20), QStringLiteral("HG weiß"));
}

// The equation x = p + t (q - p); every coordinate edit in bold.
void TGeraden3DDlg::BaueGleichung()
{
    QFont fett = font();
    fett.setBold(true);
    GroupBox6 = NeuesElement<QGroupBox>(this, "GroupBox6", QRect(4, 146, 544, 92));
    GroupBox6->setTitle(QStringLiteral(" Geradengleichung "));
    Label9 = Zeichen(GroupBox6, "Label9", QStringLiteral("⟶"), QRect(8, 29, 20, 16));
    Label10 = Zeichen(GroupBox6, "Label10", QString(), QRect(10, 30, 2, 2));
    Label11 = Zeichen(GroupBox6, "Label11", QStringLiteral("x"), QRect(12, 44, 12, 18));
    Label13 = Zeichen(GroupBox6, "Label13", QStringLiteral("="), QRect(28, 44, 12, 18));
    Label27 = Zeichen(GroupBox6, "Label27", QStringLiteral("Start"), QRect(6, 44, 40, 18));
    // A column vector: three edits between large brackets.
    const auto spalte = [this](int x, std::array<const char *, 3> namen, std::array<QLineEdit **, 3> edits) {
        // For x = 44 the left bracket starts at 44, the edits run from 58 to 138 and the right
        // bracket starts at 140. The second column does the same from x = 200.
        Klammer(GroupBox6, "(", x);
        for (int a = 0; a < 3; ++a)
            *edits[a] = NeuesElement<QLineEdit>(GroupBox6, namen[a], QRect(x + 14, 18 + 24 * a, 80, 22));
        Klammer(GroupBox6, ")", x + 96);
    };
    spalte(44, {"Edit12", "Edit13", "Edit19"}, {&Edit12, &Edit13, &Edit19});
    Label7 = Zeichen(GroupBox6, "Label7", QStringLiteral("+  t"), QRect(160, 44, 30, 18));
    Label26 = Zeichen(GroupBox6, "Label26", QStringLiteral("Vektor"), QRect(156, 44, 44, 18));
    spalte(200, {"Edit14", "Edit15", "Edit18"}, {&Edit14, &Edit15, &Edit18});
    Label12 = Zeichen(GroupBox6, "Label12", QStringLiteral(",   t"), QRect(314, 44, 30, 18));
    Label16 = Zeichen(GroupBox6, "Label16", QStringLiteral("∈"), QRect(346, 44, 12, 18));
    // The three parameter ranges share one place, and Gleichungsbox shows the one for the kind:
    // the whole line, the interval from 0 to 1, or the half-open ray.
    Label17 = Zeichen(GroupBox6, "Label17", QStringLiteral("R"), QRect(362, 44, 40, 18));
    Label24 = Zeichen(GroupBox6, "Label24", QStringLiteral("[0,1]"), QRect(362, 44, 40, 18));
    Label25 = Zeichen(GroupBox6, "Label25", QStringLiteral("[0,∞["), QRect(362, 44, 40, 18));
    for (QLineEdit *e : {Edit1, Edit2, Edit4, Edit5, Edit11, Edit6, Edit7, Edit10, Edit12, Edit13, Edit19, Edit14,
                         Edit15, Edit18})
        e->setFont(fett);
}

// Piercing points.
void TGeraden3DDlg::BaueDurchstosspunkte()
{
    GroupBox7 = NeuesElement<QGroupBox>(this, "GroupBox7", QRect(4, 242, 344, 130));
    GroupBox7->setTitle(QStringLiteral(" Durchstoßpunkte und Information "));
    // Row i belongs to Punkt[3 + i]. The name edits count backwards, Edit24 for point 3 down to
    // Edit22 for point 5, while the places are Edit16, Edit17 and Edit20. ZeigeEdits, Textedit and
    // BerechneFigur depend on this assignment.
    QLineEdit **namen[3] = {&Edit24, &Edit23, &Edit22}, **orte[3] = {&Edit16, &Edit17, &Edit20};
    QToolButton **zeigen[3] = {&SpeedButton18, &SpeedButton19, &SpeedButton20};
    const char *namenN[3] = {"Edit24", "Edit23", "Edit22"}, *orteN[3] = {"Edit16", "Edit17", "Edit20"},
               *zeigenN[3] = {"SpeedButton18", "SpeedButton19", "SpeedButton20"};
    for (int i = 0; i < 3; ++i) {
        const int y = 20 + 26 * i;
        *namen[i] = NeuesElement<QLineEdit>(GroupBox7, namenN[i], QRect(8, y, 64, 22));
        *orte[i] = NeuesElement<QLineEdit>(GroupBox7, orteN[i], QRect(76, y, 230, 22));
        (*orte[i])->setReadOnly(true);
        *zeigen[i] = NeuerGlyphenknopf(GroupBox7, zeigenN[i], QRect(310, y, 22, 22));
        (*zeigen[i])->setCheckable(true);
        (*zeigen[i])->setChecked(true);
        (*zeigen[i])->setIcon(SchalterIcon(TGlyphe::Haken, TGlyphe::Weg));
    }
    CheckBox2 = NeuesElement<QCheckBox>(GroupBox7, "CheckBox2", QRect(8, 102, 332, 20),
                                        QStringLiteral("je nach Koordinatensystem automatisch zeichnen"));
    {
        // The English text is longer.
        QFont klein = CheckBox2->font();
        klein.setPixelSize(10);
        CheckBox2->setFont(klein);
    }
    Label29 = NeuesElement<QLabel>(GroupBox7, "Label29", QRect(8, 126, 200, 18));
    Edit21 = NeuesElement<QLineEdit>(GroupBox7, "Edit21", QRect(8, 146, 280, 22));
    Edit21->setReadOnly(true);
    // Both start hidden, but BerechneFigur still writes the order of the points, or the note on
    // equal points, into Edit21.
    Label29->hide();
    Edit21->hide();
}

// Options, further vectors, 3D display.
void TGeraden3DDlg::BaueOptionen()
{
    GroupBox4 = NeuesElement<QGroupBox>(this, "GroupBox4", QRect(352, 242, 196, 130));
    GroupBox4->setTitle(QStringLiteral(" Optionen "));
    // The position in the list is the kind stored in the last digit of Art: 0 segment, 1 line, 2
    // ray, 3 vector. These are also the group numbers 0 to 3, so the entries must keep their
    // order.
    ComboBox2 = NeuesElement<QComboBox>(GroupBox4, "ComboBox2", QRect(8, 20, 180, 22));
    for (const char *art : {"Strecke", "Gerade", "Strahl", "Vektor"})
        ComboBox2->addItem(QLatin1String(art));
    SpeedButton9 = NeuerGlyphenknopf(GroupBox4, "SpeedButton9", QRect(8, 46, 180, 22), QStringLiteral("Punkte tauschen"));
    SpeedButton10 = NeuerGlyphenknopf(GroupBox4, "SpeedButton10", QRect(8, 72, 180, 24), QStringLiteral("Zeigen"));
    SpeedButton10->setCheckable(true);
    SpeedButton10->setIcon(SchalterIcon(TGlyphe::Haken, TGlyphe::Weg));
    SpeedButton10->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton2 = NeuerGlyphenknopf(GroupBox4, "SpeedButton2", QRect(8, 100, 180, 24), QStringLiteral("Reset"));
    SpeedButton2->setIcon(GlyphenIcon(TGlyphe::Zurueck));
    SpeedButton2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    GroupBox8 = NeuesElement<QGroupBox>(this, "GroupBox8", QRect(148, 374, 400, 44));
    GroupBox8->setTitle(QStringLiteral(" Erzeuge weitere Vekoren "));
    Stuetzvektor = NeuesElement<QPushButton>(GroupBox8, "Stuetzvektor", QRect(8, 16, 186, 24), QStringLiteral("Stützvektor"));
    Richtungsvektor = NeuesElement<QPushButton>(GroupBox8, "Richtungsvektor", QRect(204, 16, 186, 24),
                                                QStringLiteral("Richtungsvektor"));
    GroupBox5 = NeuesElement<QGroupBox>(this, "GroupBox5", QRect(4, 374, 140, 44));
    GroupBox5->setTitle(QStringLiteral("3D-Optionen  "));
    const char *anzeigeN[3] = {"SpeedButton113", "SpeedButton123", "SpeedButton133"};
    for (int i = 0; i < 3; ++i) {
        Anzeigen[i] = NeuerGlyphenknopf(GroupBox5, anzeigeN[i], QRect(8 + 26 * i, 16, 24, 22));
        // Repeats the codes 1, 2, 0 of kAnzeigen. Both must change together, or a button would
        // show one display and set another.
        Anzeigen[i]->setIcon(GibAnzeigeglyphe(i == 0 ? 1 : i == 1 ? 2 : 0));
    }
    Anzeigegruppe = ErzeugeKnopfgruppe(this, {Anzeigen[0], Anzeigen[1], Anzeigen[2]});
}

// The bottom row: help, interactive, font size, transparency, reset, close.
void TGeraden3DDlg::BaueFusszeile()
{
    const int unten = 422;
    BitBtn5 = NeuesElement<QPushButton>(this, "BitBtn5", QRect(4, unten, 58, 28), QStringLiteral("Hilfe"));
    SpeedInter = NeuerGlyphenknopf(this, "SpeedInter", QRect(66, unten, 80, 28), QStringLiteral("Interaktiv"));
    SpeedInter->setCheckable(true);
    Pfeil_r = NeuerGlyphenknopf(this, "Pfeil_r", QRect(150, unten + 2, 24, 24), QStringLiteral("+"));
    Pfeil_l = NeuerGlyphenknopf(this, "Pfeil_l", QRect(176, unten + 2, 24, 24), QStringLiteral("−"));
    SetzeGroessenpfeile(Pfeil_r, Pfeil_l);
    Label28 = NeuesElement<QLabel>(this, "Label28", QRect(204, unten + 5, 90, 18), QStringLiteral("Schriftgröße"));
    TrackBar2 = NeuesElement<QSlider>(this, "TrackBar2", QRect(296, unten + 2, 90, 24));
    RichteTransparenzreglerEin(TrackBar2);
    SpeedButton100 = NeuesElement<QPushButton>(this, "SpeedButton100", QRect(390, unten, 70, 28), QStringLiteral("Reset"));
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", QRect(464, unten, 84, 28), QStringLiteral("Schließen"));
    // QDialog presses the default button when Enter is typed in one of the line edits.
    OKBtn->setDefault(true);
}

// The handlers; texts the program writes (zeige) arrive without textEdited, so a refill stores nothing.
void TGeraden3DDlg::VerbindeElemente()
{
    // Each edit is mapped to point and axis. Edit12, Edit13 and Edit19 lead to point 1 just as
    // Edit4, Edit5 and Edit11 do: the first column of the equation is a second view of the same
    // three texts.
    const std::pair<QLineEdit *, std::pair<int, int>> koordinaten[] = {
        {Edit4, {1, 0}}, {Edit5, {1, 1}}, {Edit11, {1, 2}}, {Edit12, {1, 0}}, {Edit13, {1, 1}},
        {Edit19, {1, 2}}, {Edit6, {2, 0}}, {Edit7, {2, 1}}, {Edit10, {2, 2}}};
    // The captures with an initializer copy the parts of the structured binding into the lambda; a
    // reference would dangle once the loop has ended.
    for (const auto &[e, wo] : koordinaten)
        connect(e, &QLineEdit::textEdited, this, [this, e = e, wo = wo] { Koordinatenedit(e, wo.first, wo.second); });
    // The direction has no stored field of its own. Typing here changes point 2, and zeige derives
    // the shown values again from both points.
    const std::pair<QLineEdit *, int> richtungen[] = {{Edit14, 0}, {Edit15, 1}, {Edit18, 2}};
    for (const auto &[e, achse] : richtungen)
        connect(e, &QLineEdit::textEdited, this, [this, e = e, achse = achse] { Richtungsedit(e, achse); });
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit8, Edit9, Edit22, Edit23, Edit24})
        connect(e, &QLineEdit::textEdited, this, [this, e] { Textedit(e); });
    // The numbers are indices into Punkt: 1 and 2 are the end points, 3 to 5 the piercing points.
    const std::pair<QToolButton *, int> ausblenden[] = {
        {SpeedButton6, 1}, {SpeedButton7, 2}, {SpeedButton18, 3}, {SpeedButton19, 4}, {SpeedButton20, 5}};
    for (const auto &[k, punkt] : ausblenden)
        connect(k, &QToolButton::clicked, this, [this, k = k, punkt = punkt] { AusblendenClick(k, punkt); });
    // The signals clicked, idClicked and activated come only from the user, not from setChecked or
    // setCurrentIndex. Signals such as toggled would fire while zeige fills the controls and store
    // values back.
    connect(SpeedButton10, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });
    connect(Markengruppe, &QButtonGroup::idClicked, this,
            [this](int id) { MarkeClick(kMarkenknoepfe[id].tag / 100); });
    connect(Anzeigegruppe, &QButtonGroup::idClicked, this, [this](int id) { AnzeigeClick(kAnzeigen[id]); });
    // Ids start at 0, while the stored marking starts at 1 because 0 means no marking.
    connect(Markierungen, &QButtonGroup::idClicked, this, [this](int id) { MarkierungClick(id + 1); });
    connect(SpeedButton15, &QToolButton::clicked, this, [this] { SpeedButton15Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    connect(SpeedButton11, &QToolButton::clicked, this, [this] { SpeedButton11Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(ComboBox2); });
    connect(Stuetzvektor, &QPushButton::clicked, this, [this] { StuetzvektorClick(); });
    connect(Richtungsvektor, &QPushButton::clicked, this, [this] { RichtungsvektorClick(); });
    // The controls of the bottom row have no connect above. This shared wiring takes the finished
    // dialog and therefore comes last.
    VerbindeFigurendialog(this);
}

TGeraden3DDlg::~TGeraden3DDlg()
{
    // Clears the global pointer only if it still names this object, so a later dialog of the same
    // group that has taken over the pointer stays reachable.
    if (Instanz(c) == this)
        Instanz(c) = nullptr;
}

void TGeraden3DDlg::FormCreate(QObject *)
{
    // The hints follow the balloon-help switch.
    zeigeHint(!SprechblasenAus());
    MeldeSprechblasenbeobachter(this, [this](bool an) { zeigeHint(an); });
    // While geklickt is false, Neuzeichnen and ZeigeNachWahl do nothing, so filling the dialog at
    // the start does not redraw the graph.
    geklickt = false;
    tsIndex = 1;
}

// Sub-figure 1 holds the data of a segment, line, ray or vector; planar figures use further
// sub-figures of the same slot. The method is const, yet the result is a writable reference into
// the global table.
TFigur3D &TGeraden3DDlg::Figur() const
{
    return Figuren3D[Slot()][1];
}

// Empty hook: Schritt calls it for group 4 at numbered points of zeige and its helpers, so that
// planar work can run between the common steps.
void TGeraden3DDlg::Flaechenschritt(int) {}

void TGeraden3DDlg::Neuzeichnen() const
{
    if (geklickt && Graphik)
        Graphik->GraphikResize();
}

// Used after a colour is picked, when the dialog itself must show the new value too: first the
// controls are refilled, then the graph is redrawn.
void TGeraden3DDlg::ZeigeNachWahl()
{
    if (!geklickt)
        return;
    zeige(tsIndex);
    update();
    Neuzeichnen();
}

void TGeraden3DDlg::Fokus()
{
    FokussiereAmEnde(Edit1);
}

// Clears the data only and leaves the controls alone, so callers run zeige afterwards. Slots above
// 80 are reset as a whole, the others only in sub-figure 1; numbers outside 1 to 100 are ignored.
void TGeraden3DDlg::loesche(int s)
{
    if (s < 1 || s > 100)
        return;
    if (s > 80)
        SetzeFlaeche3DZurueck(s);
    else
        SetzeFigur3DZurueck(Figuren3D[s][1], s);
}

// A vector has three label edits, one each for its start, middle and end. Otherwise Edit8 is
// hidden and Edit3 takes over its room: it starts at 8 and becomes 176 - 8 + 1 = 169 wide. For a
// vector it starts at 8 + 56 - 1 = 63 with width 56, the one pixel letting the frames overlap.
void TGeraden3DDlg::Beschriftungslage(bool vektor)
{
    Edit8->setVisible(vektor);
    if (vektor)
        Edit3->setGeometry(Edit8->x() + Edit8->width() - 1, Edit3->y(), Edit8->width(), Edit3->height());
    else
        Edit3->setGeometry(Edit8->x(), Edit3->y(), Edit9->x() - Edit8->x() + 1, Edit3->height());
}

// art is the index of the kind list, so -1 for no selection can arrive; the box then stays as it
// was. The titles in kTitel follow the same order of kinds.
void TGeraden3DDlg::Gleichungsbox(int art)
{
    static constexpr int kTitel[4] = {1143, 1142, 1144, 1145};
    if (art < 0 || art > 3)
        return;
    GroupBox6->setTitle(Rahmen(Sprachtext(kTitel[art])));
    const bool vektor = art == 3;
    // A vector shows its two columns as start point and vector, so the signs of the line equation
    // disappear and Label26 and Label27 take their place.
    for (QLabel *l : {Label9, Label10, Label11, Label13, Label7, Label12, Label16})
        l->setVisible(!vektor);
    Label24->setVisible(art == 0);
    Label17->setVisible(art == 1);
    Label25->setVisible(art == 2);
    Label26->setVisible(vektor);
    Label27->setVisible(vektor);
}

// Shows tab t, 1 to 20, of this group; tab 5 of the vectors, for instance, is slot 20 * 3 + 5 =
// 65. It sets angezeigt_ but not tsIndex, so a caller that changes the tab must set tsIndex
// itself.
void TGeraden3DDlg::zeige(int t)
{
    if (t < 1 || t > kFiguren)
        return;
    const int s = 20 * c + t;
    angezeigt_ = s;
    auto &slot = Figuren3D[s];
    TFigur3D &f = slot[1];
    const bool flaeche = c == 4;
    Schritt(1);
    // The flags are dropped before anything is parsed. linieok comes back only at the end of a
    // successful BerechneFigur, so a figure with unreadable texts cannot keep its old mark.
    for (int r = 1; r <= 3; ++r) {
        slot[r].fertig = false;
        slot[r].linieok = false;
    }
    f.punktegleich = false;
    if (!flaeche) {
        Beschriftungslage(f.Art % 10 == 3);
        GroupBox2->update();
    }
    // ZeigeSchalter must run before ZeigeFigurenart, which reads the kind from the list that
    // ZeigeSchalter has just set.
    ZeigeEdits(s);
    ZeigeSchalter(s);
    ZeigeFigurenart(s);
    // Planar figures are computed and shown by their own steps.
    if (flaeche) {
        Schritt(24);
        return;
    }
    BerechneFigur(s);
}

// The slot's texts, coordinates, colours and label fonts in the edits.
void TGeraden3DDlg::ZeigeEdits(int s)
{
    TFigur3D &f = Figuren3D[s][1];
    TPunkte3D &P = f.Punkt[1];
    TPunkte3D &Q = f.Punkt[2];
    {
        // The blocker keeps the box from emitting signals while the stored value is shown.
        const QSignalBlocker stumm(CheckBox2);
        CheckBox2->setChecked(f.durchstossauto);
    }
    SchreibeEdit(Edit1, P.Text);
    SchreibeEdit(Edit2, Q.Text);
    SchreibeEdit(Edit3, f.Beschrift);
    QLineEdit *pEdits[3] = {Edit4, Edit5, Edit11}, *qEdits[3] = {Edit6, Edit7, Edit10},
              *stuetz[3] = {Edit12, Edit13, Edit19}, *richtung[3] = {Edit14, Edit15, Edit18};
    for (int a = 0; a < 3; ++a)
        SchreibeEdit(pEdits[a], Text(P, a));
    SchreibeEdit(Edit24, f.Punkt[3].Text);
    SchreibeEdit(Edit23, f.Punkt[4].Text);
    SchreibeEdit(Edit22, f.Punkt[5].Text);
    // The second point's edits still show the figure shown before.
    for (int a = 0; a < 3; ++a)
        if (pEdits[a]->text().isEmpty() || qEdits[a]->text().isEmpty())
            SchreibeEdit(richtung[a], QString());
    // An edit the user is typing in keeps its text. What is written into the direction
    // edits never changes Q (only typing there does).
    for (int a = 0; a < 3; ++a) {
        if (!qEdits[a]->hasFocus())
            SchreibeEdit(qEdits[a], Text(Q, a));
        // The first column of the equation repeats the texts of point 1, so typing in one place
        // shows up in the other.
        SchreibeEdit(stuetz[a], Text(P, a));
        // If either coordinate is unreadable, Differenz gives nothing and the direction edit keeps
        // its text. An edit being typed in is left alone, or a half-typed number would be replaced
        // by its computed form.
        if (!richtung[a]->hasFocus())
            if (const std::optional<QString> d = Differenz(Text(Q, a), Text(P, a)))
                SchreibeEdit(richtung[a], *d);
    }
    // Checks the text the edit shows, not the stored one, so the colouring matches what the user
    // sees.
    for (int a = 0; a < 3; ++a)
        for (QLineEdit *e : {pEdits[a], qEdits[a], stuetz[a]})
            FaerbeKoordinate(e, KoordinateLesbar(e->text(), false));
    // Both points take the colour of point 1, as does the first column of the equation. The
    // direction and the label use the colour of the figure.
    for (QLineEdit *e : {Edit12, Edit13, Edit19, Edit1, Edit2, Edit4, Edit5, Edit11, Edit6, Edit7, Edit10})
        SetzeSchriftfarbe(e, P.Farbe);
    for (QLineEdit *e : {Edit14, Edit15, Edit18, Edit3})
        SetzeSchriftfarbe(e, f.Farbe);
    // Family and style come from the font of point 1, but its size is left out: the edits have a
    // fixed height, and the size is meant for the drawing.
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit8, Edit9}) {
        QFont schrift = e->font();
        schrift.setFamily(P.SchriftReserv.name);
        schrift.setBold(P.SchriftReserv.style & fsBold);
        schrift.setItalic(P.SchriftReserv.style & fsItalic);
        schrift.setUnderline(P.SchriftReserv.style & fsUnderline);
        e->setFont(schrift);
    }
}

// The toggles, markers, display and marking buttons, the label offsets and the kind.
void TGeraden3DDlg::ZeigeSchalter(int s)
{
    TFigur3D &f = Figuren3D[s][1];
    TPunkte3D &P = f.Punkt[1];
    TPunkte3D &Q = f.Punkt[2];
    const bool flaeche = c == 4;
    {
        const QSignalBlocker s1(ComboBox1), s2(SpeedButton6), s3(SpeedButton7), s4(SpeedButton18),
            s5(SpeedButton19), s6(SpeedButton20), s7(SpeedButton10), s8(SpeedButton15), s9(CheckBox1);
        // The index -1 selects nothing, so a stored style outside the nine entries is not shown as
        // another one.
        ComboBox1->setCurrentIndex(f.Gestrichelt >= 0 && f.Gestrichelt <= 8 ? f.Gestrichelt : -1);
        Schritt(10);
        if (s <= 80) {
            SpeedButton6->setChecked(P.ausblenden);
            SpeedButton7->setChecked(Q.ausblenden);
            SpeedButton18->setChecked(f.Punkt[3].ausblenden);
            SpeedButton19->setChecked(f.Punkt[4].ausblenden);
            SpeedButton20->setChecked(f.Punkt[5].ausblenden);
            // Mode 0 means the figure is shown; SpeedButton10Click writes 0 and 1 the same way
            // round.
            SpeedButton10->setChecked(f.Mode == 0);
        } else {
            Schritt(11);
        }
        SpeedButton15->setChecked(f.Punkt[7].Ort == 1);
        Schritt(16);
        // merke is stored inverted: the box is ticked when merke is false, and CheckBox1Click
        // negates it again.
        if (!flaeche)
            CheckBox1->setChecked(!f.Punkt[7].merke);
        Schritt(17);
    }
    ComboBox1->update();
    SetzeSchriftfarbe(SpeedButton8, f.Farbe);
    SetzeSchriftfarbe(SpeedButton11, P.Farbe);
    // The division drops the last two digits, so 301 matches fuell = 3. A stored code without a
    // button presses none, and the group stays as it was.
    for (int i = 0; i < 5; ++i)
        if (kMarkenknoepfe[i].tag / 100 == P.fuell)
            DrueckeKnopf(Markengruppe, i);
    for (int i = 0; i < 3; ++i)
        if (kAnzeigen[i] == P.Anzeige3D)
            DrueckeKnopf(Anzeigegruppe, i);
    // Reservei holds the end marking in its tens and the kind in its units: 23 gives 2 and presses
    // the second button, with id 1. Below 10 there is no marking, and -1 stands for no button.
    const int markierung = f.Reservei / 10;
    DrueckeKnopf(Markierungen, markierung >= 1 && markierung <= 3 ? markierung - 1 : -1);
    CheckBox1->update();
    GroupBox2->update();
    // Punkt[7] is not a point of the figure but the record of its label: xStr and yStr hold the
    // two outer label texts, Ort the side and merke the background.
    SchreibeEdit(Edit8, f.Punkt[7].xStr);
    SchreibeEdit(Edit9, f.Punkt[7].yStr);
    SetzeSchriftfarbe(Edit8, f.Farbe);
    SetzeSchriftfarbe(Edit9, f.Farbe);
    if (!flaeche) {
        const QSignalBlocker stumm(ComboBox2);
        // The last digit gives the kind because vectors are stored as 13, not 3.
        const int art = f.Art % 10;
        ComboBox2->setCurrentIndex(art >= 0 && art <= 3 ? art : -1);
    }
    Schritt(19);
}

// The end buttons and equation of the kind, the hints naming it.
void TGeraden3DDlg::ZeigeFigurenart(int s)
{
    TFigur3D &f = Figuren3D[s][1];
    const bool flaeche = c == 4;
    // For groups 0 to 3 this is the kind ZeigeSchalter has just set, or -1 if it is unknown.
    const int index = ComboBox2->currentIndex();
    // One of the three end buttons at their common place: the open end's for kinds 0 and 1,
    // the half-open one's for kind 2, the arrow's otherwise.
    SpeedButton3->setVisible(index < 0 || index > 2);
    SpeedButton4->setVisible(false);
    SpeedButton5->setVisible(false);
    if (index == 0 || index == 1) {
        SpeedButton4->setVisible(true);
        // Swapping the ends of a segment or a line gives the same figure, so the button appears
        // only for rays and vectors, where the direction counts.
        SpeedButton9->setVisible(false);
    } else if (index == 2) {
        SpeedButton5->setVisible(true);
        SpeedButton9->setVisible(true);
    } else if (index == 3) {
        SpeedButton3->setVisible(true);
        SpeedButton9->setVisible(true);
    }
    if (!flaeche)
        Gleichungsbox(index);
    Schritt(21);
    const QString art = ComboBox2->itemText(f.Art % 10);
    SetzeHinweisText(Edit3, Sprachtext(351) + QLatin1Char('|') + art);
    SetzeHinweisText(SpeedButton1, art + QLatin1Char('|') + Sprachtext(357));
    SetzeHinweisText(SpeedButton8, art + QLatin1Char('|') + Sprachtext(257));
    Schritt(22);
    SetzeHinweisText(Edit8, Sprachtext(351) + QLatin1Char('|') + Sprachtext(810));
    SetzeHinweisText(Edit9, Sprachtext(351) + QLatin1Char('|') + Sprachtext(811));
    if (!flaeche) {
        // A direction vector taken from a vector would run between the same two points again, so
        // the button is off for that kind.
        Richtungsvektor->setEnabled(index != 3);
        Beschriftungslage(index == 3);
        Beschriftungslage(f.Art % 10 == 3);
    }
}

// Reads the two points and computes and shows the piercing points; unreadable coordinates end
// the computation.
void TGeraden3DDlg::BerechneFigur(int s)
{
    auto &slot = Figuren3D[s];
    TFigur3D &f = slot[1];
    TPunkte3D &P = f.Punkt[1];
    TPunkte3D &Q = f.Punkt[2];
    const bool flaeche = c == 4;
    // Unreadable or empty coordinates end the computation.
    const auto fehler = [&] {
        // Common exit for unreadable input: it clears the piercing points, drops the flags and
        // refreshes the tab marks, so nothing of the last valid figure stays on view.
        Schritt(31);
        for (int r = 1; r <= 3; ++r)
            slot[r].linieok = false;
        for (QLineEdit *e : {Edit16, Edit17, Edit20})
            SchreibeEdit(e, QString());
        SchreibeEdit(Edit21, f.punktegleich ? Sprachtext(327) + QStringLiteral(": 1. ") + Sprachtext(512)
                                                  + QStringLiteral(" = 2. ") + Sprachtext(512)
                                            : QString());
        if (!flaeche)
            zeigeTab();
        else
            Schritt(32);
    };
    for (TPunkte3D *p : {&P, &Q})
        for (int a = 0; a < 3; ++a) {
            // The numbers are written one by one, and the first unreadable text stops the loop. If
            // x of point 2 fails, point 1 already has its new numbers while point 2 keeps old
            // ones; linieok stays false to show that they do not belong together.
            const std::optional<double> wert = LiesZahl(Text(*p, a));
            if (!wert) {
                fehler();
                return;
            }
            (a == 0 ? p->x : a == 1 ? p->y : p->z) = *wert;
        }
    Schritt(24);
    // Two equal points give no direction, hence no line and no piercing points. The comparison is
    // exact, but it works on the parsed numbers, so different spellings of one value count as
    // equal.
    if (P.x == Q.x && P.y == Q.y && P.z == Q.z) {
        f.punktegleich = true;
        for (int r = 1; r <= 4; ++r)
            slot[r].linieok = false;
        Schritt(25);
        // The piercing points of the figure shown before do not stay beside these points.
        for (QLineEdit *e : {Edit16, Edit17, Edit20})
            SchreibeEdit(e, QString());
        SchreibeEdit(Edit21, Sprachtext(327) + QStringLiteral(": 1. ") + Sprachtext(512) + QStringLiteral(" = 2. ")
                                 + Sprachtext(512));
        return;
    }
    // Works on the numbers x, y and z, not on the texts, and therefore needs both points parsed
    // and distinct. The results are read from Punkt[3] to Punkt[5], zuzeichnen and Reihenfolge
    // below.
    BerechneDurchstosspunkte(f);
    Schritt(27);
    if (!flaeche) {
        SchreibeEdit(Edit16, Durchstosstext(f.Punkt[3]));
        SchreibeEdit(Edit17, Durchstosstext(f.Punkt[4]));
        SchreibeEdit(Edit20, Durchstosstext(f.Punkt[5]));
        QString folge;
        // Reihenfolge counts from 1 to zuzeichnen. The codes 1, 3, 2 would list the first point,
        // then D12, then the second point, each followed by three spaces.
        for (int i = 1; i <= f.zuzeichnen; ++i)
            folge += GibReihenfolgeName(f.Reihenfolge[i].Punkt) + QStringLiteral("   ");
        SchreibeEdit(Edit21, folge);
    }
    // Must be set before zeigeTab, which reads it for the star on the tab.
    f.linieok = true;
    if (flaeche) {
        slot[2].linieok = true;
        slot[3].linieok = true;
    }
    Schritt(32);
    zeigeTab();
}

// The numbers name places in the course of zeige and do not count calls. For groups 0 to 3 the
// call does nothing, so the common code needs no test at each place.
void TGeraden3DDlg::Schritt(int schritt)
{
    if (c == 4)
        Flaechenschritt(schritt);
}

// Rewrites the texts of all twenty tabs from linieok: slot 7 of the group reads "7. *" when its
// figure is valid and "7." otherwise. Texts alone change, so no tab is selected.
void TGeraden3DDlg::zeigeTab()
{
    for (int n = 1; n <= kFiguren; ++n)
        TabControl1->setTabText(n - 1, QString::number(n) + (Figuren3D[20 * c + n][1].linieok ? QStringLiteral(". *")
                                                                                               : QStringLiteral(".")));
}

// Switching tabs selects that figure.
void TGeraden3DDlg::TabControl1Change(QObject *)
{
    // Tabs count from 0, tsIndex from 1. It must be set before zeige(tsIndex) runs, as in the
    // handler in the constructor.
    tsIndex = TabControl1->currentIndex() + 1;
}

void TGeraden3DDlg::Koordinatenedit(QLineEdit *edit, int punkt, int achse)
{
    // The accepted text is stored even if it is empty or not yet a number; BerechneFigur then ends
    // without a figure. That lets the user pass through states such as a lone minus sign.
    const QString text = NimmKoordinateAn(edit, TTrennerErsatz::Erstes, false);
    TFigur3D &f = Figur();
    // Only a text with content marks the slot as changed; emptying an edit leaves the flag as it
    // is.
    if (!text.isEmpty())
        f.geaendert = true;
    Text(f.Punkt[punkt], achse) = text;
    // Moving point 1 keeps point 2 in place, so the direction changes: with x going from 1 to 2
    // and point 2 at 5, the direction edit goes from 4 to 3.
    if (punkt == 1) {
        QLineEdit *richtung[3] = {Edit14, Edit15, Edit18};
        if (!richtung[achse]->hasFocus())
            if (const std::optional<QString> d = Differenz(Text(f.Punkt[2], achse), text))
                SchreibeEdit(richtung[achse], *d);
    }
    zeige(tsIndex);
    Neuzeichnen();
}

void TGeraden3DDlg::Richtungsedit(QLineEdit *edit, int achse)
{
    QLineEdit *qEdits[3] = {Edit6, Edit7, Edit10};
    Spannedit(edit, achse, 2, qEdits[achse]);
}

// Turns a direction component into the coordinate of another point, always measured from point 1:
// 3 typed with point 1 at 1 gives 4 for the target. If either number is unreadable, the target
// point keeps its value.
void TGeraden3DDlg::Spannedit(QLineEdit *edit, int achse, int punkt, QLineEdit *ziel)
{
    const QString text = NimmKoordinateAn(edit, TTrennerErsatz::Erstes, false);
    TFigur3D &f = Figur();
    const std::optional<double> d = LiesZahl(text), p = LiesZahl(Text(f.Punkt[1], achse));
    if (!d || !p)
        return;
    const QString neu = FloatToTextGeneral((long double)*d + *p, 15);
    // With the cursor in the target edit only the stored text changes; rewriting the edit would
    // disturb the typing there.
    if (ziel->hasFocus()) {
        Text(f.Punkt[punkt], achse) = neu;
        return;
    }
    // As if typed into the point's edit: stored, shown and redrawn there.
    SchreibeEdit(ziel, neu);
    // This runs zeige, which skips the direction edit because it has the focus, so the text being
    // typed survives its own update.
    Koordinatenedit(ziel, punkt, achse);
}

// Names and labels take no part in the computation, so they are stored as typed and only the graph
// is redrawn, without zeige. An edit missing from this chain stores nothing, so a new one needs
// both a branch here and an entry in VerbindeElemente.
void TGeraden3DDlg::Textedit(QLineEdit *edit)
{
    TFigur3D &f = Figur();
    const QString text = edit->text();
    if (edit == Edit1)
        f.Punkt[1].Text = text;
    else if (edit == Edit2)
        f.Punkt[2].Text = text;
    else if (edit == Edit3)
        f.Beschrift = text;
    else if (edit == Edit8)
        f.Punkt[7].xStr = text;
    else if (edit == Edit9)
        f.Punkt[7].yStr = text;
    else if (edit == Edit24)
        f.Punkt[3].Text = text;
    else if (edit == Edit23)
        f.Punkt[4].Text = text;
    else if (edit == Edit22)
        f.Punkt[5].Text = text;
    Neuzeichnen();
}

// punkt is 1 or 2 for the end points and 3 to 5 for the piercing points. A pressed button is
// stored directly as ausblenden, the way ZeigeSchalter reads it back.
void TGeraden3DDlg::AusblendenClick(QToolButton *knopf, int punkt)
{
    Figur().Punkt[punkt].ausblenden = knopf->isChecked();
    Neuzeichnen();
}

// "Zeigen": shows or hides the figure.
void TGeraden3DDlg::SpeedButton10Click()
{
    Figur().Mode = SpeedButton10->isChecked() ? 0 : 1;
    Neuzeichnen();
}

// Both end points get the same marker; ZeigeSchalter reads it back from point 1 alone.
void TGeraden3DDlg::MarkeClick(int fuell)
{
    TFigur3D &f = Figur();
    f.Punkt[1].fuell = fuell;
    f.Punkt[2].fuell = fuell;
    Neuzeichnen();
}

// The display is kept in point 1, the place ZeigeSchalter reads it from.
void TGeraden3DDlg::AnzeigeClick(int anzeige)
{
    Figur().Punkt[1].Anzeige3D = anzeige;
    Neuzeichnen();
}

void TGeraden3DDlg::MarkierungClick(int stufe)
{
    if (c > 3)
        return;
    TFigur3D &f = Figur();
    QToolButton *knoepfe[3] = {SpeedButton3, SpeedButton4, SpeedButton5};
    const bool unten = stufe >= 1 && stufe <= 3 && knoepfe[stufe - 1]->isChecked();
    // Kind in the units, marking in the tens: a vector with Art 13 and the second button pressed
    // gives 3 + 20 = 23. Releasing the button leaves 3, so the marking is off.
    f.Reservei = f.Art % 10 + (unten ? 10 * stufe : 0);
    Neuzeichnen();
}

// Places the figure's label at its own place or along the figure.
void TGeraden3DDlg::SpeedButton15Click()
{
    TFigur3D &f = Figur();
    const int ort = SpeedButton15->isChecked() ? 1 : 0;
    f.Punkt[7].Ort = ort;
    // For groups 0 to 3 the side is also kept in the Ort1 of both end points, so the three values
    // must change together.
    if (c <= 3) {
        f.Punkt[1].Ort1 = ort;
        f.Punkt[2].Ort1 = ort;
    }
    Neuzeichnen();
}

// "HG weiß": gives the label a white background.
void TGeraden3DDlg::CheckBox1Click()
{
    Figur().Punkt[7].merke = !CheckBox1->isChecked();
    Neuzeichnen();
}

// "je nach Koordinatensystem automatisch zeichnen": switches that on or off.
void TGeraden3DDlg::CheckBox2Click()
{
    Figur().durchstossauto = CheckBox2->isChecked();
    Neuzeichnen();
}

// Picks the colour of the figure.
void TGeraden3DDlg::SpeedButton8Click()
{
    TFigur3D &f = Figur();
    // An empty result leaves the colour unchanged.
    if (const std::optional<TColor> farbe = WaehleObjektfarbe(this, f.Farbe))
        f.Farbe = *farbe;
    ZeigeNachWahl();
}

// Picks the colour of the figure's end points.
void TGeraden3DDlg::SpeedButton11Click()
{
    TFigur3D &f = Figur();
    if (const std::optional<TColor> farbe = WaehleObjektfarbe(this, f.Punkt[1].Farbe)) {
        f.Punkt[1].Farbe = *farbe;
        f.Punkt[2].Farbe = *farbe;
    }
    ZeigeNachWahl();
}

// Lets the user pick the font of the point names.
void TGeraden3DDlg::SpeedButton1Click()
{
    TPunkte3D &p = Figur().Punkt[1];
    // WaehleSchrift is itself replaceable and may be unset. In that case, as with an empty result,
    // the font stays.
    if (const std::optional<TSchrift> schrift = WaehleSchrift ? WaehleSchrift(this, p.SchriftReserv) : std::nullopt)
        p.SchriftReserv = *schrift;
    if (geklickt) {
        zeige(tsIndex);
        Neuzeichnen();
    }
}

// "Punkte tauschen": swaps the two points.
void TGeraden3DDlg::SpeedButton9Click()
{
    TFigur3D &f = Figur();
    // Only the coordinate texts change places; names, colours and markers stay with their point.
    // The numbers follow when zeige parses the texts again.
    for (int a = 0; a < 3; ++a)
        std::swap(Text(f.Punkt[1], a), Text(f.Punkt[2], a));
    if (geklickt) {
        zeige(tsIndex);
        Neuzeichnen();
    }
}

// "Reset" beside the tabs: clears the current figure.
void TGeraden3DDlg::SpeedButton2Click()
{
    const int s = Slot();
    loesche(s);
    // loesche resets only the figure table. The graph window has its own entry for slots up to 80,
    // which must be cleared along with it.
    if (s <= 80 && Graphik)
        Graphik->ZweipunktS[std::size_t(s)] = 0;
    if (geklickt) {
        zeige(tsIndex);
        Neuzeichnen();
    }
    Fokus();
}

// The line style list: sets the figure's line style.
void TGeraden3DDlg::ComboBox1Change()
{
    Linienstil(ComboBox1);
}

void TGeraden3DDlg::Linienstil(QComboBox *liste)
{
    // The tag picks the target: 1 to 5 is the sub-figure, 10 the separate style AussenGestrichelt.
    // A list without the property gives 0 and stores nothing.
    const int tag = liste->property("Tag").toInt();
    const int index = liste->currentIndex();
    if (tag == 10)
        Figur().AussenGestrichelt = index;
    else if (tag >= 1 && tag <= 5)
        Figuren3D[Slot()][tag].Gestrichelt = index;
    Neuzeichnen();
}

// The kind list: sets the figure's kind and redraws.
void TGeraden3DDlg::ComboBox2Change(QObject *)
{
    TFigur3D &f = Figur();
    const int index = ComboBox2->currentIndex();
    // A vector is stored as 13 and the other kinds as their index, so readers take Art % 10.
    // Planar figures keep their choice in a field of its own and leave Art alone.
    if (c <= 3)
        f.Art = index == 3 ? 13 : index;
    else
        f.combobox2itemindex = index;
    zeige(tsIndex);
    Neuzeichnen();
}

// "Reset" below the dialog: clears every figure and goes back to the first tab of the group.
void TGeraden3DDlg::SpeedButton100Click(QObject *)
{
    int index = 0;
    if (c == 4) {
        const int jetzt = TabControl1->currentIndex();
        // Planar tabs fall into three blocks, starting at index 0, 4 and 9. The jump goes to the
        // start of the current block: tab 7 has index 6, which gives 4 and so tab 5. All twenty
        // slots are still cleared.
        index = jetzt <= 3 ? 0 : jetzt <= 8 ? 4 : 9;
    }
    {
        // Without the blocker the tab handler would run zeige on a slot that is not cleared yet;
        // the single zeige below comes after the loop.
        const QSignalBlocker stumm(TabControl1);
        TabControl1->setCurrentIndex(index);
    }
    tsIndex = index + 1;
    for (int s = 20 * c + 1; s <= 20 * c + kFiguren; ++s)
        loesche(s);
    zeige(tsIndex);
    Neuzeichnen();
    Fokus();
}

// Fills a vector slot from the texts of two points and returns its number. It sets no kind: Art
// becomes 13 only when ZeigeImVektordialog3D runs ComboBox2Change.
int ErzeugeVektor3D(const QString von[3], const QString bis[3], const QString &name)
{
    // Slot 80 is the fallback: if none of 61 to 80 has an empty x text in point 1, the last vector
    // is overwritten.
    int s = 80;
    for (int k = 61; k <= 80; ++k)
        if (Figuren3D[k][1].Punkt[1].xStr.isEmpty()) {
            s = k;
            break;
        }
    TFigur3D &f = Figuren3D[s][1];
    for (int a = 0; a < 3; ++a) {
        Text(f.Punkt[1], a) = von[a];
        Text(f.Punkt[2], a) = bis[a];
    }
    f.Punkt[1].Text.clear();
    f.Punkt[2].Text.clear();
    // The side of the label follows the "Punkte tauschen" state of the first face slot.
    f.Punkt[7].Ort = Figuren3D[81][1].Punkt[7].Ort == 1 ? 0 : 1;
    f.Gestrichelt = 2;
    f.durchstossauto = false;
    f.Punkt[1].ausblenden = true;
    f.Punkt[1].Anzeige3D = 0;
    f.Farbe = kOrange;
    f.Beschrift = name;
    // The slot is in use, so the vector is saved with the document.
    f.geaendert = true;
    return s;
}

void ZeigeImVektordialog3D(int s)
{
    TGeraden3DDlg *v = Vektor3DDlg;
    // Without a vector dialog there is nothing to show, but the slot has been filled already.
    if (!v || s < 61 || s > 80)
        return;
    {
        const QSignalBlocker stumm(v->TabControl1);
        v->TabControl1->setCurrentIndex(s - 61);
    }
    // The tab signal is blocked, so tsIndex is set by hand: slot 63 is tab index 2 and tsIndex 3.
    // This has to come before ComboBox2Change, which ends in zeige(tsIndex).
    v->tsIndex = s - 60;
    {
        const QSignalBlocker stumm(v->ComboBox2);
        v->ComboBox2->setCurrentIndex(3);
    }
    v->ComboBox2Change(v->ComboBox2);
    FokussiereAmEnde(v->Edit1);
}

void TGeraden3DDlg::ErzeugeVektor(bool stuetz)
{
    TFigur3D &f = Figur();
    // All six texts must be present, or no slot is used up. Only emptiness is tested, not whether
    // they are numbers.
    for (int i = 1; i <= 2; ++i)
        for (int a = 0; a < 3; ++a)
            if (Text(f.Punkt[i], a).isEmpty())
                return;
    const QString null[3] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    const QString p[3] = {f.Punkt[1].xStr, f.Punkt[1].yStr, f.Punkt[1].zStr};
    const QString q[3] = {f.Punkt[2].xStr, f.Punkt[2].yStr, f.Punkt[2].zStr};
    // The support vector p runs from the origin to point 1, the direction vector u from point 1 to
    // point 2. For (1|2|3) and (4|6|3), u starts at the first point and has the components 3, 4
    // and 0.
    const int s = stuetz ? ErzeugeVektor3D(null, p, QStringLiteral("p")) : ErzeugeVektor3D(p, q, QStringLiteral("u"));
    ZeigeImVektordialog3D(s);
    // Calls the graph window directly rather than through Neuzeichnen, so the new vector is drawn
    // even while geklickt is false in this dialog.
    if (Graphik)
        Graphik->GraphikResize();
}

void TGeraden3DDlg::StuetzvektorClick()
{
    ErzeugeVektor(true);
}

void TGeraden3DDlg::RichtungsvektorClick()
{
    ErzeugeVektor(false);
}

// Enlarges the label font in all twenty slots of the group, not just in the tab shown. The
// controls need no refill because ZeigeEdits does not use the size.
void TGeraden3DDlg::Pfeil_rClick()
{
    for (int s = 20 * c + 1; s <= 20 * c + kFiguren; ++s) {
        int &groesse = Figuren3D[s][1].Punkt[1].SchriftReserv.size;
        groesse = GroesserePunktgroesse(groesse);
    }
    Neuzeichnen();
}

void TGeraden3DDlg::Pfeil_lClick()
{
    for (int s = 20 * c + 1; s <= 20 * c + kFiguren; ++s) {
        int &groesse = Figuren3D[s][1].Punkt[1].SchriftReserv.size;
        groesse = KleinerePunktgroesse(groesse);
    }
    Neuzeichnen();
}

void TGeraden3DDlg::SpeedInterClick()
{
    if (c > 3 || !Graphik)
        return;
    // Pressed, the button selects the graph window's tool for this group, found by its name in
    // kGruppen; released, it goes back to UrsprungButton. Planar figures have no such tool.
    QObject *sender = SpeedInter->isChecked()
                          ? GibElement<QObject>(Graphik, QLatin1String(kGruppen[c].werkzeug))
                          : static_cast<QObject *>(Graphik->UrsprungButton);
    Rufe(Dienste().Graphik_WaehleWerkzeug, sender);
}

// The transparency slider: sets how see-through the dialog is.
void TGeraden3DDlg::TrackBar2Change()
{
    SetzeTransparenz(this, TrackBar2->value());
}

// Opens the help page of the 3D figures dialog.
void TGeraden3DDlg::BitBtn5Click()
{
    OeffneDialoghilfe(BitBtn5, QStringLiteral("/3d3.html"));
}

void TGeraden3DDlg::OKBtnClick()
{
    SchliesseGeometriedialog(this);
}

bool TGeraden3DDlg::FormShortCut(int taste)
{
    // The callback refills the controls and returns the cursor to the first edit, as after a click
    // on a tab.
    return BlaettereFigurenreiter(TabControl1, taste, tsIndex, [this] {
        zeige(tsIndex);
        Fokus();
    });
}

void TGeraden3DDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The tools come with the graph window's construction tools.
    SpeedInter->setVisible(bool(Dienste().Graphik_WaehleWerkzeug));
    // The slots are global and can change while the dialog is hidden, as ErzeugeVektor3D shows, so
    // each showing reads them again.
    zeige(tsIndex);
}

void TGeraden3DDlg::mouseMoveEvent(QMouseEvent *event)
{
    QDialog::mouseMoveEvent(event);
    if (geklickt)
        Rufe(Dienste().Graphik_Statusanzeige);
}

void TGeraden3DDlg::zeigeHint(bool an)
{
    SetzeDialoghinweise(this, an);
}

void InstalliereFigurendialog3Ddienste()
{
    // The group reset of a dialog that may not exist.
    const auto gruppenreset = [](TGeraden3DDlg *const &dlg) {
        // Captures the global pointer by reference, not its current value. The services can thus
        // be installed before the dialogs exist, and each call tests the pointer as it is at that
        // time.
        return [&dlg] {
            if (dlg)
                dlg->SpeedButton100Click(dlg->SpeedButton100);
        };
    };
    TDienste &d = Dienste();
    d.Geraden3DDlg_SpeedButton100Click = gruppenreset(Geraden3DDlg);
    d.Vektor3DDlg_SpeedButton100Click = gruppenreset(Vektor3DDlg);
    d.Strecken3DDlg_SpeedButton100Click = gruppenreset(Strecken3DDlg);
    d.Strahl3DDlg_SpeedButton100Click = gruppenreset(Strahl3DDlg);
    // The start and the reset of the whole document empty the planar figures from the first
    // tab, as on a fresh dialog: the dialog's own "Reset" stays on the kind of the tab shown,
    // and a document reset that did so would show the blank parallelogram of tab 5 after the
    // body assistant left the dialog on tab 9, whose display writes its edge kinds (a second
    // Reset would give another document than the first).
    d.Dreieck3DDlg_SpeedButton100Click = [] {
        if (!Dreieck3DDlg)
            return;
        {
            const QSignalBlocker stumm(Dreieck3DDlg->TabControl1);
            Dreieck3DDlg->TabControl1->setCurrentIndex(0);
        }
        Dreieck3DDlg->SpeedButton100Click(Dreieck3DDlg->SpeedButton100);
    };
    // A 3D point or figure the construction tools just made, on its page or tab.
    d.ZeigeRaumkonstruktion = [](int art, int slot) {
        // A negative art means a point. Slots below 11 are on the first page, 11 to 20 on the
        // second and higher ones on the third.
        if (art < 0) {
            if (Punkte3DDlg && Punkte3DDlg->TabControl1) {
                const QSignalBlocker sperre(Punkte3DDlg->TabControl1);
                Punkte3DDlg->TabControl1->setCurrentIndex(slot < 11 ? 0 : slot <= 20 ? 1 : 2);
            }
            if (Punkte3DDlg)
                Punkte3DDlg->zeigepunk();
            return;
        }
        TGeraden3DDlg *const dialoge[] = {Strecken3DDlg, Geraden3DDlg, Strahl3DDlg, Vektor3DDlg};
        // Only the four groups 0 to 3 are handled; a larger art gives null and the call ends
        // without effect.
        TGeraden3DDlg *dlg = art <= 3 ? dialoge[art] : nullptr;
        if (!dlg || !dlg->TabControl1 || !dlg->ComboBox2)
            return;
        // Position of the tab within its group: art 2 and slot 45 give 45 - 1 - 40 = 4, so tsIndex
        // becomes 5.
        const int index = slot - 1 - 20 * art;
        {
            // Both controls are set silently and ComboBox2Change is then called once, so the new
            // slot is stored, shown and drawn in a single pass.
            const QSignalBlocker a(dlg->TabControl1), b(dlg->ComboBox2);
            dlg->TabControl1->setCurrentIndex(index);
            dlg->ComboBox2->setCurrentIndex(art);
        }
        dlg->tsIndex = index + 1;
        dlg->ComboBox2Change(dlg->ComboBox2);
        if (dlg->Edit1)
            dlg->Edit1->setFocus();
    };
    // Like the other services, these look the dialog up at each call and do nothing while it does
    // not exist.
    d.Dreieck3DDlg_zeige = [] {
        if (Dreieck3DDlg)
            Dreieck3DDlg->zeige(Dreieck3DDlg->tsIndex);
    };
    d.Dreieck3DDlg_ComboBox2Change = [] {
        if (Dreieck3DDlg)
            Dreieck3DDlg->ComboBox2Change(Dreieck3DDlg->ComboBox2);
    };
    // Callers elsewhere can show a new vector through this pointer without knowing the dialog
    // class.
    ZeigeVektorslot3D = ZeigeImVektordialog3D;
}
