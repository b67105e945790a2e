/*
 * Loads the built-in surface examples through their menu entries, gallery entries and names, and
 * checks what arrives in the function row, the record Plot3dSpeicher, the chart and the controls
 * of both windows. A load switches the row to a surface, fills row and record, and hands them to
 * the chart through the installed services. The chart's painting is held off meanwhile and must be
 * released afterwards, also after a refusal or an exception. Services and gallery are global, so
 * the fixture saves and restores them.
 */
#include "windows/document_files_fixture.h"

#include "formula/function_object.h"
#include "functions/example_library.h"
#include "functions/function_rows.h"
#include "functions/term_inserts.h"
#include "platform/plot3d.h"
#include "platform/scale_gauge.h"
#include "shell/services.h"
#include "space/surface_colours.h"
#include "space/surface_panel.h"
#include "space/surface_plot.h"
#include "windows/example_shows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <stdexcept>

// The surface examples through the example protocol, in both windows.
class FlaechenBeispiele : public DokumentDateien
{
protected:
    // Services and gallery are saved before anything is installed. The surface services go in
    // ahead of the base SetUp, while the menu needs Form1 and therefore follows it. The answer yes
    // lets loads that ask a question go ahead.
    void SetUp() override
    {
        dienste = Dienste();
        gesichert = Beispielshows();
        InstalliereFlaechendienste();
        DokumentDateien::SetUp();
        TrageBeispielgalerienEin();
        ErzeugeBeispielmenue(*Form1);
        antwort = ModalJa;
    }
    // The animator stops first, so no timer step meets a half-restored state. Density, drawing
    // permission and language are global and return to their defaults; the services stay in place
    // until the base class has finished.
    void TearDown() override
    {
        if (Graphik && Graphik->Animator)
            Graphik->Animator->stop();
        SetzeFarbdichte(0);
        Beispielshows() = gesichert;
        ZeichnenErlaubt = true;
        WaehleSprache(0);
        DokumentDateien::TearDown();
        Dienste() = dienste;
    }
    // A failed ASSERT here leaves only this helper; the calling test goes on with its own checks.
    static void Lade(const char *name) { ASSERT_TRUE(LadeBeispiel(QString::fromLatin1(name))) << name; }
    static TPlot3D &C() { return *Graphik->Plot3D1; }
    static TFunktion &Zeile1() { return *Funktionszeilen[1]; }

    TDienste dienste;
    TBeispielshows gesichert;
};

TEST_F(FlaechenBeispiele, SattelLoadsRowChartAndViewAndTurns)
{
    Form1->findChild<QAction *>(QStringLiteral("Sattel1"))->trigger();
    EXPECT_EQ(Graphik->merktagx, 96);
    EXPECT_EQ(Zeile1().GibGleichung(), QStringLiteral("f(x,y) = x^2-y^2"));
    EXPECT_EQ(GibFunktionsart(1), faFlaeche);
    EXPECT_TRUE(Form1->ksid4->isChecked());
    EXPECT_EQ(Zeile1().GibColorHigh(), 0x8000FF);
    EXPECT_FALSE(Zeile1().GibZweifarbenchecked());
    EXPECT_EQ(Zeile1().GibBeschrift1(), QStringLiteral("Sattel"));
    EXPECT_EQ(C().ColorCodingMode, ccmThreeColors);
    EXPECT_EQ(C().ColorMid, 0x40FF00u);
    // Density 20 narrows the colour scale of -11 .. 11 by 85/105.
    EXPECT_EQ(Farbfeldzwilling(0).SGauge1->Value(), 20);
    // This gives 11 * 85 / 105, about 8.9.
    EXPECT_DOUBLE_EQ(C().ColorScaleHigh, 11.0 * 85 / 105);
    EXPECT_DOUBLE_EQ(C().RangeZHigh, 11);
    EXPECT_EQ(C().BoundBoxStyle, bbNone);
    EXPECT_EQ(C().ColorMesh, 0x464646u);
    // The record holds the exact stored angle, while the chart's may already have moved, hence the
    // tolerance two lines below.
    EXPECT_DOUBLE_EQ(Plot3dSpeicher.ViewAngleZ, 135);
    EXPECT_DOUBLE_EQ(C().ViewAngleX(), 66);
    EXPECT_NEAR(C().ViewAngleZ(), 135, 2); // the animator may have turned it a little
    EXPECT_EQ(Graphik->XREs, 25);
    EXPECT_FALSE(C().SuppressPaint());
    EXPECT_TRUE(ZeichnenErlaubt);
    EXPECT_EQ(Plot3dSpeicher.rotzahl, 1);
    EXPECT_TRUE(Graphik->Animator->isActive());
    Graphik->Animator->stop();
    // The chart turns by its code: 1 lowers the angle Z.
    C().SetViewAngles(66, 135);
    FlaecheDrehschritt(*Graphik);
    EXPECT_NEAR(C().ViewAngleZ(), 134.8, 1e-9);
    // Sampled: x*x - y*y at the cell centres, defined everywhere.
    EXPECT_TRUE(OKArray(1, 1));
    // Column 13 of 25 is the middle one, where y is 0, so what remains is x*x = 3.36 * 3.36. The
    // square makes the sign of x irrelevant.
    EXPECT_NEAR(C().GridMat(1, 13), 3.36 * 3.36, 1e-9);
}

TEST_F(FlaechenBeispiele, TheExamplesKeepWhatTheyDoNotWrite)
{
    Lade("Bsp21Click"); // "Winkelfunktion 2": the reset's colours
    EXPECT_EQ(Zeile1().GibColorHigh(), 0x00FFFF);
    EXPECT_EQ(Zeile1().GibColorLow(), 0xFF00FF);
    EXPECT_EQ(Zeile1().GibColorMid(), 0xFFFF00);
    EXPECT_EQ(Zeile1().GibBeschrift1(), QStringLiteral("Winkelfunktion 2"));

    Lade("Bsp6Click"); // "Spitzdach": x and y as the reset left them
    // The left bound stands in the members named High and the right one in those named Low, so
    // -3.5 and 3.5 are the normal, unswapped range.
    EXPECT_DOUBLE_EQ(C().RangeXHigh, -3.5);
    EXPECT_DOUBLE_EQ(C().RangeYLow, 3.5);

    Lade("Bsp5Click"); // "Kegel": 45 x 45 with lines, though it stores no lines
    EXPECT_EQ(Graphik->XREs, 45);
    EXPECT_EQ(Graphik->YRes, 45);
    EXPECT_TRUE(C().MeshVisible);
    // Chart and record disagree on purpose here: the lines are drawn while the record still says
    // off, as the example wrote it.
    EXPECT_FALSE(Plot3dSpeicher.meshvisible);
    EXPECT_FALSE(C().VisibleXCoords); // "Skalen" stored off

    Lade("Bsp91Click"); // "Papierflieger"
    EXPECT_DOUBLE_EQ(C().RangeYHigh, 1.1);
    EXPECT_DOUBLE_EQ(C().RangeYLow, 8.1);
    EXPECT_DOUBLE_EQ(C().RangeXHigh, -3.5);

    Lade("Bsp2Click"); // "Hut": box code 1 turns "Flächen" on
    // The record keeps what the example wrote, while the check box follows the box code.
    EXPECT_FALSE(Plot3dSpeicher.farbig3dchecked);
    EXPECT_TRUE(Graphik->findChild<QCheckBox *>(QStringLiteral("farbig3D"))->isChecked());
    EXPECT_EQ(C().ColorChart, 0x001900u);
    EXPECT_EQ(C().ColorCubeFrame, 0x004B00u);
    EXPECT_EQ(Graphik->findChild<QLineEdit *>(QStringLiteral("XHigh"))->text(), QStringLiteral("-1,90"));

    Lade("EasamFunktion1Click"); // the chart's x range differs from its low text
    // Number and text are stored separately: the chart uses the number -1.5, the field shows
    // "-1,0".
    EXPECT_DOUBLE_EQ(C().RangeXHigh, -1.5);
    EXPECT_EQ(Plot3dSpeicher.RangeXHighS, QStringLiteral("-1,0"));
    EXPECT_TRUE(Plot3dSpeicher.KleinesGitter3Ddown);
    EXPECT_EQ(Graphik->XREs, 55);

    Lade("Bsp81Click"); // "Wellen 2": the term keeps its trailing blank
    EXPECT_EQ(Zeile1().GibGleichung(),
              QStringLiteral("f(x,y) = cos(sqrt[x^2+y^2])*exp(-sqrt[x^2+y^2]/10) "));
    EXPECT_TRUE(Zeile1().GibGleichungOK());
    // Loaded with "Plot" down already, the kind tabs still show "Plot".
    EXPECT_EQ(Form1->TabControl3->currentIndex(), GibArtReiter(faFlaeche));
}

TEST_F(FlaechenBeispiele, EnglishTextsAndLoadingFromAnotherModule)
{
    // Starts from another module, so the load itself has to bring the first one to the front.
    Form1->TabSet1->setCurrentIndex(6);
    WaehleSprache(1);
    Lade("Bsp1Click");
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 0);
    // The bounds' texts are written with the decimal point of the English setting.
    EXPECT_EQ(Plot3dSpeicher.RangeXHighS, QStringLiteral("-3.5"));
    EXPECT_EQ(Plot3dSpeicher.RangeXlowS, QStringLiteral("3.5"));
    // The chart has to be visible only when the graph window is.
    EXPECT_TRUE(C().isVisible() || !Graphik->isVisible());
}

TEST_F(FlaechenBeispiele, EveryExampleHasItsGalleryPlaceAndAValidTerm)
{
    for (int n = 96; n <= 115; ++n) {
        // An empty entry ends the test here, before the next line would call it.
        ASSERT_TRUE(Beispielshows().Funktionen.at(std::size_t(n))) << n;
        // The sender may be null.
        Beispielshows().Funktionen.at(std::size_t(n))(nullptr);
        EXPECT_EQ(Graphik->merktagx, n);
        EXPECT_EQ(GibFunktionsart(1), faFlaeche) << n;
        EXPECT_TRUE(Zeile1().GibGleichungOK()) << n << ": " << Zeile1().GibGleichung().toStdString();
        EXPECT_FALSE(C().SuppressPaint()) << n;
    }
}

TEST_F(FlaechenBeispiele, BergGoesIntoTheCurrentRowWhichBecomesASurface)
{
    Form1->ComboBox1->setCurrentIndex(2);
    Form1->ComboBox1Change(Form1);
    ASSERT_EQ(Funktionsnummer, 3);
    // Term inserts change the current row only, here row 3, and row 1 keeps its kind.
    const TTermEinsatz *berg = GibTermeinsatz(QStringLiteral("Berg1Click"));
    ASSERT_TRUE(berg);
    FuegeTermEin(*berg, nullptr);
    EXPECT_EQ(Funktionszeilen[3]->GibGleichung(), QStringLiteral("f(x,y) = exp(-(x*x+y*y))*22-10"));
    EXPECT_EQ(GibFunktionsart(3), faFlaeche);
    EXPECT_EQ(GibFunktionsart(1), faExplizit);
    EXPECT_TRUE(Form1->ksid4->isChecked());
    // A second insert replaces the term; it is not appended to the first.
    FuegeTermEin(*GibTermeinsatz(QStringLiteral("BergundTal1Click")), nullptr);
    EXPECT_EQ(Funktionszeilen[3]->GibGleichung(), QStringLiteral("f(x,y) = x*exp(-x^2-y^2)*30"));
}

TEST_F(FlaechenBeispiele, ADocumentBringsBackTheChartItWasSavedWith)
{
    Lade("Bsp3Click"); // "Röhre": box with faces, its own colours
    Graphik->Animator->stop();
    // A view different from the example's own, so the file must have been written from the chart's
    // present state. The animator is stopped before, or the angles would drift.
    C().SetViewAngles(40, 200);
    const TColor hoch = TColor(Zeile1().GibColorHigh());
    speichername = Pfad("roehre.kv12");
    ASSERT_TRUE(Form1->SpeedButton6Click(Form1));

    // The reset must really change view and colour; otherwise the checks after opening would pass
    // without the file having been read.
    ResetAuf(0);
    EXPECT_DOUBLE_EQ(C().ViewAngleX(), 66);
    EXPECT_NE(Zeile1().GibColorHigh(), std::int32_t(hoch));

    Form1->oeffne(Pfad("roehre.kv12"));
    EXPECT_DOUBLE_EQ(C().ViewAngleX(), 40);
    EXPECT_DOUBLE_EQ(C().ViewAngleZ(), 200);
    EXPECT_EQ(C().BoundBoxStyle, bbFaces);
    EXPECT_EQ(C().ColorHigh, hoch);
    EXPECT_EQ(Farbfeldzwilling(0).SGauge1->Value(), 20);
    EXPECT_TRUE(Farbfeldzwilling(0).DreiFarben->isChecked());
    EXPECT_EQ(Graphik->findChild<QLineEdit *>(QStringLiteral("ZHigh"))->text(), QStringLiteral("43"));
}

TEST_F(FlaechenBeispiele, TheTestSurfacesOfOptimisationShowTheirBoundsInTheLanguagesSeparator)
{
    auto text = [](const char *name) { return Graphik->findChild<QLineEdit *>(QLatin1String(name))->text(); };
    const struct
    {
        // The language decides the separator in the fields, while the numbers in the record are
        // the same in both passes.
        int sprache;
        const char *xl, *xh, *yl, *yh;
    } faelle[] = {{0, "-1,5", "1,5", "-0,5", "2,0"}, {1, "-1.5", "1.5", "-0.5", "2.0"}};
    for (const auto &f : faelle) {
        WaehleSprache(f.sprache);
        Form1->findChild<QAction *>(QStringLiteral("RosenbrocksFunktion1"))->trigger();
        EXPECT_EQ(Graphik->merktagx, 117);
        // The left bounds stand in the fields named High.
        EXPECT_EQ(text("XHigh"), QLatin1String(f.xl));
        EXPECT_EQ(text("XLow"), QLatin1String(f.xh));
        EXPECT_EQ(text("YHigh"), QLatin1String(f.yl));
        EXPECT_EQ(text("YLow"), QLatin1String(f.yh));
        EXPECT_DOUBLE_EQ(Plot3dSpeicher.RangeXHigh, -1.5);
        EXPECT_DOUBLE_EQ(Plot3dSpeicher.Rangeylow, 2.0);
    }
    EXPECT_DOUBLE_EQ(Plot3dSpeicher.RangezHigh, 700);
    EXPECT_DOUBLE_EQ(Plot3dSpeicher.Rangezlow, -100);
    EXPECT_EQ(Zeile1().GibGleichung(), QStringLiteral("f(x,y) = (1-x)^2+100*(y-x^2)^2"));
    // 60671 is 0x00ECFF and the next value, 16776960, is 0xFFFF00, both with blue in the high
    // byte.
    EXPECT_EQ(Zeile1().GibColorHigh(), 60671);
    EXPECT_EQ(Zeile1().GibColorLow(), 16776960);
    EXPECT_EQ(Zeile1().GibBeschrift1(), QStringLiteral("Rosenbrock Function"));
    EXPECT_TRUE(Plot3dSpeicher.GrossesGitter3ddown);
    EXPECT_FALSE(Plot3dSpeicher.KleinesGitter3Ddown);
    EXPECT_FALSE(Plot3dSpeicher.würfel3Dchecked);
    EXPECT_EQ(Plot3dSpeicher.DecPlaceX, 1);
    EXPECT_EQ(Plot3dSpeicher.DecPlaceZ, 0);
    EXPECT_EQ(Plot3dSpeicher.Trackbarvposition, 201);
    EXPECT_DOUBLE_EQ(Plot3dSpeicher.ViewAngleZ, 0);
    EXPECT_EQ(Plot3dSpeicher.rotzahl, -3);
    EXPECT_EQ(Plot3dSpeicher.ColorMesh, 128u);
    EXPECT_FALSE(C().SuppressPaint());

    // Ackley's term keeps its commas and is sampled in English too: 0 at the origin, the
    // centre of the odd grid, and more than 6 near the corners.
    auto *knopf = Form1->findChild<QToolButton *>(QStringLiteral("SpeedButton221"));
    ASSERT_TRUE(knopf);
    EXPECT_EQ(knopf->text(), QStringLiteral("Ackley"));
    knopf->click();
    EXPECT_EQ(Graphik->merktagx, 116);
    EXPECT_TRUE(Zeile1().GibGleichung().contains(QStringLiteral("-0,2*sqrt(0,5*")));
    EXPECT_TRUE(Zeile1().GibGleichungOK());
    EXPECT_TRUE(Plot3dSpeicher.KleinesGitter3Ddown);
    EXPECT_TRUE(Plot3dSpeicher.würfel3Dchecked);
    EXPECT_EQ(text("XHigh"), QStringLiteral("-2.99"));
    const int n = Graphik->XREs;
    // The middle point exists only on an odd grid. With n = 55 it is point 28, whose centre 27.5 /
    // 55 is exactly half the range.
    ASSERT_EQ(n % 2, 1);
    const int mitte = (n + 1) / 2;
    EXPECT_TRUE(OKArray(mitte, mitte));
    EXPECT_NEAR(C().GridMat(mitte, mitte), 0, 1e-9);
    EXPECT_TRUE(OKArray(1, 1));
    EXPECT_GT(C().GridMat(1, 1), 6);
    EXPECT_FALSE(C().SuppressPaint());
}

TEST_F(FlaechenBeispiele, DecliningATestSurfaceLeavesDocumentChartAndFrameAlone)
{
    Lade("Bsp1Click");
    Graphik->Animator->stop();
    Graphik->show();
    Graphik->showMaximized();
    // Both ways of asking are set to no, so the loads are refused whichever one they use.
    Form1->AntwortJa = false;
    antwort = ModalNein;
    // A full copy of the document, so the comparison also notices a change in a part that no other
    // check looks at.
    const auto vorher = std::make_unique<TDokument>(Dokument);
    EXPECT_FALSE(LadeBeispiel(QStringLiteral("AuckleysFunktion1Click")));
    EXPECT_FALSE(LadeBeispiel(QStringLiteral("RosenbrocksFunktion1Click")));
    EXPECT_TRUE(Dokument == *vorher);
    EXPECT_EQ(Graphik->merktagx, 96);
    EXPECT_FALSE(C().SuppressPaint());
    EXPECT_FALSE(Graphik->resetGraphik);
    // A chart held off before stays held off.
    C().SetSuppressPaint(true);
    EXPECT_FALSE(LadeBeispiel(QStringLiteral("RosenbrocksFunktion1Click")));
    EXPECT_TRUE(C().SuppressPaint());
    C().SetSuppressPaint(false);
    Graphik->showNormal();
}

TEST_F(FlaechenBeispiele, AStepThatFailsLetsTheChartPaintAgain)
{
    // The kind switch of the load pushes the row's colours through this service.
    TDienstErsatz<void()> fehler(&TDienste::uebertrageFunktion, [] { throw std::runtime_error("colours failed"); });
    // The service is reached through the switch to "Plot". Were the button down already, that
    // switch would not happen and the test would prove nothing.
    ASSERT_FALSE(Form1->ksid4->isChecked());
    // The exception must reach the caller, and yet chart and drawing permission have to be
    // released on the way out.
    EXPECT_THROW(LadeBeispiel(QStringLiteral("RosenbrocksFunktion1Click")), std::runtime_error);
    EXPECT_FALSE(C().SuppressPaint());
    EXPECT_TRUE(ZeichnenErlaubt);
}
