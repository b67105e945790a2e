/*
 * Lets the user type the corners of a box, prism or pyramid and writes its faces into six planar
 * slots of Figuren3D. The controls hold the inputs: Eingaben copies them into a TKoerpereingaben,
 * SetzeEingaben writes such a copy back, and berechneKoerperpunkte turns it into Punkte and the
 * labels of derived points. User changes run through zeichneKoerper, which recomputes first and
 * then writes the slots unless one of its conditions stops it. The flag eintragen is raised while
 * code fills the edits, so that this path does not draw. SetzeEingaben does not arrange the
 * window, so Layout has to follow it.
 */
#include "geometry3d/body_assistant.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "functions/object_dialog_rows.h"
#include "geometry2d/dialog_kit.h"
#include "geometry3d/assistant_kit.h"
#include "geometry3d/figure3d_dialog.h"
#include "geometry3d/planar_figures.h"
#include "shell/control_texts.h"
#include "shell/label_registry.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

#include <functional>
#include <vector>

// Set by the constructor and cleared by the destructor; the service functions at the end test it
// before use.
TKoerperW *KoerperW = nullptr;

namespace {

constexpr TColor kGrau = 0x808080;
constexpr int kBreite = 800, kHoehe = 512;

// ---------------------------------------------------------------------------------------
// The point rows: a name edit, three coordinate edits or a label for a derived point.

enum TZeile { zA, zB, zC, zD, zE, zF, zG, zH, zS, zD2, zE2, zF2, z22, z23, z24, z25, z27, z28, z29, kZeilenzahl };
// One row of controls, created once and shared by the tabs. A row can have both coordinate edits
// and a label, as C and D do, because the point is typed on some tabs and derived on others;
// Layout shows one of the two.
struct TZeilendef
{
    const char *name, *vorgabe;
    std::array<const char *, 3> koordinaten; // {} when the point is never typed
    const char *label;                       // the derived point's label, or nullptr
};
// clang-format off
constexpr TZeilendef kZeilen[kZeilenzahl] = {
    {"EditA", "A", {"Edit4", "Edit5", "Edit11"}, nullptr},
    {"EditB", "B", {"Edit2", "Edit3", "Edit7"}, nullptr},
    {"EditC", "C", {"Edit1", "Edit6", "Edit10"}, "LabelC"},
    {"EditD", "D", {"Edit13", "Edit14", "Edit15"}, "LabelD"},
    {"EditE", "E", {"Edit8", "Edit9", "Edit12"}, nullptr},
    {"EditF", "F", {}, "LabelF"},
    {"EditG", "G", {}, "LabelG"},
    {"EditH", "H", {}, "LabelH"},
    {"EditS", "S", {"Edit16", "Edit17", "Edit18"}, nullptr},
    {"EditD2", "D", {"Edit19", "Edit20", "Edit21"}, nullptr},
    {"EditE2", "E", {}, "Label83"},
    {"EditF2", "F", {}, "Label84"},
    {"Edit22", "E", {}, nullptr},
    {"Edit23", "F", {}, nullptr},
    {"Edit24", "G", {}, nullptr},
    {"Edit25", "H", {}, nullptr},
    {"Edit27", "D", {}, nullptr},
    {"Edit28", "E", {}, nullptr},
    {"Edit29", "F", {}, nullptr},
};
// clang-format on

// The rows of a tab in order: typed or derived, the label and the hide toggle, and the group
// the row belongs to (a bottom corner's toggles hide in tip mode, the apex's in frustum mode,
// the frustum's rows show with "Zeichne Stumpf").
enum class TGruppe { Sonst, Boden, Spitze, Stumpf };
// Whether a point is typed belongs to the tab and not to the row: C is derived on the first tab
// and typed on the second. Button numbers recur too, so a toggle set for A on one four-cornered
// tab is still down on the next. Each number used here must also be in kPunktschalter, or Layout
// has no button to move.
struct TPlatz
{
    TZeile zeile;
    bool getippt;
    int ort, weg;
    TGruppe gruppe;
};
using G = TGruppe;
// clang-format off
const std::vector<TPlatz> kPlaetze[6] = {
    {{zA, true, 31, 21, G::Boden}, {zB, true, 32, 22, G::Boden}, {zC, false, 33, 23, G::Boden},
     {zD, false, 34, 24, G::Boden}, {zE, true, 35, 25, G::Sonst}, {zF, false, 36, 26, G::Sonst},
     {zG, false, 37, 27, G::Sonst}, {zH, false, 38, 28, G::Sonst}},
    {{zA, true, 31, 21, G::Boden}, {zB, true, 32, 22, G::Boden}, {zC, true, 33, 23, G::Boden},
     {zD, false, 34, 24, G::Boden}, {zE, true, 35, 25, G::Sonst}, {zF, false, 36, 26, G::Sonst},
     {zG, false, 37, 27, G::Sonst}, {zH, false, 38, 28, G::Sonst}},
    {{zA, true, 31, 21, G::Boden}, {zB, true, 32, 22, G::Boden}, {zC, true, 33, 23, G::Boden},
     {zD, true, 34, 24, G::Boden}, {zE, true, 35, 25, G::Sonst}, {zF, false, 36, 26, G::Sonst},
     {zG, false, 37, 27, G::Sonst}, {zH, false, 38, 28, G::Sonst}},
    {{zA, true, 8, 9, G::Boden}, {zB, true, 10, 11, G::Boden}, {zC, true, 12, 13, G::Boden},
     {zD2, true, 1, 3, G::Sonst}, {zE2, false, 4, 5, G::Sonst}, {zF2, false, 6, 7, G::Sonst}},
    {{zA, true, 31, 21, G::Boden}, {zB, true, 32, 22, G::Boden}, {zC, true, 33, 23, G::Boden},
     {zD, false, 34, 24, G::Boden}, {zS, true, 60, 61, G::Spitze}, {z22, false, 20, 40, G::Stumpf},
     {z23, false, 29, 42, G::Stumpf}, {z24, false, 30, 41, G::Stumpf}, {z25, false, 39, 43, G::Stumpf}},
    {{zA, true, 8, 9, G::Boden}, {zB, true, 10, 11, G::Boden}, {zC, true, 12, 13, G::Boden},
     {zS, true, 60, 61, G::Spitze}, {z27, false, 20, 40, G::Stumpf}, {z28, false, 29, 42, G::Stumpf},
     {z29, false, 30, 41, G::Stumpf}},
};
// clang-format on

// Every point toggle (label and hide), for reading the inputs.
constexpr int kPunktschalter[] = {1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 20, 21, 22, 23, 24, 25, 26, 27,
                                  28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 60, 61};

// ---------------------------------------------------------------------------------------
// The dashed-edge panels: their boxes in order; boxes whose caption changes in tip mode have
// a label of their own beside them.

struct TPanel
{
    int nummer;                  // Panel14 .. Panel19
    std::vector<int> boxen;
    // The number of boxes in one line of the panel; a panel with more boxes than this gets a
    // second line.
    int proZeile;
};
// Together the panels hold the boxes 1 to 28 once each. Eingaben reads them by number without a
// null test, so a box taken out here would break it.
const TPanel kPanels[] = {
    {14, {1, 2, 3, 4}, 4},   {15, {5, 6, 7, 8, 9, 10, 11, 12}, 4}, {16, {13, 14, 15, 16}, 4},
    {17, {19, 18, 17}, 3},   {18, {20, 21, 22, 24, 25, 26}, 3},    {19, {23, 27, 28}, 3},
};
struct TBoxlabel
{
    int box;
    const char *label;
};
constexpr TBoxlabel kBoxlabels[] = {
    {1, "Label21"},  {2, "Label22"},  {3, "Label23"},  {4, "Label24"},  {13, "Label85"},  {14, "Label87"},
    {15, "Label88"}, {16, "Label89"}, {19, "Label92"}, {18, "Label91"}, {17, "Label90"}, {23, "Label96"},
    {27, "Label100"}, {28, "Label101"},
};
// The two panels of a tab: plain, and in frustum mode.
struct TPanelwahl
{
    // The second panel differs between plain and frustum mode on the pyramid tabs alone: the
    // four-sided pyramid changes from panel 16 to 15, the three-sided one from 19 to 18.
    int erstes, zweites, zweitesStumpf;
};
constexpr TPanelwahl kPanelwahl[6] = {{14, 15, 15}, {14, 15, 15}, {14, 15, 15}, {17, 18, 18}, {14, 16, 15}, {17, 19, 18}};

// ---------------------------------------------------------------------------------------
// Captions of the window, from text-table entries.

QString Rahmen(int eintrag) { return QLatin1Char(' ') + Sprachtext(eintrag) + QLatin1Char(' '); }
QString Mit(int a, int b) { return Sprachtext(a) + QStringLiteral(" (") + Sprachtext(b) + QLatin1Char(')'); }

struct TBeschriftung
{
    const char *name;
    // A function and not a finished string, so that each run of beschrifte looks the text up again
    // and follows a change of language.
    std::function<QString()> text;
};
const std::vector<TBeschriftung> &Fenstertexte()
{
    static const std::vector<TBeschriftung> tabelle = {
        {"GroupBox4", [] { return Rahmen(175); }},
        {"GroupBox1", [] { return Rahmen(51); }},
        {"GroupBox2", [] { return Rahmen(1266); }},
        {"GroupBox3", [] { return Rahmen(1278); }},
        {"GroupBox5", [] { return Rahmen(365); }},
        {"SpeedButton2", [] { return Sprachtext(1260); }},
        {"SpeedButton19", [] { return Sprachtext(1263); }},
        {"SpeedButton50", [] { return Sprachtext(1261); }},
        {"SpeedButton14", [] { return Sprachtext(1264); }},
        {"SpeedButton15", [] { return Sprachtext(1265); }},
        {"Pfeil_r", [] { return Sprachtext(648); }},
        {"Label13", [] { return Sprachtext(690); }},
        {"CheckBox29", [] { return Sprachtext(1279); }},
        {"CheckBox30", [] { return Sprachtext(1280); }},
        {"CheckBox31", [] { return Sprachtext(1256); }},
        {"OKBtn", [] { return Sprachtext(336); }},
    };
    return tabelle;
}
// Tab captions in tab order. The constructor and beschrifte both call these functions, so the
// order must match kPlaetze, kPanelwahl and the picture tables.
const std::function<QString()> kReiter[6] = {
    [] { return Sprachtext(1159); }, [] { return Sprachtext(1253); }, [] { return Mit(1254, 585); },
    [] { return Mit(1254, 584); },   [] { return Mit(1255, 793); },   [] { return Mit(1255, 584); },
};

// ---------------------------------------------------------------------------------------
// The explanatory pictures: the example body of the tab, drawn in the oblique view with its
// corner names; the edges the example dashes are dashed.

struct TBildkante
{
    TEcke a, b;
    bool gestrichelt;
};
// clang-format off
const std::vector<TBildkante> kBildkanten[6] = {
    {{eA, eB, false}, {eB, eC, false}, {eC, eD, true}, {eD, eA, true}, {eE, eF, false}, {eF, eG, false},
     {eG, eH, false}, {eH, eE, false}, {eA, eE, false}, {eB, eF, false}, {eC, eG, false}, {eD, eH, true}},
    {{eA, eB, false}, {eB, eC, false}, {eC, eD, true}, {eD, eA, true}, {eE, eF, false}, {eF, eG, false},
     {eG, eH, false}, {eH, eE, false}, {eA, eE, false}, {eB, eF, false}, {eC, eG, false}, {eD, eH, true}},
    {{eA, eB, false}, {eB, eC, false}, {eC, eD, true}, {eD, eA, true}, {eE, eF, false}, {eF, eG, false},
     {eG, eH, false}, {eH, eE, false}, {eA, eE, false}, {eB, eF, false}, {eC, eG, false}, {eD, eH, true}},
    {{eA, eB, false}, {eB, eC, false}, {eC, eA, true}, {eD, eE, false}, {eE, eF, false}, {eF, eD, false},
     {eA, eD, false}, {eB, eE, false}, {eC, eF, false}},
    {{eA, eB, false}, {eB, eC, false}, {eC, eD, true}, {eD, eA, true}, {eA, eS, false}, {eB, eS, false},
     {eC, eS, false}, {eD, eS, true}},
    {{eA, eB, false}, {eB, eC, false}, {eC, eA, true}, {eA, eS, false}, {eB, eS, false}, {eC, eS, false}},
};
// clang-format on
constexpr const char *kBildnamen[6][kEckenzahl] = {
    {"A", "B", "C", "D", "E", "F", "G", "H", nullptr, nullptr}, {"A", "B", "C", "D", "E", "F", "G", "H", nullptr, nullptr},
    {"A", "B", "C", "D", "E", "F", "G", "H", nullptr, nullptr}, {"A", "B", "C", "D", "E", "F", nullptr, nullptr, nullptr, nullptr},
    {"A", "B", "C", "D", nullptr, nullptr, nullptr, nullptr, "S", nullptr}, {"A", "B", "C", nullptr, nullptr, nullptr, nullptr, nullptr, "S", nullptr},
};

// Renders the picture in three passes: it projects the corners used by the edges to find their
// extent, scales that to the pixmap, then draws the edges and the names. The corners come from
// BerechneKoerperpunkte, the same calculation the window uses for typed input.
QPixmap Koerperbild(int reiter, QSize groesse)
{
    TKoerpereingaben e = GibLeereKoerpereingaben();
    SetzeKoerperbeispiel(e);
    e.reiter = reiter;
    const TKoerperpunkte p = BerechneKoerperpunkte(e);
    // x1 towards the viewer (down and left at half length), x2 right, x3 up.
    const auto projiziere = [](const TVektor &v) { return QPointF(v.Y - 0.35 * v.X, -(v.Z - 0.35 * v.X)); };
    // Extreme start values, so the first corner replaces all four bounds.
    double links = 1e300, rechts = -1e300, oben = 1e300, unten = -1e300;
    for (const TBildkante &k : kBildkanten[reiter])
        for (TEcke ecke : {k.a, k.b}) {
            const QPointF q = projiziere(p.ecke[ecke]);
            links = std::min(links, q.x());
            rechts = std::max(rechts, q.x());
            oben = std::min(oben, q.y());
            unten = std::max(unten, q.y());
        }
    const QRectF rahmen(QPointF(links, oben), QPointF(rechts, unten));
    const double rand = 18;
    // One scale for both directions keeps the proportions. A 434 x 150 picture leaves 398 x 114
    // pixels inside the margin, so a body 5 wide and 4 high gets min(79.6, 28.5) = 28.5. The 1e-9
    // prevents division by zero for a flat extent.
    const double massstab = std::min((groesse.width() - 2 * rand) / std::max(rahmen.width(), 1e-9),
                                     (groesse.height() - 2 * rand) / std::max(rahmen.height(), 1e-9));
    const QPointF mitte(groesse.width() / 2.0, groesse.height() / 2.0);
    const auto bild = [&](TEcke ecke) { return mitte + (projiziere(p.ecke[ecke]) - rahmen.center()) * massstab; };
    QPixmap pixmap(groesse);
    pixmap.fill(Qt::white);
    QPainter maler(&pixmap);
    maler.setRenderHint(QPainter::Antialiasing);
    for (const TBildkante &k : kBildkanten[reiter]) {
        maler.setPen(QPen(QColor(0, 0, 255), 1.5, k.gestrichelt ? Qt::DashLine : Qt::SolidLine));
        maler.drawLine(bild(k.a), bild(k.b));
    }
    QFont schrift = maler.font();
    schrift.setPixelSize(12);
    schrift.setBold(true);
    maler.setFont(schrift);
    maler.setPen(QColor(200, 0, 0));
    // The index is also the TEcke value, so the columns of kBildnamen must keep the order of that
    // enum; a null name marks a corner this body does not have.
    for (int i = 0; i < kEckenzahl; ++i)
        if (const char *name = kBildnamen[reiter][i]) {
            const QPointF q = bild(TEcke(i));
            const QPointF weg = q - mitte;
            // The name is pushed 10 pixels outwards from the picture's centre, then shifted
            // because drawText starts at the left end of the baseline. Example: a corner 60 right
            // of and 80 below the centre has length 100, so its text starts at an offset of (6 -
            // 4, 8 + 5) = (2, 13). The lower limit 1 covers a corner right at the centre.
            const double l = std::max(std::hypot(weg.x(), weg.y()), 1.0);
            const QPointF ort = q + weg / l * 10 + QPointF(-4, 5);
            maler.drawText(ort, QLatin1String(name));
        }
    return pixmap;
}

// Sets a button from code without signals; a null button is ignored.
void Setze(QAbstractButton *k, bool an)
{
    if (!k)
        return;
    const QSignalBlocker stumm(k);
    k->setChecked(an);
}

} // namespace

TKoerperW::TKoerperW(QWidget *parent) : QDialog(parent)
{
    KoerperW = this;
    setObjectName(QStringLiteral("KoerperW"));
    setWindowTitle(QStringLiteral("Assistent Körper 3D - Die Oberfläche eines Körpers wird aus Flächen zusammengesetzt."));
    RichteWerkzeugfensterEin(this, kBreite, kHoehe);

    TabControl1 = NeuesElement<QTabBar>(this, "TabControl1", QRect(4, 4, kBreite - 8, 26));
    for (int i = 0; i < 6; ++i)
        TabControl1->addTab(kReiter[i]());

    // The points.
    GroupBox1 = NeuesElement<QGroupBox>(this, "GroupBox1", QRect(4, 34, 352, 262));
    QFont fett = font();
    fett.setBold(true);
    for (int z = 0; z < kZeilenzahl; ++z) {
        const TZeilendef &d = kZeilen[z];
        auto *name = NeuesElement<QLineEdit>(GroupBox1, d.name, QRect(8, 0, 30, 22), QLatin1String(d.vorgabe));
        // The property ties the name, the edits and the brackets to their row, and Layout collects
        // them by it. The y position stays 0 here because Layout assigns it. The label of a
        // derived point gets no such property and is found by its object name.
        name->setProperty("zeile", z);
        if (d.koordinaten[0])
            for (int a = 0; a < 3; ++a) {
                auto *k = NeuesElement<QLineEdit>(GroupBox1, d.koordinaten[std::size_t(a)], QRect(50 + 62 * a, 0, 54, 22));
                k->setProperty("zeile", z);
                auto *trenner = new QLabel(QLatin1String(a == 0 ? "(" : "|"), GroupBox1);
                trenner->setProperty("zeile", z);
                // The separators fit the gaps between the edits: for a = 1 the bar stands at 106,
                // between the first edit ending at 104 and the second starting at 112.
                trenner->setGeometry(42 + 62 * a + (a ? 2 : 0), 0, 8, 22);
            }
        if (d.koordinaten[0]) {
            auto *zu = new QLabel(QStringLiteral(")"), GroupBox1);
            zu->setProperty("zeile", z);
            zu->setGeometry(236, 0, 8, 22);
        }
        if (d.label) {
            auto *l = NeuesElement<QLabel>(GroupBox1, d.label, QRect(50, 0, 190, 22));
            l->setFont(fett);
            SetzeSchriftfarbe(l, kGrau);
        }
    }
    for (int n : kPunktschalter) {
        // A button is a label toggle if some tab lists its number as ort, otherwise it is a hide
        // toggle. Number 31 is found in that column and goes to x = 246; 21 is not and goes to x =
        // 272.
        const bool ort = [n] {
            for (const auto &plaetze : kPlaetze)
                for (const TPlatz &p : plaetze)
                    if (p.ort == n)
                        return true;
            return false;
        }();
        SpeedButton[std::size_t(n)] = ort ? NeuerGlyphenschalter(GroupBox1, QStringLiteral("SpeedButton%1").arg(n), QRect(246, 0, 24, 22), TGlyphe::Schraeg, TGlyphe::Doppelpfeil)
                                          : NeuerGlyphenschalter(GroupBox1, QStringLiteral("SpeedButton%1").arg(n), QRect(272, 0, 24, 22), TGlyphe::Haken, TGlyphe::Weg);
    }
    Label14 = NeuesElement<QLabel>(this, "Label14", QRect(8, 300, 70, 18));
    Statuslabel = NeuesElement<QLabel>(this, "Statuslabel", QRect(80, 300, 276, 18));
    Hoehenlabel = NeuesElement<QLabel>(this, "Hoehenlabel", QRect(8, 320, 348, 18));
    for (QLabel *l : {Label14, Statuslabel}) {
        QFont klein = l->font();
        klein.setBold(true);
        l->setFont(klein);
    }

    // The dashed edges.
    GroupBox2 = NeuesElement<QGroupBox>(this, "GroupBox2", QRect(4, 342, 352, 98));
    for (const TPanel &p : kPanels) {
        // The height follows the number of lines: panel 15 has eight boxes at four per line and is
        // 48 high, panel 14 has four and is 24 high. Layout stacks the panels by these heights.
        auto *panel = NeuesElement<QFrame>(GroupBox2, qPrintable(QStringLiteral("Panel%1").arg(p.nummer)),
                                           QRect(4, 18, 344, p.boxen.size() > std::size_t(p.proZeile) ? 48 : 24));
        Panel[std::size_t(p.nummer)] = panel;
        for (std::size_t i = 0; i < p.boxen.size(); ++i) {
            const int box = p.boxen[i];
            const QPoint ort(4 + 84 * int(i % std::size_t(p.proZeile)), 2 + 24 * int(i / std::size_t(p.proZeile)));
            // Each box of kPanels needs an entry in GibStrichelboxen, because def is used below
            // without a null test.
            const TStrichelbox *def = nullptr;
            for (const TStrichelbox &b : GibStrichelboxen())
                if (b.box == box)
                    def = &b;
            const char *label = nullptr;
            for (const TBoxlabel &l : kBoxlabels)
                if (l.box == box)
                    label = l.label;
            const QString name = QStringLiteral("CheckBox%1").arg(box);
            // A box with its own label carries no caption, so Spitzenmodus can exchange the
            // label's text without touching the box.
            if (label) {
                CheckBox[std::size_t(box)] = NeuesElement<QCheckBox>(panel, qPrintable(name), QRect(ort, QSize(20, 20)));
                NeuesElement<QLabel>(panel, label, QRect(ort + QPoint(20, 0), QSize(56, 20)), QLatin1String(def->text));
            } else {
                CheckBox[std::size_t(box)] =
                    NeuesElement<QCheckBox>(panel, qPrintable(name), QRect(ort, QSize(76, 20)), QLatin1String(def->text));
            }
        }
    }

    // The picture, the range, the frustum and the options.
    for (int i = 0; i < 6; ++i) {
        Image[std::size_t(i)] = NeuesElement<QLabel>(this, qPrintable(QStringLiteral("Image%1").arg(i)), QRect(362, 34, 434, 150));
        Image[std::size_t(i)]->setPixmap(Koerperbild(i, QSize(434, 150)));
        Image[std::size_t(i)]->setFrameShape(QFrame::Box);
    }
    GroupBox4 = NeuesElement<QGroupBox>(this, "GroupBox4", QRect(362, 188, 434, 50));
    ComboBox1 = NeuesElement<QComboBox>(GroupBox4, "ComboBox1", QRect(8, 20, 120, 22));
    ComboBox1->addItems({QStringLiteral("  3.- 8."), QStringLiteral("  9.-14. "), QStringLiteral("15.-20.")});
    ComboBox1->setCurrentIndex(1);
    GroupBox3 = NeuesElement<QGroupBox>(this, "GroupBox3", QRect(362, 242, 434, 92));
    CheckBox[29] = NeuesElement<QCheckBox>(GroupBox3, "CheckBox29", QRect(8, 18, 240, 20), QStringLiteral("Zeichne Stumpf"));
    CheckBox[30] = NeuesElement<QCheckBox>(GroupBox3, "CheckBox30", QRect(8, 40, 240, 20), QStringLiteral("Zeichne nur die Spitze"));
    Label13 = NeuesElement<QLabel>(GroupBox3, "Label13", QRect(8, 64, 60, 20), QStringLiteral("Höhe"));
    NeuesElement<QLineEdit>(GroupBox3, "Edit26", QRect(72, 63, 80, 22));
    GroupBox5 = NeuesElement<QGroupBox>(this, "GroupBox5", QRect(362, 338, 434, 102));
    const int farben[4] = {16, 17, 18, 44};
    for (int i = 0; i < 4; ++i) {
        auto *k = NeuesElement<QToolButton>(GroupBox5, qPrintable(QStringLiteral("SpeedButton%1").arg(farben[i])),
                                            QRect(8 + 28 * i, 18, 26, 24), QString::number(i + 1));
        k->setCheckable(true);
        SpeedButton[std::size_t(farben[i])] = k;
    }
    // The order in the group gives the ids 0 to 3; Eingaben and SetzeEingaben convert them to the
    // colour schemes 1 to 4.
    Farbgruppe = ErzeugeKnopfgruppe(this, {SpeedButton[16], SpeedButton[17], SpeedButton[18], SpeedButton[44]});
    DrueckeKnopf(Farbgruppe, 0);
    CheckBox[31] = NeuesElement<QCheckBox>(GroupBox5, "CheckBox31", QRect(8, 46, 240, 20),
                                           QStringLiteral("3D-Darstellung mit Hilfslinien"));
    SpeedButton[14] = NeuesElement<QToolButton>(GroupBox5, "SpeedButton14", QRect(8, 70, 150, 24), QStringLiteral("Sofort zeichnen"));
    SpeedButton[14]->setCheckable(true);
    SpeedButton[15] = NeuesElement<QToolButton>(GroupBox5, "SpeedButton15", QRect(164, 70, 150, 24), QStringLiteral("Zeichnen"));
    // Starts disabled to match button 14, which starts up; SpeedButton14Click enables it.
    SpeedButton[15]->setEnabled(false);

    // The buttons.
    SpeedButton[50] = NeuesElement<QToolButton>(this, "SpeedButton50", QRect(4, 446, 180, 26), QStringLiteral("Beispielzahlen einfügen"));
    SpeedButton[2] = NeuesElement<QToolButton>(this, "SpeedButton2", QRect(188, 446, 90, 26), QStringLiteral("Lösche"));
    SpeedButton[19] = NeuesElement<QToolButton>(this, "SpeedButton19", QRect(282, 446, 160, 26), QStringLiteral("Flächen bearbeiten"));
    BitBtn5 = NeuesElement<QPushButton>(this, "BitBtn5", QRect(4, 480, 70, 28), QStringLiteral("Hilfe"));
    Pfeil_r = NeuesElement<QToolButton>(this, "Pfeil_r", QRect(80, 482, 130, 24), QStringLiteral("Schriftgröße"));
    Pfeil_r->setArrowType(Qt::UpArrow);
    Pfeil_r->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Pfeil_l = NeuesElement<QToolButton>(this, "Pfeil_l", QRect(212, 482, 24, 24));
    Pfeil_l->setArrowType(Qt::DownArrow);
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", QRect(kBreite - 92, 480, 88, 28), QStringLiteral("Schließen"));

    // Handlers; texts the program writes arrive without textEdited.
    for (const TZeilendef &d : kZeilen) {
        connect(Edit(d.name), &QLineEdit::textEdited, this, [this] { EditAChange(); });
        // The edit is looked up once, here, and captured, so the handler knows which of the many
        // coordinate edits was changed.
        for (const char *k : d.koordinaten)
            if (k)
                connect(Edit(k), &QLineEdit::textEdited, this, [this, e = Edit(k)] { Edit4Change(e); });
    }
    connect(Edit("Edit26"), &QLineEdit::textEdited, this, [this] { Edit4Change(Edit("Edit26")); });
    for (int n : kPunktschalter)
        connect(SpeedButton[std::size_t(n)], &QToolButton::clicked, this, [this] { SpeedButton31Click(); });
    connect(Farbgruppe, &QButtonGroup::idClicked, this, [this] { SpeedButton31Click(); });
    connect(CheckBox[31], &QCheckBox::clicked, this, [this] { SpeedButton31Click(); });
    // Box 29 has a handler of its own and box 31 shares that of the toggles, since it changes no
    // layout.
    for (int b = 1; b <= 30; ++b)
        if (b != 29)
            connect(CheckBox[std::size_t(b)], &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox[29], &QCheckBox::clicked, this, [this] { CheckBox29Click(); });
    // Connected after the tabs were added, so building the window does not draw a body.
    connect(TabControl1, &QTabBar::currentChanged, this, [this] { TabControl1Change(TabControl1); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(ComboBox1); });
    connect(SpeedButton[14], &QToolButton::clicked, this, [this] { SpeedButton14Click(); });
    connect(SpeedButton[15], &QToolButton::clicked, this, [this] { SpeedButton15Click(); });
    connect(SpeedButton[19], &QToolButton::clicked, this, [this] { SpeedButton19Click(); });
    connect(SpeedButton[50], &QToolButton::clicked, this, [this] { SpeedButton50Click(); });
    connect(SpeedButton[2], &QToolButton::clicked, this, [this] { SpeedButton2Click(SpeedButton[2]); });
    connect(Pfeil_r, &QToolButton::clicked, this, [this] { Pfeil_rClick(); });
    connect(Pfeil_l, &QToolButton::clicked, this, [this] { Pfeil_lClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });

    RichteDialoghinweiseEin(this);
    // The routine is registered under a name and receives a general widget; the cast ignores a
    // form of another class.
    SetzeLabelRoutine(QStringLiteral("TKoerperW.beschrifte"), [](QWidget *form) {
        if (auto *w = qobject_cast<TKoerperW *>(form))
            w->beschrifte();
    });
    // Must come last, because Layout reads check boxes, panels and edits that all have to exist by
    // now.
    Layout();
}

TKoerperW::~TKoerperW()
{
    // A later window may already have taken over the pointer, and it must keep it.
    if (KoerperW == this)
        KoerperW = nullptr;
}

QLineEdit *TKoerperW::Edit(const char *name) const
{
    return GibElement<QLineEdit>(this, QLatin1String(name));
}

void TKoerperW::FormCreate(QObject *)
{
    SetzeTransparenz(this, 255);
    // Nothing may be written until berechneKoerperpunkte has found a usable body.
    zeichnenok = false;
    eintragen = false;
    merksize = 10;
    // The plane dialog's toggle of this assistant.
    if (Dreieck3DDlg)
        if (auto *inter = GibElement<QToolButton>(Dreieck3DDlg, QStringLiteral("SpeedInterK"));
            inter && !inter->property("koerperVerbunden").toBool()) {
            inter->setProperty("koerperVerbunden", true);
            inter->show();
            connect(inter, &QToolButton::clicked, this, [this, inter] {
                if (!inter->isChecked()) {
                    // Hiding goes on through hideEvent, which ends the tool as well.
                    hide();
                    return;
                }
                // The chosen body is loaded before the tool is selected, so the window does not
                // come up with old inputs.
                ComboBox1Change(inter);
                if (Form1)
                    Rufe(Dienste().Graphik_WaehleWerkzeug, GibElement<QObject>(Form1, QStringLiteral("WuerfelB")));
                // Without the tool (no construction tools, another module) the toggle rises.
                if (!isVisible())
                    Setze(inter, false);
            });
        }
}

// Takes a complete copy of the inputs, including the rows and boxes hidden on this tab. That is
// why values typed for another tab survive when the copy is written back.
TKoerpereingaben TKoerperW::Eingaben() const
{
    TKoerpereingaben e;
    e.reiter = TabControl1->currentIndex();
    e.bereich = ComboBox1->currentIndex();
    // The texts are stored under the edits' object names, the keys by which SetzeEingaben finds
    // the edits again.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        e.texte.insert(edit->objectName(), edit->text());
    for (int b = 1; b <= 31; ++b)
        e.haken[std::size_t(b)] = CheckBox[std::size_t(b)]->isChecked();
    for (int n : kPunktschalter)
        e.unten[std::size_t(n)] = SpeedButton[std::size_t(n)]->isChecked();
    e.schema = Farbgruppe->checkedId() + 1;
    e.merksize = merksize;
    return e;
}

// The counterpart of Eingaben. Tab, list and buttons are set with their signals blocked, so no
// handler lays out or draws halfway through; an edit without an entry in texte keeps its text. The
// callers run Layout afterwards, because the tab or the frustum boxes may have changed.
void TKoerperW::SetzeEingaben(const TKoerpereingaben &e)
{
    {
        const QSignalBlocker s1(TabControl1), s2(ComboBox1);
        TabControl1->setCurrentIndex(e.reiter);
        ComboBox1->setCurrentIndex(e.bereich);
    }
    for (auto it = e.texte.cbegin(); it != e.texte.cend(); ++it)
        if (QLineEdit *edit = Edit(qPrintable(it.key())))
            SchreibeEdit(edit, it.value());
    for (int b = 1; b <= 31; ++b)
        Setze(CheckBox[std::size_t(b)], e.haken[std::size_t(b)]);
    for (int n : kPunktschalter)
        Setze(SpeedButton[std::size_t(n)], e.unten[std::size_t(n)]);
    // A scheme outside 1 to 4 is brought into range first: 0 becomes 1 and presses button 0.
    DrueckeKnopf(Farbgruppe, std::clamp(e.schema, 1, 4) - 1);
    merksize = e.merksize;
    // Typed coordinates light green or pink; empty ones plain.
    std::vector<QLineEdit *> koordinaten = {Edit("Edit26")};
    for (const TZeilendef &d : kZeilen)
        for (const char *k : d.koordinaten)
            if (k)
                koordinaten.push_back(Edit(k));
    for (QLineEdit *edit : koordinaten) {
        if (edit->text().isEmpty())
            SetzeHintergrund(edit, 0xFFFFFF);
        else
            FaerbeKoordinate(edit, KoordinateLesbar(edit->text(), false));
    }
}

// Arranges the window for the current tab and the two frustum boxes. The rows are hidden first and
// then shown again where this tab needs them, so nothing of the previous tab stays. It changes
// neither inputs nor slots and can be run repeatedly.
void TKoerperW::Layout()
{
    // A tab bar without a current tab reports -1; the clamp keeps the index inside the tables.
    const int reiter = std::clamp(TabControl1->currentIndex(), 0, 5);
    for (int i = 0; i < 6; ++i)
        Image[std::size_t(i)]->setVisible(i == reiter);
    const bool pyramide = reiter >= kPyramide4;
    // Box 29 brings in the frustum rows on the pyramid tabs. Box 30 then chooses between the two
    // exclusive modes: down means the tip, up means the frustum. Without box 29 both modes are
    // off, whatever box 30 says.
    const bool stumpfzeilen = pyramide && CheckBox[29]->isChecked();
    const bool spitze = stumpfzeilen && CheckBox[30]->isChecked();
    const bool stumpf = stumpfzeilen && !spitze;

    // Hide every row, then place the tab's rows.
    for (QWidget *w : GroupBox1->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        w->hide();
    int y = 20;
    for (const TPlatz &p : kPlaetze[reiter]) {
        // Skipped before y advances, so hidden rows leave no gap.
        if (p.gruppe == TGruppe::Stumpf && !stumpfzeilen)
            continue;
        for (QWidget *w : GroupBox1->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            const QVariant zeile = w->property("zeile");
            if (!zeile.isValid() || zeile.toInt() != p.zeile)
                continue;
            const bool name = w->objectName() == QLatin1String(kZeilen[p.zeile].name);
            w->move(w->x(), y);
            // The name can be edited for a derived point too; the coordinate edits and brackets
            // show for a typed one.
            w->setVisible(name || p.getippt);
        }
        if (const char *label = kZeilen[p.zeile].label)
            if (auto *l = GibElement<QLabel>(GroupBox1, QLatin1String(label))) {
                l->move(l->x(), y);
                l->setVisible(!p.getippt);
            }
        // The part of the pyramid that is cut off loses its toggles: the bottom corners in tip
        // mode, the apex in frustum mode. Their inputs stay visible, since the whole pyramid is
        // still given by them.
        const bool schalter = !(p.gruppe == TGruppe::Boden && spitze) && !(p.gruppe == TGruppe::Spitze && stumpf);
        for (int n : {p.ort, p.weg}) {
            QToolButton *k = SpeedButton[std::size_t(n)];
            k->move(k->x(), y);
            k->setVisible(schalter);
        }
        // With 26 per row the four-sided pyramid has A at 20 and S at 124; its frustum rows run
        // from 150 to 228 and still fit the group box.
        y += 26;
    }
    GroupBox3->setVisible(pyramide);
    // On the other tabs these are out of sight in any case, because their group box is hidden.
    for (QWidget *w : std::initializer_list<QWidget *>{Label13, Edit("Edit26"), CheckBox[30]})
        w->setVisible(CheckBox[29]->isChecked());

    // The dashed-edge panels.
    const TPanelwahl &wahl = kPanelwahl[reiter];
    // Tip mode keeps the plain panel; its captions are exchanged by Spitzenmodus instead.
    const int zweites = stumpf ? wahl.zweitesStumpf : wahl.zweites;
    int py = 18;
    for (int n : {wahl.erstes, zweites}) {
        Panel[std::size_t(n)]->move(4, py);
        // Example: panel 14 at 18 is 24 high, so the second panel starts at 44.
        py += Panel[std::size_t(n)]->height() + 2;
    }
    for (const TPanel &p : kPanels)
        Panel[std::size_t(p.nummer)]->setVisible(p.nummer == wahl.erstes || p.nummer == zweites);
    Spitzenmodus();
}

// Gives the separate box labels their edge names for the tip or for the whole body. An entry
// without a tip name keeps its ordinary text. Layout calls this at its end, so a change of tab or
// box restores the names too.
void TKoerperW::Spitzenmodus()
{
    const bool spitze = TabControl1->currentIndex() >= kPyramide4 && CheckBox[29]->isChecked() && CheckBox[30]->isChecked();
    for (const TBoxlabel &l : kBoxlabels)
        if (auto *label = GibElement<QLabel>(this, QLatin1String(l.label)))
            for (const TStrichelbox &b : GibStrichelboxen())
                if (b.box == l.box)
                    label->setText(QLatin1String(spitze && b.spitze ? b.spitze : b.text));
}

void TKoerperW::beschrifte()
{
    setWindowTitle(Sprachtext(1252) + QStringLiteral(": ") + Sprachtext(791) + QStringLiteral(" 3D"));
    for (int i = 0; i < 6; ++i)
        TabControl1->setTabText(i, kReiter[i]());
    // If SetzeSichtbarenText reports that it did not set the text, the caption goes into the title
    // property, which is where a group box keeps it.
    for (const TBeschriftung &b : Fenstertexte())
        if (QObject *o = GibElement<QObject>(this, QLatin1String(b.name)); o && !SetzeSichtbarenText(o, b.text()))
            o->setProperty("title", b.text());
    // An empty label means there is no hint at present, and translating must not make one appear.
    if (!Label14->text().isEmpty())
        Label14->setText(Sprachtext(1275));
}

// The body list: takes over the chosen body.
void TKoerperW::ComboBox1Change(QObject *)
{
    uebertrageKoerper();
}

// Loads the body of the chosen range: the current inputs are copied, LiesKoerper changes the copy,
// and the copy is written back. It ends in berechneKoerperpunkte and not in zeichneKoerper, so the
// derived points appear while the slots stay as they are.
void TKoerperW::uebertrageKoerper()
{
    eintragen = true;
    TKoerpereingaben e = Eingaben();
    LiesKoerper(e);
    SetzeEingaben(e);
    // The calculation sets just those labels for which it has a value, so the rest would go on
    // showing the previous body.
    for (const TZeilendef &d : kZeilen)
        if (d.label)
            if (auto *l = GibElement<QLabel>(this, QLatin1String(d.label)))
                l->clear();
    eintragen = false;
    // Loading writes nothing: the slots are rewritten on the next change or "Zeichnen".
    Layout();
    berechneKoerperpunkte();
}

// Switching tabs lays out the controls of that body and draws it.
void TKoerperW::TabControl1Change(QObject *)
{
    Layout();
    zeichneKoerper();
}

// Recomputes Punkte from the controls and shows the height, hint, status and derived points. It
// also decides zeichnenok, which zeichneKoerper reads directly afterwards, so a value set there
// earlier does not last.
void TKoerperW::berechneKoerperpunkte()
{
    const TKoerpereingaben e = Eingaben();
    Punkte = BerechneKoerperpunkte(e);
    Hoehenlabel->setText(Punkte.hoehe);
    Label14->setText(Punkte.hinweis);
    Statuslabel->setText(Punkte.status);
    SetzeSchriftfarbe(Statuslabel, Punkte.statusfarbe);
    for (auto it = Punkte.abgeleitet.cbegin(); it != Punkte.abgeleitet.cend(); ++it)
        if (auto *l = GibElement<QLabel>(this, it.key()))
            l->setText(it.value());
    zeichnenok = Punkte.ok;
    // A frustum height that gives no frustum is marked like an unreadable number.
    if (e.reiter >= kPyramide4 && e.haken[29]) {
        QLineEdit *hoehe = Edit("Edit26");
        FaerbeKoordinate(hoehe, Punkte.fehleredit != QLatin1String("Edit26"));
    }
}

// The common end of the input handlers. The calculation runs in each case, so labels and colours
// stay current even when nothing is written.
void TKoerperW::zeichneKoerper()
{
    berechneKoerperpunkte();
    // While button 14 is down, a change stops here and the slots wait for SpeedButton15Click,
    // which raises zeichenmodehand. A hidden window or an unusable body stops the writing in both
    // cases.
    if ((SpeedButton[14]->isChecked() && !zeichenmodehand) || !isVisible() || !zeichnenok)
        return;
    SchreibeKoerper(Eingaben(), Punkte);
    if (Graphik)
        Graphik->GraphikResize();
}

// A coordinate edit: takes the coordinate and redraws the body.
void TKoerperW::Edit4Change(QLineEdit *edit)
{
    // The edit is corrected first, because the drawing reads its text again through Eingaben.
    NimmAssistentenkoordinateAn(edit);
    if (!eintragen)
        zeichneKoerper();
}

void TKoerperW::EditAChange()
{
    if (!eintragen)
        zeichneKoerper();
}

// The point switches, colours and last checkbox: redraw the body, unless fields are being filled.
void TKoerperW::SpeedButton31Click()
{
    if (!eintragen)
        zeichneKoerper();
}

// The body's other checkboxes: lay the controls out again and redraw the body.
void TKoerperW::CheckBox1Click()
{
    // Box 30 is among these and switches between tip and frustum, which changes rows, panels and
    // captions.
    Layout();
    if (!eintragen)
        zeichneKoerper();
}

// Lays out and redraws the body when a check box changes outside of filling the edits.
void TKoerperW::CheckBox29Click()
{
    Layout();
    if (!eintragen)
        zeichneKoerper();
}

// "Zeichnen" is offered only while this button is down.
void TKoerperW::SpeedButton14Click()
{
    SpeedButton[15]->setEnabled(SpeedButton[14]->isChecked());
}

// Draws the body of the edits now.
void TKoerperW::SpeedButton15Click()
{
    // Raised for this one call to pass the condition on button 14. The other conditions still
    // hold: zeichneKoerper determines zeichnenok anew, so a body that cannot be computed is not
    // written.
    zeichenmodehand = true;
    zeichnenok = true;
    zeichneKoerper();
    zeichenmodehand = false;
}

// Switches to the figure assistant.
void TKoerperW::SpeedButton19Click()
{
    SchalteFlaechendialog3D();
}

// Fills the edits with the example of the current tab and draws it.
void TKoerperW::SpeedButton50Click()
{
    // The clearing step also resets the six slots, so no face of the former body remains. The
    // inputs are copied after it, and the example is filled into that emptied copy. Drawing waits
    // until the flag is down and Layout has run.
    eintragen = true;
    SpeedButton2Click(SpeedButton[50]);
    TKoerpereingaben e = Eingaben();
    SetzeKoerperbeispiel(e);
    SetzeEingaben(e);
    eintragen = false;
    Layout();
    zeichneKoerper();
}

// "Lösche": clears the inputs and the body's faces.
void TKoerperW::SpeedButton2Click(QObject *)
{
    TKoerpereingaben e = Eingaben();
    LeereKoerpereingaben(e);
    SetzeEingaben(e);
    // Emptied by hand, as no calculation follows here that would set them.
    for (const TZeilendef &d : kZeilen)
        if (d.label)
            if (auto *l = GibElement<QLabel>(this, QLatin1String(d.label)))
                l->clear();
    Layout();
    const int f = e.ErsteFigur();
    // With f = 9 this resets the slots 89 to 94, the whole range of the body, including slots that
    // a body with fewer faces would not need.
    for (int k = 0; k < 6; ++k)
        SetzeFlaeche3DZurueck(80 + f + k);
    // The plane dialog is moved to the first of the cleared figures, so it does not go on showing
    // a deleted one.
    ZeigeFlaechenfigur3D(f);
    if (Graphik)
        Graphik->GraphikResize();
}

void TKoerperW::Pfeil_rClick()
{
    AendereSchriftgroesse(GroesserePunktgroesse);
}

void TKoerperW::Pfeil_lClick()
{
    AendereSchriftgroesse(KleinerePunktgroesse);
}

// The parameter is the step function from one size to the next, larger or smaller. It works on the
// stored sizes, so each record steps from its own value.
void TKoerperW::AendereSchriftgroesse(int (*neu)(int))
{
    // The label size of the first corner in the face and its edge records of the six slots;
    // the other corners take the size at the next write.
    const int f = ComboBox1->currentIndex() * 6 + 3;
    for (int k = 0; k < 6; ++k)
        for (int j = 1; j <= 4; ++j) {
            int &groesse = Figuren3D[80 + f + k][j].Punkt[1].SchriftReserv.size;
            groesse = neu(groesse);
        }
    // Eingaben hands this size on, so the next write uses the new value for the faces.
    merksize = Figuren3D[80 + f + 5][1].Punkt[1].SchriftReserv.size;
    if (Graphik)
        Graphik->GraphikResize();
}

void TKoerperW::OKBtnClick()
{
    hide();
}

// Opens the help page of the body assistant.
void TKoerperW::BitBtn5Click()
{
    OeffneDialoghilfe(BitBtn5, QStringLiteral("/3d10.html"));
}

void TKoerperW::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // A spontaneous hide comes from the window system, for example on minimising, and must not end
    // the tool. A hide from the program, by the close button or the toggle, does.
    if (!event->spontaneous())
        BeendeAssistent3D("SpeedInterK");
}

void TKoerperW::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Placed on the first showing alone; afterwards the window stays where the user moved it.
    if (!platziert_) {
        platziert_ = true;
        PlatziereAssistent3D(this);
    }
}

// Offers two actions of this window to the rest of the program through the service table. Both do
// nothing while the window does not exist, so they may be installed before it is created.
void InstalliereKoerperdienste()
{
    TDienste &d = Dienste();
    d.KoerperW_SpeedButton2Click = [] {
        if (!KoerperW)
            return;
        {
            const QSignalBlocker stumm(KoerperW->ComboBox1);
            // Goes back to the default range before clearing, so the slots cleared are those of
            // that range and not of the one last chosen. The signal is blocked because the body
            // there need not be loaded first.
            KoerperW->ComboBox1->setCurrentIndex(TKoerpereingaben().bereich);
        }
        KoerperW->SpeedButton2Click();
    };
    d.KoerperW_ComboBox1Change = [] {
        if (KoerperW)
            KoerperW->ComboBox1Change();
    };
}
