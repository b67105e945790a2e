// A Reset and the switches inside a module leave no trace: a Reset from any state gives what a
// Reset from a fresh start gives (in "Fraktale" a white picture, or with "sofort neu" the
// fresh Reset's picture), a visit to the other geometry keeps the geometry's variant,
// each kind tab of "Funktionen" and each fractal type, left and taken again, shows what it
// showed before, and a document with a log axis opens as it was saved.
#include "program_snapshot.h"

#include "fractals/escape_time_examples.h"
#include "fractals/fractal_interaction.h"
#include "fractals/fractal_module.h"
#include "fractals/lyapunov_examples.h"
#include "space/space_input_panel.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/page_switch.h"
#include "platform/control_lookup.h"
#include "platform/colors.h"
#include "functions/function_rows.h"
#include "support/mouse_clicks.h"
#include "windows/module_controls_table.h"
#include "windows/tool_numbers.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

namespace {

// The part of a picture whose control paths the pattern matches whole (no pixels, no bytes).
TProgrammbild Teilbild(const TProgrammbild &p, const QString &muster)
{
    const QRegularExpression m(QRegularExpression::anchoredPattern(muster));
    TProgrammbild t;
    for (const auto &[pfad, s] : p.steuer)
        if (m.match(pfad).hasMatch())
            t.steuer[pfad] = s;
    return t;
}

// The pending events, as the fixture's Laufe (the helpers below run outside the fixture).
void Verarbeite()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QTabBar *Reiterleiste(QWidget *fenster, const char *name)
{
    return GibElement<QTabBar>(fenster, QLatin1String(name));
}

void WaehleStochastikseite(int seite)
{
    Form1->PageControlStochU1->setCurrentIndex(seite);
    Verarbeite();
}

// p1 0,8 and the test with the approximation on the page "Test".
void StelleTestEin()
{
    if (auto *p1 = GibElement<QLineEdit>(Form1, QStringLiteral("Edit81")))
        p1->setText(QStringLiteral("0,8"));
    Verarbeite();
    if (QTabBar *t = Reiterleiste(Form1, "TabSet6"))
        t->setCurrentIndex(1);
    Verarbeite();
}

// The mouse mode "Julia Konstante" of the Mandelbrot-type set, as its button's click.
void Juliamodus()
{
    if (auto *julia = GibElement<QToolButton>(Graphik, QStringLiteral("SpeedButton26")))
        julia->click();
    Verarbeite();
}

// One state of a module left to the Reset.
struct TZustand
{
    const char *name;
    int modul;
    std::function<void()> vorher; // what the reference does too (the page the Reset keeps)
    std::function<void()> zustand;
};

class Resetwege : public Programmbildtest
{
protected:
    // Module `z.modul` fresh (on the page `z.vorher` chooses), in the state `z.zustand` when
    // `mitZustand`, then `danach` (the Reset and what follows it): the snapshot.
    TProgrammbild Nach(const TZustand &z, bool mitZustand, const std::function<void()> &danach)
    {
        Neustart(z.modul);
        if (z.vorher)
            z.vorher();
        if (mitZustand) {
            z.zustand();
            Laufe();
        }
        danach();
        return Schnappschuss();
    }

    // A fresh start at 125 % (the settings of the run before gone) in module m.
    void Neustart(int m)
    {
        Beende();
        QFile::remove(Einstellungspfad(EinstellungsDateiName));
        StarteAuf();
        StelleResetFrage = [](const QString &) { return ModalNein; };
        Klicke(m);
    }

    static void Reset()
    {
        Form1->SpeedButton3Click(Form1->SpeedButton3);
        Laufe();
    }

    void SetUp() override
    {
        Programmbildtest::SetUp();
        laufender = this;
    }
    void TearDown() override
    {
        laufender = nullptr;
        Programmbildtest::TearDown();
    }

public:
    // A long way through the program in the test that runs: in "Vollbild" a module tab answered
    // "Ja" (the windows dock), a document opened, "Ljapunow" drawn at 6001 steps with F11 in and
    // out during the drawing, "Stopp", "Funktionen" answered "Ja".
    static void LangerWeg()
    {
        ASSERT_TRUE(laufender);
        laufender->Speichere(QStringLiteral("weg"));
        Vollbild(true);
        ASSERT_TRUE(Praesentationsmodus);
        {
            const auto frage = StelleResetFrage;
            StelleResetFrage = [](const QString &) { return ModalJa; };
            Graphik->TabSet1->setCurrentIndex(mStochastik);
            Graphik->TabSet1MouseUp(Graphik->TabSet1);
            Laufe();
            StelleResetFrage = frage;
        }
        laufender->Oeffne(laufender->Pfad(QStringLiteral("weg.kv12")));
        Klicke(mFraktale);
        ZeichnungFertig();
        Funktionsspeicher[43].bstep = 6001;
        // F11 twice while the picture draws, then "Stopp".
        int f11 = 0;
        QTimer waechter;
        waechter.setInterval(0);
        QObject::connect(&waechter, &QTimer::timeout, [&] {
            if (GibZeichentiefe() == 0)
                return;
            if (f11 < 2) {
                ++f11;
                DrueckeKuerzel(Praesentationsmodus ? static_cast<QWidget *>(Graphik) : Form1, Qt::Key_F11,
                               Qt::NoModifier);
                return;
            }
            StopButtonClick();
            waechter.stop();
        });
        waechter.start();
        Reiterleiste(Form1, "TabControl1")->setCurrentIndex(2);
        LaufeBis([&] { return !waechter.isActive(); }, 60000);
        waechter.stop();
        EXPECT_EQ(f11, 2) << "the drawing ended before both F11";
        StopButtonClick();
        ZeichnungFertig();
        if (Praesentationsmodus)
            Vollbild(false);
        KlickeModul(mFunktionen, true);
    }

private:
    static inline Resetwege *laufender = nullptr;
};

// The geometry's variant stays through a visit to "3D-Geometrie" whatever the reset questions
// are answered: the tab bar, the stored variant, the graph window's variant tabs and, with
// "Nein", every control agree with those before; with "Ja" the program is that of a Reset in
// the variant.
TEST_F(Resetwege, TheGeometryVariantStaysThroughAVisitToTheOtherGeometry)
{
    for (const bool ja : {false, true}) {
        for (const int variante : {1, 0}) {
            const std::string wo = std::string(ja ? "answered Ja" : "answered Nein") + ", variant "
                                   + (variante == 1 ? "II" : "I");
            Neustart(mGeometrie);
            Form1->TabControl5->setCurrentIndex(variante);
            Laufe();
            ASSERT_EQ(Einstellungen.GeometrieEinfach, variante == 0) << wo;
            if (ja)
                Reset();
            const TProgrammbild vorher = Schnappschuss();
            KlickeModul(m3DGeometrie, ja);
            KlickeModul(mGeometrie, ja);
            EXPECT_EQ(Form1->TabControl5->currentIndex(), variante) << wo;
            EXPECT_EQ(Einstellungen.GeometrieEinfach, variante == 0) << wo;
            EXPECT_EQ(AllesSp.Form1Sp.Bool1 != 0, variante == 0) << wo;
            if (QTabBar *gr = Reiterleiste(Graphik, "TabControlGeoGr")) {
                EXPECT_EQ(gr->currentIndex(), variante) << wo;
            }
            PruefeGleich(vorher, Schnappschuss(), wo);
        }
    }
}

// A Reset lays the tool buttons of both geometries out in the fonts and places of the start.
TEST_F(Resetwege, AResetLeavesTheGeometryToolButtonsAsAtTheStart)
{
    for (const int m : {mGeometrie, m3DGeometrie}) {
        Neustart(m);
        const QString knoepfe = QStringLiteral("Form1/.*/(PanelTas|GroupBox16)/.*");
        const TProgrammbild start = Teilbild(Schnappschuss(), knoepfe);
        ASSERT_FALSE(start.steuer.empty());
        Reset();
        PruefeGleich(start, Teilbild(Schnappschuss(), knoepfe), "module " + std::to_string(m));
    }
}

const std::vector<TZustand> &Zustaende()
{
    static const std::vector<TZustand> zustaende = {
        {"logarithmic y axis", mFunktionen, {}, [] { Graphik->Log1->click(); }},
        {"logarithmic x and y axes", mFunktionen, {}, [] {
             Graphik->Log1->click();
             Graphik->Log2->click();
         }},
        {"row 9 by Ctrl+keypad 9", mFunktionen, {}, [] {
             QKeyEvent taste(QEvent::KeyPress, Qt::Key_9, Qt::ControlModifier | Qt::KeypadModifier, QStringLiteral("9"));
             QCoreApplication::sendEvent(Form1->Edit1, &taste);
         }},
        {"a formula example loaded from row 3", mFunktionen, {}, [] {
             Form1->ComboBox1->setCurrentIndex(2);
             Form1->ComboBox1Change(Form1->ComboBox1);
             Dienste().LadeBeispielNamens(QStringLiteral("SpeedButton157Click"), nullptr, false);
         }},
        {"the test page with p1 0,8 and the approximation", mStochastik, [] { WaehleStochastikseite(4); },
         StelleTestEin},
        {"the Julia mode", mFraktale, {}, Juliamodus},
        {"a log-scale example", mFunktionen, {}, [] {
             ASSERT_TRUE(Dienste().LadeBeispielNamens(QStringLiteral("Logx2Click"), nullptr, false));
         }},
        {"a long way through full screen, an open and a stopped drawing", mFunktionen, {}, Resetwege::LangerWeg},
        {"3D axes named by the user", m3DGeometrie, {}, [] {
             // Typed as the user does, so the document takes the names.
             for (const char *name : {"EdiX1", "EdiX2", "EdiX3"}) {
                 auto *edit = GibElement<QLineEdit>(Graphik, QLatin1String(name));
                 ASSERT_NE(edit, nullptr) << name;
                 edit->selectAll();
                 QKeyEvent taste(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                 QCoreApplication::sendEvent(edit, &taste);
             }
             ASSERT_TRUE(Achsenreserve[13].c);
             ASSERT_EQ(Achsenreserve[13].mitte, QStringLiteral("a"));
         }},
    };
    return zustaende;
}

// A Reset from each state gives the program of a Reset from a fresh start in the same module
// (and on the same page, which a Reset keeps): every control, the picture and the bytes.
TEST_F(Resetwege, AResetFromAnyStateGivesTheResetOfAFreshStart)
{
    // The rows of a module that keep no page of their own share the fresh program's Reset.
    std::map<int, TProgrammbild> frischeModule;
    for (const TZustand &z : Zustaende()) {
        if (!z.vorher && !frischeModule.count(z.modul))
            frischeModule[z.modul] = Nach(z, false, Reset);
        const TProgrammbild frisch = z.vorher ? Nach(z, false, Reset) : frischeModule[z.modul];
        PruefeGleich(frisch, Nach(z, true, Reset), z.name);
    }
}

// A Reset shows row 1 in every row combo, also in those of panels not shown (the family
// panel's, the data panel's) and in the graph window's, whichever row was chosen before.
TEST_F(Resetwege, AResetShowsRowOneInEveryRowCombo)
{
    for (const TZustand &z : Zustaende()) {
        if (QLatin1String(z.name).startsWith(QLatin1String("row 9")) || QLatin1String(z.name).startsWith(QLatin1String("a formula"))) {
            Neustart(z.modul);
            z.zustand();
            Laufe();
            ASSERT_NE(Form1->ComboBox1->currentIndex(), -1) << z.name;
            Reset();
            for (QComboBox *zeilen : {Form1->ComboBox1, Form1->ComboBox8, Form1->ComboBox14, Graphik->ComboBox3})
                EXPECT_EQ(zeilen->currentText(), QStringLiteral("1.")) << z.name << ", " << zeilen->objectName().toStdString();
        }
    }
}

// Every way that drops the tool leaves the tool buttons showing the one in force: with a tool
// chosen on the geometry panel, a Reset, a module tab answered "Ja" and a visit to a module
// without tools leave "Ursprung verschieben" the one button of the main window's tool group that
// is down, and every button of both windows that the tool had put down up again. (The panel's
// button of the tool stayed down beside "Ursprung verschieben".)
TEST_F(Resetwege, EveryWayThatDropsTheToolShowsTheOriginToolAlone)
{
    struct TWeg
    {
        const char *name;
        int modul;         // where the tool is chosen
        const char *knopf; // the panel's button that chooses it
        std::function<void()> weg;
    };
    const TWeg wege[] = {
        {"the point tool, \"3D-Geometrie\" answered Ja", mGeometrie, "Punktbutton",
         [] { KlickeModul(m3DGeometrie, true); }},
        {"the segment tool, Reset", mGeometrie, "StreckButton", Reset},
        {"a polyline, Reset", mGeometrie, "StreckenzugButton", Reset},
        {"the circle tool, \"Funktionen\" answered Ja", mGeometrie, "Kreisbutton",
         [] { KlickeModul(mFunktionen, true); }},
        {"the 3D point tool, \"Geometrie\" answered Ja", m3DGeometrie, "Punktbutton",
         [] { KlickeModul(mGeometrie, true); }},
        {"the 3D segment tool, Reset", m3DGeometrie, "StreckButton", Reset},
        {"the point tool, a Reset in \"Fraktale\"", mGeometrie, "Punktbutton", [] {
             Klicke(mFraktale);
             Reset();
         }},
        {"the angle tool, a visit to \"Raummodul\"", mGeometrie, "WinkButton", [] { Klicke(mRaummodul); }},
    };
    // The checkable buttons of a window (or of the main window's tool group) that are down, by
    // window and name.
    const auto unten = [](QWidget *fenster) {
        QStringList namen;
        for (QAbstractButton *b : fenster->findChildren<QAbstractButton *>())
            if (b->isCheckable() && b->isChecked() && b->window() == fenster->window())
                namen << b->window()->objectName() + QLatin1Char('/') + b->objectName();
        return namen;
    };
    Neustart(mGeometrie);
    for (const TWeg &w : wege) {
        Klicke(w.modul);
        QWidget *gruppe = GibElement<QWidget>(Form1, QStringLiteral("PanelTas"));
        ASSERT_TRUE(gruppe) << w.name;
        auto *knopf = gruppe->findChild<QAbstractButton *>(QLatin1String(w.knopf));
        ASSERT_TRUE(knopf && knopf->isVisible()) << w.name;
        const QStringList vorher = unten(Form1) + unten(Graphik);
        knopf->click();
        Laufe();
        ASSERT_TRUE(knopf->isChecked()) << w.name;
        ASSERT_NE(Modusnummer, mdKeiner) << w.name;
        QStringList gedrueckt;
        for (const QString &name : unten(Form1) + unten(Graphik))
            if (!vorher.contains(name))
                gedrueckt << name;
        w.weg();
        EXPECT_EQ(unten(gruppe).join(QStringLiteral(", ")).toStdString(),
                  (Form1->objectName() + QStringLiteral("/Ursprungbutton")).toStdString())
            << w.name;
        const QStringList danach = unten(Form1) + unten(Graphik);
        for (const QString &name : gedrueckt)
            EXPECT_FALSE(danach.contains(name)) << w.name << ": " << name.toStdString() << " stayed down";
    }
}

// A Reset made in another module leaves a module's state as that Reset leaves the module
// fresh: on the test page the old regions, critical values and β go and the tab shows its own
// rows; in "Fraktale" the Julia mode ends and gives back the colour options it hid.
TEST_F(Resetwege, AResetInAnotherModuleLeavesNoStateOfTheModule)
{
    for (const TZustand &z : Zustaende()) {
        if (z.modul != mStochastik && z.modul != mFraktale)
            continue;
        const auto besuch = [&z] {
            KlickeModul(mFunktionen, true);
            KlickeModul(z.modul);
        };
        const TProgrammbild frisch = Nach(z, false, besuch);
        PruefeGleich(frisch, Nach(z, true, besuch), std::string(z.name) + ", a Reset in \"Funktionen\"");
    }
}

// A Reset in "Fraktale" or in "Raummodul", modules that draw no plane, leaves the axes shown:
// the modules with a plane show them afterwards (their box ticked, their drawing the one the
// ticked box gives).
TEST_F(Resetwege, AResetWithoutAPlaneLeavesTheAxesOfTheOtherModules)
{
    for (const auto &[von, m] : {std::pair{mFraktale, mDaten}, std::pair{mFraktale, mFunktionen},
                                 std::pair{mRaummodul, mDaten}, std::pair{mRaummodul, mFunktionen}}) {
        const std::string wo = "module " + std::to_string(m) + " after a Reset in module " + std::to_string(von);
        Neustart(von);
        Reset();
        KlickeModul(m);
        EXPECT_TRUE(Achsenbeschriftungen[1].id == 1 && Achsenbeschriftungen[2].id == 1) << wo;
        const TProgrammbild danach = Schnappschuss();
        // The user ticks the axes: nothing changes, they show already.
        if (!Graphik->CB3->isChecked())
            Graphik->CB3->click();
        Laufe();
        PruefeGleich(danach, Schnappschuss(), wo);
    }
}

// The start and a Reset show row 1's inputs in its colour (red, the graph's), as a row switch
// to row 2 and back shows them: the switch leaves no trace, colours included.
TEST_F(Resetwege, TheStartAndAResetShowTheRowsInputsInItsColour)
{
    const auto waehleZeile = [](int zeile) {
        Form1->ComboBox1->setCurrentIndex(zeile - 1);
        Form1->ComboBox1Change(Form1->ComboBox1);
        Laufe();
    };
    for (const bool nachReset : {false, true}) {
        const std::string wo = nachReset ? "after a Reset" : "at the start";
        Neustart(mFunktionen);
        if (nachReset) {
            waehleZeile(3);
            Reset();
        }
        const QColor rot = ColorToQColor(Funktionszeilen[1]->GibFarbe());
        ASSERT_EQ(rot, QColor(Qt::red)) << wo;
        for (QWidget *w : std::initializer_list<QWidget *>{Form1->Edit1, Form1->ComboBox1, Form1->Evonx, Form1->Ebisx,
                                                           Form1->SFarbe, Graphik->SFarbe, Graphik->ComboBox3})
            EXPECT_EQ(w->palette().color(QPalette::Text), rot) << wo << ", " << w->objectName().toStdString();
        EXPECT_EQ(Graphik->SFarbe2->palette().color(QPalette::ButtonText),
                  ColorToQColor(Funktionszeilen[1]->GibFarbe2())) << wo;
        const TProgrammbild vorher = Schnappschuss();
        waehleZeile(2);
        waehleZeile(1);
        PruefeGleich(vorher, Schnappschuss(), wo + ", row 2 and back");
    }
}

// Each kind tab of "Funktionen", chosen and left for the first tab again, leaves the program
// as it was before the first switch.
TEST_F(Resetwege, EachKindTabAndBackLeavesNoTrace)
{
    Neustart(mFunktionen);
    const TProgrammbild vorher = Schnappschuss();
    for (const int reiter : {1, 2, 3, 4}) {
        Form1->TabControl3->setCurrentIndex(reiter);
        Laufe();
        Form1->TabControl3->setCurrentIndex(0);
        Laufe();
        const std::vector<TErlaubt> pfeile = {{QStringLiteral(".*/Pfeil[0-9]"), QStringLiteral("shown"),
                                               QStringLiteral("a kind's pointing arrows blink until their time is up")}};
        PruefeGleich(vorher, Schnappschuss(), "kind tab " + std::to_string(reiter) + " and back", pfeile);
    }
}

// In "Vollbild", the graph window's kind tabs: "Plot" and back to "Funktion", and "Plot" and on
// to "---", show the function panel (domain, family range, row and colours) as before the
// visit; after a visit, leaving "Vollbild" and a Reset bring it back too.
TEST_F(Resetwege, ThePlotKindInFullScreenGivesTheFunctionPanelBack)
{
    const QString panel = QStringLiteral("Graphik/TabControl3Gra/PanelFunk(/.*)?");
    const auto waehle = [](int reiter) {
        Graphik->GibArtReiterleiste()->setCurrentIndex(reiter);
        Laufe();
    };
    struct TZeile
    {
        const char *name;
        int ziel;
    };
    for (const TZeile z : {TZeile{"Plot -> Function", 0}, TZeile{"Plot -> Formula", 4}}) {
        Neustart(mFunktionen);
        Vollbild(true);
        waehle(z.ziel);
        const TProgrammbild vorher = Teilbild(Schnappschuss(), panel);
        ASSERT_TRUE(Graphik->PanelFunk->isVisible()) << z.name;
        waehle(3);
        EXPECT_FALSE(Graphik->PanelFunk->isVisible()) << z.name << ": the surface colours take its place";
        waehle(z.ziel);
        PruefeGleich(vorher, Teilbild(Schnappschuss(), panel), z.name);
        for (QWidget *w : {static_cast<QWidget *>(Graphik->Evonx), static_cast<QWidget *>(Graphik->ComboBox3),
                           static_cast<QWidget *>(Graphik->SFarbe)})
            EXPECT_TRUE(w->isVisible()) << z.name << ": " << w->objectName().toStdString();
    }
    // Left in "Plot": out of "Vollbild", a Reset, and in again.
    waehle(3);
    Vollbild(false);
    Reset();
    Vollbild(true);
    EXPECT_TRUE(Graphik->PanelFunk->isVisible()) << "after a Reset";
    EXPECT_TRUE(Graphik->Evonx->isVisible()) << "after a Reset";
    Vollbild(false);
}

// Each fractal type, chosen and left for the type before, leaves the program as it was; the
// Julia mode ends with another type ("Ausschneiden" takes over) and gives back what it hid.
TEST_F(Resetwege, EachFractalTypeAndBackLeavesNoTrace)
{
    for (const bool julia : {false, true}) {
        Neustart(mFraktale);
        QTabBar *typen = Reiterleiste(Form1, "TabControl1");
        ASSERT_TRUE(typen);
        typen->setCurrentIndex(0);
        Laufe();
        // A type drawn once: every type switch draws its picture.
        Graphik->ZeichnenButton->click();
        Laufe();
        const TProgrammbild vorher = Schnappschuss();
        for (int typ = 1; typ < 3; ++typ) {
            if (julia)
                Juliamodus();
            typen->setCurrentIndex(typ);
            Laufe();
            typen->setCurrentIndex(0);
            Laufe();
            PruefeGleich(vorher, Schnappschuss(),
                         std::string(julia ? "in the Julia mode, " : "") + "type " + std::to_string(typ) + " and back");
        }
    }
}

// A data page the user chose writes nothing into another module: there a Reset, Ctrl+N and
// opening a document saved on that page leave the status text and the graph window's title as
// the same actions leave them with the data page on "Daten eingeben".
TEST_F(Resetwege, ADataPageLeftBeforeWritesNothingIntoAnotherModule)
{
    struct TSpur
    {
        QString status, titel;
    };
    const char *const aktionen[] = {"Ctrl+N", "opening the document", "Reset"};
    for (const int modul : {mFunktionen, mRaummodul, mStochastik, mGeometrie, m3DGeometrie, mFraktale}) {
        std::vector<TSpur> bezug;
        for (int seite = 0; seite < 4; ++seite) {
            Neustart(mDaten);
            KlickeReiter(Form1->PageControl2, seite);
            Laufe();
            ASSERT_EQ(Datenseite, seite);
            KlickeModul(modul);
            // One name for every page, so that the titles name the same document.
            Speichere(QStringLiteral("datenseite"));
            const int dialoge = speicherdialoge;
            std::vector<TSpur> spuren;
            DrueckeKuerzel(Form1, Qt::Key_N, Qt::ControlModifier);
            Laufe();
            EXPECT_EQ(speicherdialoge, dialoge + 1) << "Ctrl+N saves";
            spuren.push_back({GibStatusfeld(Form1->StatusBar1, 0), Graphik->windowTitle()});
            Oeffne(Pfad(QStringLiteral("datenseite.kv12")));
            EXPECT_EQ(Form1->PageControl2->currentIndex(), seite);
            spuren.push_back({GibStatusfeld(Form1->StatusBar1, 0), Graphik->windowTitle()});
            Reset();
            spuren.push_back({GibStatusfeld(Form1->StatusBar1, 0), Graphik->windowTitle()});
            if (seite == 0) {
                bezug = spuren;
                continue;
            }
            for (std::size_t a = 0; a < spuren.size(); ++a) {
                const std::string wo = "module " + std::to_string(modul) + ", data page " + std::to_string(seite)
                                       + ", " + aktionen[a];
                EXPECT_EQ(spuren[a].status.toStdString(), bezug[a].status.toStdString()) << wo;
                EXPECT_EQ(spuren[a].titel.toStdString(), bezug[a].titel.toStdString()) << wo;
            }
        }
    }
}

// The user's Reset takes the fractal picture with it: after an example or a zoom of each type,
// reset in "Fraktale" or in another module with "Fraktale" entered again, the picture is white
// and marked out of date; with "sofort neu" it is the picture of the same Reset in a fresh
// program.
TEST_F(Resetwege, AResetInFraktaleTakesThePictureWithIt)
{
    const auto bild = [] { return Graphik->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
    const auto sofortNeu = [](bool an) {
        auto *box = GibElement<QCheckBox>(Graphik, QStringLiteral("CheckBox3"));
        ASSERT_TRUE(box);
        if (box->isChecked() != an)
            box->click();
        Laufe();
    };
    const auto typ = [](int t) {
        if (QTabBar *typen = Reiterleiste(Form1, "TabControl1"))
            typen->setCurrentIndex(t);
        Laufe();
    };
    const auto beispiel = [](int t) {
        if (t == 2) {
            LadeLjapunowbeispiel(GibLjapunowbeispiele().at(1));
        } else {
            for (const TFluchtbeispiel &b : GibFluchtbeispiele())
                if (b.menue && b.julia == (t == 1) && b.nummer > 1) {
                    LadeFluchtbeispiel(b);
                    break;
                }
        }
        Graphik->ZeichnenButton->click();
        Laufe();
    };
    // A rectangle cut out of the drawn picture: the old picture shows stretched until it is
    // drawn.
    const auto zoom = [](int) {
        Graphik->ZeichnenButton->click();
        Laufe();
        const QSize g = Graphik->Image1->size();
        Image1MouseDown(g.width() / 5, g.height() / 5);
        Image1MouseMove(g.width() / 2, g.height() / 2, true);
        Image1MouseUp(g.width() / 2, g.height() / 2);
        Laufe();
    };
    // The columns: the state, and whether the Reset is made in another module ("Daten"), with
    // "Fraktale" entered again afterwards.
    const struct
    {
        const char *name;
        std::function<void(int)> zustand;
        bool anderswo;
    } zustaende[] = {{"an example", beispiel, false},
                     {"a zoom", zoom, false},
                     {"an example, Reset in another module, then back to Fraktale", beispiel, true}};
    for (const bool sofort : {false, true})
        for (int t = 0; t < 3; ++t) {
            // The same Reset in a fresh program (only "sofort neu" draws a picture to compare).
            QImage frisch;
            if (sofort) {
                Neustart(mFraktale);
                sofortNeu(sofort);
                typ(t);
                Reset();
                frisch = bild();
            }
            for (const auto &[name, zustand, anderswo] : zustaende) {
                const std::string wo = std::string("type ") + std::to_string(t) + " after " + name
                                       + (sofort ? ", \"sofort neu\"" : "");
                Neustart(mFraktale);
                sofortNeu(sofort);
                typ(t);
                zustand(t);
                const QImage vorher = bild();
                if (anderswo)
                    KlickeModul(mDaten);
                Reset();
                if (anderswo) {
                    KlickeModul(mFraktale);
                    // The drawing "sofort neu" asks for runs once the module is laid out.
                    for (int i = 0; i < 50 && sofort && !Graphik->RotPfeil->isHidden(); ++i)
                        Laufe();
                }
                const QImage danach = bild();
                ASSERT_FALSE(danach.isNull()) << wo;
                EXPECT_NE(danach, vorher) << wo << ": the picture before the Reset stays";
                if (sofort) {
                    EXPECT_EQ(danach, frisch) << wo;
                } else {
                    QImage weiss(danach.size(), QImage::Format_RGB32);
                    weiss.fill(Qt::white);
                    EXPECT_EQ(danach, weiss) << wo;
                    EXPECT_FALSE(Graphik->RotPfeil->isHidden()) << wo << ": marked out of date";
                }
            }
        }
}

// The 3D axes' names typed go with their document: it opens with them, after the Reset every
// open begins with, and a Reset afterwards gives the start names back.
TEST_F(Resetwege, ADocumentWithNamed3DAxesOpensWithItsNames)
{
    const char *edits[] = {"EdiX1", "EdiX2", "EdiX3"};
    Neustart(m3DGeometrie);
    for (const char *name : edits) {
        auto *edit = GibElement<QLineEdit>(Graphik, QLatin1String(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->selectAll();
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
        QCoreApplication::sendEvent(edit, &taste);
    }
    Speichere(QStringLiteral("achsen"));
    Neustart(m3DGeometrie);
    Oeffne(Pfad(QStringLiteral("achsen.kv12")));
    for (const char *name : edits)
        EXPECT_EQ(GibElement<QLineEdit>(Graphik, QLatin1String(name))->text(), QStringLiteral("t")) << name;
    Reset();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GibElement<QLineEdit>(Graphik, QLatin1String(edits[i]))->text(), QStringLiteral("x<t>%1").arg(i + 1));
    EXPECT_FALSE(Achsenreserve[13].c);
}

// A document with log axes opens as it was saved: the decade controls and their reset buttons
// open, the tools of a linear plane leave, and the grid page's buttons stay on their page.
TEST_F(Resetwege, ADocumentWithLogAxesOpensAsSaved)
{
    for (const bool beide : {false, true}) {
        Neustart(mFunktionen);
        // The user clicks the log buttons on their page of the axis panel.
        if (auto *seiten = Graphik->Troupbox2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
            seiten->setCurrentIndex(1);
        Laufe();
        Graphik->Log1->click();
        if (beide)
            Graphik->Log2->click();
        Laufe();
        const TProgrammbild gespeichert = Schnappschuss();
        Speichere(QStringLiteral("log"));
        Neustart(mFunktionen);
        Oeffne(Pfad(QStringLiteral("log.kv12")));
        // The document's name shows in the titles and the save entries open.
        const std::vector<TErlaubt> datei = {
            {QStringLiteral("Form1/Panel1/Edit1/QLineEditIconButton.*"), QStringLiteral("geometry"),
             QStringLiteral("Qt's own button of the equation edit is placed by the interface scale on a new start "
                            "(mended with the scale round trips)")},
            {QStringLiteral("Form1|Graphik"), QStringLiteral("text"), QStringLiteral("the window titles name the document")},
            {QStringLiteral(".*Speichern.*"), QStringLiteral("enabled"), QStringLiteral("an opened document can be saved")},
        };
        PruefeGleich(gespeichert, Schnappschuss(), beide ? "log x and y axes" : "log y axis", datei);
    }
}

} // namespace
namespace {

// The pages of a module that a document stores: how many, and how the program chooses one.
struct TSeitenwahl
{
    int modul;
    const char *name;
    int seiten;
    std::function<void(int)> waehle;
};

const std::vector<TSeitenwahl> &Seitenwahlen()
{
    static const std::vector<TSeitenwahl> wahlen = {
        {mStochastik, "stochastics page", 5, [](int seite) { ::WaehleStochastikseite(seite, nullptr); }},
        {mDaten, "data page", 4, [](int seite) { KlickeReiter(Form1->PageControl2, seite); }},
        {mRaummodul, "space page", 3, [](int seite) { Raumeingabe()->PageControl1->setCurrentIndex(seite); }},
        // A click on a kind tab runs the kind switch, as its index set with the signals on.
        {mFunktionen, "function kind tab", 5, [](int seite) { Form1->TabControl3->setCurrentIndex(seite); }},
        {mFraktale, "fractal type", 3, [](int seite) { Reiterleiste(Form1, "TabControl1")->setCurrentIndex(seite); }},
    };
    return wahlen;
}

// A document, opened while another page of its module is shown, shows its page as it was
// saved: the page's own controls in both windows, the status texts, the picture and the bytes
// (the open lays the page out as its tab does). In "Funktionen" that is the equation box, the
// kind's name in the status bar and the formula panel; in "Fraktale" the picture, its frame
// and the strip beside it keep their places at 125 %.
TEST_F(Resetwege, ADocumentOpensOnItsPageFromEveryOtherPage)
{
    for (const TSeitenwahl &w : Seitenwahlen()) {
        // One start per module: each page's document is saved in the run that opened the pages'
        // documents before it.
        Neustart(w.modul);
        for (int seite = 0; seite < w.seiten; ++seite) {
            w.waehle(seite);
            Laufe();
            const QString datei = QStringLiteral("m%1seite%2").arg(w.modul).arg(seite);
            Speichere(datei);
            Laufe();
            const TProgrammbild gespeichert = Schnappschuss();
            // "Norm." with σ 0 puts the exact term "f(x)=" into the equation edit; read back,
            // the row's equation is set from it, which makes every "f(x)=" "f(x) = ".
            std::vector<TErlaubt> regeln;
            if (w.modul == mStochastik && seite == sNorm)
                regeln.push_back({QStringLiteral("<document>"), QStringLiteral("bytes"),
                                  QStringLiteral("the empty normal term \"f(x)=\" reads back as \"f(x) = \"")});
            for (int von = 0; von < w.seiten; ++von) {
                if (von == seite)
                    continue;
                w.waehle(von);
                Laufe();
                Oeffne(Pfad(datei + QStringLiteral(".kv12")));
                PruefeGleich(gespeichert, Schnappschuss(),
                             std::string(w.name) + " " + std::to_string(seite) + " opened on " + std::to_string(von),
                             regeln);
            }
        }
    }
}

} // namespace
