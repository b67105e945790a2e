// The point, circle, secant, line and parabola tools in the windows: the mouse moves, the
// animator tick draws the preview, the press stores the object in the document.
#include "preview_window_fixture.h"

#include "formula/function_object.h"
#include "geometry2d/circles_dialog.h"
#include "geometry2d/function_row_clicks.h"
#include "geometry2d/paint_box_input.h"
#include "geometry2d/preview_marks.h"
#include "geometry2d/preview_points.h"
#include "geometry2d/preview_tick.h"
#include "platform/bitmap.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QTimer>

#include <cmath>

namespace {

// Colours without an alpha byte, which is why Zaehle masks it off the pixels before comparing.
constexpr QRgb kOrange = 0xFF8000, kBlau = 0x0000FF, kGruen = 0x008000;

// Adds the circles dialog to the windows of the base fixture, with helpers for the mouse and for
// pixels. Points, histories and windows are globals, so a test that makes several passes has to
// empty what it reads between them.
class Punktwerkzeuge : public VorschauFensterTest
{
protected:
    void SetUp() override
    {
        VorschauFensterTest::SetUp();
        kreise.reset(new TKreise2dlg);
        kreise->FormCreate(kreise.get());
        MeldeFormularAn(QStringLiteral("Kreise2dlg"), kreise.get());
        Graphik->TrackBar3->setValue(2);
        Graphik->altmovex = -3;
    }
    void TearDown() override
    {
        // The registration is withdrawn before the dialog is deleted, so that no pointer to a dead
        // dialog stays registered. The base fixture, set up first, is taken down last.
        MeldeFormularAn(QStringLiteral("Kreise2dlg"), nullptr);
        kreise.reset();
        VorschauFensterTest::TearDown();
    }

    // The mouse to (x, y), one tick, a left press there; the scale again after the redraw.
    static void Klicke(double x, double y)
    {
        // The tick runs before the press so that preview and readout already stand at the new
        // place.
        Tick(x, y);
        const QPoint p = Pixel(x, y);
        PaintBox1MouseDown(Graphik->PaintBox1, Qt::LeftButton, Qt::LeftButton, p.x(), p.y());
        Massstab();
    }
    static void FotoMit(bool an) { G<QCheckBox>("CheckBox2")->setChecked(an); }
    static void Zeile(int r, const char *gleichung) { Funktionszeilen[std::size_t(r)]->SetzeGleichung(QString::fromUtf8(gleichung)); }
    static const QImage &Bild() { return Bildschirmbitmap->Image(); }
    static bool FarbeNahe(QPoint p, QRgb farbe, int r = 2) { return Nahe(p, farbe, r); }
    // Pixels of `farbe` in the frame; ZaehleOben leaves out the info box at the bottom.
    static int ZaehleOben(QRgb farbe) { return Zaehle(farbe, Bild().height() - 70); }
    static int Zaehle(QRgb farbe, int zeilen = -1)
    {
        const QImage &b = Bild();
        int n = 0;
        for (int y = 0; y < (zeilen < 0 ? b.height() : zeilen); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += (b.pixel(x, y) & 0xFFFFFF) == farbe;
        return n;
    }

    std::unique_ptr<TKreise2dlg> kreise;
};

TEST_F(Punktwerkzeuge, BeforeTheFirstClickTheToolsWaitingForItRedrawEveryTickThePointToolAfterAMove)
{
    TGraphik &g = *Graphik;
    const QPoint maus = Pixel(1, 2);
    Modusnummer = 1010;
    Tick(1, 2);
    EXPECT_EQ(Flagge.x, 1);
    EXPECT_EQ(Flagge.y, 2);
    EXPECT_EQ(g.Anzeige, QStringLiteral("A(1,0|2,0)"));
    // The flag stands on the mouse point, no ring around it.
    const int G = Vorschauschriftgroesse(g, g.DPIKorrektur);
    const int r1 = int(std::lround(2.8 * G)) / 9;
    EXPECT_TRUE(FarbeNahe(maus + QPoint(4, -25), 0xDC0000, 4)) << "the flag's cloth";
    EXPECT_FALSE(FarbeNahe(maus - QPoint(r1, 0), kGruen, 1));
    // A marker text in the readout shows whether a tick draws: tool 1010 overwrites it with the
    // mouse at rest, while under tool 2 below it survives.
    g.Anzeige = QStringLiteral("alt");
    AnimatorTimer();
    EXPECT_EQ(g.Anzeige, QStringLiteral("A(1,0|2,0)")) << "redrawn at rest";

    Modusnummer = 2;
    Tick(1.5, 2);
    EXPECT_EQ(g.Anzeige, QStringLiteral("P(1,5|2,0)"));
    EXPECT_TRUE(FarbeNahe(Pixel(1.5, 2) - QPoint(r1, 0), kGruen, 1)) << "the point's ring";
    g.Anzeige = QStringLiteral("alt");
    AnimatorTimer();
    EXPECT_EQ(g.Anzeige, QStringLiteral("alt")) << "nothing redrawn until the mouse moves";
    // The first click of the segment takes the readout of the section.
    Modusnummer = 1020;
    // The click keeps the readout's texts and moves the tool from 1020 to 1021, where it waits for
    // the other end.
    Klicke(-1, 3);
    EXPECT_EQ(Modusnummer, 1021);
    EXPECT_EQ(Flagge.xs, QStringLiteral("-1,0"));
    EXPECT_EQ(Flagge.ys, QStringLiteral("3,0"));
}

TEST_F(Punktwerkzeuge, TheCircleToolWaitsWithCompassesWhenTheInstrumentsAreOnElseWithTheFlag)
{
    TGraphik &g = *Graphik;
    const QPoint maus = Pixel(0, 3);
    const QPoint tuch = maus + QPoint(4, -25);
    const struct
    {
        int modus;
        bool instrumente;
        // Tools 7 and 2200 show compasses in place of the flag when the instruments are on. Tool
        // 1050 keeps its flag even then, and tool 2 has neither.
        bool fahne;
    } faelle[] = {{7, true, false}, {7, false, true}, {2200, true, false}, {1050, true, true}, {2, false, false}};
    for (const auto &f : faelle) {
        Modusnummer = f.modus;
        g.Geodreieckein = f.instrumente;
        // The mouse stays at (0|3) through all the cases. A last column outside the picture makes
        // the next tick count as a move, without which tool 2 wouldn't redraw.
        g.altmovex = -3;
        Tick(0, 3);
        EXPECT_EQ(FarbeNahe(tuch, 0xDC0000, 4), f.fahne) << f.modus << " " << f.instrumente;
        if (!f.fahne && f.modus != 2) // the compasses stand above the point
            EXPECT_GT(ZaehleOben(kGruen), 0) << f.modus;
    }
    // The triangle tool writes the coordinates red, the others green.
    for (const auto &[modus, farbe] : {std::pair{2300, QRgb(0xFF0000)}, std::pair{2400, kGruen}}) {
        Modusnummer = modus;
        Tick(-3, 5);
        const QPoint text = Pixel(-3, 5) + QPoint(20, 0);
        EXPECT_TRUE(FarbeNahe(text, farbe, 8)) << modus;
    }
    // Without the instruments the circle's centre gets the compass point, the mouse the pencil.
    g.Geodreieckein = false;
    Modusnummer = 7;
    // The click fixes the centre at (-2|2) and the tick then moves only the mouse, so the head is
    // looked for 7 pixels above the centre and not at (0|3).
    Klicke(-2, 2);
    Tick(0, 3);
    EXPECT_TRUE(FarbeNahe(Pixel(-2, 2) + QPoint(0, -7), 0x9696A0, 3)) << "the compass point's head";
}

TEST_F(Punktwerkzeuge, AVerticalLineFillsARowOfTheDialogsPage)
{
    TGraphik &g = *Graphik;
    // While this object lives it answers for the dialog's current page. Page 1 owns slots 9 to 16;
    // slot 9 is in use, so the click lands in slot 10, which is row 2 of the page.
    const TDienstErsatz<int()> seite(&TDienste::SenkrechteDlg_Seite, [] { return 1; });
    Senkrechten[9].xgleichStr = QStringLiteral("4");
    Modusnummer = 5;
    Klicke(-2, 3);
    EXPECT_EQ(Modusnummer, 5);
    EXPECT_EQ(Senkrechten[10].xgleichStr, QStringLiteral("-2,0"));
    EXPECT_TRUE(Senkrechten[2].xgleichStr.isEmpty()) << "the first page stays";
    EXPECT_EQ(g.SenkrechteS, QStringLiteral("2")) << "the row within the page";
}

TEST_F(Punktwerkzeuge, APointClickStoresTheNamedPointAndItsHistory)
{
    TGraphik &g = *Graphik;
    Modusnummer = 2;
    Klicke(1.5, 2);
    EXPECT_EQ(Modusnummer, 2);
    EXPECT_EQ(Punkte[1].xStr, QStringLiteral("1,5"));
    EXPECT_EQ(Punkte[1].Text, QStringLiteral("A(1,5|2,0)"));
    FotoMit(false);
    Klicke(-2, 0);
    EXPECT_EQ(Punkte[2].Text, QStringLiteral("B"));
    EXPECT_EQ(g.PunktS, QStringLiteral("AB"));
    // A trace point lies on the graph, whatever the mouse's height.
    Modul(mFunktionen);
    // The scale is taken again after the change of module, since Pixel has to match the picture
    // now shown.
    Massstab();
    Zeile(1, "f(x) = x^2");
    FotoMit(true);
    Modusnummer = 3;
    // The mouse is at height 0, yet y becomes 1.5² = 2.25. Trace names go by slot, P, Q, R, so
    // slot 3 is R although slots 1 and 2 hold plain points.
    Klicke(1.5, 0);
    EXPECT_EQ(Punkte[3].Text, QStringLiteral("R(1,5|2,25)")) << "named by its slot";
    EXPECT_EQ(Punkte[3].Farbe, 0xFF0000);
    EXPECT_EQ(g.TraceS, QStringLiteral("R"));
}

// Two clicks 90 ms and 4 pixels apart reach the drawing as Qt delivers a double click (the
// second press comes as a double click only): two points, as two slow clicks give.
TEST_F(Punktwerkzeuge, AQuickDoubleClickGivesTwoPointsAsTwoSlowClicksDo)
{
    TGraphik &g = *Graphik;
    // gehalten holds the buttons still down after the event, as Qt reports them: the left one on a
    // press, none on its release.
    const auto sende = [&g](QEvent::Type art, QPoint p, Qt::MouseButton knopf, Qt::MouseButtons gehalten) {
        QMouseEvent e(art, QPointF(p), g.PaintBox1->mapToGlobal(QPointF(p)), knopf, gehalten, Qt::NoModifier);
        QCoreApplication::sendEvent(g.PaintBox1, &e);
    };
    const auto klick = [&](QPoint p, QEvent::Type druck) {
        sende(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        AnimatorTimer(); // the readout follows the pointer
        sende(druck, p, Qt::LeftButton, Qt::LeftButton);
        sende(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        Massstab();
    };
    const QPoint erster = Pixel(1.5, 2), zweiter = erster + QPoint(4, 0);
    // The passes differ only in the type of the second press, so both must give the same points.
    // Without emptying points 1 and 2 first, the second pass would fill slots 3 and 4.
    for (const QEvent::Type zweiterDruck : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
        SCOPED_TRACE(zweiterDruck == QEvent::MouseButtonPress ? "two slow clicks" : "a double click");
        for (int i = 1; i <= 2; ++i)
            Punkte[std::size_t(i)] = TPunkte();
        g.PunktS.clear();
        FotoMit(false);
        Modusnummer = 2;
        klick(erster, QEvent::MouseButtonPress);
        klick(zweiter, zweiterDruck);
        EXPECT_EQ(Modusnummer, 2);
        EXPECT_EQ(g.PunktS, QStringLiteral("AB"));
        EXPECT_EQ(Punkte[1].xStr, QStringLiteral("1,5"));
        EXPECT_EQ(Punkte[2].xStr, QStringLiteral("1,6")) << "4 pixels right, on the step of 1/10";
        EXPECT_EQ(Punkte[2].yStr, QStringLiteral("2,0"));
    }
}

// A press that comes with its move, before the preview's tick took the new place (as a quick
// move and click gives it): each point lies under its own press, not where the pointer was
// when the tick last ran.
TEST_F(Punktwerkzeuge, APressThatComesWithItsMoveSetsThePointUnderIt)
{
    TGraphik &g = *Graphik;
    FotoMit(false);
    Modusnummer = 2;
    // Each place is at least 1.5 away in x from the one before, so a point set at the pointer's
    // former place misses by far more than the tolerance.
    const QPointF orte[] = {{1.5, 2}, {-2, 1}, {3, -1.5}, {0.5, 0.5}, {-1, -2}};
    for (std::size_t i = 1; i <= std::size(orte); ++i)
        Punkte[i] = TPunkte();
    g.PunktS.clear();
    for (std::size_t i = 1; i <= std::size(orte); ++i) {
        const QPointF ort = orte[i - 1];
        SCOPED_TRACE(QStringLiteral("(%1|%2)").arg(ort.x()).arg(ort.y()).toStdString());
        const QPoint p = Pixel(ort.x(), ort.y());
        // As Qt gives a press at a new place: its move first, then the press, in one turn.
        QMouseEvent zug(QEvent::MouseMove, QPointF(p), g.PaintBox1->mapToGlobal(QPointF(p)), Qt::NoButton,
                        Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(g.PaintBox1, &zug);
        QMouseEvent druck(QEvent::MouseButtonPress, QPointF(p), g.PaintBox1->mapToGlobal(QPointF(p)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers at once and the test calls no tick after the move, so the press
        // itself has to bring the readout to its own place.
        QCoreApplication::sendEvent(g.PaintBox1, &druck);
        QMouseEvent los(QEvent::MouseButtonRelease, QPointF(p), g.PaintBox1->mapToGlobal(QPointF(p)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(g.PaintBox1, &los);
        Massstab();
        const auto zahl = [](QString text) { return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
        // Coordinates are stored in steps of 0.1, so rounding shifts them by up to 0.05; the rest
        // of the tolerance is margin.
        EXPECT_NEAR(zahl(Punkte[i].xStr), ort.x(), 0.051) << Punkte[i].xStr.toStdString();
        EXPECT_NEAR(zahl(Punkte[i].yStr), ort.y(), 0.051) << Punkte[i].yStr.toStdString();
    }
    EXPECT_EQ(g.PunktS, QStringLiteral("ABCDE"));
}

TEST_F(Punktwerkzeuge, TheCircleStoresTheRadiusItDrew)
{
    TGraphik &g = *Graphik;
    Einstellungen.GeometrieEinfach = false; // "Geometrie II": two decimals
    g.Geodreieckein = false;
    Modusnummer = 7;
    Klicke(1, 1);
    ASSERT_EQ(Modusnummer, 71);
    // A tick at another place comes first, so the radius checked has to belong to the latest one:
    // from (1|1) to (2|3) it is √(1 + 4) = 2.236, shown as 2,24.
    Tick(2, 2);
    Tick(2, 3);
    EXPECT_NEAR(Flagge.radius, std::sqrt(5.0), 1e-12);
    EXPECT_EQ(Flagge.radiuss, QStringLiteral("2,24"));
    // The circle drawn is the one of the mouse point: through (1 + √5 | 1).
    EXPECT_TRUE(FarbeNahe(Pixel(1 - std::sqrt(5.0), 1), kGruen));
    EXPECT_TRUE(FarbeNahe(Pixel(1, 1 + std::sqrt(5.0)), kGruen));
    const QPoint p = Pixel(2, 3);
    PaintBox1MouseDown(g.PaintBox1, Qt::LeftButton, Qt::LeftButton, p.x(), p.y());
    Massstab();
    EXPECT_EQ(Modusnummer, 7);
    // The radius is stored twice, as both half axes of the ellipse, and the centre of circle 1
    // goes to point 10 + 1.
    EXPECT_EQ(Ellipsen[1].rechts, QStringLiteral("2,24"));
    EXPECT_EQ(Ellipsen[1].oben, QStringLiteral("2,24"));
    EXPECT_EQ(Punkte[11].xStr, QStringLiteral("1,0"));
    EXPECT_EQ(Punkte[11].Text, QStringLiteral("M")) << "\"Foto mit\" on the main window keeps the name";
    EXPECT_EQ(g.KreiseS, QStringLiteral("1"));
    EXPECT_EQ(kreise->tsIndex, 1);

    // Circle (0|0) through (3|4): radius 5.
    Klicke(0, 0);
    Tick(3, 4);
    EXPECT_DOUBLE_EQ(Flagge.radius, 5);

    // Circle 10 twice, the main window's "Foto mit" off: one "0" and no names.
    for (int k = 3; k <= 9; ++k)
        Punkte[10 + k].xStr = QStringLiteral("0");
    Form1->CheckBox2->click(); // its twin in the graph window follows
    ASSERT_FALSE(Form1->CheckBox2->isChecked());
    g.KreiseS.clear();
    // The circle begun above and never finished has taken no slot, so the first round still gets
    // circle 2. With 3 to 9 in use the second round gets circle 10, and the third replaces it
    // without adding another 0.
    for (int i = 0; i < 3; ++i) {
        Modusnummer = 7;
        Klicke(0, 0);
        Klicke(1, 0);
    }
    EXPECT_EQ(g.KreiseS, QStringLiteral("20")) << "circle 2, then circle 10 once";
    EXPECT_TRUE(Punkte[20].Text.isEmpty()) << Punkte[20].Text.toStdString();
    EXPECT_EQ(Punkte[20].xStr, QStringLiteral("0,0"));
    EXPECT_EQ(Ellipsen[10].rechts, QStringLiteral("1,00"));
}

TEST_F(Punktwerkzeuge, TheSecantMakesItsRowAndItsTwoPoints)
{
    TGraphik &g = *Graphik;
    Modul(mFunktionen);
    Massstab();
    Zeile(1, "f(x) = x^2");
    for (int k = 1; k <= 3; ++k)
        Punkte[k].xStr = QStringLiteral("0");
    Modusnummer = 58;
    Klicke(1, 0);
    ASSERT_EQ(Modusnummer, 581);
    EXPECT_EQ(Flagge.y, 1) << "the first point lies on the graph";
    // The points (1|1) and (2|4) give the slope 3. The mouse's height 0 plays no part, as y comes
    // from the graph.
    Klicke(2, 0);
    EXPECT_EQ(Modusnummer, 58);
    // Row 2 holds the secant y = 3x - 2.
    TFunktion &f = *Funktionszeilen[2];
    EXPECT_TRUE(f.GibGleichungOK()) << f.GibGleichung().toStdString();
    std::array<long double, 11> w{};
    // Entry 0 is the value of x: 3 * 5 - 2 = 13.
    w[0] = 5;
    f.SetzeWertDerVariablen(w);
    EXPECT_NEAR(double(f.GibErgebnis()), 13, 1e-9);
    // An entry is the row followed by a digit for each point: row 2 with points 4 and 5, because 1
    // to 3 were in use.
    EXPECT_EQ(g.FunkNeuS, QStringLiteral("245"));
    EXPECT_EQ(Punkte[4].Text, QStringLiteral("A"));
    EXPECT_EQ(Punkte[4].xStr, QStringLiteral("1"));
    EXPECT_EQ(Punkte[5].Text, QStringLiteral("B"));
    EXPECT_EQ(Punkte[5].yStr, QStringLiteral("4,00"));
    EXPECT_EQ(Punkte[5].Farbe, f.GibFarbe());
    EXPECT_EQ(Punkte[5].fuell, 3);

    // Without "Foto mit": "xx" and no points.
    FotoMit(false);
    Klicke(-1, 0);
    Klicke(0.5, 0);
    // Row 3 was the next empty one. An x for each point not made keeps the entry at three
    // characters, so that the history can be read by length.
    EXPECT_EQ(g.FunkNeuS, QStringLiteral("2453xx"));
    EXPECT_TRUE(Punkte[6].xStr.isEmpty());
}

TEST_F(Punktwerkzeuge, ASecantReplacingRowNineGivesItsTwoPointsBackOneEach)
{
    TGraphik &g = *Graphik;
    Modul(mFunktionen);
    Massstab();
    for (int r = 1; r <= 9; ++r)
        Zeile(r, "f(x) = x^2");
    for (int k = 1; k <= 10; ++k)
        Punkte[k].xStr = QStringLiteral("7");
    // This entry says that row 9 owns points 4 and 5. The new secant takes both back, one for each
    // end, and puts its own entry in place of the old, so the text stays 945. Point 9, which a
    // full set would otherwise give up, has to keep its 7.
    g.FunkNeuS = QStringLiteral("945");
    Modusnummer = 58;
    Klicke(1, 0);
    Klicke(2, 0);
    EXPECT_EQ(g.FunkNeuS, QStringLiteral("945"));
    EXPECT_EQ(Punkte[4].Text, QStringLiteral("A"));
    EXPECT_EQ(Punkte[4].xStr, QStringLiteral("1"));
    EXPECT_EQ(Punkte[5].Text, QStringLiteral("B"));
    EXPECT_EQ(Punkte[5].xStr, QStringLiteral("2,0"));
    EXPECT_EQ(Punkte[9].xStr, QStringLiteral("7"));
}

TEST_F(Punktwerkzeuge, WhereTheGraphIsUndefinedTheSecantShowsOnlyItsFirstPoint)
{
    TGraphik &g = *Graphik;
    Modul(mFunktionen);
    Massstab();
    Zeile(1, "f(x) = sqrt(x)");
    Modusnummer = 58;
    Klicke(1, 0);
    ASSERT_EQ(Modusnummer, 581);
    // sqrt(-2) has no value and so there is no second point: mOK turns false and no orange pixel
    // may be left in the whole frame.
    Tick(-2, 0);
    EXPECT_FALSE(g.mOK);
    EXPECT_EQ(Zaehle(kOrange), 0);
    EXPECT_TRUE(FarbeNahe(Pixel(1, 1) + QPoint(4, -25), 0xDC0000, 4)) << "the first point's flag";
    // Back where the root exists the preview returns without a new click. The slope is (2 - 1) /
    // (4 - 1) = 1/3, so the secant has the height 1 + 1.5 / 3 = 1.5 at x = 2.5.
    Tick(4, 0);
    EXPECT_TRUE(g.mOK);
    EXPECT_TRUE(FarbeNahe(Pixel(2.5, 1.5), kOrange)) << "the secant through (1|1) and (4|2)";
}

TEST_F(Punktwerkzeuge, LinesAndParabolasFillRowNineOnceInTheirHistories)
{
    TGraphik &g = *Graphik;
    Modul(mFunktionen);
    Massstab();
    for (int r = 1; r <= 9; ++r)
        Zeile(r, "f(x) = x");
    // With all nine rows full a new line replaces row 9. The history already ends in 9 and must
    // not get a second one.
    g.GeradenS = QStringLiteral("129");
    // The line through (-2|2) and (-1|4).
    Modusnummer = 28;
    Klicke(-2, 2);
    // Slope 2 gives y = 2x + 6, so the line has to pass (0|6), to the right of the mouse.
    Tick(-1, 4);
    EXPECT_TRUE(FarbeNahe(Pixel(0, 6), kOrange)) << "the line runs on beyond the mouse";
    Klicke(-1, 4);
    EXPECT_EQ(Modusnummer, 28);
    EXPECT_EQ(Funktionszeilen[9]->GibGleichung(), g.AusgabeFunk);
    EXPECT_EQ(g.GeradenS, QStringLiteral("129"));
    EXPECT_EQ(Funktionsnummer, 9);
    // The parabola through (0|2), (1|3), (-1|3) replaces it.
    Modusnummer = 509;
    Klicke(0, 2);
    Tick(1, 3);
    EXPECT_EQ(Flagge.x2, 1) << "the second point follows the mouse";
    EXPECT_TRUE(FarbeNahe(Pixel(0, 2) + QPoint(4, -25), 0xDC0000, 4)) << "A's flag";
    Klicke(1, 3);
    Tick(-1, 3);
    // The curve is y = x² + 2: mein_d is the factor of x², mein_b that of x and mein_c the
    // constant. At x = 1.5 it has the height 2.25 + 2 = 4.25.
    EXPECT_DOUBLE_EQ(g.mein_d, 1);
    EXPECT_NEAR(g.mein_b, 0, 1e-12);
    EXPECT_NEAR(g.mein_c, 2, 1e-12);
    EXPECT_TRUE(FarbeNahe(Pixel(1.5, 4.25), kOrange)) << "the curve";
    EXPECT_TRUE(FarbeNahe(Pixel(0, 2), kBlau, 4)) << "the vertex";
    EXPECT_TRUE(FarbeNahe(Pixel(0, 2) + QPoint(0, 12), kBlau, 8)) << "its text below it";
    Klicke(-1, 3);
    EXPECT_EQ(Modusnummer, 509);
    // Parabolas have a history of their own. The 9 in GeradenS stays, although row 9 no longer
    // holds the line.
    EXPECT_EQ(g.ParabelS, QStringLiteral("9"));
    EXPECT_EQ(g.GeradenS, QStringLiteral("129"));
    std::array<long double, 11> w{};
    w[0] = 3;
    Funktionszeilen[9]->SetzeWertDerVariablen(w);
    EXPECT_NEAR(double(Funktionszeilen[9]->GibErgebnis()), 11, 1e-9);
}

TEST_F(Punktwerkzeuge, ThreePointsOnALineDrawTheLineWithoutAVertex)
{
    TGraphik &g = *Graphik;
    Modusnummer = 509;
    Klicke(-2, 2);
    Klicke(-1, 3);
    // (0|4) lies on y = x + 4 like the first two points, so the factor of x² is zero and there is
    // no vertex. The pixels checked, (1|5) and (-3|1), lie beyond the three points on either side.
    Tick(0, 4);
    EXPECT_TRUE(FarbeNahe(Pixel(1, 5), kOrange)) << "the line through the first two points";
    EXPECT_TRUE(FarbeNahe(Pixel(-3, 1), kOrange)) << "across the axis system";
    EXPECT_EQ(ZaehleOben(kBlau), 0) << "no vertex text, no vertex mark";
    EXPECT_TRUE(g.mOK);
    // The third point above the first: no curve, the click is refused.
    Tick(-2, 5);
    EXPECT_EQ(Zaehle(kOrange), 0);
    const QPoint p = Pixel(-2, 5);
    PaintBox1MouseDown(g.PaintBox1, Qt::LeftButton, Qt::LeftButton, p.x(), p.y());
    EXPECT_EQ(Modusnummer, 529);
    EXPECT_TRUE(g.ParabelS.isEmpty());
}

TEST_F(Punktwerkzeuge, TheTangentGoesToTheFirstEmptyRowAndKeepsAHalfTypedOne)
{
    TGraphik &g = *Graphik;
    Modul(mFunktionen);
    Massstab();
    // Rows 1 to 5 end up in use, row 4 with a term that can't be evaluated yet. The tangent must
    // pass over that one too and take row 6.
    for (int r = 1; r <= 5; ++r)
        Zeile(r, "f(x) = x^2");
    Zeile(4, "f(x) = 1/");
    Zeile(1, "f(x) = x^2");
    Modusnummer = 4;
    g.TangentenModus = true;
    Tick(1, 0);
    ASSERT_TRUE(g.mOK);
    g.AusgabeFunk = QStringLiteral("y(x) = 2*x -1");
    Klicke(1, 0);
    EXPECT_FALSE(IstLeereGleichung(Funktionszeilen[6]->GibGleichung()));
    EXPECT_EQ(Funktionszeilen[6]->GibGleichung(), g.AusgabeFunk);
    EXPECT_EQ(Funktionszeilen[4]->GibGleichung(), QStringLiteral("f(x) = 1/"));
    // A tangent makes one point, so its entry has two characters: row 6 and point 1.
    EXPECT_EQ(g.FunkS, QStringLiteral("61"));
    EXPECT_EQ(Punkte[1].xStr, QStringLiteral("1,0"));
    EXPECT_EQ(Punkte[1].yStr, QStringLiteral("1,00"));
    EXPECT_EQ(Punkte[1].Text, g.Anzeige);
    EXPECT_EQ(Punkte[1].Farbe, Funktionszeilen[6]->GibFarbe());
    FotoMit(false);
    // The same tool now makes a normal, which goes to the next free row, 7, and into its own
    // history; the x says that no point was made.
    g.TangentenModus = false;
    g.AusgabeFunk = QStringLiteral("y(x) = -0.5*x +1.5");
    Klicke(1, 0);
    EXPECT_EQ(g.NormS, QStringLiteral("7x"));
    EXPECT_TRUE(Punkte[2].xStr.isEmpty());

    // Row 9 replaced: the last tangent's point 3 is taken again, its entry replaced.
    for (int r = 1; r <= 9; ++r)
        Zeile(r, "f(x) = x^2");
    for (int k = 1; k <= 3; ++k)
        Punkte[k].xStr = QStringLiteral("5");
    // The entries are 61 and 93, so row 9 owns point 3. Point 4 is free, but the new tangent has
    // to take 3 again, and its entry 93 replaces the equal old one.
    g.FunkS = QStringLiteral("6193");
    g.TangentenModus = true;
    FotoMit(true);
    Klicke(2, 0);
    EXPECT_EQ(g.FunkS, QStringLiteral("6193"));
    EXPECT_EQ(Punkte[3].xStr, QStringLiteral("2,0"));
    EXPECT_TRUE(Punkte[4].xStr.isEmpty());
}

} // namespace
