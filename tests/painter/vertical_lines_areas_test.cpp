/*
 * Draws vertical lines and filled areas into an image and reads the pixels back, so expectations
 * are stated as colours, columns and rows. A test fills slots of the document tables through Linie
 * or Flaeche, takes a context from Kontext, runs ZeichneSenkrechten or ZeichneFlaechen on it and
 * converts centimetres to pixels with the same kontext_. The context must therefore exist before a
 * position is converted, and Leere has to run before a further drawing when old ink would spoil
 * the result. The axis flags and the decimal separator are shared state that the tests set back.
 */
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "painter_fixture.h"

#include "platform/canvas.h"
#include "platform/core/numbers.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// TColor keeps red in its lowest byte, so 0x0000FF is red. Lines use red and areas green, which
// lets Spalten and Zeilen pick out one kind of ink by exact colour.
constexpr TColor kRot = 0x0000FF;
constexpr TColor kGruen = 0x008000;

// Vertical lines and areas drawn at 40 pixels per centimetre, one unit per cm.
class SenkrechteUndFlaechen : public PainterTest
{
protected:
    void SetUp() override
    {
        PainterTest::SetUp();
        // Ten units across 400 pixels in both directions give the 40 pixels per unit that the
        // pixel counts below rely on.
        Fenster(-5, 5, 5, -5, 400, 400);
        // The tests write bounds such as "0.000001" with a point, so the separator is switched for
        // the test and the previous one kept for TearDown.
        separator_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char('.'));
    }
    void TearDown() override
    {
        SetDecimalSeparator(separator_);
        PainterTest::TearDown();
    }

    // Fills slot i as a visible red line (id 0) and returns the slot itself, so a caller can still
    // change single fields. The default bounds of -100 and 100 reach far beyond the window.
    TGerade &Linie(int i, const QString &x, const QString &von = QStringLiteral("-100"),
                   const QString &bis = QStringLiteral("100"), int art = 0)
    {
        TGerade &s = Senkrechten[i];
        s.xgleichStr = x;
        s.yvonStr = von;
        s.ybisStr = bis;
        s.Art = art;
        s.Farbe = kRot;
        s.id = 0;
        return s;
    }

    // Fills slot i as a solid green area for the pass with Kontext(false). The two boundaries are
    // given as codes: small numbers name function rows, 13 the x axis. An earlier hiding mark in
    // BeschriftReserv is cleared, and Art = true set on the returned slot turns the fill into
    // hatching.
    TFlaeche &Flaeche(int i, int zwischen, int und, const QString &von, const QString &bis)
    {
        TFlaeche &f = Flaechen[i];
        f.zwischen = zwischen;
        f.und = und;
        f.vonxStr = von;
        f.bisxStr = bis;
        f.BeschriftReserv.clear();
        f.Farbe = kGruen;
        f.Art = false;
        f.id = 0;
        return f;
    }

    // Sets the three flags together, so a call that leaves out rand2cm also switches the wide
    // margin off. Tests that turn an axis logarithmic end with LogAchsen(false, false).
    void LogAchsen(bool x, bool y, bool rand2cm = false)
    {
        Achsenreserve[15].Art = x ? 1 : 0;
        Achsenreserve[16].Art = y ? 1 : 0;
        Achsenreserve[16].c = rand2cm;
    }

    // Paints the whole image white, so that pixels found afterwards come from the next drawing
    // only.
    void Leere()
    {
        bild_->Canvas.Brush.Color = clWhite;
        bild_->Canvas.Brush.Style = bsSolid;
        bild_->Canvas.FillRect(TRect{0, 0, Bild().width(), Bild().height()});
    }

    TColor Farbe(int X, int Y) { return bild_->Canvas.Pixels(X, Y); }
    // Converts with the current kontext_, so the answer is only meaningful for the window and
    // scale that context was made for.
    TColor FarbeCm(double x, double y)
    {
        return Farbe(GibBildX(*kontext_, x), GibBildY(*kontext_, y));
    }

    // Rows of column X in colour c.
    std::vector<int> Zeilen(int X, TColor c)
    {
        // Rows are collected from the top down: front() is the upper end of a line and back() the
        // lower one.
        std::vector<int> r;
        for (int y = 0; y < Bild().height(); ++y)
            if (Farbe(X, y) == c)
                r.push_back(y);
        return r;
    }

    // Columns with any pixel of colour c.
    std::vector<int> Spalten(TColor c)
    {
        std::vector<int> r;
        for (int x = 0; x < Bild().width(); ++x)
            for (int y = 0; y < Bild().height(); ++y)
                if (Farbe(x, y) == c) {
                    // One pixel is enough for a column to count, and leaving the inner loop keeps
                    // each column in the list once, in ascending order.
                    r.push_back(x);
                    break;
                }
        return r;
    }

    QChar separator_;
};

TEST_F(SenkrechteUndFlaechen, DefaultLineSpansTheVisibleHeight)
{
    Linie(1, QStringLiteral("2"));
    ZeichneSenkrechten(Kontext(false));
    const int X = GibBildX(*kontext_, 2);
    // The bounds -100 and 100 are cut to the window, leaving ink in all 400 rows of a single
    // column.
    EXPECT_EQ(Zeilen(X, kRot).size(), std::size_t(Bild().height()));
    EXPECT_EQ(Spalten(kRot), std::vector<int>{X});
    EXPECT_FALSE(Senkrechten[1].outside);
}

TEST_F(SenkrechteUndFlaechen, HiddenUnreadableAndBlackAndWhiteLines)
{
    Linie(1, QStringLiteral("1")).id = 1;
    Linie(2, QStringLiteral("abc"));
    Linie(3, QStringLiteral("2"), QStringLiteral("x"));
    Linie(4, QStringLiteral("-2"));
    Linie(5, QStringLiteral("Pi/2")); // pi forms are read
    ZeichneSenkrechten(Kontext(false));
    EXPECT_EQ(Spalten(kRot), (std::vector<int>{GibBildX(*kontext_, -2), GibBildX(*kontext_, 1.5707963)}));
    for (int i = 1; i <= 16; ++i)
        EXPECT_FALSE(Senkrechten[i].outside) << i;

    // The image is not cleared here: the black line has to cover the red one from the first
    // drawing.
    einstellungen_.farbig = false;
    ZeichneSenkrechten(Kontext(false));
    EXPECT_EQ(Farbe(GibBildX(*kontext_, -2), 100), clBlack);
}

// The strip beside a y axis at the left edge (u1 = 0): which lines are drawn and which are
// marked as left out.
TEST_F(SenkrechteUndFlaechen, StripBesideTheAxisAtTheLeftEdge)
{
    // Drawn and marked are separate results. At 0.5 with hidden axes the line is not drawn but
    // marked as outside; at -0.5, left of the window, it is neither.
    struct Fall
    {
        const char *x;
        bool achsen, logY, rand2cm;
        bool gezeichnet, ausserhalb;
    } faelle[] = {
        {"1", true, false, false, false, false},   // in the axis strip: no candidate
        {"1.3", true, false, false, true, false},  // right of 1.2 cm
        {"1.3", true, true, true, false, false},   // "Rand 2cm" moves the strip to 2.2 cm
        {"2.3", true, true, true, true, false},
        {"0.5", false, false, false, false, true}, // axes hidden: a candidate in the margin
        {"1.3", false, false, false, true, false},
        {"-0.5", false, false, false, false, false},
    };
    Fenster(0, 10, 5, -5, 400, 400);
    for (const Fall &f : faelle) {
        // A fresh record for each case, so that an outside flag set by the case before cannot
        // carry over.
        Dokument.Senkrechten[1] = TGerade{};
        TGerade &s = Linie(1, QString::fromLatin1(f.x), QStringLiteral("1"), QStringLiteral("3"));
        LogAchsen(false, f.logY, f.rand2cm);
        einstellungen_.AchsenSichtbar = f.achsen;
        Leere();
        TZeichenkontext &k = Kontext(false);
        // The wide strip needs both the logarithmic y axis and the margin flag, and the context
        // carries this as its own value, set after Kontext and before drawing.
        k.HilfreserveC = f.logY && f.rand2cm ? 1 : 0;
        ZeichneSenkrechten(k);
        EXPECT_EQ(!Spalten(kRot).empty(), f.gezeichnet) << f.x << " " << f.achsen << f.logY;
        EXPECT_EQ(s.outside, f.ausserhalb) << f.x << " " << f.achsen;
    }
    LogAchsen(false, false);
}

TEST_F(SenkrechteUndFlaechen, DashedStyleStartsAtTheLowerEnd)
{
    Linie(1, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2"), 4); // style "5."
    ZeichneSenkrechten(Kontext(false));
    const int X = GibBildX(*kontext_, 0);
    // Rows grow downward, so the lower end has the larger row number and the loop below counts y
    // down to move up the line.
    const int unten = GibBildY(*kontext_, 0), oben = GibBildY(*kontext_, 2);
    // Dashes of 0.25 cm (10 pixels), gaps of 0.1 cm (4 pixels) upward from the lower end.
    std::vector<std::pair<int, int>> striche;
    for (int y = unten; y > oben; --y) {
        if (Farbe(X, y) != kRot)
            continue;
        // A red row directly above the last dash extends it; after a gap a new dash starts. In
        // each pair first is the lowest row and second the highest.
        if (!striche.empty() && striche.back().second == y + 1)
            striche.back().second = y;
        else
            striche.push_back({y, y});
    }
    // The line is 2 * 40 = 80 pixels long and a period is 10 + 4 = 14, so five full periods fit.
    ASSERT_GE(striche.size(), 5u);
    EXPECT_NEAR(striche[0].first, unten, 1);
    // Leaves out the last dash, which the upper end of the line may cut short.
    for (std::size_t i = 0; i + 1 < striche.size(); ++i) {
        EXPECT_EQ(striche[i].first - striche[i].second + 1, 10) << i;
        EXPECT_EQ(striche[i].second - striche[i + 1].first - 1, 4) << i;
    }
    EXPECT_EQ(Farbe(X, oben - 2), clWhite);
}

TEST_F(SenkrechteUndFlaechen, PatternOfAVeryLongLineStaysInPhase)
{
    // A dotted line reaching far beyond the view: its periods below the view are passed
    // over, the phase seen on screen is the one counted from the lower end.
    Linie(1, QStringLiteral("0"), QStringLiteral("-1000000"), QStringLiteral("1000000"), 3);
    // The second line shares the lower end but stops at y = 0, so the rows below that point can be
    // compared pixel by pixel.
    Linie(2, QStringLiteral("1"), QStringLiteral("-1000000"), QStringLiteral("0"), 3);
    ZeichneSenkrechten(Kontext(false));
    const int X = GibBildX(*kontext_, 0);
    const std::vector<int> rot = Zeilen(X, kRot);
    // The limits ask for ink in roughly half of the 400 rows, so neither a solid line nor a nearly
    // empty one passes.
    EXPECT_GT(rot.size(), 150u);
    EXPECT_LT(rot.size(), 250u);
    // Both lines count their pattern from the same lower end, so they agree where both run.
    const int X2 = GibBildX(*kontext_, 1);
    for (int y = GibBildY(*kontext_, 0) + 1; y < Bild().height(); ++y)
        EXPECT_EQ(Farbe(X, y), Farbe(X2, y)) << y;
}

// The stored bounds are never rewritten: a lower bound of -100 (or the 0.000001 of older
// versions) starts at 10^-4 on a logarithmic y axis and stays as it is in the document.
TEST_F(SenkrechteUndFlaechen, LogarithmicYAxisLeavesTheStoredBoundsAlone)
{
    Linie(1, QStringLiteral("1"), QStringLiteral("-100"), QStringLiteral("100"));
    Linie(2, QStringLiteral("2"), QStringLiteral("0.000001"), QStringLiteral("100"));
    Linie(3, QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("100")); // no logarithm of 0
    // Switching back and forth shows that a logarithmic drawing leaves nothing behind that changes
    // the linear one after it.
    for (bool logY : {true, false, true, false}) {
        LogAchsen(false, logY);
        Leere();
        ZeichneSenkrechten(Kontext(false));
        for (double x : {1.0, 2.0}) {
            const int X = GibBildX(*kontext_, x);
            if (logY) {
                const std::vector<int> r = Zeilen(X, kRot);
                ASSERT_FALSE(r.empty());
                // From log10(10^-4) = -4 up to log10(100) = 2.
                EXPECT_NEAR(r.back(), GibBildY(*kontext_, -4), 1) << x;
                EXPECT_NEAR(r.front(), GibBildY(*kontext_, 2), 1) << x;
            } else {
                EXPECT_EQ(Zeilen(X, kRot).size(), std::size_t(Bild().height())) << x;
            }
        }
        EXPECT_EQ(Zeilen(GibBildX(*kontext_, 3), kRot).empty(), logY);
    }
    LogAchsen(false, false);
    EXPECT_EQ(Senkrechten[1].yvonStr, QStringLiteral("-100"));
    EXPECT_EQ(Senkrechten[2].yvonStr, QStringLiteral("0.000001"));
    EXPECT_EQ(Senkrechten[3].yvonStr, QStringLiteral("0"));
}

TEST_F(SenkrechteUndFlaechen, AreaBetweenAParabolaAndTheXAxis)
{
    Setze(1, QStringLiteral("f(x) = x^2"));
    TFlaeche &f = Flaeche(1, 1, 13, QStringLiteral("2"), QStringLiteral("0")); // either order
    ZeichneFlaechen(Kontext(true));
    EXPECT_TRUE(Spalten(kGruen).empty()); // id 0 belongs to pass 0
    ZeichneFlaechen(Kontext(false));
    // At x = 1 the parabola is at 1, so 0.5 lies inside and 1.5 above; at x = 1.8 it is at 3.24,
    // just above the probe at 3.
    EXPECT_EQ(FarbeCm(1, 0.5), kGruen);
    EXPECT_EQ(FarbeCm(1.8, 3), kGruen);
    EXPECT_EQ(FarbeCm(1, 1.5), clWhite);
    EXPECT_EQ(FarbeCm(-0.5, 0.1), clWhite);
    EXPECT_EQ(FarbeCm(2.5, 0.5), clWhite);
    // A solid fill: every column between the bounds where the parabola is a pixel above 0.
    const std::vector<int> s = Spalten(kGruen);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.back(), GibBildX(*kontext_, 2));
    // Size equal to the span from first to last column means there is no white column in between.
    EXPECT_EQ(int(s.size()), s.back() - s.front() + 1);
    // Row 13 stands for the x axis as a boundary and must still hold this equation after drawing.
    EXPECT_EQ(Zeile(13).GibGleichung(), QStringLiteral("f(x) = 0"));

    // With id 1 the area moves to the other pass: Kontext(false) now leaves it out and
    // Kontext(true) draws it.
    f.id = 1;
    Leere();
    ZeichneFlaechen(Kontext(false));
    EXPECT_TRUE(Spalten(kGruen).empty());
    ZeichneFlaechen(Kontext(true));
    EXPECT_EQ(FarbeCm(1, 0.5), kGruen);
}

// A solid fill at any magnification (the full screen's among them) and wherever its bounds fall
// within a pixel: every canvas column from the bound's column to the other's has ink between the
// graph and the x axis.
TEST_F(SenkrechteUndFlaechen, SolidFillHasAStrokeInEveryColumnAtAnyMagnification)
{
    Setze(1, QStringLiteral("f(x) = 2"));
    for (const double proCm : {48.0, 60.0, 85.92})
        for (const double versatz : {0.0, 0.25, 0.5}) {
            const std::string wo = std::to_string(proCm) + " px per unit, bound offset " + std::to_string(versatz);
            // -5 .. 5 cm across; the bounds at columns 40 + versatz and 4 / 10 of the width + versatz.
            const int rechts = int(std::ceil(10 * proCm));
            Fenster(-5, 5, 5, -5, rechts, 400);
            // The context is built by hand because the scale varies here. It has to match the
            // window: 10 units at 48 pixels need the 480 columns passed to Fenster.
            kontext_ = std::make_unique<TZeichenkontext>(bild_->Canvas, massstab_, einstellungen_, false, proCm, 40.0,
                                                         0, 0, false);
            // At 48 pixels per unit the bounds fall at columns 40 + versatz and 192 + versatz, so
            // the offset places them at different points within a pixel.
            const double von = -5 + (40 + versatz) / proCm, bis = -5 + (rechts * 0.4 + versatz) / proCm;
            // 17 significant digits let a double survive the way through text, so the parsed bound
            // keeps its offset within the pixel.
            Flaeche(1, 1, 13, QString::number(von, 'g', 17), QString::number(bis, 'g', 17));
            ZeichneFlaechen(*kontext_);
            const int erste = GibBildX(*kontext_, von), letzte = GibBildX(*kontext_, bis);
            const int yMitte = GibBildY(*kontext_, 1); // between the graph and the x axis
            // Guards the loop below: with bounds in the wrong order or too close together it would
            // check next to nothing and still pass.
            ASSERT_LT(erste + 100, letzte) << wo;
            std::vector<int> leer;
            for (int X = erste; X <= letzte; ++X)
                if (Farbe(X, yMitte) != kGruen)
                    leer.push_back(X);
            // The message is only evaluated when the expectation fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(leer.empty()) << wo << ": " << leer.size() << " white columns, the first at " << leer.front()
                                      << " (the fill spans " << erste << " .. " << letzte << ")";
            // Nothing beside the bounds.
            EXPECT_EQ(Farbe(erste - 1, yMitte), clWhite) << wo;
            EXPECT_EQ(Farbe(letzte + 1, yMitte), clWhite) << wo;
        }
}

TEST_F(SenkrechteUndFlaechen, HatchingHasStrokesEveryEightHundredthsOfACentimetre)
{
    Setze(1, QStringLiteral("f(x) = x^2 + 1"));
    // The x axis is given as the first boundary this time. Adding 1 to the parabola keeps the
    // curve well above the axis, so even the stroke at x = 0 has visible length.
    Flaeche(1, 13, 1, QStringLiteral("0"), QStringLiteral("2")).Art = true;
    ZeichneFlaechen(Kontext(false));
    const std::vector<int> s = Spalten(kGruen);
    // Strokes at 0, 0.08, ..., 1.92 and the closing stroke at 2.
    ASSERT_EQ(s.size(), 26u);
    EXPECT_EQ(s.front(), GibBildX(*kontext_, 0));
    EXPECT_EQ(s.back(), GibBildX(*kontext_, 2));
    for (std::size_t i = 1; i + 1 < s.size(); ++i)
        EXPECT_EQ(s[i], GibBildX(*kontext_, 0.08 * double(i))) << i;
}

// Which boundary pairs are filled.
TEST_F(SenkrechteUndFlaechen, BoundariesThatCannotBeFilled)
{
    // The probe is (0.5, 2). Row 1 is at 3.5 there, also for the family member t = 3, and row 2 is
    // at 1, so a fill between the two rows must cover it.
    struct Fall
    {
        const char *name;
        int art1;
        const char *gleichung1;
        int zwischen, und;
        bool gefuellt;
    } faelle[] = {
        {"same boundary twice", 0, "f(x) = x + 3", 1, 1, false},
        {"no second boundary", 0, "f(x) = x + 3", 1, 11, false},
        {"explicit row and row 2", 0, "f(x) = x + 3", 1, 2, true},
        {"polar row", 1, "f(x) = x + 3", 1, 2, false},
        {"parametric row", 3, "f(x) = x + 3", 1, 2, false},
        {"family as explicit kind", 0, "f(x,t) = x + t", 1, 2, false},
        {"family as formula with parameters", 5, "f(x,t) = x + t", 1, 2, true},
        {"invalid term", 0, "f(x) = x +", 1, 2, false},
        {"boundary code outside the rows", 0, "f(x) = x + 3", 1, 12, false},
        {"boundary code 0", 0, "f(x) = x + 3", 0, 2, false},
    };
    for (const Fall &f : faelle) {
        TFunktion &z = Setze(1, QString::fromLatin1(f.gleichung1), f.art1);
        z.SetzeVakut(3, 1); // the family member t = 3
        Setze(2, QStringLiteral("f(x) = 1"));
        Flaeche(1, f.zwischen, f.und, QStringLiteral("0"), QStringLiteral("1"));
        Leere();
        ZeichneFlaechen(Kontext(false));
        EXPECT_EQ(FarbeCm(0.5, 2), f.gefuellt ? kGruen : clWhite) << f.name;
    }
}

TEST_F(SenkrechteUndFlaechen, HiddenAreasAndUnreadableBounds)
{
    Setze(1, QStringLiteral("f(x) = 2"));
    // Areas 1 to 3 are each left out for another reason: a "1" in BeschriftReserv, an unreadable
    // bound, and an id that belongs to neither pass. Both passes draw into the same image, so ink
    // from either would show, and only area 4 may appear.
    Flaeche(1, 1, 13, QStringLiteral("-4"), QStringLiteral("-3")).BeschriftReserv = QStringLiteral("1");
    Flaeche(2, 1, 13, QStringLiteral("a"), QStringLiteral("-1"));
    Flaeche(3, 1, 13, QStringLiteral("1"), QStringLiteral("2")).id = 2;
    Flaeche(4, 1, 13, QStringLiteral("3"), QStringLiteral("4"));
    ZeichneFlaechen(Kontext(false));
    ZeichneFlaechen(Kontext(true));
    const std::vector<int> s = Spalten(kGruen);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.front(), GibBildX(*kontext_, 3));
    EXPECT_EQ(s.back(), GibBildX(*kontext_, 4));
}

TEST_F(SenkrechteUndFlaechen, XAxisOnALogarithmicYAxisLiesAboveTheBottomEdge)
{
    LogAchsen(false, true);
    einstellungen_.yEinheit = QStringLiteral("1");
    Setze(1, QStringLiteral("f(x) = 10"));
    Flaeche(1, 1, 13, QStringLiteral("-1"), QStringLiteral("1"));
    for (bool durchgang : {false, true}) {
        // The id follows the pass, so the area is drawn in both rounds and the axis position is
        // checked for each.
        Flaechen[1].id = durchgang ? 1 : 0;
        Leere();
        ZeichneFlaechen(Kontext(durchgang));
        // From log10(10^(1 * (-5 + 1))) = -4 up to log10(10) = 1.
        EXPECT_EQ(FarbeCm(0, -3.9), kGruen) << durchgang;
        EXPECT_EQ(FarbeCm(0, 0.9), kGruen) << durchgang;
        EXPECT_EQ(FarbeCm(0, -4.2), clWhite) << durchgang;
        EXPECT_EQ(FarbeCm(0, 1.2), clWhite) << durchgang;
    }
    // An unreadable unit ends the area.
    einstellungen_.yEinheit = QStringLiteral("?");
    Leere();
    // The id is still 1 from the last round, so this pass would draw the area if the unit were
    // readable.
    ZeichneFlaechen(Kontext(true));
    EXPECT_TRUE(Spalten(kGruen).empty());
    LogAchsen(false, false);
}

TEST_F(SenkrechteUndFlaechen, LogarithmicXAxisSpansTheDecades)
{
    LogAchsen(true, false);
    Setze(1, QStringLiteral("f(x) = 1"));
    Flaeche(1, 1, 13, QStringLiteral("1"), QStringLiteral("100"));
    ZeichneFlaechen(Kontext(false));
    const std::vector<int> s = Spalten(kGruen);
    ASSERT_FALSE(s.empty());
    // The bounds 1 and 100 appear at their logarithms, 0 and 2.
    EXPECT_EQ(s.front(), GibBildX(*kontext_, 0));
    EXPECT_EQ(s.back(), GibBildX(*kontext_, 2));
    // A bound of 0 has no logarithm: nothing is drawn.
    Flaeche(1, 1, 13, QStringLiteral("0"), QStringLiteral("100"));
    Leere();
    ZeichneFlaechen(Kontext(false));
    EXPECT_TRUE(Spalten(kGruen).empty());
    LogAchsen(false, false);
}

TEST_F(SenkrechteUndFlaechen, NoStrokesInTheAxisStripAtTheLeftEdge)
{
    Fenster(0, 10, 5, -5, 400, 400);
    Setze(1, QStringLiteral("f(x) = 2"));
    Flaeche(1, 1, 13, QStringLiteral("-3"), QStringLiteral("3"));
    ZeichneFlaechen(Kontext(false));
    const std::vector<int> s = Spalten(kGruen);
    ASSERT_FALSE(s.empty());
    // The area begins at -3, but the strip up to 1.2 cm stays free. Together the two limits allow
    // only the column directly after the strip: 1.2 * 40 = 48, so column 49.
    EXPECT_GT(s.front(), GibBildX(*kontext_, 1.2));
    EXPECT_LE(s.front(), GibBildX(*kontext_, 1.2) + 1);
    EXPECT_EQ(s.back(), GibBildX(*kontext_, 3));
}

TEST_F(SenkrechteUndFlaechen, AWideIntervalIsSweptOnlyWhereItCanBeSeen)
{
    Setze(1, QStringLiteral("f(x) = 2"));
    // Stepping through 2E12 units at 40 columns each would mean 8E13 strokes, so the test can only
    // finish if the interval is cut to the window first.
    Flaeche(1, 1, 13, QStringLiteral("-1E12"), QStringLiteral("1E12"));
    ZeichneFlaechen(Kontext(false));
    EXPECT_EQ(Spalten(kGruen).size(), std::size_t(Bild().width()));
}

} // namespace
