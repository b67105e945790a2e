/*
 * Builds the graph window from tables of controls and gives it its start state. The constructor
 * creates the controls and then the commands, example shows and menus; FormCreate, which needs
 * those controls, sets flags, pictures, colours, extents and the docked place, in an order that
 * matters because some steps use what an earlier one made. Later, move and resize events keep the
 * floating dialogs and the status bar in place. The tables stay in use after the start: the size
 * boxes are moved and put back by the places listed there.
 */
#include "windows/graph_window.h"
#include "windows/main_window_commands.h"
#include "windows/interface_scale.h"
#include "platform/focus_rules.h"
#include "platform/glyphs.h"
#include "platform/status_bar.h"
#include "platform/control_lookup.h"

#include "document/document_globals.h"
#include "formula/canvas/marker_line.h"
#include "formula/function_object.h"
#include "functions/edit_colors.h"
#include "functions/function_input.h"
#include "platform/bitmap.h"
#include "platform/plot3d.h"
#include "platform/rot3d.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/control_table.h"
#include "windows/form_shape.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/paint_box.h"
#include "windows/window_placement.h"
#include "windows/tool_numbers.h"

#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

#include <climits>

// Set by the constructor and cleared by the destructor, so it is null while no graph window
// exists.
TGraphik *Graphik = nullptr;
// These pictures and the marker line outlive the window: its destructor leaves them alone, and the
// next FormCreate blanks the pictures and reuses the objects.
TBitmap *Bildschirmbitmap = nullptr, *Zeichenbitmap = nullptr, *Fraktalbitmap = nullptr;
TLinie *Linienmarker = nullptr;
bool ZeichnenErlaubt = true;
int Modusnummer = mdKeiner;
double DPIFaktor = 1.0;
bool Praesentationsmodus = false;

namespace {
// Design size of the graph window's client area.
constexpr int kBreite = 707;
constexpr int kHoehe = 690;

using G = TGraphik;

// A row holds the member to fill, the object name, the name of the container (null for the window
// itself), the design place at 100 % and the caption. Four of these boxes share the place at 302,
// 2 as alternatives; Troupbox2 is the one that starts visible, the other three are in kVerborgen.
// troupbox6 shares the place of Troupbox1 in the same way.
const TSteuerelement<G, QGroupBox> kGruppen[] = {
    {&G::Troupbox1, "Troupbox1", nullptr, {8, 2, 290, 84}, nullptr},
    {&G::Troupbox2, "Troupbox2", nullptr, {302, 2, 150, 84}, nullptr},
    {&G::TroupBox2_2, "TroupBox2_2", nullptr, {302, 2, 150, 84}, nullptr},
    {&G::Troupbox7, "Troupbox7", nullptr, {302, 2, 150, 84}, nullptr},
    {&G::Troupbox2_3D, "Troupbox2_3D", nullptr, {302, 2, 150, 84}, nullptr},
    {&G::troupbox6, "troupbox6", nullptr, {8, 2, 290, 84}, nullptr},
};
// Containers stand before the rows that name them: PanelG8 before TabControl2, TabLinks before
// PanelTabLinks. The six panels at 456, 2 are alternatives for the right end of the top row, of
// which TabControl3Gra starts visible.
const TSteuerelement<G, QFrame> kRahmen[] = {
    {&G::TabControl3Gra, "TabControl3Gra", nullptr, {456, 2, 243, 84}, nullptr},
    {&G::PageControl1_2, "PageControl1_2", nullptr, {456, 2, 243, 84}, nullptr},
    {&G::TabControlGeoGr, "TabControlGeoGr", nullptr, {456, 2, 243, 84}, nullptr},
    {&G::PageControlStochGra, "PageControlStochGra", nullptr, {456, 2, 243, 84}, nullptr},
    {&G::PageControl1, "PageControl1", nullptr, {456, 2, 243, 84}, nullptr},
    {&G::PanelG8, "PanelG8", nullptr, {456, 2, 243, 84}, nullptr},
    {&G::TabControl2, "TabControl2", "PanelG8", {4, 2, 235, 24}, nullptr},
    {&G::PanelFunk, "PanelFunk", "TabControl3Gra", {158, 4, 80, 76}, nullptr},
    {&G::PanelFunk3D, "PanelFunk3D", "TabControl3Gra", {158, 4, 80, 76}, nullptr},
    {&G::TabLinks, "TabLinks", nullptr, {8, 92, 58, 560}, nullptr},
    {&G::PanelTabLinks, "PanelTabLinks", "TabLinks", {0, 0, 58, 446}, nullptr},
    {&G::PanelTouch, "PanelTouch", nullptr, {0, 0, 120, 26}, nullptr},
    {&G::PanelStreckenzug, "PanelStreckenzug", nullptr, {0, 0, 120, 26}, nullptr},
};
// These groups are kept apart from kGruppen because they lie in PanelTabLinks, which comes from
// kRahmen and so has to be created first.
const TSteuerelement<G, QGroupBox> kLeistengruppen[] = {
    {&G::AktivBox, "AktivBox", "PanelTabLinks", {0, 0, 58, 180}, nullptr},
    {&G::GroupBox4, "GroupBox4", "PanelTabLinks", {0, 184, 58, 120}, " Einstellungen "},
    {&G::GroupBox12, "GroupBox12", "PanelTabLinks", {0, 340, 58, 96}, " Beispielshow "},
};
// A table of its own for the same reason: GroupBox4 comes from kLeistengruppen.
const TSteuerelement<G, QFrame> kLeistenrahmen[] = {
    {&G::GroupBoxPanel4, "GroupBoxPanel4", "GroupBox4", {2, 32, 54, 86}, nullptr},
};
const TSteuerelement<G, QCheckBox> kChecks[] = {
    {&G::CB3, "CB3", "Troupbox1", {6, 62, 70, 18}, "sichtbar"},
    {&G::CB2, "CB2", "Troupbox2", {118, 62, 70, 18}, "farbig"},
    {&G::InteraktivBox, "InteraktivBox", "Troupbox1", {190, 62, 94, 18}, "Interaktiv"},
    {&G::Vorhang, "Vorhang", "Troupbox2", {152, 18, 78, 18}, nullptr},
    {&G::CheckBoxLinksRand, "CheckBoxLinksRand", "Troupbox1", {6, 40, 90, 18}, "Rand 2cm"},
    {&G::CheckBoxBeschriftRot3D, "CheckBoxBeschriftRot3D", nullptr, {0, 0, 18, 18}, nullptr},
    {&G::CheckBoxBeschriftPlot3D, "CheckBoxBeschriftPlot3D", nullptr, {0, 0, 18, 18}, nullptr},
};
// EvonXPi and EbisxPi lie exactly on Evonx and Ebisx, and Edit3p covers the right half of Edit3.
// The covering fields start hidden, so whoever shows one has to settle what happens to the field
// below it.
const TSteuerelement<G, QLineEdit> kEdits[] = {
    {&G::Edit3, "Edit3", "TabControl3Gra", {4, 8, 150, 22}, nullptr},
    {&G::Edit3p, "Edit3p", "TabControl3Gra", {80, 8, 74, 22}, nullptr},
    {&G::Edit1, "Edit1", "Troupbox1", {168, 40, 44, 22}, nullptr},
    {&G::Edit2, "Edit2", "Troupbox1", {120, 40, 44, 22}, nullptr},
    {&G::Evonx, "Evonx", "PanelFunk", {2, 4, 36, 20}, nullptr},
    {&G::Ebisx, "Ebisx", "PanelFunk", {42, 4, 36, 20}, nullptr},
    {&G::EvonXPi, "EvonXPi", "PanelFunk", {2, 4, 36, 20}, nullptr},
    {&G::EbisxPi, "EbisxPi", "PanelFunk", {42, 4, 36, 20}, nullptr},
    {&G::Evont, "Evont", "PanelFunk", {2, 28, 24, 20}, nullptr},
    {&G::Ebist, "Ebist", "PanelFunk", {28, 28, 24, 20}, nullptr},
    {&G::Estept, "Estept", "PanelFunk", {54, 28, 24, 20}, nullptr},
    {&G::EditBeschrift3D, "EditBeschrift3D", nullptr, {0, 0, 160, 20}, nullptr},
    {&G::EditBeschriftPlot3D, "EditBeschriftPlot3D", nullptr, {0, 0, 160, 20}, nullptr},
};
// The four pictures from ImageFraktal to ImageDreieck share one place and start hidden; tipps
// shows one of them at a time.
const TSteuerelement<G, QLabel> kLabels[] = {
    {&G::cm1, "cm1", "Troupbox1", {166, 21, 24, 16}, "cm"},
    {&G::cm2, "cm2", "Troupbox1", {258, 21, 24, 16}, "cm"},
    {&G::cm2_2, "cm2_2", "PanelG8", {120, 32, 24, 16}, "cm"},
    {&G::cm3, "cm3", nullptr, {0, 0, 38, 16}, "1 cm"},
    {&G::LabelDG, "LabelDG", "TabControl3Gra", {4, 32, 150, 14}, nullptr},
    {&G::Label14, "Label14", "GroupBox4", {4, 16, 50, 14}, nullptr},
    {&G::Image1, "Image1", nullptr, {0, 0, 10, 10}, nullptr},
    {&G::LabelMandel, "LabelMandel", nullptr, {0, 0, 300, 16}, nullptr},
    {&G::RotPfeil, "RotPfeil", "PanelG8", {150, 56, 16, 16}, nullptr},
    {&G::Label20, "Label20", "PanelG8", {4, 56, 60, 14}, nullptr},
    {&G::Label23, "Label23", "PanelG8", {4, 40, 60, 14}, nullptr},
    {&G::Label33, "Label33", "PanelG8", {66, 56, 60, 14}, nullptr},
    {&G::ImageFraktal, "ImageFraktal", "PanelG8", {128, 40, 16, 16}, nullptr},
    {&G::ImageFarbe, "ImageFarbe", "PanelG8", {128, 40, 16, 16}, nullptr},
    {&G::ImageStift, "ImageStift", "PanelG8", {128, 40, 16, 16}, nullptr},
    {&G::ImageDreieck, "ImageDreieck", "PanelG8", {128, 40, 16, 16}, nullptr},
};
// A place at 0, 0 in the window is provisional: the scale bar Shape6, for instance, gets its
// bounds from the layout around the drawing area.
const TSteuerelement<G, TFormShape> kShapes[] = {
    {&G::ShapeImage1, "ShapeImage1", nullptr, {0, 0, 10, 10}, nullptr},
    {&G::Shape6, "Shape6", nullptr, {0, 0, 10, 3}, nullptr},
    {&G::Shape1, "Shape1", "Troupbox2", {6, 64, 14, 14}, nullptr},
    {&G::Shape2, "Shape2", "Troupbox2", {24, 64, 14, 14}, nullptr},
    {&G::Shape3, "Shape3", "Troupbox2", {42, 64, 14, 14}, nullptr},
    {&G::Shape4, "Shape4", "Troupbox2", {60, 64, 14, 14}, nullptr},
    {&G::Shape5, "Shape5", "Troupbox2", {78, 64, 14, 14}, nullptr},
    {&G::Shape7, "Shape7", "Troupbox2", {96, 64, 14, 14}, nullptr},
};
// The sizes of the arrows, Rechteck1, Rechteck2, GeoButton and YoutubeButton equal the normal
// sizes of GibKnopfgroessen; their positions at 0, 0 are provisional until the layout places them
// around the drawing area.
const TSteuerelement<G, QToolButton> kSpeedKnoepfe[] = {
    {&G::SpeedButton1, "SpeedButton1", "Troupbox2", {6, 16, 22, 22}, nullptr},
    {&G::SpeedButton2, "SpeedButton2", "Troupbox2", {30, 16, 22, 22}, nullptr},
    {&G::SpeedButton3, "SpeedButton3", "Troupbox2", {54, 16, 22, 22}, nullptr},
    {&G::SpeedButton6, "SpeedButton6", "Troupbox2", {78, 16, 22, 22}, nullptr},
    {&G::SpeedButton32, "SpeedButton32", "Troupbox2", {102, 16, 22, 22}, nullptr},
    {&G::SpeedButton33, "SpeedButton33", "Troupbox2", {126, 16, 22, 22}, nullptr},
    {&G::SpeedButton155, "SpeedButton155", "Troupbox2", {6, 40, 22, 22}, nullptr},
    {&G::SpeedButton156, "SpeedButton156", "Troupbox2", {30, 40, 22, 22}, nullptr},
    {&G::SpeedButton16, "SpeedButton16", "PanelG8", {170, 30, 22, 22}, nullptr},
    {&G::ks, "ks", "TabControl3Gra", {4, 52, 24, 24}, nullptr},
    {&G::kb, "kb", "TabControl3Gra", {4, 52, 24, 24}, nullptr},
    {&G::kp, "kp", "TabControl3Gra", {4, 52, 24, 24}, nullptr},
    {&G::kps, "kps", "TabControl3Gra", {4, 52, 24, 24}, nullptr},
    {&G::ksid4, "ksid4", "TabControl3Gra", {4, 52, 24, 24}, nullptr},
    {&G::SpeedButton34, "SpeedButton34", "TabControl3Gra", {130, 52, 24, 24}, nullptr},
    {&G::SitBtn3, "SitBtn3", "TabControl3Gra", {104, 52, 24, 24}, nullptr},
    {&G::BWertetab, "BWertetab", "TabControl3Gra", {32, 52, 24, 24}, nullptr},
    {&G::WuerfelB, "WuerfelB", "TabControlGeoGr", {4, 8, 90, 24}, "Assist. Körper"},
    {&G::Pfeilr, "Pfeilr", nullptr, {0, 0, 15, 23}, nullptr},
    {&G::Pfeill, "Pfeill", nullptr, {0, 0, 15, 23}, nullptr},
    {&G::Pfeilo, "Pfeilo", nullptr, {0, 0, 23, 15}, nullptr},
    {&G::Pfeilu, "Pfeilu", nullptr, {0, 0, 23, 16}, nullptr},
    {&G::Rechteck1, "Rechteck1", nullptr, {0, 0, 23, 15}, nullptr},
    {&G::Rechteck2, "Rechteck2", nullptr, {0, 0, 23, 16}, nullptr},
    {&G::GeoButton, "GeoButton", nullptr, {0, 0, 39, 16}, nullptr},
    {&G::YoutubeButton, "YoutubeButton", nullptr, {0, 0, 45, 16}, nullptr},
    {&G::GroesserButton, "GroesserButton", "GroupBoxPanel4", {2, 2, 50, 20}, "100%"},
    {&G::GroesserButton2, "GroesserButton2", "GroupBox12", {2, 18, 50, 20}, "100%"},
};
const TSteuerelement<G, QPushButton> kKnoepfe[] = {
    {&G::ZeichnenButton, "ZeichnenButton", "PanelG8", {150, 30, 88, 24}, "Gezeichnet"},
    {&G::ButtonEdit, "ButtonEdit", "PanelG8", {196, 56, 44, 22}, nullptr},
};
// Centimetre and inch boxes come in pairs on one place: ComboBox1 with ComboBox1a, 2 with 2a, 5
// with 7 and 6 with 8. The inch box of each pair starts hidden.
const TSteuerelement<G, QComboBox> kCombos[] = {
    {&G::ComboStrich, "ComboStrich", "Troupbox2", {54, 40, 120, 22}, nullptr},
    {&G::ComboBox1, "ComboBox1", "Troupbox1", {120, 18, 44, 22}, nullptr},
    {&G::ComboBox2, "ComboBox2", "Troupbox1", {212, 18, 44, 22}, nullptr},
    {&G::ComboBox1a, "ComboBox1a", "Troupbox1", {120, 18, 44, 22}, nullptr},
    {&G::ComboBox2a, "ComboBox2a", "Troupbox1", {212, 18, 44, 22}, nullptr},
    {&G::ComboBox12, "ComboBox12", "Troupbox1", {100, 40, 44, 22}, nullptr},
    {&G::ComboBox13, "ComboBox13", "Troupbox1", {150, 40, 44, 22}, nullptr},
    {&G::ComboBox3, "ComboBox3", "PanelFunk", {2, 52, 38, 22}, nullptr},
    {&G::ComboBox4, "ComboBox4", "Troupbox2", {54, 40, 90, 22}, nullptr},
    {&G::ComboBox5, "ComboBox5", "PanelG8", {4, 30, 50, 22}, nullptr},
    {&G::ComboBox6, "ComboBox6", "PanelG8", {60, 30, 50, 22}, nullptr},
    {&G::ComboBox7, "ComboBox7", "PanelG8", {4, 30, 50, 22}, nullptr},
    {&G::ComboBox8, "ComboBox8", "PanelG8", {60, 30, 50, 22}, nullptr},
};
const TSteuerelement<G, QSlider> kSchieber[] = {
    {&G::TrackBar1, "TrackBar1", "Troupbox1", {6, 18, 110, 20}, nullptr},
    {&G::TrackBar5, "TrackBar5", "Troupbox1", {200, 40, 40, 20}, nullptr},
    {&G::TrackBar6, "TrackBar6", "Troupbox1", {244, 40, 40, 20}, nullptr},
    {&G::TrackBarV, "TrackBarV", "PageControl1_2", {4, 8, 120, 20}, nullptr},
    {&G::TrackbarV2, "TrackbarV2", "PageControl1_2", {4, 32, 120, 20}, nullptr},
};
// Controls that start hidden: the alternatives of the top row, the toolbars of the other
// modules, the 3D and fractal companions of the box and the log-axis page, and the two
// magnification sliders until the surface chart's panel and the space module's interactive
// group take them.
const char *const kVerborgen[] = {
    "TroupBox2_2", "Troupbox7", "Troupbox2_3D", "troupbox6", "PageControl1_2", "TabControlGeoGr",
    "PageControlStochGra", "PageControl1", "PanelG8", "PanelFunk3D", "PanelTouch",
    "PanelStreckenzug", "Edit3p", "EvonXPi", "EbisxPi", "Evont", "Ebist", "Estept",
    "CheckBoxBeschriftRot3D", "CheckBoxBeschriftPlot3D", "EditBeschrift3D",
    "EditBeschriftPlot3D", "Image1", "LabelMandel", "ShapeImage1", "ComboBox1a", "ComboBox2a",
    "ComboBox7", "ComboBox8", "CheckBoxLinksRand", "TrackBar5", "TrackBar6", "ComboBox12",
    "ComboBox13", "ComboBox4", "RotPfeil", "ImageFraktal", "ImageFarbe",
    "ImageStift", "ImageDreieck", "Plot3D1", "Rot3D1", "TrackBarV", "TrackbarV2",
};
} // namespace

// Translates the program's cursor numbers into Qt cursors. A number without a case gives the
// arrow, so a caller always gets a usable cursor.
QCursor GibCursor(int nummer)
{
    switch (nummer) {
    case 4713: return QCursor(Qt::CrossCursor);
    case 4714: return QCursor(Qt::SizeAllCursor);
    case 4715: return QCursor(Qt::ArrowCursor);
    case 4716: return QCursor(Qt::CrossCursor);
    case 4717: return QCursor(Qt::PointingHandCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

TGraphik::TGraphik(QWidget *parent) : QWidget(parent)
{
    // Set before anything is created, because the service functions called further down are not
    // handed the window and can find it only through this global.
    Graphik = this;
    // A new graph window starts docked, whatever layout an earlier one was left in.
    Praesentationsmodus = false;
    setObjectName(QStringLiteral("Graphik"));
    setWindowTitle(QStringLiteral("Grafik"));
    resize(kBreite, kHoehe);
    ErzeugeSteuerelemente();
    ErzeugeZeichenelemente();
    ErzeugeFunktionsfeld();
    RichteAchsenEin();
    ErzeugeDateibefehle();
    ErzeugeBeispielshows();
    ErzeugeMenues();
    VerbindeHauptfensterzwillinge();
    RichteAchsenfelderEin();
    Animator = new QTimer(this);
    Animator->setObjectName(QStringLiteral("Animator"));
    // A tick every 20 ms, at most 50 a second. The timer is only prepared here and not started.
    Animator->setInterval(20);
    // The coordinate-system controls of the 3D geometry view, once both windows exist.
    Rufe(Dienste().ErzeugeRaumachsenfelder);
    Rufe(Dienste().ErzeugeGrafikDatenknoepfe);
    // The construction tools: tool strip, popups, polyline and touch panels.
    Rufe(Dienste().Graphik_ErzeugeWerkzeuge);
    // The main window may not exist yet, in which case this adjustment is left out.
    if (Form1)
        PasseZweiDKnoepfeAn(*Form1);
}

TGraphik::~TGraphik()
{
    // A newer window may already have put itself into the global; then the pointer is not ours to
    // clear.
    if (Graphik == this)
        Graphik = nullptr;
}

// Creates the controls table by table, containers first, then the parts that no table covers, and
// last the start values. Hiding by name and filling the lists come late because they need finished
// controls.
void TGraphik::ErzeugeSteuerelemente()
{
    // The window's own module tabs run down to just above the status bar (690 - 24 = 666 pixels)
    // and start hidden.
    TabSet1 = new TModulTabSet(this);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    TabSet1->setGeometry(0, 0, TabSet1->sizeHint().width(), kHoehe - 24);
    TabSet1->hide();

    ::ErzeugeSteuerelemente(this, kGruppen);
    ::ErzeugeSteuerelemente(this, kRahmen);
    ::ErzeugeSteuerelemente(this, kLeistengruppen);
    // The tool strip is a narrow palette: its group titles use a small font.
    for (QGroupBox *gruppe : {AktivBox, GroupBox4, GroupBox12}) {
        QFont klein = gruppe->font();
        klein.setPointSizeF(7);
        gruppe->setFont(klein);
    }
    PasseLeistenbreiteAn();
    ::ErzeugeSteuerelemente(this, kLeistenrahmen);
    ::ErzeugeSteuerelemente(this, kChecks);
    ::ErzeugeSteuerelemente(this, kEdits);
    ::ErzeugeSteuerelemente(this, kLabels);
    ::ErzeugeSteuerelemente(this, kShapes);
    ::ErzeugeSteuerelemente(this, kSpeedKnoepfe);
    ::ErzeugeSteuerelemente(this, kKnoepfe);
    ::ErzeugeSteuerelemente(this, kCombos);
    ::ErzeugeSteuerelemente(this, kSchieber);

    // Tab controls: the function kinds, the geometry variants, the fractal types, the single
    // tabs of the top-row boxes, and the grid and log-axis pages of the grid box.
    const struct
    {
        // QStringList(5) is a list of five empty strings, so these containers get that number of
        // tabs without captions. Only the two pages of Troupbox2 are given texts here.
        QWidget *behaelter;
        QStringList seiten;
    } reiter[] = {
        {TabControl3Gra, QStringList(5)},
        {TabControlGeoGr, QStringList(2)},
        {TabControl2, QStringList(3)},
        {troupbox6, QStringList(1)},
        {Troupbox7, QStringList(1)},
        {Troupbox2_3D, QStringList(1)},
        {TroupBox2_2, QStringList(1)},
        {Troupbox2, {QStringLiteral("TabGitter"), QStringLiteral("TabLog")}},
    };
    for (const auto &r : reiter)
        ErzeugeReiterleiste(r.behaelter, r.seiten);

    PaintBox1 = new TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // 10 x 10 until the first layout fits it: the screen redraw skips boxes below 25 x 25.
    PaintBox1->setGeometry(80, 100, 10, 10);
    // The object names of the two 3D views must match their entries in kVerborgen, since that is
    // how they are found and hidden below.
    Plot3D1 = new TPlot3D(this);
    Plot3D1->setObjectName(QStringLiteral("Plot3D1"));
    Rot3D1 = new TRot3D(this);
    Rot3D1->setObjectName(QStringLiteral("Rot3D1"));

    StatusBar1 = new TStatusleiste(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, kHoehe - 22, kBreite, 22);
    RichteStatusleisteEin();

    // Controls are looked up by object name, so this loop has to follow the creation of everything
    // in the list. A name that is not found is skipped silently: a control renamed in its table
    // but not in kVerborgen would simply start visible.
    for (const char *name : kVerborgen)
        if (QWidget *w = GibElement<QWidget>(this, QString::fromLatin1(name)))
            w->hide();

    for (QCheckBox *box : {CB3, CB2, InteraktivBox})
        box->setChecked(true);
    // The eight grid buttons share the parent Troupbox2, and auto-exclusive works among siblings,
    // so pressing one releases the others. They are the same buttons that the grid rows in
    // graph_layout.cpp name; a further exclusive button in Troupbox2 would join the group.
    for (QToolButton *knopf : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton6,
                               SpeedButton32, SpeedButton33, SpeedButton155, SpeedButton156}) {
        knopf->setCheckable(true);
        knopf->setAutoExclusive(true);
    }
    connect(YoutubeButton, &QToolButton::clicked, this, [this] { YoutubeButtonClick(this); });
    // The set square and the video help show pictures.
    for (const auto &[knopf, glyphe] : {std::pair{GeoButton, "set_square"}, std::pair{YoutubeButton, "video_help"}}) {
        knopf->setIcon(GibGlyphe(QLatin1String(glyphe)));
        // The icon is twice as wide as the button is high and leaves a pixel free above and below:
        // a button 16 pixels high gets an icon of 32 x 14.
        knopf->setIconSize(QSize(knopf->height() * 2, knopf->height() - 2));
    }
    // The two toggles stay down until clicked again: Rechteck1 hides the prompt box,
    // Rechteck2 the preview's measurements.
    for (QToolButton *rechteck : {Rechteck1, Rechteck2}) {
        rechteck->setCheckable(true);
        rechteck->hide();
    }
    Pfeilr->setArrowType(Qt::RightArrow);
    Pfeill->setArrowType(Qt::LeftArrow);
    Pfeilo->setArrowType(Qt::UpArrow);
    Pfeilu->setArrowType(Qt::DownArrow);
    // The order is fixed by strichIndex of the grid rows: 0 is the solid line, 1 the dashed and 2
    // the dotted one.
    for (const char *text : {"durchgezogen", "gestrichelt", "gepunktet"})
        ComboStrich->addItem(QString::fromUtf8(text));
    for (const char *text : {"dünn", "mittel", "dick"})
        ComboBox4->addItem(QString::fromUtf8(text));
    // Axis lengths: whole centimetres 3 .. 30, and half inches 1.5 .. 15.
    for (int cm = 3; cm <= 30; ++cm) {
        // Both kinds of box get 28 entries, and entry i stands for i + 3 centimetres or half that
        // number in inches. So one index fits both boxes of a pair: index 6 is 9 cm or 4.5 inches,
        // index 10 is 13 cm or 6.5 inches. Code that selects by index relies on the list starting
        // at 3.
        for (QComboBox *combo : {ComboBox1, ComboBox2, ComboBox5, ComboBox6})
            combo->addItem(QString::number(cm));
        // Integer division drops the half, which is added back as text for odd numbers: 7 gives 3
        // and so "3.5", 8 gives "4". The decimal point does not depend on the system's language.
        const QString zoll = cm % 2 == 0 ? QString::number(cm / 2)
                                         : QString::number(cm / 2) + QStringLiteral(".5");
        for (QComboBox *combo : {ComboBox1a, ComboBox2a, ComboBox7, ComboBox8})
            combo->addItem(zoll);
    }
    for (QSlider *schieber : {TrackBar1, TrackBar5, TrackBar6, TrackBarV, TrackbarV2})
        schieber->setOrientation(Qt::Horizontal);
    // The range is set before the value, because a slider clamps its value to the current range
    // and the default one ends at 99.
    TrackBarV->setRange(1, 485);
    TrackBarV->setValue(201);
    TrackbarV2->setRange(1, 485);
    TrackbarV2->setValue(409);
    Shape6->setzeStift(Qt::black);
    Shape6->setzePinsel(Qt::black);
}

namespace {
// The colour numbers hold red in the lowest byte, then green, then blue, the reverse of the usual
// RGB notation. 0x6363B1 therefore gives red 177, green 99 and blue 99, a dull red and not a blue.
QColor AlsQFarbe(unsigned farbe)
{
    return QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF);
}

// The status bar as high as the main window's.
void StelleGrafikstatusleisteEin(TGraphik &g)
{
    Achsenreserve[14].c = false;
    g.Punktezahl = 6;
    g.streckenzugmode = false;
    g.fertiggewechselt = true;
    // One pixel lower than the main window's bar; without a main window the bar keeps the height
    // it has.
    if (Form1 && Form1->Bsin)
        g.StatusBar1->setFixedHeight(Form1->Bsin->height() - 1);
    // Moved only after the height is settled, since the top edge is computed from it. Later
    // resizeEvent keeps the bar at the bottom.
    g.StatusBar1->move(0, g.height() - g.StatusBar1->height());
}

// Resolution corrections and the start flags.
void SetzeAufloesungUndSchalter(TGraphik &g, int dpi)
{
    // Both resolution values come from the same dpi: the correction is kept in the window, the
    // factor in the global DPIFaktor.
    g.DPIKorrektur = BerechneDPIKorrektur(dpi);
    g.anzeigetab1 = Sprachtext(1281);
    g.anzeigetab4 = QStringLiteral("3D");
    g.resetmode3D = g.resetmode3D2 = g.resizeoff = g.juliamessagegezeigt = false;
    g.merktipps2 = g.merktipps3 = g.form35gestartet = g.form37gestartet = g.form38gestartet = false;
    g.wegKlick = g.fraktalkopieren = g.fraktaldruck = g.verkleinern1 = g.gross = false;
    g.Sonderfall = g.SonderDrueber = g.Animation = g.resetGraphik = g.StatusAktiv = false;
    g.ks3D = 1;
    g.box = 0;
    DPIFaktor = BerechneDPIFaktor(dpi);
}

// The off-screen pictures (sized by the first layout), blank for every graph window: a program
// started anew shows nothing of the pictures of one that ended.
void LegeBildpufferAn()
{
    // Goes through the addresses of the globals so that missing pictures can be created in place.
    // Existing ones are shrunk instead of replaced, so pointers to the picture objects stay valid.
    for (TBitmap **bild : {&Bildschirmbitmap, &Zeichenbitmap, &Fraktalbitmap})
        if (!*bild)
            *bild = new TBitmap(1, 1);
        else
            (*bild)->SetSize(1, 1);
}

// Cursors and the empty point stores.
void SetzeZeigerUndPunktspeicher(TGraphik &g)
{
    g.Geodreieckein = true;
    g.StatusBar1->setCursor(GibCursor(4717));
    g.TabSet1->setCursor(GibCursor(4717));
    // The element type is spelled out because the three views have different classes and a plain
    // brace list would not find a common pointer type.
    for (QWidget *w : std::initializer_list<QWidget *>{g.PaintBox1, g.Plot3D1, g.Rot3D1})
        w->setCursor(GibCursor(4715));
    g.windows7scharf = g.windowstatewsnormal = true;
    g.ZweipunktS.fill(0);
    g.ZweipunktMittelsenkrechte.fill(0);
    g.ZweipunktSenkrechte.fill(0);
    g.ZweipunktParallele.fill(0);
    g.PunkteSpeicher.fill(0);
    g.VieleckS.fill(0);
    g.StatusbarS.fill(-1);
    g.Statusbar3D.fill(-1);
}

// Flags, colours, tool and grid.
void SetzeFarbenUndWerkzeug(TGraphik &g)
{
    // For merktags, merktagg and merktagx, 0 means that no example is loaded yet: the first step
    // of a show then goes to example 1 or, backwards, to the last one.
    g.merktagg = g.merktags = g.merktagx = g.merktagRot = g.merkindex = g.correcLaenge = g.correcTop = 0;
    // The fractal number starts at -1, unlike the other shows, so it cannot join the chain of
    // zeros above.
    g.merktagf = -1;
    g.mOK = g.statusanzeige_mode = g.einheitxmode = g.einheitymode = g.start = true;
    g.xNulldrin = g.yNullDrin = true;
    g.xNullLinks = g.xNullRechts = g.YnullOben = g.yNullunten = false;
    ZeichnenErlaubt = true;
    g.clFarbe1 = 0x000000;
    g.clFarbe2 = 0x6363B1;
    g.clFarbe3 = 0xC0C0C0;
    g.clFarbe4 = 0x6E6E6E;
    // The swatches Shape2 to Shape5 show clFarbe1 to clFarbe4. In linemode they belong to the
    // second characters blank, a, b and c.
    g.Shape2->setzePinsel(AlsQFarbe(g.clFarbe1));
    g.Shape3->setzePinsel(AlsQFarbe(g.clFarbe2));
    g.Shape4->setzePinsel(AlsQFarbe(g.clFarbe3));
    g.Shape5->setzePinsel(AlsQFarbe(g.clFarbe4));
    Modusnummer = mdKeiner;
    // The first character chooses the grid, the second its colour: "1" is the row of SpeedButton2
    // with line style 0, "b" the swatch Shape4, which shows the light grey clFarbe3. The combo
    // index set next is that same style 0, so the two have to be changed together.
    g.linemode = QStringLiteral("1b");
    g.ComboStrich->setCurrentIndex(0);
}

// Valid-input colour of the edits; the marker line draws on the screen composite.
void FaerbeEingabenUndMarker(TGraphik &g)
{
    // The listed fields start out marked as valid, before anything has been typed.
    for (QWidget *w : std::initializer_list<QWidget *>{g.Edit3, g.Evonx, g.Ebisx, g.EvonXPi, g.EbisxPi,
                                                       g.Evont, g.Ebist, g.Estept, g.ComboBox3})
        SetzeHintergrund(w, FarbeGueltig);
    // The twins of the function input hold a row's whole term, as the main window's edits do.
    for (QLineEdit *term : {g.Edit3, g.Edit3p})
        term->setMaxLength(INT_MAX);
    // The marker line is created once and kept for later graph windows, which only point it at the
    // canvas again.
    if (!Linienmarker)
        Linienmarker = new TLinie;
    // Needs the picture created by LegeBildpufferAn; before that step Bildschirmbitmap can still
    // be null.
    Linienmarker->SetzeZeichnenFlaeche(&Bildschirmbitmap->Canvas);
}

// Start extents, wider on an enlarged main window.
void SetzeStartausdehnung(TGraphik &g, bool vergroessert)
{
    // The extents match the selected axis lengths at one unit per centimetre: -6 to 7 is 13 units,
    // and index 10 is 13 cm; 7 down to -2 is 9 units, and index 6 is 9 cm. The 3D extents -3 to 10
    // and 6 to -3 have the same spans. Changing a limit therefore means changing the index too.
    if (vergroessert) {
        g.u1 = -6;
        g.u2 = 7;
        g.u13D = -3;
        g.u23D = 10;
        for (QComboBox *combo : {g.ComboBox1, g.ComboBox1a, g.ComboBox6, g.ComboBox8})
            combo->setCurrentIndex(6);
        for (QComboBox *combo : {g.ComboBox2, g.ComboBox2a, g.ComboBox5, g.ComboBox7})
            combo->setCurrentIndex(10);
    } else {
        // The normal window starts 11 units wide (-5 to 6, in 3D -3 to 8). The height of 9 units
        // is shared by both cases and set below.
        g.u1 = -5;
        g.u2 = 6;
        g.u13D = -3;
        g.u23D = 8;
    }
    g.v1 = 7;
    g.v2 = -2;
    g.v13D = 6;
    g.v23D = -3;
    // The 2D copies are taken after the branch, so they hold the extents just chosen; the 3D set
    // is kept separately beside them.
    g.u12D = g.u1;
    g.u22D = g.u2;
    g.v12D = g.v1;
    g.v22D = g.v2;
    g.faktor = g.faktory = g.zollfaktor = 1.0;
}

// Docked place right of the main window.
void DockeRechtsAnsHauptfenster(TGraphik &g, const QRect &haupt)
{
    // Unscaled reference sizes are not meant here: both values are what the controls measure at
    // this moment.
    g.weite2 = g.GroupBoxPanel4->height();
    g.weite = g.Troupbox2->width();
    if (Form1) {
        // Left plus width is the first column to the right of the main window's frame; two pixels
        // and the docking correction are added. Only the move depends on whether windows can be
        // placed; the height follows the main window in either case.
        if (KannFensterPlatzieren())
            SetzeRahmenecke(&g, QPoint(haupt.left() + DockKorrekturX + 2 + haupt.width(), haupt.top() + DockKorrekturY));
        g.resize(g.width(), Form1->height() + DockKorrekturH);
    }
    // Entry 1 of the line widths is the middle one, "mittel".
    g.ComboBox4->setCurrentIndex(1);
}
} // namespace

// Brings a freshly built window into its start state. The pictures have to exist before the marker
// line is attached, the start extents use the enlarged state read from the main window, and the
// final size is recorded only after docking, which still changes the height.
void TGraphik::FormCreate(QObject *)
{
    VerbindeSkalierungsknoepfe(*this);
    BeobachteGrafikfenster(*this);
    // A focus Qt passes on by itself (a focused control hidden, the window activated without a
    // focused control) goes to the drawing, never to an axis caption.
    SetzeRuhefokus(PaintBox1);
    StelleGrafikstatusleisteEin(*this);
    const int dpi = GibBildschirmDPI();
    SetzeAufloesungUndSchalter(*this, dpi);
    LegeBildpufferAn();

    // The window's width by the work area.
    const QRect arbeitsflaeche = GibArbeitsflaeche();
    const bool vergroessert = Form1 && Form1->vergroessert;
    // Without a main window the frame is an empty rectangle, and the width calculation has to work
    // with that.
    const QRect haupt = Form1 ? GibRahmenrechteck(Form1) : QRect();
    resize(BerechneGrafikfensterbreite(width(), Troupbox1->width(), vergroessert,
                                       arbeitsflaeche.width(), dpi, haupt),
           height());

    SetzeZeigerUndPunktspeicher(*this);
    SetzeFarbenUndWerkzeug(*this);
    FaerbeEingabenUndMarker(*this);
    SetzeStartausdehnung(*this, vergroessert);
    // The current function row starts with the standard parabola.
    if (AktuelleFunktion)
        AktuelleFunktion->SetzeGleichung(QStringLiteral("f(x) = x^2"));
    DockeRechtsAnsHauptfenster(*this, haupt);
    // First layout.
    if (isVisible())
        PasseZeichenflaecheAn();
    // Recorded last, so that these values describe the docked window and not its design size.
    weitegrafik = width();
    hoehe = height();
}

// Switching on always reaches both views. With a main window, switching off is carried out only in
// the 3D module, or in the function module while ksid4 is down; elsewhere the request is dropped
// and the views keep their setting. Without a main window both directions go through.
void TGraphik::SchalteMausdrehung3D(bool an)
{
    if (!an && Form1) {
        const int modul = Form1->TabSet1->currentIndex();
        if (!(modul == mRaummodul || (modul == mFunktionen && Form1->ksid4 && Form1->ksid4->isChecked())))
            return;
    }
    // The casts give the two views one common type for the list; a view that does not exist is
    // passed over.
    for (TDrehbareAnsicht *sicht : {static_cast<TDrehbareAnsicht *>(Plot3D1), static_cast<TDrehbareAnsicht *>(Rot3D1)})
        if (sicht)
            sicht->SetzeMausdrehung(an);
}

// Places the floating dialogs against the controls they belong to. Dialogs that do not exist are
// left out, and nothing happens while the window is hidden or the platform does not let a program
// place its windows.
void TGraphik::AlignForm()
{
    if (!isVisible() || !KannFensterPlatzieren())
        return;
    QWidget *einheitX = GibFormular(QStringLiteral("EinheitXDlg"));
    if (einheitX)
        einheitX->move(
            Troupbox1->mapToGlobal(QPoint(TrackBar1->x() + 24, Troupbox1->height())));
    if (QWidget *einheitY = GibFormular(QStringLiteral("EinheitYDlg"))) {
        // The second dialog stands 5 pixels to the right of the first. With the slider at x = 6
        // and a first dialog 100 wide, the first covers 30 to 130 and the second starts at 135.
        // Without the first dialog its width counts as 0 and the second moves up to the left.
        const int xBreite = einheitX ? einheitX->width() : 0;
        einheitY->move(Troupbox1->mapToGlobal(
            QPoint(xBreite + TrackBar1->x() + 29, Troupbox1->height())));
    }
    // Hangs below Troupbox2 with the right edges aligned, so a dialog wider than the box sticks
    // out to the left.
    if (QWidget *trace = GibFormular(QStringLiteral("TraceParam")))
        trace->move(Troupbox2->mapToGlobal(
            QPoint(Troupbox2->width() - trace->width(), Troupbox2->height())));
    if (QWidget *assistent = GibFormular(QStringLiteral("AssistentFenster")))
        assistent->move(PaintBox1->mapToGlobal(QPoint(5, 5)));
}

void TGraphik::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The dialogs have screen positions of their own and do not follow the window by themselves.
    AlignForm();
}

void TGraphik::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The constructor sets a size before the bar is created, hence the test. The bar is in no
    // layout, so its width and lower edge are set by hand here, before GraphikResize handles the
    // rest of the window.
    if (StatusBar1)
        StatusBar1->setGeometry(0, height() - StatusBar1->height(), width(),
                                StatusBar1->height());
    GraphikResize(this);
}

// Fills the three hint labels and shows the picture that goes with them. art runs from 1 to 3; any
// other value leaves labels and pictures as they are. For art = 2 the labels get the texts 996,
// 997 and 1001, and ImageFarbe is shown.
void TGraphik::tipps(int art)
{
    struct TTipp
    {
        int titel;  // text table entries
        int mit;
        // A pointer to member, so that the static table can name a label without belonging to one
        // particular window.
        QLabel *TGraphik::*bild;
    };
    static const TTipp kTipps[] = {
        {867, 1000, &TGraphik::ImageFraktal},  // "Poster", "erstellen mit"
        {996, 997, &TGraphik::ImageFarbe},     // "Farben", "ändern mit"
        {999, 1000, &TGraphik::ImageStift},    // "Formeln", "erstellen mit"
    };
    if (art < 1 || art > 3)
        return;
    const TTipp &tipp = kTipps[art - 1];
    Label23->setText(Sprachtext(tipp.titel));
    Label20->setText(Sprachtext(tipp.mit));
    Label33->setText(Sprachtext(1001));
    // ImageDreieck is in no row of the table, so each valid call hides it.
    for (QLabel *bild : {ImageFraktal, ImageFarbe, ImageStift, ImageDreieck})
        bild->setVisible(bild == this->*tipp.bild);
}

void TGraphik::YoutubeButtonClick(QObject *)
{
    // The tool tip carries the hint only for the duration of the call. It is emptied afterwards,
    // so that resting the mouse on the button brings up no outdated text.
    YoutubeButton->setToolTip(Sprachtext(521) + GibYoutubeSeite());
    OeffneSpeedButtonHinweis(YoutubeButton);
    YoutubeButton->setToolTip(QString());
}

// Chooses the help page in two stages. The window's own tab gives a first choice; then the main
// window's module can override it, with one fixed page for the 3D module and one by sub-page for
// stochastics. In other modules, or without a main window, the first choice stands.
QString TGraphik::GibYoutubeSeite() const
{
    QString seite;
    const int tab = TabSet1->currentIndex();
    const bool plot3D = Form1 && Form1->ksid4->isChecked();
    if (tab == mFraktale)
        seite = QStringLiteral("/f_gra.html");
    else if (tab == m3DGeometrie)
        seite = QStringLiteral("/3d1.html");
    else
        seite = plot3D ? QStringLiteral("/fe6.html") : QStringLiteral("/bb3.html");
    if (!Form1)
        return seite;
    const int modul = Form1->TabSet1->currentIndex();
    if (modul == mRaummodul)
        return QStringLiteral("/Rot5.html");
    if (modul == mStochastik) {
        // One entry for each sub-page, indexed by the current tab; the last two share a page. A
        // new sub-page needs an entry here and a higher limit in the test below.
        static const char *const kStochSeiten[] = {"/stoch1.html", "/stoch2.html",
                                                   "/stoch3.html", "/stoch4.html",
                                                   "/stoch4.html"};
        const int seiteStoch = Form1->PageControlStochU1->currentIndex();
        // The current index is -1 when there is no page; then the first choice is kept.
        if (seiteStoch >= 0 && seiteStoch < 5)
            seite = QString::fromLatin1(kStochSeiten[seiteStoch]);
    }
    return seite;
}

namespace {

// The design place (at 100 %) of a control of the tables, by its name.
template <class Tabelle>
QRect Tabellenplatz(const Tabelle &tabelle, const char *name)
{
    // Compares the text of the names and not their addresses, since the caller passes its own
    // literal.
    for (const auto &e : tabelle)
        if (qstrcmp(e.name, name) == 0)
            return QRect(e.platz);
    // An unknown name gives an empty place of size 0 x 0, so the names used below have to match
    // the tables exactly.
    return {};
}

} // namespace

// The size boxes are placed by their design places, so that at 125 % each has the pixels its
// place gives it whichever layout it came from (a box moved at 125 % would keep the size its
// old place had rounded to).
void TGraphik::StelleGroessenfelderUntereinander()
{
    // The label is created elsewhere and found by name; until it exists there is nothing to line
    // the boxes up with and they stay put.
    QLabel *breite = findChild<QLabel *>(QStringLiteral("lb2"));
    if (!breite)
        return;
    const QRect lb2 = GibEntwurfsplatz(breite);
    // The column starts 20 pixels after the label and the units 5 pixels after the boxes. With lb2
    // at x = 120 and 40 wide, the boxes stand at x = 180 and the units at 180 + 44 + 5 = 229, in
    // rows at y = 18 and 42 for the boxes, 21 and 45 for the units.
    const int links = lb2.x() + lb2.width() + 20;
    const int zeile = 24;
    const QRect kasten = Tabellenplatz(kCombos, "ComboBox2");
    const QRect einheit = Tabellenplatz(kLabels, "cm1");
    const int einheitLinks = links + kasten.width() + 5;
    // The second size box goes into the upper row here, so cm1 now stands beside ComboBox2 and cm2
    // beside ComboBox1, the other way round than in the tables. The inch boxes get the places of
    // their centimetre twins, so switching the unit needs no further move.
    const struct
    {
        QWidget *w;
        QRect platz;
    } plaetze[] = {
        {ComboBox2a, QRect(QPoint(links, kasten.y()), kasten.size())},
        {ComboBox2, QRect(QPoint(links, kasten.y()), kasten.size())},
        {ComboBox1a, QRect(QPoint(links, kasten.y() + zeile), kasten.size())},
        {ComboBox1, QRect(QPoint(links, kasten.y() + zeile), kasten.size())},
        {cm1, QRect(QPoint(einheitLinks, einheit.y()), einheit.size())},
        {cm2, QRect(QPoint(einheitLinks, einheit.y() + zeile), einheit.size())},
    };
    for (const auto &p : plaetze)
        if (p.w)
            SetzeEntwurfsplatz(p.w, p.platz);
}

// Undoes StelleGroessenfelderUntereinander with the places from the tables. The names listed here
// are the six controls moved there; one added to that method has to be added here as well, or it
// stays in the column.
void TGraphik::StelleGroessenfelderWiederHer()
{
    // A generic function because the two tables have different row types; each row supplies both
    // the member to move and its place.
    const auto zurueck = [this](const auto &tabelle, std::initializer_list<const char *> namen) {
        for (const auto &e : tabelle)
            for (const char *name : namen)
                if (qstrcmp(e.name, name) == 0 && this->*e.feld)
                    SetzeEntwurfsplatz(this->*e.feld, QRect(e.platz));
    };
    zurueck(kCombos, {"ComboBox1", "ComboBox2", "ComboBox1a", "ComboBox2a"});
    zurueck(kLabels, {"cm1", "cm2"});
}
