// In each of the seven modules, entered fresh with a typical example loaded, the interface
// scale switched and back (125 % -> 100 % -> 125 % and 100 % -> 125 % -> 100 %) and "Vollbild"
// on and off leave the whole program as it was.
#include "switch_round_trip_fixture.h"

#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/page_switch.h"
#include "functions/edit_colors.h"
#include "functions/function_rows.h"

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QMouseEvent>

namespace {

class Skalenreise : public Schalterrundreise, public ::testing::WithParamInterface<int>
{
protected:
    // The button "Beschriftung" the module shows, of the main window or of the graph window.
    static QAbstractButton *Beschriftungsknopf()
    {
        for (QWidget *fenster : std::initializer_list<QWidget *>{Form1, Graphik})
            if (auto *knopf = fenster->findChild<QAbstractButton *>(QStringLiteral("SpeedButton12")); knopf && knopf->isVisible())
                return knopf;
        return nullptr;
    }
    // The main menu bar shown or hidden with its item of the settings menu.
    static void Menueleiste(bool an)
    {
        auto *punkt = Form1->findChild<QAction *>(QStringLiteral("ZeigeHauptmenuleiste1"));
        ASSERT_TRUE(punkt);
        if (punkt->isChecked() != an)
            punkt->trigger();
        Laufe();
        ASSERT_EQ(punkt->isChecked(), an);
    }
    // The label dialog opened (or closed) with its button.
    static void Beschriftung(bool offen)
    {
        QWidget *dialog = GibFormular(QStringLiteral("BeschriftungDlg"));
        ASSERT_TRUE(dialog);
        if (dialog->isVisible() != offen)
            if (QAbstractButton *knopf = Beschriftungsknopf())
                knopf->click();
        Laufe();
        ASSERT_EQ(dialog->isVisible(), offen);
    }
};

TEST_P(Skalenreise, ScaleAndFullScreenRoundTripsLeaveNoTrace)
{
    const int modul = GetParam();
    BetreteModul(modul);
    const auto hinUndZurueck = [] {
        SchalteSkala();
        SchalteSkala();
    };
    std::vector<TRundreise> reisen = {
        {"125 % -> 100 % -> 125 %", hinUndZurueck, {}, {}, {}},
        {"100 % -> 125 % -> 100 %", hinUndZurueck, [] { SchalteSkala(); }, [] { SchalteSkala(); }, {}},
        // The examples box of the formula kind keeps its rows.
        {"125 % -> 100 % -> 125 % with the formula kind", hinUndZurueck,
         [] { Form1->TabControl3->setCurrentIndex(4); Laufe(); },
         [] { Form1->TabControl3->setCurrentIndex(0); Laufe(); }, {}},
        {"\"Vollbild\" on and off", [] {
             Vollbild(true);
             Vollbild(false);
         }, {}, {}, {}},
        // The main menu bar shown through the switches and hidden again takes its room with it.
        {"the main menu bar shown, 125 % -> 100 % -> 125 %, hidden", [=] {
             Menueleiste(true);
             hinUndZurueck();
             Menueleiste(false);
         }, {}, {}, {}},
        // The window system's maximise of the graph window shows the presentation; its button
        // ends it and docks the window where it stood.
        {"the graph window maximised and \"Pr\u00e4sentation beenden\"", [] {
             Graphik->showMaximized();
             Laufe();
             ASSERT_TRUE(Praesentationsmodus);
             Vollbild(false);
         }, {}, {}, {}},
    };
    // Where the module offers the label dialog.
    if (Beschriftungsknopf()) {
        const std::vector<TRundreise> beschriftung = {
            // The label dialog, closed for the switches and opened again, opens where it opened
            // before them.
            {"125 % -> 100 % -> 125 %, the label dialog opened again", [=] {
                 Beschriftung(false);
                 hinUndZurueck();
                 Beschriftung(true);
             }, [] { Beschriftung(true); }, [] { Beschriftung(false); }, {}},
            {"100 % -> 125 % -> 100 %, the label dialog opened again", [=] {
                 Beschriftung(false);
                 hinUndZurueck();
                 Beschriftung(true);
             }, [] {
                 SchalteSkala();
                 Beschriftung(true);
             }, [] {
                 Beschriftung(false);
                 SchalteSkala();
             }, {}},
        };
        reisen.insert(reisen.end(), beschriftung.begin(), beschriftung.end());
    }
    // The surface chart with its side panel and colour group.
    if (modul == mFunktionen) {
        const std::vector<TRundreise> plot = {
            {"125 % -> 100 % -> 125 % with the \"Plot\" kind", hinUndZurueck,
             [] { Form1->TabControl3->setCurrentIndex(3); Laufe(); },
             [] { Form1->TabControl3->setCurrentIndex(0); Laufe(); }, {}},
            {"100 % -> 125 % -> 100 % with the \"Plot\" kind", hinUndZurueck,
             [] {
                 SchalteSkala();
                 Form1->TabControl3->setCurrentIndex(3);
                 Laufe();
             },
             [] {
                 Form1->TabControl3->setCurrentIndex(0);
                 Laufe();
                 SchalteSkala();
             }, {}},
        };
        reisen.insert(reisen.end(), plot.begin(), plot.end());
    }
    // The mouse mode "Julia Konstante" on the Mandelbrot set keeps its groups and its preview
    // of the Julia set through the switches, as entered at that scale.
    if (modul == mFraktale) {
        const auto modus = [](const char *knopf) {
            return [knopf] {
                auto *k = Graphik->findChild<QAbstractButton *>(QLatin1String(knopf));
                ASSERT_TRUE(k && k->isVisible()) << knopf;
                k->click();
                Laufe();
            };
        };
        // The example is a Julia set: the mode belongs to the Mandelbrot set.
        const auto typ = [](int t) {
            auto *typen = Fraktalelement<QTabBar>("TabControl1");
            ASSERT_TRUE(typen);
            typen->setCurrentIndex(t);
            Laufe();
        };
        // The hint the mode gives the first time is no trace of a switch.
        const auto julia = [this, typ, modus] {
            typ(0);
            modus("SpeedButton26")();
            meldungen.removeIf([](const QString &m) { return m.contains(Sprachtext(861)); });
        };
        const auto ausschneiden = [=] {
            modus("SpeedButton21")();
            typ(1);
        };
        const std::vector<TRundreise> juliamodus = {
            {"125 % -> 100 % -> 125 % in the Julia constant mode", hinUndZurueck, julia, ausschneiden, {}},
            {"100 % -> 125 % -> 100 % in the Julia constant mode", hinUndZurueck,
             [=] {
                 SchalteSkala();
                 julia();
             },
             [=] {
                 ausschneiden();
                 SchalteSkala();
             }, {}},
            // The mode, its groups and its preview stay through the full screen (a visit of
            // another module ends the mode: Sprachwechselbild.AModuleVisitEndsTheJuliaConstantMode).
            {"F11 and F11 in the Julia constant mode", [] {
                 F11();
                 F11();
             }, julia, ausschneiden, {}},
            {"F11, 125 % -> 100 % -> 125 %, F11 in the Julia constant mode", [=] {
                 F11();
                 hinUndZurueck();
                 F11();
             }, julia, ausschneiden, {}},
        };
        reisen.insert(reisen.end(), juliamodus.begin(), juliamodus.end());
    }
    // The tree page chosen from the test page with the main window's page tabs: both windows
    // stay on the tree page through the switch and back.
    if (modul == mStochastik) {
        const auto klickeSeite = [](int seite) {
            // The reset question of a page chosen by hand answered "Nein".
            const auto frage = FrageZuruecksetzen;
            FrageZuruecksetzen = [](const QString &) { return false; };
            QTabBar *leiste = Form1->PageControlStochU1;
            const QPointF hier(leiste->tabRect(seite).center());
            const QPointF global(leiste->mapToGlobal(hier.toPoint()));
            QMouseEvent druck(QEvent::MouseButtonPress, hier, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(leiste, &druck);
            QMouseEvent los(QEvent::MouseButtonRelease, hier, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(leiste, &los);
            Laufe();
            FrageZuruecksetzen = frage;
        };
        const int vorher = Form1->PageControlStochU1->currentIndex();
        reisen.push_back({"125 % -> 100 % -> 125 % on \"Baum\" chosen from \"Test\"", hinUndZurueck,
                          [=] {
                              klickeSeite(sTest);
                              klickeSeite(sBaum);
                              ASSERT_EQ(Form1->PageControlStochU1->currentIndex(), sBaum);
                          },
                          [=] { klickeSeite(vorher); }, {}});
    }
    PruefeReisen(modul, reisen);
}

// "Vollbild" in "Funktionen", 125 % -> 100 % -> 125 %: the function panel of the bar shows the
// current row in the row's colour, its equation edits in one font, as the switch found them.
TEST_F(Skalenreise, TheFullScreenFunctionPanelKeepsTheRowsColourAndFontThroughTheScaleSwitch)
{
    BetreteModul(mFunktionen);
    Vollbild(true);
    ASSERT_TRUE(Graphik->TabControl3Gra->isVisible());
    // A curve in t shows both equation edits.
    Graphik->GibArtReiterleiste()->setCurrentIndex(2);
    Laufe();
    ASSERT_TRUE(Graphik->Edit3p->isVisible());
    const TColor farbe = AktuelleFunktion->GibFarbe();
    ASSERT_NE(farbe, clBlack);
    QWidget *const felder[] = {Graphik->Edit3, Graphik->Edit3p, Graphik->ComboBox3, Graphik->Evonx, Graphik->Ebisx};
    for (int schalter = 0; schalter <= 2; ++schalter) {
        const std::string wo = std::to_string(schalter) + " switches";
        for (QWidget *w : felder)
            EXPECT_EQ(GibSchriftfarbe(w), farbe) << wo << ", " << w->objectName().toStdString();
        EXPECT_EQ(Graphik->Edit3->font().pointSizeF(), Graphik->Edit3p->font().pointSizeF()) << wo;
        EXPECT_EQ(Graphik->Edit3->font().pointSizeF(), Graphik->TabControl3Gra->font().pointSizeF()) << wo;
        if (schalter < 2)
            SchalteSkala();
    }
    Graphik->GibArtReiterleiste()->setCurrentIndex(0);
    Laufe();
    Vollbild(false);
}

// The mouse mode "Julia Konstante" on the Mandelbrot set entered in the docked layout and then
// F11: the full screen shows the mode as one entered there does (the Julia constant's group in
// place of the presets, the preview of the Julia set under its caption).
TEST_F(Skalenreise, TheJuliaConstantModeEnteredDockedShowsInFullScreenAsEnteredThere)
{
    BetreteModul(mFraktale);
    auto *typen = Fraktalelement<QTabBar>("TabControl1");
    ASSERT_TRUE(typen);
    typen->setCurrentIndex(0);
    Laufe();
    const auto modus = [](const char *name) {
        auto *knopf = Graphik->findChild<QAbstractButton *>(QLatin1String(name));
        ASSERT_TRUE(knopf && knopf->isVisible()) << name;
        knopf->click();
        Laufe();
    };
    const auto gezeichnet = [] {
        ASSERT_TRUE(ZeichnungFertig());
    };
    // Entered in full screen.
    F11();
    modus("SpeedButton26");
    gezeichnet();
    ASSERT_TRUE(Graphik->findChild<QWidget *>(QStringLiteral("GroupBox9"))->isVisible());
    const TProgrammbild dort = Schnappschuss();
    modus("SpeedButton21");
    F11();
    // Entered docked, then F11.
    modus("SpeedButton26");
    F11();
    gezeichnet();
    PruefeGleich(dort, Schnappschuss(), "the Julia constant mode entered docked, then F11");
    meldungen.removeIf([](const QString &m) { return m.contains(Sprachtext(861)); });
    modus("SpeedButton21");
    F11();
}

// With "sofort neu" checked, a change of the picture's size by F11 or by the scale switch draws
// the picture at its new size once the windows are laid out (as a Reset does), in the mouse
// modes "Ausschneiden" and "Julia Konstante" alike: no picture scaled from the old size stays,
// marked "Neu zeichnen".
TEST_F(Skalenreise, WithRedrawAtOnceTheFullScreenAndTheScaleSwitchDrawThePictureAtItsNewSize)
{
    BetreteModul(mFraktale);
    auto *sofort = Graphik->findChild<QWidget *>(QStringLiteral("AktivBox3"))->findChild<QCheckBox *>(QStringLiteral("CheckBox3"));
    ASSERT_TRUE(sofort);
    ASSERT_TRUE(sofort->isChecked());
    auto *typen = Fraktalelement<QTabBar>("TabControl1");
    ASSERT_TRUE(typen);
    typen->setCurrentIndex(0);
    Laufe();
    const std::pair<const char *, std::function<void()>> schalter[] = {
        {"F11", [] { F11(); }}, {"F11 back", [] { F11(); }},
        {"the scale switch", [] { SchalteSkala(); }}, {"the scale switch back", [] { SchalteSkala(); }},
        {"F11, then the scale switch", [] { F11(); SchalteSkala(); }},
        {"the scale switch, then F11", [] { SchalteSkala(); F11(); }},
    };
    for (const char *modus : {"SpeedButton21", "SpeedButton26"}) {
        auto *knopf = Graphik->findChild<QAbstractButton *>(QLatin1String(modus));
        ASSERT_TRUE(knopf && knopf->isVisible()) << modus;
        knopf->click();
        Laufe();
        for (const auto &[name, schalte] : schalter) {
            const QSize vorher = Graphik->Image1->size();
            schalte();
            ASSERT_NE(Graphik->Image1->size(), vorher) << name;
            ASSERT_TRUE(ZeichnungFertig()) << name;
            EXPECT_TRUE(Graphik->RotPfeil->isHidden()) << modus << ", " << name;
            EXPECT_FALSE(FraktalbildVeraltet()) << modus << ", " << name;
        }
    }
    meldungen.removeIf([](const QString &m) { return m.contains(Sprachtext(861)); });
    Graphik->findChild<QAbstractButton *>(QStringLiteral("SpeedButton21"))->click();
    Laufe();
}

INSTANTIATE_TEST_SUITE_P(JedesModul, Skalenreise, ::testing::Range(0, ModulAnzahl),
                         [](const ::testing::TestParamInfo<int> &info) {
                             std::string name = kModulnamen[info.param];
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
