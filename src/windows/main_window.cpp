#include "windows/main_window.h"

#include "shell/label_registry.h"
#include "platform/box_owner.h"
#include "platform/focus_rules.h"
#include "platform/opaque_edits.h"
#include "platform/text_start.h"
#include "platform/window_frame.h"
#include "platform/sounds.h"
#include "platform/status_bar.h"
#include "platform/window_system.h"

#include "document/document_globals.h"
#include "formula/complex_parser.h"
#include "data/data_grid.h"
#include "formula/function_object.h"
#include "functions/edit_colors.h"

#include "shell/document_hooks.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "windows/control_table.h"
#include "windows/interface_scale.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/main_window_glyphs.h"
#include "windows/module_tab_set.h"
#include "windows/tab_fit.h"
#include "windows/window_placement.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

TForm1 *Form1 = nullptr;
TFunktion *FunktionXneu = nullptr, *FunktionYneu = nullptr;
TFunktion *FunktionXneuPruef = nullptr, *FunktionYneuPruef = nullptr;
TFunktion *FunktionLjapF = nullptr, *FunktionLjapG = nullptr;
TCQParser *Fraktalparser = nullptr;
std::array<unsigned, 14> Fraktalfarben{};
int FarbmodusAussen = 0, FarbmodusInnen = 0;
bool ExportAlsDatei = false, ExportAlsBmp = false;
bool KnotenDesignKopiert = false;

namespace {
// Design size of the main window's client area.
constexpr int kBreite = 318;
constexpr int kHoehe = 690;

using F = TForm1;

// The module input panels all stand at the panel place right of the module tab set; the
// module switch shows one of them and parks the function and geometry panels beyond the
// right edge of the tool bar.
constexpr int kPanelLinks = 30;
constexpr QRect kPanelplatz{kPanelLinks, 4, 284, 600};

const TSteuerelement<F, QFrame> kRahmen[] = {
    {&F::Panel4, "Panel4", nullptr, kPanelplatz, nullptr},
    {&F::Panel4_2, "Panel4_2", nullptr, kPanelplatz, nullptr},
    {&F::PanelStoch, "PanelStoch", nullptr, kPanelplatz, nullptr},
    {&F::PanelDaten, "PanelDaten", nullptr, kPanelplatz, nullptr},
    {&F::Panel2, "Panel2", nullptr, kPanelplatz, nullptr},
    {&F::Panel1, "Panel1", nullptr, kPanelplatz, nullptr},
    {&F::CoolBar1, "CoolBar1", nullptr, {kPanelLinks, 608, 284, 56}, nullptr},
    {&F::PanelZei, "PanelZei", "Panel1", {0, 226, 284, 40}, nullptr},
};
const TSteuerelement<F, QGroupBox> kGruppen[] = {
    {&F::GroupBox67, "GroupBox67", "Panel1", {4, 200, 276, 60}, nullptr},
};
const TSteuerelement<F, TFormShape> kShapes[] = {
    {&F::ShapeMerk1, "ShapeMerk1", "Panel1", {0, 216, 10, 10}, nullptr},
    {&F::Shape1, "Shape1", "Panel1", {4, 150, 16, 16}, nullptr},
    {&F::Shape3, "Shape3", "Panel1", {24, 150, 16, 16}, nullptr},
    {&F::Shape4, "Shape4", "Panel1", {44, 150, 16, 16}, nullptr},
    {&F::Shape5, "Shape5", "Panel1", {64, 150, 16, 16}, nullptr},
    {&F::Shape14, "Shape14", "Panel1", {84, 150, 16, 16}, nullptr},
    {&F::Shape15, "Shape15", "Panel1", {104, 150, 16, 16}, nullptr},
    {&F::Shape18, "Shape18", "Panel1", {124, 150, 16, 16}, nullptr},
    {&F::ShapeStart, "ShapeStart", "Panel1", {4, 172, 12, 12}, nullptr},
    {&F::ShapeMittig, "ShapeMittig", "Panel1", {18, 172, 12, 12}, nullptr},
    {&F::ShapeEnd, "ShapeEnd", "Panel1", {32, 172, 12, 12}, nullptr},
    {&F::Shape4Farb, "Shape4Farb", "Panel1", {46, 172, 12, 12}, nullptr},
    {&F::ShapeStart2, "ShapeStart2", "Panel1", {64, 172, 12, 12}, nullptr},
    {&F::ShapeMittig2, "ShapeMittig2", "Panel1", {78, 172, 12, 12}, nullptr},
    {&F::ShapeEnd2, "ShapeEnd2", "Panel1", {92, 172, 12, 12}, nullptr},
    {&F::Shape4farb2, "Shape4farb2", "Panel1", {106, 172, 12, 12}, nullptr},
    {&F::ShapeStart3, "ShapeStart3", "Panel1", {124, 172, 12, 12}, nullptr},
    {&F::ShapeMittig3, "ShapeMittig3", "Panel1", {138, 172, 12, 12}, nullptr},
    {&F::ShapeEnd3, "ShapeEnd3", "Panel1", {152, 172, 12, 12}, nullptr},
    {&F::Shape4Farb3, "Shape4Farb3", "Panel1", {166, 172, 12, 12}, nullptr},
    {&F::ShapeStart4, "ShapeStart4", "Panel1", {184, 172, 12, 12}, nullptr},
    {&F::ShapeMittig4, "ShapeMittig4", "Panel1", {198, 172, 12, 12}, nullptr},
    {&F::ShapeEnd4, "ShapeEnd4", "Panel1", {212, 172, 12, 12}, nullptr},
    {&F::Shape4Farb4, "Shape4Farb4", "Panel1", {226, 172, 12, 12}, nullptr},
};
const TSteuerelement<F, QLineEdit> kEdits[] = {
    {&F::Edit1, "Edit1", "Panel1", {4, 18, 276, 22}, nullptr},
    {&F::EditxTab, "EditxTab", "PanelDaten", {4, 30, 60, 20}, nullptr},
    {&F::EdityTab, "EdityTab", "PanelDaten", {68, 30, 60, 20}, nullptr},
    {&F::EditQualitaet, "EditQualitaet", "PanelDaten", {132, 30, 70, 20}, nullptr},
    {&F::EditNaeh, "EditNaeh", "PanelDaten", {206, 30, 70, 20}, nullptr},
    {&F::DatEdit, "DatEdit", "PanelDaten", {132, 54, 70, 20}, nullptr},
};
const TSteuerelement<F, QToolButton> kSpeedKnoepfe[] = {
    {&F::ksid4, "ksid4", "Panel1", {180, 76, 40, 20}, "3D"},
    {&F::Bog, "Bog", "Panel1", {4, 76, 40, 20}, "RAD"},
};
const TSteuerelement<F, QSlider> kSchieber[] = {
    {&F::TrackBar1, "TrackBar1", "Panel1", {4, 86, 130, 22}, nullptr},
    {&F::TrackBar2, "TrackBar2", "Panel1", {140, 86, 130, 22}, nullptr},
    {&F::TrackBar4, "TrackBar4", "Panel1", {4, 112, 130, 22}, nullptr},
    {&F::TrackBar5, "TrackBar5", "Panel1", {140, 112, 130, 22}, nullptr},
    {&F::TrackBar6, "TrackBar6", "GroupBox67", {4, 32, 200, 22}, nullptr},
};
const TSteuerelement<F, QLabel> kLabels[] = {
    {&F::Box, "Box", "Panel4", {4, 436, 200, 110}, nullptr},
    {&F::Label265, "Label265", "PanelDaten", {206, 56, 24, 16}, "cm"},
};
const TSteuerelement<F, QTabBar> kTabs[] = {
    {&F::TabControl3, "TabControl3", "Panel1", {4, 198, 276, 24}, nullptr},
    {&F::TabControl5, "TabControl5", "Panel2", {4, 4, 276, 24}, nullptr},
    {&F::PageControlStochU1, "PageControlStochU1", "PanelStoch", {4, 4, 276, 24}, nullptr},
};
} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    Form1 = this;
    RegistriereHauptfensterGlyphen();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Schulmathe 12"));
    resize(kBreite, kHoehe);
    ErzeugeSteuerelemente();
    ErzeugeMenue();
    ErzeugeOptionen();
    ErzeugeSprachmenue();
    ErzeugeDateisteuerelemente();
    ErzeugeModulmenues();
    ErzeugeArtUndScharfeld();
    ErzeugeBereichsfeld();
    ErzeugeEingabehilfen();
    ErzeugeBefehle();
    ErzeugeHotkeys();
    ErzeugeMenueleistenzwillinge();
    // The labelling ends its main-window part with the function input's change handler, the
    // start-up form as sender.
    SetzeLabelRoutine(QStringLiteral("TForm1.Edit1Change"), [](QWidget *) {
        if (Form1)
            Form1->Edit1Change(GibFormular(QStringLiteral("FormOeffne")));
    });
    SetAngleModeSource(this);
}

TForm1::~TForm1()
{
    SetAngleModeSource(nullptr);
    KlangAn = nullptr;
    if (MainMenu && !MainMenu->parent())
        delete MainMenu;
    if (Form1 == this) {
        Form1 = nullptr;
        SetzeLabelRoutine(QStringLiteral("TForm1.Edit1Change"), {});
    }
}

void TForm1::ErzeugeSteuerelemente()
{
    TabSet1 = new TModulTabSet(this);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    TabSet1->setGeometry(0, 0, TabSet1->sizeHint().width(), kHoehe - 24);

    ::ErzeugeSteuerelemente(this, kRahmen);
    ::ErzeugeSteuerelemente(this, kGruppen);
    ::ErzeugeSteuerelemente(this, kShapes);
    ::ErzeugeSteuerelemente(this, kEdits);
    ::ErzeugeSteuerelemente(this, kSpeedKnoepfe);
    ::ErzeugeSteuerelemente(this, kSchieber);
    ::ErzeugeSteuerelemente(this, kLabels);
    ::ErzeugeSteuerelemente(this, kTabs);
    // The family's parameter slots: its blank tabs leave the room to the parameters.
    TabSetV = NeuesElement<TLueckenreiter>(GroupBox67, QStringLiteral("TabSetV"), {4, 8, 268, 22});
    ErzeugeFunktionsfeld();
    ShapeMerk1->hide();
    // The colour swatches and sliders of the fractal and 3D colour panels: their panels build
    // working twins of their own, so these stay hidden in the function panel.
    for (const auto &zeile : kShapes)
        if (zeile.platz.y() >= 150)
            (this->*zeile.feld)->hide();
    for (QSlider *schieber : {TrackBar1, TrackBar2, TrackBar4, TrackBar5})
        schieber->hide();
    ksid4->setCheckable(true);
    Bog->setCheckable(true);
    for (QSlider *schieber : {TrackBar1, TrackBar2, TrackBar4, TrackBar5, TrackBar6})
        schieber->setOrientation(Qt::Horizontal);
    for (const char *text : {"Funktion", "Polar", "Parameter", "Plot", "---"})
        TabControl3->addTab(QString::fromUtf8(text));
    LassReiterPassen(TabControl3);
    TabControl5->addTab(QStringLiteral("Geometrie I"));
    TabControl5->addTab(QStringLiteral("Geometrie II"));
    LassReiterPassen(TabControl5);
    for (const char *text : {"Baum", "Urne", "Norm.", "Bin.", "Test", "Histogr."})
        PageControlStochU1->addTab(QString::fromUtf8(text));
    LassReiterPassen(PageControlStochU1);
    LassReiterPassen(TabSetV);

    StringGrid1 = NeuesElement<TDatengitter>(PanelDaten, QStringLiteral("StringGrid1"), QRect(4, 80, 276, 200));

    StatusBar1 = new TStatusleiste(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, kHoehe - 22, kBreite, 22);
    RichteStatusleisteEin();
}

void TForm1::ErzeugeMenue()
{
    // The main menu is built but stays detached until the menu-bar option shows it.
    MainMenu = new QMenuBar(nullptr);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    Einstellungen1 = MainMenu->addMenu(QStringLiteral("Einstellungen"));
    Einstellungen1->setObjectName(QStringLiteral("Einstellungen1"));
    Einstellungen1->menuAction()->setObjectName(QStringLiteral("Einstellungen2"));
    struct TMenuepunkt
    {
        QAction *TForm1::*feld;
        const char *name;
        const char *text;
        bool pruefbar;
    };
    static const TMenuepunkt kPunkte[] = {
        {&TForm1::cm, "cm", "1 cm", true},
        {&TForm1::inch, "inch", "1 inch", true},
        {&TForm1::Anzeige1, "Anzeige1", "Vergrößerung der Oberfläche 125%", true},
        {&TForm1::ProStart, "ProStart", "Projekt beim nächsten Start fortsetzen", true},
        {&TForm1::Sound1, "Sound1", "Sound einschalten", true},
        {&TForm1::Grafikfenster1, "Grafikfenster1", "Grafikfenster folgt Hauptf.", true},
        {&TForm1::Grafikfenster2, "Grafikfenster2", "Grafikfenster folgt Hauptf.", true},
    };
    for (const TMenuepunkt &punkt : kPunkte) {
        QAction *aktion = Einstellungen1->addAction(QString::fromUtf8(punkt.text));
        aktion->setObjectName(QString::fromLatin1(punkt.name));
        aktion->setCheckable(punkt.pruefbar);
        this->*punkt.feld = aktion;
    }
    KlangAn = [this] { return Sound1->isChecked(); };
    cm->setChecked(true);
    Grafikfenster1->setChecked(true);
    Grafikfenster2->setChecked(true);
    Grafikfenster2->setVisible(false);
    // The handlers decide by the state before the click, so undo the action's own toggle.
    connect(Grafikfenster1, &QAction::triggered, this, [this](bool an) {
        Grafikfenster1->setChecked(!an);
        Grafikfenster1Click(this);
    });
    connect(Grafikfenster2, &QAction::triggered, this, [this](bool an) {
        Grafikfenster2->setChecked(!an);
        Grafikfenster2Click(this);
    });
}

namespace {

// Status bar and panels.
void StelleStatusleisteUndPaneleEin(TForm1 &f)
{
    f.oeffnenmodus = false;
    f.StatusBar1->setFixedHeight(f.Bsin->height() - 1);
    f.StatusBar1->move(0, f.height() - f.StatusBar1->height());
    f.PanelZei->move(f.PanelZei->x(), f.ShapeMerk1->y() + f.ShapeMerk1->height());
    if (WineModus)
        f.TabSetV->setPalette(f.GroupBox67->palette());
}

// Field values (the table of initial values).
void SetzeAnfangswerte(TForm1 &f)
{
    Achsenreserve[13].c = false;
    f.MerkArow = false;
    f.gestartet = true;
    f.aendereZeichne = true;
    f.altertab = 0;
    f.beispielformel = f.verhindereaendern = f.schreibp = f.schreibalf = f.schreibp1 = false;
    f.schreibnorm = f.schreibtabset5 = f.tracksendet = f.editsendet = f.schreibtabset3 = false;
    f.spos = -1.0;
    f.Timer2laeuft = f.Timer2mach = f.AktualBaummwaag = KnotenDesignKopiert = false;
    f.istwin10 = IstWindows10();
}

// The data grid.
void BeschrifteDatentabelle(TForm1 &f)
{
    f.FormResize(&f);
    f.StringGrid1->SetzeZelle(0, 1, QStringLiteral("x"));
    f.StringGrid1->SetzeZelle(0, 2, QStringLiteral("y"));
    f.EditxTab->setText(QStringLiteral("x"));
    f.EdityTab->setText(QStringLiteral("y"));
}

// The spline and fit inputs.
void SetzeDateneingabenZurueck(TForm1 &f)
{
    f.Schaltesplinetab = false;
    f.fukstr.clear();
    f.naehstr.clear();
    for (QLineEdit *edit : {f.EditQualitaet, f.EditNaeh, f.DatEdit})
        edit->setAlignment(Qt::AlignCenter);
    f.wechsel = f.oeffnenmode = f.beispiel3dmode = false;
}

// The fractal preview cache and the choice modes.
void SetzeVorschauZurueck(TForm1 &f)
{
    f.sizeueberspringen = f.boxarrayverwenden = false;
    f.edit1gek = true;
    f.boxarray.resize(2);
    f.Radiusarray.resize(2);
    f.oldtab = 3;
    f.farbwahl = f.beispielwahl = f.oeffnenmode = false;
}

// The fractal parser, palette and colour modes.
void StelleFraktalparserEin()
{
    if (!Fraktalparser)
        Fraktalparser = new TCQParser;
    Fraktalparser->ParseC(QStringLiteral("z^2+a+c"));
    Fraktalfarben = {0x550000, 0xFFFFFF, 0x00FFFF, 0x0088FF, 0x000000, 0x0000FF, 0xFFFFFF,
                     0x550000, 0xFFFFFF, 0x00FFFF, 0x0088FF, 0x000000, 0x0000FF, 0xFFFFFF};
    FarbmodusAussen = 3;
    FarbmodusInnen = 2;
}

// The hand cursor on the colour and choice shapes and the module tabs.
void SetzeHandzeiger(TForm1 &f)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             f.Shape1, f.Shape3, f.Shape4, f.Shape5, f.ks, f.kb, f.kp, f.kps, f.ksid4, f.TabSet1, f.Shape14,
             f.Shape15, f.Shape18, f.ShapeStart, f.ShapeMittig, f.ShapeEnd, f.Shape4Farb, f.ShapeStart2,
             f.ShapeMittig2, f.ShapeEnd2, f.Shape4farb2, f.ShapeStart3, f.ShapeMittig3, f.ShapeEnd3,
             f.Shape4Farb3, f.ShapeStart4, f.ShapeMittig4, f.ShapeEnd4, f.Shape4Farb4})
        w->setCursor(Qt::PointingHandCursor);
}

// The 3D plot and the space module with their default objects (the surface
// last); export, blinking and the window size start off.
void SetzeRaummodulZurueck(TForm1 &f)
{
    ExportAlsDatei = ExportAlsBmp = false;
    SetzeZurueckPlot3D();
    Rufe(Dienste().SetzeZurueckRaumansicht);
    for (TDienstFeld beispiel : {&TDienste::SetzeRaumbeispielPickover1, &TDienste::SetzeRaumbeispielLorenz,
                                 &TDienste::SetzeRaumbeispielVivianiKurve, &TDienste::SetzeRaumbeispielQuadrat})
        Rufe(beispiel);
    StartAbgeschlossen = false;
    f.Zeitblink = 10;
    f.blink1 = f.blink2 = f.blink3 = f.blink4 = f.blink5 = f.blink6 = false;
    f.blinki = 0;
    Datei.ausset = false;
    f.vergroesserbar = f.beispielmode = f.wertetab = f.vergroessert = false;
}

// Placement by the work area, and the fractal defaults of the three types by it.
void PlatziereNachArbeitsflaeche(TForm1 &f)
{
    const QRect arbeitsflaeche = GibArbeitsflaeche();
    const THauptfensterplatz platz =
        BerechneHauptfensterplatz(arbeitsflaeche, GibBildschirmDPI(), GibRahmenrechteck(&f).height());
    SetzeRahmenecke(&f, platz.ecke);
    f.vergroessert = platz.vergroessert;
    if (!f.vergroessert)
        f.Box->setGeometry(23, f.Box->y(), 146, f.Box->height());
    for (int nummer : {41, 42, 43})
        f.FraktalInit(nummer);
}

// The frame of the function edit on dense screens.
void StelleFunktionseingabeEin(TForm1 &f)
{
    f.boxzeichnen = true;
    if (GibBildschirmDPI() > 105) {
        f.Edit1->setStyleSheet(QStringLiteral("QLineEdit { border: 4px inset palette(mid); }"));
        // The frame's sheet takes the ground the equation has.
        SetzeHintergrund(f.Edit1, GibHintergrund(f.Edit1));
    }
    f.resetStart = true;
    f.AntwortJa = false;
}

// Row 1 current, the reset, and the panels the data, geometry and example modules build.
void BaueModulpanele(TForm1 &f)
{
    Funktionsnummer = 1;
    AktuelleFunktion = Funktionszeilen[1];
    f.Reset();
    Rufe(Dienste().ErzeugeDatenpanel);
    Rufe(Dienste().ErzeugeGeometriepanel);
    Rufe(Dienste().ErzeugeBeispielmenue);
    Rufe(Dienste().ErzeugeFraktalbeispielmenues);
}

// The confirmed exit of the exit dialog.
void BeendeHauptfenster()
{
    if (!Form1)
        return;
    Form1->stop = true;
    Form1->hide();
    if (QWidget *wertetabelle = GibFormular(QStringLiteral("Form2")))
        wertetabelle->hide();
    if (Graphik)
        Graphik->hide();
    Form1->close();
}

} // namespace

void TForm1::FormCreate(QObject *)
{
    // Every text the program fills its windows with shows its start.
    InstalliereTextanfang();
    // A caret's blink repaints its text field alone.
    InstalliereOpakeTextfelder();
    // Every box shows above the window it was asked from.
    InstalliereBoxbesitzer();
    // A window the user opens takes the keys, Return presses the focused button, and a focus
    // Qt passes on by itself lands on the function input, not on another text field.
    InstalliereFokusregeln();
    // A window shown again stands where it stood.
    InstalliereFensterplatzregel();
    SetzeRuhefokus(Edit1);
    StelleStatusleisteUndPaneleEin(*this);
    SetzeAnfangswerte(*this);
    BeschrifteDatentabelle(*this);
    SetzeDateneingabenZurueck(*this);
    // No menu bar until the option shows it.
    MainMenu->setParent(nullptr);
    SetzeVorschauZurueck(*this);
    StelleFraktalparserEin();
    SetzeHandzeiger(*this);
    SetzeRaummodulZurueck(*this);
    PlatziereNachArbeitsflaeche(*this);
    StelleFunktionseingabeEin(*this);
    // The single function objects; the four iteration objects get their equations.
    ErzeugeFunktionen();
    for (int zeile = 1; zeile <= 9; ++zeile)
        Zweitgleichungen[zeile].mitte = QStringLiteral("y(t) = t");
    BaueModulpanele(*this);
    // The document named on the command line.
    Startdatei = GibStartdatei(QCoreApplication::arguments().mid(1));
    BeendeProgramm = BeendeHauptfenster;
}

QRect TForm1::Hauptrahmen() const
{
    // Where the X server shows this window framed, that frame counts: Qt learns a window's frame
    // anew some time after the window is shown again, and holds the frame's corner as the
    // inside's meanwhile.
    if (const std::optional<TSystemfenster> system = FrageFensterBeimSystem(this);
        system && !system->maximiert && system->rahmen.top() > 0)
        return system->innen.marginsAdded(system->rahmen);
    return GibRahmenrechteck(this);
}

QPoint TForm1::Andockecke() const
{
    // Positions of the frames: a window manager draws a title bar above each window.
    return BerechneAndockplatz(Hauptrahmen(), DockKorrekturX, DockKorrekturY, WineModus, istwin10);
}

void TForm1::AlignForm()
{
    if (!isVisible() || !Graphik || DockingAus())
        return;
    if (!KannFensterPlatzieren())
        return;
    const QRect haupt = Hauptrahmen();
    const QPoint ecke = Andockecke();
    // The graph window wears the main window's frame (the program's windows share one
    // decoration): placed by its inside, it stands right also while the window system still
    // reports the frame it had maximised (none at the sides, after "Präsentation beenden").
    const QMargins rahmen = GibFensterrahmen(this);
    if (!rahmen.isNull() && !Graphik->isMaximized() && !Graphik->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        const QPoint innen = ecke + QPoint(rahmen.left(), rahmen.top());
        if (Graphik->geometry().topLeft() != innen)
            Graphik->setGeometry(QRect(innen, Graphik->size()));
    } else {
        SetzeRahmenecke(Graphik, ecke);
    }
    const QRect arbeitsflaeche = GibArbeitsflaeche(this);
    for (const char *name : {"Form2", "Form23", "Form36"}) {
        QWidget *tabelle = GibFormular(QString::fromLatin1(name));
        if (!tabelle)
            continue;
        const QRect rahmen = GibRahmenrechteck(tabelle);
        // At the main window's left edge, moved left as far as the work area's right edge
        // needs (a table wider than the work area starts at its left edge).
        const int links = std::max(std::min(haupt.left(), arbeitsflaeche.right() + 1 - rahmen.width()),
                                   arbeitsflaeche.left());
        SetzeRahmenecke(tabelle, QPoint(links, BerechneTabellenoben(haupt, DockKorrekturX, arbeitsflaeche, rahmen.height())));
    }
    // The first docking after the start gives the value table and the geometry info table
    // the value table's nominal width; later dockings only move them.
    if (Graphik->start) {
        if (const int weite = Dienste().Form2_weite ? Dienste().Form2_weite() : 0; weite > 0) {
            // A table that has taken the 125 % scale takes the nominal width at that scale.
            for (const char *name : {"Form2", "Form23"})
                if (QWidget *tabelle = GibFormular(QString::fromLatin1(name)))
                    tabelle->resize(SkaliereLaenge(weite, IstSkaliert(tabelle)) + Rahmenzugabe, tabelle->height());
        }
        Graphik->start = false;
    }
}

void TForm1::ErzeugeFunktionen()
{
    // The objects live for the whole run; a main window created anew (a program started again
    // in the same process) keeps them and gives them the state of a fresh start.
    if (!Funktionszeilen[1]) {
        for (TFunktion **f : {&TermFunktion, &Prueffunktion, &Zweitfunktion, &FunktionXneu,
                              &FunktionYneu, &FunktionXneuPruef, &FunktionYneuPruef, &FunktionLjapF,
                              &FunktionLjapG})
            *f = new TFunktion;
        for (int zeile = 1; zeile <= 13; ++zeile)
            Funktionszeilen[zeile] = new TFunktion;
    }
    SetzeFunktionenFrisch();
}

void SetzeFunktionenFrisch()
{
    if (!Funktionszeilen[1])
        return;
    for (TFunktion *f : {TermFunktion, Prueffunktion, Zweitfunktion, FunktionXneu, FunktionYneu,
                         FunktionXneuPruef, FunktionYneuPruef, FunktionLjapF, FunktionLjapG})
        *f = TFunktion();
    FunktionXneu->SetzeGleichung(QStringLiteral("xneu(x,y,cx,cy) = x*x-y*y+cx"));
    FunktionYneu->SetzeGleichung(QStringLiteral("yneu(x,y,cx,cy) = 2*x*y+cy"));
    FunktionXneuPruef->SetzeGleichung(QStringLiteral("xneu(x,y,cx,cy) = x*x-y*y+cx"));
    FunktionYneuPruef->SetzeGleichung(QStringLiteral("yneu(x,y,cx,cy) = 2*x*y+cy"));
    // The thirteen rows; row 13 is the constant zero.
    for (int zeile = 1; zeile <= 13; ++zeile)
        *Funktionszeilen[zeile] = TFunktion();
    Funktionszeilen[13]->SetzeGleichung(QStringLiteral("f(x) = 0"));
}

bool TForm1::AngleButtonDown() const
{
    return Bog && Bog->isChecked();
}

int TForm1::ModuleTabIndex() const
{
    return TabSet1 ? TabSet1->currentIndex() : 0;
}

bool TForm1::DockingAus() const
{
    return Einstellungen.DockingAus != 0;
}

namespace {
// An unchecked item switches docking on, a checked one off; both items show the result.
void SchalteDocking(TForm1 *form, QAction *geklickt)
{
    const bool an = !geklickt->isChecked();
    form->Grafikfenster1->setChecked(an);
    form->Grafikfenster2->setChecked(an);
    Einstellungen.DockingAus = an ? 0 : 1;
    form->SpeichereEinstellung();
}
} // namespace

// Switches the docking of the graph window on or off and saves the setting.
void TForm1::Grafikfenster1Click(QObject *)
{
    SchalteDocking(this, Grafikfenster1);
}

// Switches the docking of the graph window on or off, as the other menu item does.
void TForm1::Grafikfenster2Click(QObject *)
{
    SchalteDocking(this, Grafikfenster2);
}

void TForm1::FormShow(QObject *)
{
    Edit1->setFocus();
    Edit1->end(false);
}

void TForm1::FormResize(QObject *)
{
    const int rollbalken = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int s = StringGrid1->width() - rollbalken;
    const int w = s / 5;
    int r = s % 5;
    if (r < 0)
        r = -r;
    StringGrid1->setColumnWidth(0, w - 2);
    StringGrid1->setColumnWidth(1, 2 * w - 2);
    StringGrid1->setColumnWidth(2, 2 * w + r - 2);
    StringGrid1->SetzeZeilenhoehe(StringGrid1->height() / 19 - 2);
}

void TForm1::WMMove()
{
    if (Graphik && isVisible())
        AlignForm();
}

void TForm1::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    WMMove();
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow(this);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!FormClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    // The program ends: every drawing stops with its workers, and none that waits (the one a
    // close stopped, which would be drawn anew once the close has run) is drawn behind the
    // hidden windows.
    Rufe(Dienste().StoppeFraktalzeichnung);
    if (Graphik)
        Graphik->hide();
    QCoreApplication::quit();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (StringGrid1)
        FormResize(this);
}
