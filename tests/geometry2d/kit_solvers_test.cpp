/*
 * Checks the calculation behind the triangle and quadrilateral kits, with no window involved.
 * LoeseDreieck takes three part numbers with their values, BerechneViereck a shape with its
 * measures; both write corners, colours and a success count into a TFlagge and can leave old
 * contents standing when they fail. Some tests therefore seed or copy that state first and compare
 * it afterwards. The last test hands solved states on to the functions that place a figure at a
 * typed point, and holds the second triangle against the one the preview hangs there.
 */
#include "geometry2d/kit_placing.h"
#include "geometry2d/kit_solvers.h"
#include "geometry2d/kit_preview.h"

#include "document/record_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using S = TDreiecksstatus;
using W = std::optional<double>;

// Sides a, b, c and angles α, β, γ of the triangle held in the construction state: solution 1
// or 2, from its corners.
std::array<double, 6> Teile(const TFlagge &f, int loesung)
{
    // Solution 1 keeps corners A, B and C in the fields numbered 4, 5 and 6, solution 2 in the
    // same names with a 2 appended.
    const QPointF A = loesung == 1 ? QPointF(f.x4, f.y4) : QPointF(f.x42, f.y42);
    const QPointF B = loesung == 1 ? QPointF(f.x5, f.y5) : QPointF(f.x52, f.y52);
    const QPointF C = loesung == 1 ? QPointF(f.x6, f.y6) : QPointF(f.x62, f.y62);
    const auto laenge = [](QPointF p) { return std::hypot(p.x(), p.y()); };
    const double a = laenge(C - B), b = laenge(C - A), c = laenge(B - A);
    // Law of cosines, with gegen opposite the angle sought: for 5 against 3 and 4 the quotient is
    // (9 + 16 - 25) / 24 = 0, which gives 90 degrees.
    const auto winkel = [](double gegen, double s1, double s2) {
        return std::acos((s1 * s1 + s2 * s2 - gegen * gegen) / (2 * s1 * s2)) * 180 / std::numbers::pi;
    };
    // The order is the numbering of the parts, 0 to 2 for the sides and 3 to 5 for the angles, so
    // a part number can index the result directly.
    return {a, b, c, winkel(a, b, c), winkel(b, a, c), winkel(c, a, b)};
}

// Every way to give three parts of a triangle but the three angles reaches the triangle again:
// the solved triangle (or, in the ambiguous case, one of the two) has the reference's sides,
// and every triangle the kit offers has the given parts. The two references cover all six
// ambiguous cases.
TEST(Dreieckskasten, EveryChoiceOfThreePartsRebuildsTheTriangle)
{
    // The 19 rows are the 20 ways to pick three of six parts less the one with three angles, which
    // fixes the shape but not the size.
    struct TFall
    {
        std::array<int, 3> teile;
        // Number reported for the kind of choice: 785 for three sides, 786 for two sides with the
        // angle between them, 787 for one side and two angles, 788 for two sides and an angle
        // opposite one of them.
        int satz;
        // Zero means a single solution. Given a, b and β, the first reference has b = 5 longer
        // than a = 4 and so one triangle; the second has b = 5 shorter than a = 6 and so case 1
        // with two.
        std::array<int, 2> fall; // for the references (4, 5, 6) and (6, 5, 4)
    };
    // clang-format off
    const std::vector<TFall> faelle = {
        {{0, 1, 2}, 785, {0, 0}},
        {{0, 1, 5}, 786, {0, 0}}, {{0, 2, 4}, 786, {0, 0}}, {{1, 2, 3}, 786, {0, 0}},
        {{2, 3, 4}, 787, {0, 0}}, {{0, 4, 5}, 787, {0, 0}}, {{1, 3, 5}, 787, {0, 0}},
        {{0, 3, 4}, 787, {0, 0}}, {{2, 3, 5}, 787, {0, 0}}, {{2, 4, 5}, 787, {0, 0}},
        {{0, 3, 5}, 787, {0, 0}}, {{1, 3, 4}, 787, {0, 0}}, {{1, 4, 5}, 787, {0, 0}},
        {{0, 1, 4}, 788, {0, 1}}, {{0, 2, 3}, 788, {4, 0}}, {{1, 2, 4}, 788, {2, 0}},
        {{1, 2, 5}, 788, {0, 5}}, {{0, 1, 3}, 788, {3, 0}}, {{0, 2, 5}, 788, {0, 6}},
    };
    // clang-format on
    const std::array<std::array<double, 3>, 2> referenzen = {{{4, 5, 6}, {6, 5, 4}}};
    for (int r = 0; r < 2; ++r) {
        TFlagge bezug;
        LoeseDreieck({0, 1, 2}, {referenzen[r][0], referenzen[r][1], referenzen[r][2]}, bezug);
        const std::array<double, 6> soll = Teile(bezug, 1);
        for (const TFall &fall : faelle) {
            SCOPED_TRACE(testing::Message() << "reference " << r << ", parts " << fall.teile[0] << fall.teile[1]
                                            << fall.teile[2]);
            TFlagge f;
            const TDreiecksergebnis e = LoeseDreieck(
                fall.teile, {soll[fall.teile[0]], soll[fall.teile[1]], soll[fall.teile[2]]}, f);
            EXPECT_EQ(e.satz, fall.satz);
            EXPECT_EQ(f.fall, fall.fall[r]);
            const bool zweideutig = fall.fall[r] != 0;
            EXPECT_EQ(e.status, zweideutig ? S::Zweideutig : S::Satz);
            EXPECT_EQ(f.dreieckOK, zweideutig ? 2 : 1);
            EXPECT_EQ(e.ampel, zweideutig ? 2 : 3);
            bool getroffen = false;
            for (int loesung = 1; loesung <= f.dreieckOK; ++loesung) {
                const std::array<double, 6> ist = Teile(f, loesung);
                // Both solutions have to honour the given parts, but only one needs to match the
                // reference: the other has the same givens and a different third side.
                for (int t : fall.teile)
                    EXPECT_NEAR(ist[t], soll[t], 1e-9) << "solution " << loesung << ", part " << t;
                bool gleich = true;
                for (int t = 0; t < 3; ++t)
                    gleich = gleich && std::abs(ist[t] - soll[t]) < 1e-9;
                getroffen = getroffen || gleich;
                EXPECT_GT(loesung == 1 ? f.y6 : f.y62, 0) << "C lies above AB";
            }
            EXPECT_TRUE(getroffen);
            // The given parts carry their rows' colours, the others grey.
            for (int t = 0; t < kDreiecksteile; ++t) {
                // The position within the choice selects the colour: for parts {1, 3, 5}, part 3
                // stands at index 1 and takes the second row colour, while part 0 is not found and
                // takes the grey.
                const auto *zeile = std::find(fall.teile.begin(), fall.teile.end(), t);
                EXPECT_EQ(f.Farbe[t], zeile == fall.teile.end() ? kTeilNichtGegeben
                                                                : kKitZeilenfarben[std::size_t(zeile - fall.teile.begin())]);
            }
        }
    }
}

TEST(Dreieckskasten, SolvesTheWorkedExamplesAndRefusesWhatIsNoTriangle)
{
    struct TFall
    {
        const char *name;
        std::array<int, 3> teile;
        std::array<W, 3> werte;
        S status;
        int ampel, dreieckOK, fall;
        // If both a and c are NaN, the run is expected to end before it writes any side. Otherwise
        // a NaN merely skips its own side, as in the row where only c = 2 is checked.
        std::array<double, 3> seiten; // a, b, c written into the state; NaN: not checked
    };
    const double n = std::nan("");
    // clang-format off
    const TFall faelle[] = {
        {"defaults", {0, 1, 2}, {3, 4, 5}, S::Satz, 3, 1, 0, {3, 4, 5}},
        {"SWS", {0, 1, 5}, {3, 4, 90}, S::Satz, 3, 1, 0, {3, 4, 5}},
        {"WSW", {2, 3, 4}, {5, 30, 60}, S::Satz, 3, 1, 0, {2.5, 5 * std::sqrt(3.0) / 2, 5}},
        {"two triangles", {0, 1, 4}, {3, 2, 30}, S::Zweideutig, 2, 2, 1, {3, 2, 3.92095}},
        {"SsW, longer side opposite", {0, 1, 4}, {1, 4, 30}, S::Satz, 3, 1, 0, {1, 4, n}},
        {"SsW, right angle", {0, 1, 4}, {2, 1, 30}, S::Satz, 3, 1, 0, {2, 1, std::sqrt(3.0)}},
        {"arcsin above 1", {0, 1, 4}, {3, 1, 60}, S::Fehler, 1, 0, 0, {n, n, n}},
        {"repeated part", {0, 0, 2}, {3, 4, 5}, S::Wiederholung, 1, 0, 0, {n, n, n}},
        {"three angles", {3, 4, 5}, {50, 60, 70}, S::DreiWinkel, 1, 0, 7, {0, 0, 0}},
        {"degenerate", {0, 1, 2}, {1, 2, 3}, S::Ungleichung, 1, 0, 0, {1, 2, 3}},
        {"negative side", {0, 1, 2}, {-2, 4, 5}, S::Ungleichung, 1, 0, 0, {-2, 4, 5}},
        {"angles fill 180", {2, 3, 4}, {2, 100, 80}, S::Fehler, 1, 0, 0, {n, n, n}},
        {"angles fill 180 but for rounding", {2, 3, 4}, {2, 100.1, 79.9}, S::Fehler, 1, 0, 0, {n, n, n}},
        {"angles beyond 180", {2, 3, 4}, {2, 100, 90}, S::Ungleichung, 1, 0, 0, {n, n, 2}},
        {"angle above 180", {0, 1, 5}, {3, 4, 200}, S::Fehler, 1, 0, 0, {n, n, n}},
        {"angle of 180", {0, 1, 5}, {3, 4, 180}, S::Fehler, 1, 0, 0, {n, n, n}},
        {"angle of 0", {0, 1, 5}, {3, 4, 0}, S::Fehler, 1, 0, 0, {n, n, n}},
        {"negative angle", {0, 1, 5}, {3, 4, -90}, S::Fehler, 1, 0, 0, {n, n, n}},
        {"unreadable value", {0, 1, 2}, {3, std::nullopt, 5}, S::Fehler, 1, 0, 0, {n, n, n}},
        {"zero side opposite the angle", {0, 1, 4}, {3, 0, 30}, S::Fehler, 1, 0, 0, {n, n, n}},
    };
    // clang-format on
    for (const TFall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        TFlagge f;
        f.a = 7, f.b = 8, f.c = 9; // a run that ends early keeps these
        f.x6 = 1.5, f.y6 = 2.5;
        f.Farbe[0] = 0x123456;
        const TDreiecksergebnis e = LoeseDreieck(fall.teile, fall.werte, f);
        EXPECT_EQ(e.status, fall.status);
        EXPECT_EQ(e.ampel, fall.ampel);
        EXPECT_EQ(f.dreieckOK, fall.dreieckOK);
        EXPECT_EQ(f.fall, fall.fall);
        const bool frueh = std::isnan(fall.seiten[0]) && std::isnan(fall.seiten[2]);
        const std::array<double, 3> ist = {f.a, f.b, f.c};
        for (int s = 0; s < 3; ++s)
            if (frueh)
                EXPECT_EQ(ist[s], 7.0 + s) << "side " << s;
            else if (!std::isnan(fall.seiten[s]))
                EXPECT_NEAR(ist[s], fall.seiten[s], 1e-4) << "side " << s;
        if (f.dreieckOK == 0) {
            // The colours are reset to grey even on failure, in contrast to the corners.
            EXPECT_EQ(f.x6, 1.5) << "the corners of the last triangle stay";
            EXPECT_EQ(f.Farbe[0], kTeilNichtGegeben) << "no given part is coloured";
        }
    }
}

// With a = 3, b = 2 and β = 30°, corner C lies 3 · sin 30° = 1.5 above AB, and A lies √(4 - 2.25)
// ≈ 1.32 to either side of its foot. Measured from A, that puts C at x = 1.32 or -1.32; side c is
// 3 · cos 30° ± 1.32, so 3.92 or 1.28.
TEST(Dreieckskasten, TheAmbiguousCaseGivesBothCornersC)
{
    TFlagge f;
    LoeseDreieck({0, 1, 4}, {3, 2, 30}, f);
    ASSERT_EQ(f.dreieckOK, 2);
    EXPECT_NEAR(f.x6, 1.32, 0.005);
    EXPECT_NEAR(f.y6, 1.5, 0.005);
    EXPECT_NEAR(f.x62, -1.32, 0.005);
    EXPECT_NEAR(f.y62, 1.5, 0.005);
    EXPECT_NEAR(f.x52, 1.28, 0.005) << "c' of the second triangle";
    EXPECT_EQ(f.x4, 0.0);
    EXPECT_EQ(f.x5, f.c);
}

// Each row passes all seven measures, though a shape need not use them all: the square passes with
// a alone and the others empty.
TEST(Viereckskasten, BuildsEveryShapeAndChecksAllItsMeasures)
{
    struct TFall
    {
        const char *name;
        int form;
        std::array<W, Viereckmasse> werte; // a, b, α, h, c, e, f
        // Chooses between the two trapezoids that share a, b, h and c: true leans corner C back
        // over AB, false pushes it out beyond B.
        bool spitz;
        // A row with 0 still expects corners: a measure that was read but does not fit is
        // calculated with and the result only marked as invalid.
        int ok;
        std::array<QPointF, 3> ecken; // B, C, D
    };
    // Expected offsets from the rows' measures: a leg of 2 at 45° rises 2 · sin 45° = √2, a side
    // of 3 at 120° rises 3 · sin 120°, and half of f = 4 against a = 3 leaves √(9 - 4) = √5 along
    // the kite's axis.
    const double h45 = std::sqrt(2.0), h120 = 1.5 * std::sqrt(3.0), d5 = std::sqrt(5.0);
    const double w3 = std::sqrt(3.0);
    // clang-format off
    const TFall faelle[] = {
        {"square", Quadrat, {3, 2, 45, 1, 2, 6, 4}, true, 1, {QPointF(3, 0), QPointF(3, 3), QPointF(0, 3)}},
        {"rectangle", Rechteck, {3, 2, 45, 1, 2, 6, 4}, true, 1, {QPointF(3, 0), QPointF(3, 2), QPointF(0, 2)}},
        {"rhombus", Raute, {3, 2, 120, 1, 2, 6, 4}, true, 1, {QPointF(3, 0), QPointF(1.5, h120), QPointF(-1.5, h120)}},
        {"parallelogram", Parallelogramm, {3, 2, 45, 1, 2, 6, 4}, true, 1, {QPointF(3, 0), QPointF(3 + h45, h45), QPointF(h45, h45)}},
        {"trapezoid, acute at B", Trapez, {3, 2, 45, 1, 2, 6, 4}, true, 1, {QPointF(3, 0), QPointF(3 - w3, 1), QPointF(1 - w3, 1)}},
        {"trapezoid, obtuse at B", Trapez, {3, 2, 45, 1, 2, 6, 4}, false, 1, {QPointF(3, 0), QPointF(3 + w3, 1), QPointF(1 + w3, 1)}},
        {"trapezoid, leg below the height", Trapez, {3, 1, 45, 2, 2, 6, 4}, true, 0, {QPointF(3, 0), QPointF(4, 2), QPointF(2, 2)}},
        {"isosceles trapezoid", GleichschenkligesTrapez, {3, 2, 45, 1, 2, 6, 4}, true, 1, {QPointF(3, 0), QPointF(2.5, 1), QPointF(0.5, 1)}},
        {"kite", Drachenviereck, {3, 2, 45, 1, 2, 6, 4}, true, 1, {QPointF(d5, -2), QPointF(6, 0), QPointF(d5, 2)}},
        {"kite, half f beyond a", Drachenviereck, {3, 2, 45, 1, 2, 6, 8}, true, 0, {QPointF(0, -4), QPointF(6, 0), QPointF(0, 4)}},
        {"square of side 0", Quadrat, {0, 2, 45, 1, 2, 6, 4}, true, 0, {QPointF(0, 0), QPointF(0, 0), QPointF(0, 0)}},
        {"rectangle of side 0", Rechteck, {0, 2, 45, 1, 2, 6, 4}, true, 0, {QPointF(0, 0), QPointF(0, 2), QPointF(0, 2)}},
        {"rhombus of 200 degrees", Raute, {3, 2, 200, 1, 2, 6, 4}, true, 0,
         {QPointF(3, 0), QPointF(3 - 3 * std::cos(20 * std::numbers::pi / 180), -3 * std::sin(20 * std::numbers::pi / 180)),
          QPointF(-3 * std::cos(20 * std::numbers::pi / 180), -3 * std::sin(20 * std::numbers::pi / 180))}},
        {"trapezoid ignores the angle", Trapez, {3, 2, 200, 1, 2, 6, 4}, true, 1, {QPointF(3, 0), QPointF(3 - w3, 1), QPointF(1 - w3, 1)}},
        {"negative height", GleichschenkligesTrapez, {3, 2, 45, -1, 2, 6, 4}, true, 0, {QPointF(3, 0), QPointF(2.5, -1), QPointF(0.5, -1)}},
        {"unread measure of another shape", Quadrat, {3, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, true, 1,
         {QPointF(3, 0), QPointF(3, 3), QPointF(0, 3)}},
    };
    // clang-format on
    for (const TFall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        TFlagge f;
        EXPECT_EQ(BerechneViereck(fall.form, fall.werte, fall.spitz, f), fall.ok);
        EXPECT_EQ(f.viereckOK, fall.ok);
        EXPECT_EQ(QPointF(f.x4, f.y4), QPointF(0, 0));
        const std::array<QPointF, 3> ist = {QPointF(f.x5, f.y5), QPointF(f.x6, f.y6), QPointF(f.x7, f.y7)};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(ist[k].x(), fall.ecken[k].x(), 1e-9) << "corner " << char('B' + k);
            EXPECT_NEAR(ist[k].y(), fall.ecken[k].y(), 1e-9) << "corner " << char('B' + k);
        }
    }
}

// The rectangle needs b, so an empty b stops the calculation: the success flag drops to 0, while
// corner C and the colours of the last result stay. An empty measure the shape does not use has no
// such effect, as the test before shows.
TEST(Viereckskasten, AnUnreadableMeasureKeepsTheLastQuadrilateral)
{
    TFlagge f;
    BerechneViereck(Rechteck, {3, 2, 45, 1, 2, 6, 4}, true, f);
    const TFlagge vorher = f;
    EXPECT_EQ(BerechneViereck(Rechteck, {3, std::nullopt, 45, 1, 2, 6, 4}, true, f), 0);
    EXPECT_EQ(f.viereckOK, 0);
    EXPECT_EQ(f.x6, vorher.x6);
    EXPECT_EQ(f.y6, vorher.y6);
    EXPECT_EQ(f.Farbe, vorher.Farbe);
}

TEST(Viereckskasten, SidesTakeTheColoursOfTheirShape)
{
    // These colour values have red in the lowest byte and blue in the highest of the three, the
    // reverse of the usual RGB notation.
    constexpr TColor rot = 0x0000FF, blau = 0xFF0000, gruen = 0x008000, silber = 0xC0C0C0;
    const std::array<std::array<TColor, 4>, Viereckformen> soll = {{{rot, rot, rot, rot},
                                                                     {rot, blau, rot, blau},
                                                                     {rot, rot, rot, rot},
                                                                     {rot, blau, rot, blau},
                                                                     {rot, blau, gruen, silber},
                                                                     {rot, silber, gruen, silber},
                                                                     {rot, silber, silber, rot}}};
    for (int form = 0; form < Viereckformen; ++form) {
        TFlagge f;
        BerechneViereck(form, {3, 2, 45, 1, 2, 6, 4}, true, f);
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(f.Farbe[s], soll[std::size_t(form)][std::size_t(s)]) << "shape " << form << ", side " << s;
    }
}

// The stored corners are offsets from A, and placing adds them to the typed point. The second
// triangle must coincide with the first in the corner they share, so its own A may move away from
// that point.
TEST(Baukastenablage, CornersFollowTheTypedPointAndTheSecondTriangleLiesWhereThePreviewShowsIt)
{
    TFlagge f;
    LoeseDreieck({0, 1, 4}, {3, 2, 30}, f);
    ASSERT_EQ(f.fall, 1);
    const QPointF a(2, 3);
    const auto eins = Dreiecksecken(f, 1, a);
    const auto zwei = Dreiecksecken(f, 2, a);
    EXPECT_EQ(eins[0], a);
    EXPECT_EQ(eins[1], a + QPointF(f.x5, f.y5));
    // a, b, beta: the two solutions share B and C and differ in A.
    EXPECT_EQ(zwei[1], eins[1]);
    EXPECT_NEAR(zwei[2].x(), eins[2].x(), 1e-12);
    EXPECT_NEAR(zwei[2].y(), eins[2].y(), 1e-12);
    // The second c is shorter by 3.921 - 1.275 = 2.646, so A of the second triangle lies that far
    // right of a, at about (4.65, 3), while B is at (5.92, 3) in both.
    EXPECT_NE(zwei[0], a);

    // Every ambiguous case: laid down as the preview hangs it at the same point.
    const struct
    {
        std::array<int, 3> teile;
        std::array<std::optional<double>, 3> werte;
    } faelle[] = {{{0, 1, 4}, {3, 2, 30}}, {{1, 2, 4}, {2, 3, 30}}, {{0, 1, 3}, {2, 3, 30}},
                  {{0, 2, 3}, {2, 3, 30}}, {{1, 2, 5}, {3, 2, 30}}, {{0, 2, 5}, {3, 2, 30}}};
    for (const auto &c : faelle) {
        TFlagge v;
        LoeseDreieck(c.teile, c.werte, v);
        ASSERT_EQ(v.dreieckOK, 2) << c.teile[0] << c.teile[1] << c.teile[2];
        const auto ecken = Dreiecksecken(v, 2, a);
        HaengeDreieckAn(v, a);
        EXPECT_EQ(ecken[0], QPointF(v.xZus, v.yZus)) << "case " << v.fall;
        EXPECT_EQ(ecken[1], QPointF(v.x2Zus, v.y2Zus)) << "case " << v.fall;
        EXPECT_EQ(ecken[2], QPointF(v.x3Zus, v.y3Zus)) << "case " << v.fall;
    }
    // The preview overwrites corner A in the state; the offsets still count from A.
    f.x4 = 10, f.y4 = 10;
    // If the offsets were taken relative to the stored A, the 10 written there would shift the
    // result.
    EXPECT_EQ(Dreiecksecken(f, 1, a), eins);
    BerechneViereck(Quadrat, {3, 2, 45, 1, 2, 6, 4}, true, f);
    f.x4 = 10, f.y4 = 10;
    const auto viereck = Vierecksecken(f, QPointF(1, 1));
    EXPECT_EQ(viereck[0], QPointF(1, 1));
    EXPECT_EQ(viereck[2], QPointF(4, 4));
    EXPECT_EQ(viereck[3], QPointF(1, 4));
}

} // namespace
