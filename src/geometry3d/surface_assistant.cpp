/*
 * Edits the planar surfaces kept in slots 81 to 100 of Figuren3D: triangles, parallelograms,
 * quadrilaterals and planes given by points or vectors. A change in a control leads to
 * zeichneFlaeche, which has pruefeEingaben read the points into OvA to OvD and decide zeichnenok,
 * then has schreibeFlaeche rebuild the chosen slot, and finally refreshes the graph window.
 * uebertrageParallelogramm goes the other way and fills the controls from a slot. While code fills
 * the controls, the shared flag eintragen must be set, or a half-filled form would be drawn and
 * written back. Closing only hides the window, and hiding it ends the tool.
 */
#include "geometry3d/surface_assistant.h"

#include "platform/control_lookup.h"
#include "platform/glyphs.h"
#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "functions/object_dialog_rows.h"
#include "geometry2d/dialog_kit.h"
#include "geometry3d/assistant_kit.h"
#include "geometry3d/body_faces.h"
#include "geometry3d/figure3d_dialog.h"
#include "geometry3d/planar_figures.h"
#include "geometry3d/plane_input_forms.h"
#include "platform/colors.h"
#include "platform/core/number_text.h"
#include "shell/control_texts.h"
#include "shell/label_registry.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

TFlaechenW *FlaechenW = nullptr;

namespace {

constexpr int kBreite = 640, kHoehe = 400;
// TColor keeps red in the lowest byte, so 0x0000FF is red and 0xFF0000 in the schemes below is
// blue.
constexpr TColor kGruen = 0x008000, kRot = 0x0000FF;

// The colour schemes "1" to "4": outline, Farbe3, fill; "4" also colours the corners.
struct TFarbschema
{
    TColor rand, farbe3, fuellung;
};
// Schemes 1 and 2 share the outline 0xFF0000 and differ in Farbe3. uebertrageParallelogramm
// recognises a scheme by these values, so a change here also affects which button it presses for
// figures already stored.
constexpr TFarbschema kSchemata[4] = {
    {0xFF0000, 0xFFAC00, 0xFFF2D7},
    {0xFF0000, 0xFFFF00, 0xD5FFAA},
    {0x869500, 0x80FF00, 0xD5FFAA},
    {0x562FCA, 0x8246E9, 0xD5D5FF},
};
constexpr TColor kEckfarbe4 = 0x562FCA;
// The second edge of a plane given by vectors (its first spanning vector).
constexpr TColor kSpannfarbe = 0x0080FF;

// Per tab: the kind code written, and whether D is a typed fourth corner.
struct TReiter
{
    int art;
    bool mitD;         // D is written with the figure (names and sides)
    bool dGetippt;     // D is read from its edits
};
// Indexed by the tab. Tabs 1 and 2 both write kind 1; ReserveB in the figure tells the free
// quadrilateral from the parallelogram when the slot is loaded again.
constexpr TReiter kReiter[5] = {{0, false, false}, {1, true, false}, {1, true, true}, {2, false, false}, {3, false, false}};

// The captions: control, text-table entries and the pattern that joins them.
struct TText
{
    // Null stands for the window title in kTexte; in kHinweise the string may hold several control
    // names.
    const char *name;
    // Places not filled in are 0, and Text skips them.
    std::array<int, 3> eintraege;
    const char *muster;
};
// clang-format off
constexpr TText kTexte[] = {
    {nullptr, {1252, 1207, 1204}, "%1: %2, %3 3D"},
    {"CheckBox19", {1256}, "%1"},
    {"GroupBox3", {1207}, " %1 "},
    {"GroupBox2", {365}, " %1 "},
    {"GroupBox1", {51}, " %1 "},
    {"GroupBox4", {281}, " %1 "},
    {"SpeedButton2", {1259}, "%1"},
    {"SpeedButton26", {1260}, "%1"},
    {"SpeedButton50", {1261}, "%1"},
    {"SpeedButton25", {1039}, "%1"},
    {"SpeedButton19", {1262}, "%1"},
    {"SpeedButton1", {1243}, "%1"},
    {"SpeedButton3", {1267}, "%1"},
    {"SpeedButton4", {1268}, "%1"},
    {"Pfeil_r", {648}, "%1"},
    {"SpeedButton14", {1264}, "%1"},
    {"SpeedButton15", {1265}, "%1"},
    {"OKBtn", {336}, "%1"},
    {"BitBtn5", {1131}, "%1"},
};
// The hints of the toggles, by control names separated by blanks.
constexpr TText kHinweise[] = {
    {"SpeedButton31 SpeedButton32 SpeedButton33 SpeedButton34 SpeedButton5 SpeedButton6 SpeedButton7 SpeedButton20",
     {351, 817}, "%1|%2"},
    {"SpeedButton21 SpeedButton22 SpeedButton23 SpeedButton24", {512, 647}, "%1|%2"},
    {"SpeedButton16 SpeedButton17 SpeedButton18 SpeedButton27", {257}, "%1"},
};
// The tabs: the kind names.
constexpr TText kReitertexte[5] = {
    {nullptr, {584}, "%1"}, {nullptr, {747}, "%1"}, {nullptr, {585}, "%1"},
    {nullptr, {1204, 51}, "%1 (%2)"}, {nullptr, {1204, 655}, "%1 (%2)"},
};
// clang-format on

QString Text(const TText &t)
{
    // Each call of arg fills the lowest placeholder still open, so the entries must stand in the
    // order of %1, %2, %3. With {351, 817} and "%1|%2", entry 351 lands before the bar and 817
    // after it.
    QString s = QString::fromUtf8(t.muster);
    for (int e : t.eintraege)
        if (e)
            s = s.arg(Sprachtext(e));
    return s;
}

// Blocks the signals of the button, so putting a stored state back doesn't look like a user's
// action.
void Setze(QAbstractButton *k, bool unten)
{
    const QSignalBlocker stumm(k);
    k->setChecked(unten);
}

// A scheme button's face: the fill framed in the outline colour.
QIcon Schemabild(const TFarbschema &s)
{
    QPixmap bild(16, 16);
    bild.fill(ColorToQColor(s.fuellung));
    QPainter p(&bild);
    p.setPen(QPen(ColorToQColor(s.rand), 3));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    return QIcon(bild);
}

// The status label's text colour (a label paints with WindowText).
void SetzeTextfarbe(QLabel *label, TColor farbe)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ColorToQColor(farbe));
    label->setPalette(p);
}

// The comparison is exact on purpose of keeping the typed form: a text that reads as precisely
// this value is returned unchanged, while an unreadable text or one with another value gives way
// to Zahltext5(wert).
QString Textwert(const QString &typ, double wert)
{
    // The typed text stays when it reads as the written value (no loss of digits).
    const std::optional<double> gelesen = LiesZahl(typ);
    return gelesen && *gelesen == wert ? typ : Zahltext5(wert);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The pictures

TAssistentenbild::TAssistentenbild(int art, QWidget *parent) : QWidget(parent), art_(art)
{
    // The number is both the kind of picture and the index of its tab; ZeigeReiter compares the
    // two to choose the visible picture.
    setObjectName(QStringLiteral("Bild%1").arg(art));
}

void TAssistentenbild::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const double w = width(), h = height();
    // Places are given as fractions of the widget, so the drawing follows its size. The y axis
    // runs downwards: 0.8 is near the bottom edge and 0.15 near the top.
    const auto P = [w, h](double x, double y) { return QPointF(x * w, y * h); };
    const QColor rand(0, 0, 255), fuellung(215, 242, 255), ecke(255, 0, 0), text(0, 0, 0);
    QFont schrift = p.font();
    schrift.setPixelSize(12);
    schrift.setBold(true);
    p.setFont(schrift);
    const auto punkt = [&](QPointF q, const QString &name, QPointF versatz) {
        p.setPen(Qt::NoPen);
        p.setBrush(ecke);
        p.drawEllipse(q, 3, 3);
        p.setPen(text);
        p.drawText(QRectF(q + versatz - QPointF(8, 8), QSizeF(16, 16)), Qt::AlignCenter, name);
    };
    const auto seite = [&](QPointF a, QPointF b, const QString &name, QPointF versatz) {
        p.setPen(QColor(0, 0, 160));
        p.drawText(QRectF((a + b) / 2 + versatz - QPointF(8, 8), QSizeF(16, 16)), Qt::AlignCenter, name);
    };
    const auto flaeche = [&](const QPolygonF &ecken, Qt::PenStyle stil = Qt::SolidLine) {
        p.setPen(QPen(rand, 2, stil));
        p.setBrush(fuellung);
        p.drawPolygon(ecken);
    };
    const auto pfeil = [&](QPointF a, QPointF b, const QColor &farbe, const QString &name) {
        p.setPen(QPen(farbe, 2));
        p.drawLine(a, b);
        const QPointF d = b - a;
        const double l = std::hypot(d.x(), d.y());
        // An arrow shorter than one pixel has no usable direction, and a length of zero would make
        // the division below fail, so it gets neither head nor name.
        if (l < 1)
            return;
        // e is the unit vector along the arrow and n is perpendicular to it. For an arrow to the
        // right, e is (1, 0) and n is (0, 1), which points down on the screen, so the name stands
        // 10 pixels below the line. The head is 9 pixels long and 8 wide.
        const QPointF e = d / l, n(-e.y(), e.x());
        p.setBrush(farbe);
        p.drawPolygon(QPolygonF({b, b - 9 * e + 4 * n, b - 9 * e - 4 * n}));
        p.setPen(farbe);
        p.drawText(QRectF((a + b) / 2 + 10 * n - QPointF(8, 8), QSizeF(16, 16)), Qt::AlignCenter, name);
    };
    switch (art_) {
    case 0: {
        // The third side is called d, not c, because the triangle page hides the edit for c and
        // uses the one for d. The area is drawn first so that names and corner dots lie on top of
        // it.
        const QPointF A = P(0.15, 0.8), B = P(0.85, 0.75), C = P(0.45, 0.15);
        flaeche({A, B, C});
        seite(A, B, QStringLiteral("a"), QPointF(0, 12));
        seite(B, C, QStringLiteral("b"), QPointF(10, -4));
        seite(C, A, QStringLiteral("d"), QPointF(-10, -4));
        punkt(A, QStringLiteral("A"), QPointF(-8, 8));
        punkt(B, QStringLiteral("B"), QPointF(8, 8));
        punkt(C, QStringLiteral("C"), QPointF(0, -12));
        break;
    }
    case 1:
    case 2: {
        const QPointF A = P(0.1, 0.8), B = P(0.65, 0.8), C = P(0.9, 0.2);
        // The parallelogram's fourth corner follows from the other three, as in pruefeEingaben: A
        // + (C - B) gives (0.35, 0.2) here. The quadrilateral has a corner of its own choice.
        const QPointF D = art_ == 1 ? A + (C - B) : P(0.25, 0.3);
        flaeche({A, B, C, D});
        seite(A, B, QStringLiteral("a"), QPointF(0, 12));
        seite(B, C, QStringLiteral("b"), QPointF(10, 0));
        seite(C, D, QStringLiteral("c"), QPointF(0, -12));
        seite(D, A, QStringLiteral("d"), QPointF(-10, 0));
        punkt(A, QStringLiteral("A"), QPointF(-8, 8));
        punkt(B, QStringLiteral("B"), QPointF(8, 8));
        punkt(C, QStringLiteral("C"), QPointF(8, -8));
        punkt(D, QStringLiteral("D"), QPointF(-8, -8));
        break;
    }
    case 3: {
        // A piece of a plane with three of its points.
        flaeche({P(0.05, 0.85), P(0.7, 0.95), P(0.95, 0.15), P(0.3, 0.05)}, Qt::DashLine);
        const QPointF A = P(0.3, 0.7), B = P(0.7, 0.72), C = P(0.55, 0.3);
        punkt(A, QStringLiteral("A"), QPointF(-8, 8));
        punkt(B, QStringLiteral("B"), QPointF(8, 8));
        punkt(C, QStringLiteral("C"), QPointF(0, -12));
        break;
    }
    default: {
        // A plane through A spanned by u = B - A and v = C - A.
        flaeche({P(0.05, 0.85), P(0.7, 0.95), P(0.95, 0.15), P(0.3, 0.05)}, Qt::DashLine);
        const QPointF A = P(0.28, 0.72), B = P(0.72, 0.74), C = P(0.5, 0.25);
        pfeil(A, B, ColorToQColor(kSpannfarbe), QStringLiteral("u"));
        pfeil(A, C, QColor(0, 0, 255), QStringLiteral("v"));
        punkt(A, QStringLiteral("A"), QPointF(-8, 8));
        break;
    }
    }
}

// ---------------------------------------------------------------------------------------------
// The window

TFlaechenW::TFlaechenW(QWidget *parent) : QDialog(parent)
{
    // Published at once under the global pointer, which the service functions and other code test
    // before use. The destructor clears it only when it still points to this window, so a newer
    // instance isn't forgotten.
    FlaechenW = this;
    setObjectName(QStringLiteral("FlaechenW"));
    setWindowTitle(QStringLiteral("Assistent Fläche 3D"));
    RichteWerkzeugfensterEin(this, kBreite, kHoehe);

    TabControl1 = NeuesElement<QTabBar>(this, "TabControl1", QRect(4, 4, kBreite - 8, 26));
    TabControl1->setExpanding(false);
    // Adding the first tab makes it current and emits currentChanged. The handlers are connected
    // only near the end of the constructor, so nothing runs against controls that don't exist yet.
    for (const TText &t : kReitertexte)
        TabControl1->addTab(Text(t));

    for (int i = 0; i < 5; ++i) {
        Bilder[std::size_t(i)] = new TAssistentenbild(i, this);
        Bilder[std::size_t(i)]->setGeometry(8, 36, 156, 120);
    }

    GroupBox3 = NeuesElement<QGroupBox>(this, "GroupBox3", QRect(8, 160, 156, 52));
    GroupBox3->setTitle(QStringLiteral(" Fläche "));
    ComboBox1 = NeuesElement<QComboBox>(GroupBox3, "ComboBox1", QRect(8, 20, 140, 24));
    // The index in the list, 0 to 19, is what Slot turns into 81 to 100; the leading blanks only
    // line up the one-digit numbers.
    for (int i = 1; i <= 20; ++i)
        ComboBox1->addItem((i < 10 ? QStringLiteral("  ") : QString()) + QString::number(i) + QLatin1Char('.'));

    // The points: name, "(" x | y | z ")", label toggle, hide toggle.
    GroupBox1 = NeuesElement<QGroupBox>(this, "GroupBox1", QRect(170, 36, kBreite - 174, 150));
    GroupBox1->setTitle(QStringLiteral(" Punkte "));
    // The numbering of the coordinate edits is irregular: A has 4, 5, 11, B has 2, 3, 7, C has 1,
    // 6, 10 and D has 13, 14, 15, in the order x, y, z. The same assignment is repeated in several
    // methods below and has to agree in each of them.
    const struct
    {
        QLineEdit **name;
        const char *nameName, *vorgabe;
        QLineEdit **x, **y, **z;
        const char *xn, *yn, *zn;
        QToolButton **ort, **weg;
        const char *ortName, *wegName;
    } zeilen[4] = {
        {&EditA, "EditA", "A", &Edit4, &Edit5, &Edit11, "Edit4", "Edit5", "Edit11", &SpeedButton31, &SpeedButton21,
         "SpeedButton31", "SpeedButton21"},
        {&EditB, "EditB", "B", &Edit2, &Edit3, &Edit7, "Edit2", "Edit3", "Edit7", &SpeedButton32, &SpeedButton22,
         "SpeedButton32", "SpeedButton22"},
        {&EditC, "EditC", "C", &Edit1, &Edit6, &Edit10, "Edit1", "Edit6", "Edit10", &SpeedButton33, &SpeedButton23,
         "SpeedButton33", "SpeedButton23"},
        {&EditD, "EditD", "D", &Edit13, &Edit14, &Edit15, "Edit13", "Edit14", "Edit15", &SpeedButton34,
         &SpeedButton24, "SpeedButton34", "SpeedButton24"},
    };
    QFont fett = font();
    fett.setBold(true);
    for (int i = 0; i < 4; ++i) {
        const auto &z = zeilen[i];
        // Rows lie 28 pixels apart, at 20, 48, 76 and 104. D's row shares its space with LabelD
        // and the three form buttons, which ZeigeReiter shows on other tabs.
        const int y = 20 + 28 * i;
        *z.name = NeuesElement<QLineEdit>(GroupBox1, z.nameName, QRect(8, y, 40, 22), QLatin1String(z.vorgabe));
        (*z.name)->setFont(fett);
        QLineEdit **achsen[3] = {z.x, z.y, z.z};
        const char *achsnamen[3] = {z.xn, z.yn, z.zn};
        const char *vor[3] = {"(", "|", "|"};
        for (int a = 0; a < 3; ++a) {
            auto *l = new QLabel(QLatin1String(vor[a]), GroupBox1);
            l->setGeometry(52 + 78 * a, y + 2, 8, 18);
            // The row number is stored on the bracket and bar labels so that ZeigeReiter can find
            // those of D and hide them with its edits.
            l->setProperty("zeile", i);
            *achsen[a] = NeuesElement<QLineEdit>(GroupBox1, achsnamen[a], QRect(60 + 78 * a, y, 68, 22));
        }
        auto *zu = new QLabel(QStringLiteral(")"), GroupBox1);
        zu->setGeometry(290, y + 2, 8, 18);
        zu->setProperty("zeile", i);
        *z.ort = NeuerGlyphenschalter(GroupBox1, z.ortName, QRect(304, y, 24, 22), TGlyphe::Schraeg, TGlyphe::Doppelpfeil);
        *z.weg = NeuerGlyphenschalter(GroupBox1, z.wegName, QRect(332, y, 24, 22), TGlyphe::Haken, TGlyphe::Weg);
    }
    // Takes the place of D's three edits on the parallelogram page, where the corner is computed
    // and shown but can't be typed.
    LabelD = NeuesElement<QLabel>(GroupBox1, "LabelD", QRect(60, 20 + 28 * 3 + 2, 230, 18));
    LabelD->setFont(fett);
    SpeedButton1 = NeuesElement<QPushButton>(GroupBox1, "SpeedButton1", QRect(8, 112, 230, 26),
                                             QStringLiteral("Eingabe über Koordinatengleichung"));
    SpeedButton3 = NeuesElement<QPushButton>(GroupBox1, "SpeedButton3", QRect(242, 112, 110, 26),
                                             QStringLiteral("Parameterform"));
    SpeedButton4 = NeuesElement<QPushButton>(GroupBox1, "SpeedButton4", QRect(356, 112, 104, 26),
                                             QStringLiteral("Normalenform"));

    Statuslabel = NeuesElement<QLabel>(this, "Statuslabel", QRect(172, 188, kBreite - 176, 18));
    QFont klein = font();
    // A font set in pixels reports a point size of -1; the lower bound of 6 covers that case as
    // well as very small fonts.
    klein.setPointSizeF(std::max(6.0, klein.pointSizeF() - 1));
    klein.setBold(true);
    Statuslabel->setFont(klein);

    // The side names.
    GroupBox4 = NeuesElement<QGroupBox>(this, "GroupBox4", QRect(170, 208, kBreite - 174, 52));
    GroupBox4->setTitle(QStringLiteral(" Linien "));
    const struct
    {
        QLineEdit **edit;
        const char *name, *vorgabe;
        QToolButton **knopf;
        const char *knopfname;
    } seiten[4] = {{&Editaa, "Editaa", "a", &SpeedButton5, "SpeedButton5"},
                   {&Editbb, "Editbb", "b", &SpeedButton6, "SpeedButton6"},
                   {&Editcc, "Editcc", "c", &SpeedButton7, "SpeedButton7"},
                   {&Editdd, "Editdd", "d", &SpeedButton20, "SpeedButton20"}};
    // Created with an empty rectangle because their columns depend on the tab; ZeigeReiter gives
    // them their positions.
    for (const auto &s : seiten) {
        *s.edit = NeuesElement<QLineEdit>(GroupBox4, s.name, QRect(), QLatin1String(s.vorgabe));
        *s.knopf = NeuesElement<QToolButton>(GroupBox4, s.knopfname, QRect(), QStringLiteral("⇅"));
        SetzeGlyphe(*s.knopf, QStringLiteral("label_other_side"));
        (*s.knopf)->setCheckable(true);
    }

    // Large example and clear buttons (planes), in the place of the side names.
    SpeedButton50 = NeuesElement<QPushButton>(this, "SpeedButton50", QRect(170, 216, 210, 28),
                                              QStringLiteral("Beispielzahlen einfügen"));
    SpeedButton2 = NeuesElement<QPushButton>(this, "SpeedButton2", QRect(386, 216, 210, 28),
                                             QStringLiteral("Löschen der verwendeten Fläche"));
    // Small ones (figures), below the slot list.
    SpeedButton25 = NeuesElement<QPushButton>(this, "SpeedButton25", QRect(8, 220, 76, 26), QStringLiteral("Beispiel"));
    SpeedButton26 = NeuesElement<QPushButton>(this, "SpeedButton26", QRect(88, 220, 76, 26), QStringLiteral("Lösche"));

    // Options: colour schemes, auxiliary lines, label size, drawing mode.
    GroupBox2 = NeuesElement<QGroupBox>(this, "GroupBox2", QRect(8, 266, kBreite - 12, 86));
    GroupBox2->setTitle(QStringLiteral(" Optionen "));
    QToolButton **schemata[4] = {&SpeedButton16, &SpeedButton17, &SpeedButton18, &SpeedButton27};
    const char *schemanamen[4] = {"SpeedButton16", "SpeedButton17", "SpeedButton18", "SpeedButton27"};
    for (int i = 0; i < 4; ++i) {
        *schemata[i] = NeuesElement<QToolButton>(GroupBox2, schemanamen[i], QRect(8 + 44 * i, 20, 40, 26),
                                                 QString::number(i + 1));
        (*schemata[i])->setCheckable(true);
        (*schemata[i])->setIcon(Schemabild(kSchemata[i]));
        (*schemata[i])->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    // The id of the pressed button is used as the index into kSchemata, so the buttons must be
    // listed in the order of the schemes.
    Farbgruppe = ErzeugeKnopfgruppe(this, {SpeedButton16, SpeedButton17, SpeedButton18, SpeedButton27});
    SpeedButton16->setChecked(true);
    CheckBox19 = NeuesElement<QCheckBox>(GroupBox2, "CheckBox19", QRect(190, 22, 230, 22),
                                         QStringLiteral("3D-Darstellung mit Hilfslinien"));
    Pfeil_r = NeuesElement<QToolButton>(GroupBox2, "Pfeil_r", QRect(430, 20, 122, 26), QStringLiteral("Schriftgröße"));
    Pfeil_r->setArrowType(Qt::UpArrow);
    Pfeil_r->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Pfeil_l = NeuesElement<QToolButton>(GroupBox2, "Pfeil_l", QRect(554, 20, 30, 26));
    Pfeil_l->setArrowType(Qt::DownArrow);
    SpeedButton14 = NeuesElement<QToolButton>(GroupBox2, "SpeedButton14", QRect(8, 52, 172, 26),
                                              QStringLiteral("Sofort zeichnen"));
    SpeedButton14->setCheckable(true);
    SpeedButton15 = NeuesElement<QToolButton>(GroupBox2, "SpeedButton15", QRect(186, 52, 120, 26),
                                              QStringLiteral("Zeichnen"));
    // Starts disabled to match SpeedButton14, which starts released; SpeedButton14Click keeps the
    // two in step.
    SpeedButton15->setEnabled(false);

    const int unten = kHoehe - 40;
    BitBtn5 = NeuesElement<QPushButton>(this, "BitBtn5", QRect(8, unten, 76, 30), QStringLiteral("Hilfe"));
    SpeedButton19 = NeuesElement<QPushButton>(this, "SpeedButton19", QRect(90, unten, 170, 30),
                                              QStringLiteral("Fläche bearbeiten"));
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", QRect(kBreite - 112, unten, 104, 30), QStringLiteral("Schließen"));

    // Handlers. Texts the program writes come with `eintragen` set, so they write nothing.
    for (QLineEdit *e : {Edit4, Edit5, Edit11, Edit2, Edit3, Edit7, Edit1, Edit6, Edit10, Edit13, Edit14, Edit15})
        connect(e, &QLineEdit::textChanged, this, [this, e] { Edit4Change(e); });
    for (QLineEdit *e : {EditA, EditB, EditC, EditD, Editaa, Editbb, Editcc, Editdd})
        connect(e, &QLineEdit::textChanged, this, [this] { EditAChange(); });
    for (QToolButton *k : {SpeedButton21, SpeedButton22, SpeedButton23, SpeedButton24, SpeedButton31, SpeedButton32,
                           SpeedButton33, SpeedButton34, SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton20,
                           SpeedButton16, SpeedButton17, SpeedButton18, SpeedButton27})
        connect(k, &QToolButton::clicked, this, [this] { SpeedButton31Click(); });
    connect(CheckBox19, &QCheckBox::clicked, this, [this] { CheckBox19Click(); });
    connect(TabControl1, &QTabBar::currentChanged, this, [this] { TabControl1Change(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { RadioGroup1Click(); });
    connect(SpeedButton14, &QToolButton::clicked, this, [this] { SpeedButton14Click(); });
    connect(SpeedButton15, &QToolButton::clicked, this, [this] { SpeedButton15Click(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
    for (QPushButton *k : {SpeedButton50, SpeedButton25})
        connect(k, &QPushButton::clicked, this, [this] { SpeedButton50Click(); });
    for (QPushButton *k : {SpeedButton2, SpeedButton26})
        connect(k, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton19, &QPushButton::clicked, this, [this] { SpeedButton19Click(); });
    connect(Pfeil_r, &QToolButton::clicked, this, [this] { Pfeil_rClick(); });
    connect(Pfeil_l, &QToolButton::clicked, this, [this] { Pfeil_lClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });

    RichteDialoghinweiseEin(this);
    // The routine is handed a plain widget, so the cast makes sure beschrifte is called only on a
    // window of this class.
    SetzeLabelRoutine(QStringLiteral("TFlaechenW.beschrifte"), [](QWidget *form) {
        if (auto *w = qobject_cast<TFlaechenW *>(form))
            w->beschrifte();
    });
    // Nothing has set the visibility by tab or the places of the side names until now, so the page
    // must be laid out once here.
    ZeigeReiter();
}

TFlaechenW::~TFlaechenW()
{
    if (FlaechenW == this)
        FlaechenW = nullptr;
}

void TFlaechenW::FormCreate(QObject *)
{
    // OvO stays the zero vector and is passed in place of D for the kinds that have no fourth
    // corner.
    OvO = TVektor{};
    SetzeTransparenz(this, 255);
    zeichnenok = false;
    eintragen = false;
    merksize = 10;
    ZeigeReiter();
}

int TFlaechenW::Slot() const
{
    // An empty selection has the index -1 and is clamped to 0, so the result lies in 81 to 100
    // even then.
    return 81 + std::clamp(ComboBox1->currentIndex(), 0, 19);
}

// Puts the current language's texts on the controls. Title, captions, tabs and hints come from the
// tables at the top; a name for which no control is found is passed over, so a table entry can't
// bring the window down.
void TFlaechenW::beschrifte()
{
    for (const TText &t : kTexte) {
        if (!t.name) {
            setWindowTitle(Text(t));
            continue;
        }
        if (QObject *o = GibElement<QObject>(this, QLatin1String(t.name)))
            SetzeSichtbarenText(o, Text(t));
    }
    for (int i = 0; i < 5; ++i)
        TabControl1->setTabText(i, Text(kReitertexte[i]));
    for (const TText &t : kHinweise)
        for (const QString &name : QString::fromLatin1(t.name).split(QLatin1Char(' ')))
            if (QObject *o = GibElement<QObject>(this, name))
                SetzeHinweisText(o, Text(t));
}

void TFlaechenW::ZeigeReiter()
{
    // Tabs 0 to 2 are figures with side names and a status line, tabs 3 and 4 are planes with the
    // form buttons. The two groups of controls overlap on the window, so each must be hidden when
    // the other is shown.
    const int tab = TabControl1->currentIndex();
    // Everything that depends on the tab is hidden first.
    for (TAssistentenbild *b : Bilder)
        b->setVisible(b->Art() == tab);
    const bool figur = tab <= 2;
    const bool ebene = tab >= 3;
    EditD->setVisible(tab == 1 || tab == 2);
    for (QLineEdit *e : {Edit13, Edit14, Edit15})
        e->setVisible(tab == 2);
    // LabelD is also a label of this group but has no row number, so it is left out here and
    // switched by itself below.
    for (QLabel *l : GroupBox1->findChildren<QLabel *>())
        if (l->property("zeile").isValid())
            l->setVisible(l->property("zeile").toInt() < 3 || tab == 2);
    LabelD->setVisible(tab == 1);
    // The label toggles of A, B and C are missing only on tab 3, their hide toggles only on tab 4.
    const bool ortAbc = tab <= 2 || tab == 4, wegAbc = tab <= 3;
    for (QToolButton *k : {SpeedButton31, SpeedButton32, SpeedButton33})
        k->setVisible(ortAbc);
    for (QToolButton *k : {SpeedButton21, SpeedButton22, SpeedButton23})
        k->setVisible(wegAbc);
    SpeedButton34->setVisible(tab == 1 || tab == 2);
    SpeedButton24->setVisible(tab == 1 || tab == 2);
    Statuslabel->setVisible(figur);
    GroupBox4->setVisible(figur);
    for (QPushButton *k : {SpeedButton1, SpeedButton3, SpeedButton4, SpeedButton50, SpeedButton2})
        k->setVisible(ebene);
    for (QPushButton *k : {SpeedButton25, SpeedButton26})
        k->setVisible(figur);
    // The side names: a, b, c, d in four columns; a triangle shows d in the third.
    const std::pair<QLineEdit *, QToolButton *> seiten[4] = {
        {Editaa, SpeedButton5}, {Editbb, SpeedButton6}, {Editcc, SpeedButton7}, {Editdd, SpeedButton20}};
    for (int i = 0; i < 4; ++i) {
        // Columns are 104 pixels apart. On the triangle page c is hidden and d moves from 320 to
        // 216, so no gap is left between b and d.
        const int spalte = (tab == 0 && i == 3) ? 2 : i;
        seiten[i].first->setGeometry(8 + 104 * spalte, 22, 64, 22);
        seiten[i].second->setGeometry(76 + 104 * spalte, 22, 24, 22);
        const bool sichtbar = !(tab == 0 && i == 2);
        seiten[i].first->setVisible(sichtbar);
        seiten[i].second->setVisible(sichtbar);
    }
}

void TFlaechenW::Fuelle(QLineEdit *edit, const QString &text)
{
    // setText emits textChanged, so callers set eintragen around a series of these calls to keep
    // the single steps from being drawn.
    edit->setText(text);
}

// A coordinate edit: takes the coordinate and redraws the figure.
void TFlaechenW::Edit4Change(QLineEdit *edit)
{
    // Runs even while the program fills the edits; only the drawing is held back by eintragen.
    NimmAssistentenkoordinateAn(edit);
    if (!eintragen)
        zeichneFlaeche();
}

void TFlaechenW::EditAChange()
{
    if (!eintragen)
        zeichneFlaeche();
}

// Redraws the figure of the edits.
void TFlaechenW::SpeedButton31Click()
{
    if (!eintragen)
        zeichneFlaeche();
}

// Redraws the figure when a check box changes outside of filling the edits.
void TFlaechenW::CheckBox19Click()
{
    if (!eintragen)
        zeichneFlaeche();
}

// Another kind of figure: its page, the checked inputs and the drawing.
void TFlaechenW::TabControl1Change()
{
    ZeigeReiter();
    // Called here as well as in zeichneFlaeche, because that method returns early for a hidden
    // window or in manual drawing mode, and the status line and the computed D should still match
    // the new page.
    pruefeEingaben();
    if (!eintragen)
        zeichneFlaeche();
}

// "Zeichnen" is offered only while this button is down.
void TFlaechenW::SpeedButton14Click()
{
    SpeedButton15->setEnabled(SpeedButton14->isChecked());
}

// Draws the figure of the edits now.
void TFlaechenW::SpeedButton15Click()
{
    // Lets zeichneFlaeche through for this one call although SpeedButton14 is down. The flag is
    // taken back afterwards, so later edits wait for the button again. Inputs are still checked on
    // the way, and a figure that fails isn't written.
    zeichenmodehand = true;
    zeichnenok = true;
    zeichneFlaeche();
    zeichenmodehand = false;
}

// Reads the edits into OvA to OvD and sets zeichnenok, on which drawing and the plane forms rely.
// It starts from "not drawable" and an empty status, so an early return for an unreadable text
// leaves exactly that state. The vectors then keep their former values and mustn't be used.
void TFlaechenW::pruefeEingaben()
{
    Statuslabel->clear();
    zeichnenok = false;
    const int tab = TabControl1->currentIndex();
    const std::optional<TVektor> a = LiesVektor3D(Edit4->text(), Edit5->text(), Edit11->text()),
                                 b = LiesVektor3D(Edit2->text(), Edit3->text(), Edit7->text()),
                                 c = LiesVektor3D(Edit1->text(), Edit6->text(), Edit10->text());
    if (!a || !b || !c) {
        // A corner computed from earlier points would be misleading once one of the three can't be
        // read.
        if (tab == 1)
            LabelD->clear();
        return;
    }
    OvA = *a;
    OvB = *b;
    OvC = *c;
    if (tab == 1) {
        // D = C + (A - B) closes the parallelogram. With the example values A(3, 4, 1), B(2, 8, 2)
        // and C(0, 6, 5), A - B is (1, -4, -1) and D becomes (1, 2, 4).
        OvD = AddiereVektoren3D(OvC, SubtrahiereVektoren3D(OvA, OvB));
        LabelD->setText(FormatiereVektor3D(OvD));
    } else if (tab == 2) {
        const std::optional<TVektor> d = LiesVektor3D(Edit13->text(), Edit14->text(), Edit15->text());
        if (!d)
            return;
        OvD = *d;
    }
    zeichnenok = true;
    const auto zeige = [this](const QString &text, TColor farbe) {
        Statuslabel->setText(text);
        SetzeTextfarbe(Statuslabel, farbe);
    };
    const QString hinweis = Sprachtext(1275) + QLatin1Char(' ');
    // The two differences are the edges that meet at B, so the test concerns the angle there. Its
    // outcome only adds a remark in the status line; the figure stays drawable.
    if (tab <= 1 && !PruefeOrthogonal3D(SubtrahiereVektoren3D(OvA, OvB), SubtrahiereVektoren3D(OvB, OvC)))
        zeige(hinweis + Sprachtext(1271) + QLatin1Char(' '), kGruen);
    if (tab == 2) {
        // Four typed corners needn't lie in one plane. The example's D(2, -2, 3) does: the normal
        // of its A, B, C is (14, 1, 10), and with D - A = (-1, -6, 2) the product is -14 - 6 + 20
        // = 0. Outside the plane the message is red and drawing is refused, so the slot keeps the
        // last figure written.
        if (PruefePunktInEbene3D(OvA, OvB, OvC, OvD)) {
            zeige(hinweis + Sprachtext(1270) + QLatin1Char(' '), kGruen);
        } else {
            zeige(Sprachtext(1269), kRot);
            zeichnenok = false;
        }
    }
}

void TFlaechenW::zeichneFlaeche()
{
    // A hidden window doesn't touch the document. With SpeedButton14 down, changes collect in the
    // controls until SpeedButton15Click sets zeichenmodehand.
    if (!isVisible() || (SpeedButton14->isChecked() && !zeichenmodehand))
        return;
    pruefeEingaben();
    if (!zeichnenok)
        return;
    const int tab = std::clamp(TabControl1->currentIndex(), 0, 4);
    const TReiter &r = kReiter[tab];
    // Kinds without a fourth corner pass an empty name, so no leftover text from EditD gets into
    // the figure.
    const std::array<QString, 4> namen = {EditA->text(), EditB->text(), EditC->text(),
                                          r.mitD ? EditD->text() : QString()};
    const std::array<QString, 4> seiten = {Editaa->text(), Editbb->text(), Editcc->text(), Editdd->text()};
    // schreibeFlaeche counts surfaces from 1 to 20 and adds the 80 back itself.
    schreibeFlaeche(Slot() - 80, OvA, OvB, OvC, r.mitD ? OvD : OvO, r.art, namen, seiten);
    if (Graphik)
        Graphik->GraphikResize();
}

// Rebuilds surface n from its arguments and from the toggles, colour scheme and tab of the window.
// The slot is reset first, so what isn't written again below falls back to its default; a new
// property of a surface therefore needs a line here to survive the next change. Numbers outside 1
// to 20 are ignored.
void TFlaechenW::schreibeFlaeche(int n, const TVektor &A, const TVektor &B, const TVektor &C, const TVektor &D,
                                 int art, const std::array<QString, 4> &namen,
                                 const std::array<QString, 4> &seiten)
{
    if (n < 1 || n > 20)
        return;
    const int s = 80 + n;
    SetzeFlaeche3DZurueck(s);
    auto &slot = Figuren3D[s];
    TFigur3D &f = slot[1];
    const int tab = TabControl1->currentIndex();
    // Kind 1 alone doesn't say whether D was typed, so the current tab decides.
    const bool viereck = tab == 2 && art == 1;
    // Label size and side names.
    SetzeFlaechenschrift3D(s, merksize);
    f.Beschrift = seiten[0];
    f.Beschrift2 = slot[2].Beschrift = seiten[1];
    // The records follow the edges, not the alphabet: a and b go to records 1 and 2, but d to
    // record 3 and c to record 4. That way a triangle, which shows a, b and d, gets by with the
    // first three. The label sides below and the loading code use the same crossing.
    f.Beschrift3 = slot[3].Beschrift = seiten[3];
    f.Beschrift4 = slot[4].Beschrift = seiten[2];
    // The colour scheme.
    const int schema = std::clamp(Farbgruppe->checkedId(), 0, 3);
    if (schema == 3)
        SetzeEckfarbe3D(s, kEckfarbe4);
    SetzeRandfarbe3D(s, kSchemata[schema].rand);
    // Comes after the common edge colour so that the spanning vector keeps its own.
    if (art == 3)
        slot[2].Farbe = kSpannfarbe;
    f.Farbe3 = kSchemata[schema].farbe3;
    f.Farbe2 = kSchemata[schema].fuellung;
    // Which side the side labels take.
    f.Punkt[7].Ort = SpeedButton5->isChecked() ? 1 : 0;
    slot[2].Punkt[7].Ort = SpeedButton6->isChecked() ? 1 : 0;
    slot[4].Punkt[7].Ort = SpeedButton7->isChecked() ? 1 : 0;
    slot[3].Punkt[7].Ort = SpeedButton20->isChecked() ? 1 : 0;
    // Kind and the flags of a written figure.
    f.combobox2itemindex = art;
    f.ReserveB = viereck;
    MarkiereFlaecheGeschrieben3D(s);
    // The corners; a typed text that reads as the value is kept as typed.
    const struct
    {
        // Within the point list, corners A, B, C and D are entries 1, 2, 10 and 11.
        int nr;
        const TVektor *v;
        QLineEdit *x, *y, *z;
    } ecken[4] = {{1, &A, Edit4, Edit5, Edit11}, {2, &B, Edit2, Edit3, Edit7}, {10, &C, Edit1, Edit6, Edit10},
                  {11, &D, Edit13, Edit14, Edit15}};
    for (int i = 0; i < 4; ++i) {
        TPunkte3D &p = f.Punkt[ecken[i].nr];
        // Only a free quadrilateral has typed coordinates for D. In the other kinds the entry gets
        // just its name, empty where there is no D, and no guide lines; D's edits may hold texts
        // from another tab and aren't read.
        if (i == 3 && !viereck) {
            p.Text = namen[3];
            p.Anzeige3D = 0;
            continue;
        }
        SetzeEcke3D(p, *ecken[i].v, namen[std::size_t(i)], 5);
        // Replaces the texts from SetzeEcke3D, which is why it has to follow that call.
        p.xStr = Textwert(ecken[i].x->text(), ecken[i].v->X);
        p.yStr = Textwert(ecken[i].y->text(), ecken[i].v->Y);
        p.zStr = Textwert(ecken[i].z->text(), ecken[i].v->Z);
    }
    // A plane by vectors names its spanning vectors u and v and its support A's letter.
    if (art == 3) {
        // Overwrites the side names taken from the edits above, so it must stay behind them. With
        // the support point named "A", record 2 is labelled "a".
        f.Beschrift3 = slot[3].Beschrift = QStringLiteral("v");
        f.Beschrift = QStringLiteral("u");
        f.Beschrift2 = slot[2].Beschrift = namen[0].toLower();
        for (int j = 1; j <= 3; ++j)
            slot[j].Reservei = 13;
    }
    // Hidden points and labels on the other side.
    const std::pair<QToolButton *, int> weg[4] = {
        {SpeedButton21, 1}, {SpeedButton22, 2}, {SpeedButton23, 10}, {SpeedButton24, 11}};
    // Only pressed toggles write anything; for released ones the state after the reset at the top
    // stands. The same holds for the label sides that follow.
    for (const auto &[k, nr] : weg)
        if (k->isChecked())
            f.Punkt[nr].ausblenden = f.Punkt[nr].weg = true;
    const std::pair<QToolButton *, int> ort[4] = {
        {SpeedButton31, 1}, {SpeedButton32, 2}, {SpeedButton33, 10}, {SpeedButton34, 11}};
    for (const auto &[k, nr] : ort)
        if (k->isChecked())
            f.Punkt[nr].Ort1 = 1;
    SetzeHilfslinien3D(s, CheckBox19->isChecked());
    ZeigeFlaechenfigur3D(n);
}

// Fills the controls from the chosen slot without writing to the document. It works on a copy of
// the slot, keeps eintragen set while filling, and at the end only lays out the page and checks
// the inputs.
void TFlaechenW::uebertrageParallelogramm()
{
    const int s = Slot();
    // A slot the document left blank shows as its defaults (nothing is written).
    auto quelle = Figuren3D[s];
    const TFigur3D &g = quelle[1];
    // Blank means untouched, with no names at A, B and C and no x text at A. One of these being
    // present is enough to load the slot as it is.
    const bool leer = !g.geaendert && g.Punkt[1].Text.isEmpty() && g.Punkt[2].Text.isEmpty()
                      && g.Punkt[10].Text.isEmpty() && g.Punkt[1].xStr.isEmpty();
    if (leer) {
        // The reset serves only to obtain the defaults. The swap moves them into the copy and puts
        // the former contents back, so the document ends up as it was.
        SetzeFlaeche3DZurueck(s);
        std::swap(quelle, Figuren3D[s]);
    }
    const TFigur3D &f = quelle[1];
    const bool vorher = eintragen;
    eintragen = true;
    // The tab of the kind.
    int tab = 0;
    switch (f.combobox2itemindex) {
    // Reverses kReiter: kind 1 belongs to two tabs, and ReserveB, stored by schreibeFlaeche, picks
    // the right one. An unknown kind is shown as a triangle.
    case 1: tab = f.ReserveB ? 2 : 1; break;
    case 2: tab = 3; break;
    case 3: tab = 4; break;
    default: tab = 0; break;
    }
    {
        // The page handler would otherwise lay out and check the window while the edits still hold
        // the previous surface.
        const QSignalBlocker stumm(TabControl1);
        TabControl1->setCurrentIndex(tab);
    }
    // Side names, point names and coordinates.
    Fuelle(Editaa, f.Beschrift);
    Fuelle(Editbb, f.Beschrift2);
    // c comes from record 4 and d from record 3, matching the order in which schreibeFlaeche
    // stores them.
    Fuelle(Editcc, f.Beschrift4);
    Fuelle(Editdd, f.Beschrift3);
    const struct
    {
        int nr;
        QLineEdit *name, *x, *y, *z;
        QToolButton *weg, *ort;
    } ecken[4] = {{1, EditA, Edit4, Edit5, Edit11, SpeedButton21, SpeedButton31},
                  {2, EditB, Edit2, Edit3, Edit7, SpeedButton22, SpeedButton32},
                  {10, EditC, Edit1, Edit6, Edit10, SpeedButton23, SpeedButton33},
                  {11, EditD, Edit13, Edit14, Edit15, SpeedButton24, SpeedButton34}};
    for (const auto &e : ecken) {
        const TPunkte3D &p = f.Punkt[e.nr];
        Fuelle(e.name, p.Text);
        Fuelle(e.x, p.xStr);
        Fuelle(e.y, p.yStr);
        Fuelle(e.z, p.zStr);
        // Hidden points and label sides.
        Setze(e.weg, p.weg);
        Setze(e.ort, p.Ort1 == 1);
    }
    // The box covers the whole figure, and corner A is taken as representative of the others.
    Setze(CheckBox19, f.Punkt[1].Anzeige3D == 1);
    // The colour scheme; a later match wins.
    int schema = -1;
    // The order of the four tests matters. A figure in scheme 2 has the outline 0xFF0000 and first
    // counts as scheme 1; its Farbe3 of 0xFFFF00 then corrects the index from 0 to 1. If nothing
    // matches, the pressed button stays as it is.
    if (f.Farbe == kSchemata[0].rand)
        schema = 0;
    if (f.Farbe == kSchemata[2].rand)
        schema = 2;
    if (f.Farbe3 == kSchemata[1].farbe3)
        schema = 1;
    if (f.Farbe3 == kSchemata[3].farbe3)
        schema = 3;
    if (schema >= 0)
        DrueckeKnopf(Farbgruppe, schema);
    // Side label positions.
    Setze(SpeedButton5, quelle[1].Punkt[7].Ort == 1);
    Setze(SpeedButton6, quelle[2].Punkt[7].Ort == 1);
    Setze(SpeedButton7, quelle[4].Punkt[7].Ort == 1);
    Setze(SpeedButton20, quelle[3].Punkt[7].Ort == 1);
    // Restores the earlier value instead of clearing the flag, so a caller that is itself filling
    // the window stays protected.
    eintragen = vorher;
    // The layout and the check; the slot is written on the user's next change.
    ZeigeReiter();
    pruefeEingaben();
}

// Gives the corners their letters back, empties names of sides and coordinates and releases the
// toggles. Tab, slot and colour scheme stay as chosen, and nothing is written to the document.
void TFlaechenW::LeereEingaben()
{
    const bool vorher = eintragen;
    eintragen = true;
    const std::pair<QLineEdit *, const char *> namen[4] = {{EditA, "A"}, {EditB, "B"}, {EditC, "C"}, {EditD, "D"}};
    for (const auto &[e, name] : namen)
        Fuelle(e, QLatin1String(name));
    for (QLineEdit *e : {Editaa, Editbb, Editcc, Editdd, Edit4, Edit5, Edit11, Edit2, Edit3, Edit7, Edit1, Edit6,
                         Edit10, Edit13, Edit14, Edit15})
        Fuelle(e, QString());
    LabelD->clear();
    Setze(CheckBox19, false);
    for (QToolButton *k : {SpeedButton21, SpeedButton22, SpeedButton23, SpeedButton24, SpeedButton31, SpeedButton32,
                           SpeedButton33, SpeedButton34, SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton20})
        Setze(k, false);
    eintragen = vorher;
}

// Clears the inputs and the surface.
void TFlaechenW::SpeedButton2Click()
{
    merksize = 10;
    LeereEingaben();
    Statuslabel->clear();
    const int s = Slot();
    // The slot is cleared directly and not through zeichneFlaeche, which would refuse the now
    // empty inputs and leave the old surface standing. This also works while manual drawing is on.
    SetzeFlaeche3DZurueck(s);
    ZeigeFlaechenfigur3D(s - 80);
    if (Graphik)
        Graphik->GraphikResize();
}

// Fills the edits with the example of the current tab and draws it.
void TFlaechenW::SpeedButton50Click()
{
    const bool vorher = eintragen;
    // Set before the clearing, because LeereEingaben restores the value it finds: it comes back as
    // true here, and the edits can be filled without a drawing for each text.
    eintragen = true;
    SpeedButton2Click();
    // Three values each for A, B, C and D, in the order of the edits below. D lies in the plane of
    // the other three, so the quadrilateral page accepts it.
    const char *werte[12] = {"3", "4", "1", "2", "8", "2", "0", "6", "5", "2", "-2", "3"};
    QLineEdit *edits[12] = {Edit4, Edit5, Edit11, Edit2, Edit3, Edit7, Edit1, Edit6, Edit10, Edit13, Edit14, Edit15};
    for (int i = 0; i < 12; ++i)
        Fuelle(edits[i], QLatin1String(werte[i]));
    const int tab = TabControl1->currentIndex();
    if (tab <= 2) {
        const char *seiten[4] = {"a", "b", "c", "d"};
        // Triangle sides are named after the opposite corner: AB is c, BC is a and CA is b. CA
        // uses the edit Editdd, so "b" stands last, while "d" goes to the hidden Editcc.
        if (tab == 0) {
            seiten[0] = "c";
            seiten[1] = "a";
            seiten[2] = "d";
            seiten[3] = "b";
        }
        QLineEdit *seitenEdits[4] = {Editaa, Editbb, Editcc, Editdd};
        for (int i = 0; i < 4; ++i)
            Fuelle(seitenEdits[i], QLatin1String(seiten[i]));
        Setze(SpeedButton5, true);
        Setze(SpeedButton20, tab != 2);
    }
    Setze(CheckBox19, true);
    Setze(SpeedButton31, true);
    eintragen = vorher;
    // Draws once with the complete example. If manual drawing is on, the example waits in the
    // edits, and the slot cleared above stays empty.
    zeichneFlaeche();
}

void TFlaechenW::Pfeil_rClick()
{
    AendereSchriftgroesse(GroesserePunktgroesse);
}

void TFlaechenW::Pfeil_lClick()
{
    AendereSchriftgroesse(KleinerePunktgroesse);
}

// Applies the given step function to the label size in the four records of the chosen slot.
// Changing the slot directly means the new size is kept even if no drawing follows.
void TFlaechenW::AendereSchriftgroesse(int (*neu)(int))
{
    auto &slot = Figuren3D[Slot()];
    for (int j = 1; j <= 4; ++j) {
        int &groesse = slot[j].Punkt[1].SchriftReserv.size;
        groesse = neu(groesse);
    }
    // Drawing resets the slot and sets the label size from merksize, so the new size must be
    // remembered before zeichneFlaeche or it would be lost.
    merksize = slot[1].Punkt[1].SchriftReserv.size;
    if (!eintragen)
        zeichneFlaeche();
}

// Switches to the body assistant.
void TFlaechenW::SpeedButton19Click()
{
    SchalteFlaechendialog3D();
}

void TFlaechenW::OKBtnClick()
{
    // The window lives on and keeps its inputs; hideEvent does the work of leaving the tool.
    hide();
}

// Opens the help page of the shown kind.
void TFlaechenW::BitBtn5Click()
{
    OeffneDialoghilfe(BitBtn5, TabControl1->currentIndex() > 2 ? QStringLiteral("/3d9.html")
                                                               : QStringLiteral("/3d8.html"));
}

// These three open the coordinate, parameter or normal form of the plane through the points.
void TFlaechenW::SpeedButton1Click() { OeffneEbenenform(0); }
void TFlaechenW::SpeedButton3Click() { OeffneEbenenform(1); }
void TFlaechenW::SpeedButton4Click() { OeffneEbenenform(2); }

// Shows the plane through A, B and C in one of three forms: 0 for coordinates, 1 for parameters, 2
// for the normal. If the points can't be read, the form still opens, cleared and with the point
// names only.
void TFlaechenW::OeffneEbenenform(int welche)
{
    TEbenenformular *form = welche == 0   ? static_cast<TEbenenformular *>(Form39)
                            : welche == 1 ? static_cast<TEbenenformular *>(Parameterformular)
                                          : static_cast<TEbenenformular *>(Normalenformular);
    if (!form)
        return;
    // In manual drawing mode the last check may be older than the texts, so the points are read
    // anew before they are used.
    pruefeEingaben();
    form->loesche();
    form->SetzeNamen(EditA->text(), EditB->text(), EditC->text());
    if (zeichnenok) {
        // Negative zero compares equal to 0 and is replaced by plain 0.0, so the form doesn't show
        // "-0".
        const auto t = [](double v) { return FloatToTextGeneral(v == 0 ? 0.0 : v, 15); };
        const auto vektor = [&t](std::vector<QString> &texte, const TVektor &v) {
            texte.insert(texte.end(), {t(v.X), t(v.Y), t(v.Z)});
        };
        std::vector<QString> texte;
        if (welche == 0) {
            const TKoordinatenform k = BerechneKoordinatenform3D(OvA, OvB, OvC);
            // The number and order of texts depend on the form: four coefficients here, nine
            // components for S, U and V, and six for support point and normal.
            texte = {t(k.a), t(k.b), t(k.c), t(k.d)};
        } else if (welche == 1) {
            const TParameterform p = BerechneParameterformAusPunkten3D(OvA, OvB, OvC);
            vektor(texte, p.S);
            vektor(texte, p.U);
            vektor(texte, p.V);
        } else {
            const TNormalenform nf = BerechneNormalenform3D(OvA, OvB, OvC);
            vektor(texte, nf.Stuetzpunkt);
            vektor(texte, nf.Normale);
        }
        form->SetzeEingaben(texte);
    }
    // Must be set before exec, which returns only once the form has been closed.
    form->assistentmodus = true;
    form->exec();
}

// Takes nine texts, x, y and z for A, then B, then C. They are filled in under eintragen, so the
// surface is redrawn once with the whole set and not after each coordinate, unless the caller is
// itself still filling.
void TFlaechenW::UebernimmPunkte(const std::array<QString, 9> &texte)
{
    QLineEdit *ziele[9] = {Edit4, Edit5, Edit11, Edit2, Edit3, Edit7, Edit1, Edit6, Edit10};
    const bool vorher = eintragen;
    eintragen = true;
    for (int i = 0; i < 9; ++i)
        Fuelle(ziele[i], texte[std::size_t(i)]);
    eintragen = vorher;
    if (!eintragen)
        zeichneFlaeche();
}

void TFlaechenW::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Placed only the first time it is shown, so a position the user has moved it to is kept
    // afterwards.
    if (!platziert_) {
        platziert_ = true;
        PlatziereAssistent3D(this);
    }
}

void TFlaechenW::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // A spontaneous event comes from the window system, for instance when the window is minimised,
    // and mustn't end the tool.
    if (event->spontaneous())
        return;
    // Hiding ends the tool; a hide while the tool selector already changes tools comes back
    // here once only.
    static bool laeuft = false;
    if (laeuft)
        return;
    laeuft = true;
    BeendeAssistent3D("SpeedInter");
    laeuft = false;
}

// Resets the surface chosen in the window, or slot 81 if there is no window, and the six
// consecutive slots starting at the body assistant's default first figure.
void SetzeAssistentenslotsZurueck()
{
    const int flaeche = FlaechenW ? FlaechenW->Slot() : 81;
    const int koerper = 80 + TKoerpereingaben().ErsteFigur();
    SetzeFlaeche3DZurueck(flaeche);
    for (int k = 0; k < 6; ++k)
        SetzeFlaeche3DZurueck(koerper + k);
    // Each assistant shows its first slot, which takes the edges of its kind.
    for (int s : {flaeche, koerper})
        SetzeKantenart3D(s, Figuren3D[s][1].combobox2itemindex);
}

// Gives other modules access to these windows without including them. The functions look at the
// global pointers when called, not when installed, so they can be set up before a window exists
// and do nothing while its pointer is null.
void InstalliereFlaechenassistentDienste()
{
    TDienste &d = Dienste();
    d.FlaechenW_SpeedButton2Click = [] {
        if (FlaechenW)
            FlaechenW->SpeedButton2Click();
    };
    d.FlaechenW_RadioGroup1Click = [] {
        if (FlaechenW)
            FlaechenW->RadioGroup1Click();
    };
    d.Parameterformular_loesche = [] {
        if (Parameterformular)
            Parameterformular->loesche();
    };
    d.Normalenformular_loesche = [] {
        if (Normalenformular)
            Normalenformular->loesche();
    };
    d.Form39_loesche = [] {
        if (Form39)
            Form39->loesche();
    };
}
