/*
 * Checks how a pair of neighbouring records in Raumfunktionen becomes points of a curve, surface,
 * sequence or attractor. Most tests choose the kind with Art, write terms and values into the
 * pair, parse them with AnalysiereRaumfunktion, fill the slot array through SetzeRaumparameter or
 * by hand, and then ask BerechneRaumpunkt for a point. The kind has to come first, because it
 * decides both the variables the parser accepts and the layout of the slots. Sequences and
 * attractors also write a defined new point back into the first three slots, so repeated calls
 * walk along the orbit. The records and parsed terms are global and shared by all these steps.
 */
#include "space_test_support.h"

#include <cmath>
#include <numbers>

namespace {

// Writes the three terms of the pair at `index`.
void Terme(int index, const QString &x, const QString &y, const QString &z)
{
    // The first record has room for two terms, x in Gleichung and y in Zustand; z goes into
    // Gleichung of the next record, so `index + 1` must be a valid record too.
    Raumfunktionen[index].Gleichung = x;
    Raumfunktionen[index].Zustand = y;
    Raumfunktionen[index + 1].Gleichung = z;
}

// Gives every start value and parameter of the pair at `index` a distinct value: the start
// fields 101.. (Tvon 101, record 2 avon 102, Xvon 103, yvon 104), the parameters a..g 1..7.
void Kennwerte(int index)
{
    // Distinct numbers make a swapped slot visible. avon occurs twice with different roles: in the
    // first record it is parameter a, in the second a start value. Parameter g is stored in cstep.
    TFunktionSpeicher &r1 = Raumfunktionen[index];
    r1.Tvon = 101;
    Raumfunktionen[index + 1].avon = 102;
    r1.Xvon = 103;
    r1.yvon = 104;
    r1.avon = 1;
    r1.bvon = 2;
    r1.cvon = 3;
    r1.abis = 4;
    r1.bbis = 5;
    r1.cbis = 6;
    r1.cstep = 7;
}

} // namespace

using RaumFunktionen = RaumTest;

TEST_F(RaumFunktionen, CurvePointUsesParameterAndRunningVariable)
{
    Art(raParameter);
    Terme(45, "t", "a*sin(t)", "b");
    // With a = 2 and t = pi/2 the y term gives 2 * sin(pi/2) = 2, and the z term returns b = -3
    // unchanged. The start value Tvon arrives as t, so x is pi/2.
    Raumfunktionen[45].avon = 2;
    Raumfunktionen[45].bvon = -3;
    Raumfunktionen[45].Tvon = std::numbers::pi / 2;
    ASSERT_TRUE(AnalysiereRaumfunktion(45));
    FELD werte{};
    SetzeRaumparameter(45, werte);
    // The shared array itself is handed to the call, while `werte` stays behind as the untouched
    // copy for the comparison at the end.
    Raumvariablen = werte;
    long double x = 9, y = 9, z = 9;
    bool definiert = false;
    BerechneRaumpunkt(Raumvariablen, x, y, z, definiert);
    EXPECT_TRUE(definiert);
    EXPECT_NEAR(double(x), std::numbers::pi / 2, 1e-15);
    EXPECT_NEAR(double(y), 2.0, 1e-15);
    EXPECT_EQ(z, -3.0L);
    // A curve point leaves the variable values alone.
    EXPECT_EQ(Raumvariablen, werte);
}

TEST_F(RaumFunktionen, SlotLayoutFollowsTheKind)
{
    constexpr long double frei = -999; // a slot the kind does not use keeps this
    const struct {
        int art;
        std::array<long double, 11> erwartet;
    } faelle[] = {
        {raParameter, {101, 1, 2, 3, 4, 5, 6, 7, frei, frei, frei}},
        {raOberflaechen, {101, 102, 1, 2, 3, 4, 5, 6, 7, frei, frei}},
        {raFolgen, {103, 104, 101, 1, 2, 3, 4, 5, 6, 7, frei}},
        {raAttraktoren, {103, 104, 101, 1, 2, 3, 4, 5, 6, 7, frei}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.art);
        Art(fall.art);
        const int index = RaumRecordIndex(fall.art);
        Kennwerte(index);
        FELD werte;
        // Filling the array beforehand shows which slots SetzeRaumparameter leaves alone. Slot 10
        // keeps the marker for all four kinds, slot 8 only for curves.
        werte.fill(frei);
        SetzeRaumparameter(index, werte);
        for (int slot = 0; slot < 11; ++slot)
            EXPECT_EQ(werte[slot], fall.erwartet[slot]) << "slot " << slot;
    }
}

TEST_F(RaumFunktionen, ParameterGReachesTheTermInItsSlot)
{
    // The parameters follow the start values, so g lies six slots after a: 1 + 6 = 7 for curves, 2
    // + 6 = 8 for surfaces, 3 + 6 = 9 for sequences. An attractor shares the layout of a sequence,
    // but its terms are derivatives, so its point would not simply be 42.
    const struct {
        int art;
        int slot;
    } faelle[] = {{raParameter, 7}, {raOberflaechen, 8}, {raFolgen, 9}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.art);
        Art(fall.art);
        const int index = RaumRecordIndex(fall.art);
        Terme(index, "g", "g", "g");
        Raumfunktionen[index].cstep = 42;
        ASSERT_TRUE(AnalysiereRaumfunktion(index));
        FELD werte{};
        SetzeRaumparameter(index, werte);
        EXPECT_EQ(werte[fall.slot], 42.0L);
        long double x = 0, y = 0, z = 0;
        bool definiert = false;
        BerechneRaumpunkt(werte, x, y, z, definiert);
        EXPECT_TRUE(definiert);
        EXPECT_EQ(x, 42.0L);
    }
}

TEST_F(RaumFunktionen, StoredValueThatIsNoNumberGivesZeroAndTheOtherSlotsStillCopy)
{
    Art(raParameter);
    Kennwerte(45);
    Raumfunktionen[45].bvon = std::nan("");
    Raumfunktionen[45].cbis = INFINITY;
    FELD werte;
    // The fill value differs from 0, so a 0 found later must have been written. In the curve
    // layout slot 2 is b and slot 6 is f, the two parameters made NaN and infinite above.
    werte.fill(-1);
    SetzeRaumparameter(45, werte);
    EXPECT_EQ(werte[2], 0.0L);
    EXPECT_EQ(werte[6], 0.0L);
    EXPECT_EQ(werte[1], 1.0L);
    EXPECT_EQ(werte[7], 7.0L);
}

TEST_F(RaumFunktionen, ParsingAcceptsOnlyTheVariablesOfTheKindsHead)
{
    const struct {
        int art;
        const char *x;
        bool ok;
    } faelle[] = {
        {raParameter, "t+a+b+c+d+e+f+g", true},
        {raParameter, "u", false},          // u belongs to surfaces
        {raOberflaechen, "u*v+g", true},
        {raOberflaechen, "t", false},       // t belongs to curves
        {raFolgen, "x*y*z+g", true},
        {raAttraktoren, "x*y*z+a", true},
        {raParameter, "0,5*t", true},       // a decimal comma reads as a point
        {raParameter, "sin(t", false},
        {raParameter, "", false},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.x);
        Art(fall.art);
        const int index = RaumRecordIndex(fall.art);
        // The y and z terms are valid constants for each kind, so the result depends on the x term
        // alone.
        Terme(index, fall.x, "0", "0");
        EXPECT_EQ(AnalysiereRaumfunktion(index), fall.ok);
    }
    // Each of the three terms counts, and all three are parsed even after a failure.
    Art(raParameter);
    Terme(45, "t", "t", "zz(");
    EXPECT_FALSE(AnalysiereRaumfunktion(45));
    // The x term fails first, yet RaumFunkZ must hold the new z term behind the head of the curve
    // kind. Stopping at the first failure would leave the text of an earlier parse there.
    Terme(45, "t(", "2*t", "3*t");
    EXPECT_FALSE(AnalysiereRaumfunktion(45));
    EXPECT_EQ(RaumFunkZ.GLEICH, QStringLiteral("k(t,a,b,c,d,e,f,g)=3*t"));
    // A pair outside the records parses nothing.
    EXPECT_FALSE(AnalysiereRaumfunktion(50));
    EXPECT_FALSE(AnalysiereRaumfunktion(-1));
}

TEST_F(RaumFunktionen, SequenceStepMapsAllThreeAtTheOldPoint)
{
    Art(raFolgen);
    // From (1, 2, 3) the terms y, z, x give (2, 3, 1). If x were replaced before z is computed, z
    // would read the new x and become 2 instead of 1.
    Terme(43, "y", "z", "x");
    ASSERT_TRUE(AnalysiereRaumfunktion(43));
    FELD werte{};
    werte[0] = 1, werte[1] = 2, werte[2] = 3;
    long double x = 0, y = 0, z = 0;
    bool definiert = false;
    BerechneRaumpunkt(werte, x, y, z, definiert);
    ASSERT_TRUE(definiert);
    EXPECT_EQ((std::array{x, y, z}), (std::array<long double, 3>{2, 3, 1}));
    EXPECT_EQ((std::array{werte[0], werte[1], werte[2]}), (std::array<long double, 3>{2, 3, 1}));
}

TEST_F(RaumFunktionen, UndefinedSequenceStepKeepsThePointAndRepeats)
{
    Art(raFolgen);
    Terme(43, "x+1", "ln(y)", "z");
    ASSERT_TRUE(AnalysiereRaumfunktion(43));
    FELD werte{};
    werte[0] = 5, werte[1] = -1, werte[2] = 7;
    const FELD vorher = werte;
    // The second round must give the same results as the first. Had x been stored despite the
    // undefined ln(-1), x+1 would yield 7 this time instead of 6.
    for (int mal = 0; mal < 2; ++mal) {
        long double x = 0, y = 0, z = 0;
        bool definiert = true;
        BerechneRaumpunkt(werte, x, y, z, definiert);
        EXPECT_FALSE(definiert);
        EXPECT_EQ(werte, vorher);
        EXPECT_EQ(x, 6.0L);
        EXPECT_EQ(y, 0.0L); // the undefined component arrives as 0
        EXPECT_EQ(z, 7.0L);
    }
}

TEST_F(RaumFunktionen, EulerStepAdvancesByTheStoredWidth)
{
    Art(raAttraktoren);
    Terme(41, "a*(y-x)", "x*(b-z)-y", "x*y-c*z");
    TFunktionSpeicher &r = Raumfunktionen[41];
    r.Xvon = 1, r.yvon = 2, r.Tvon = 3;
    r.avon = 10, r.bvon = 28, r.cvon = 8.0 / 3;
    // The step is old value plus width times derivative. At (1, 2, 3) the derivatives are 10, 23
    // and about -6, so a width of 0.5 leads to 6, 13.5 and about 0.
    r.Tstep = 0.5;
    ASSERT_TRUE(AnalysiereRaumfunktion(41));
    FELD werte{};
    SetzeRaumparameter(41, werte);
    long double x = 0, y = 0, z = 0;
    bool definiert = false;
    BerechneRaumpunkt(werte, x, y, z, definiert);
    ASSERT_TRUE(definiert);
    // The record stores c as a double, so the expected value widens the same double; 8.0L / 3
    // would differ in the last digits and break the exact comparison.
    const long double c = static_cast<long double>(8.0 / 3);
    EXPECT_EQ(x, 1 + 0.5L * (10 * (2 - 1)));
    EXPECT_EQ(y, 2 + 0.5L * (1 * (28 - 3) - 2));
    EXPECT_EQ(z, 3 + 0.5L * (1 * 2 - c * 3));
    EXPECT_EQ((std::array{werte[0], werte[1], werte[2]}), (std::array{x, y, z}));
}

TEST_F(RaumFunktionen, AttractorWidthIsTakenOncePerDrawingAndZeroOrLessStopsEveryStep)
{
    Art(raAttraktoren);
    Terme(41, "1", "1", "1");
    ASSERT_TRUE(AnalysiereRaumfunktion(41));
    // NaN needs its own case because each ordered comparison with it is false, so a plain `h <= 0`
    // would let it through.
    for (double h : {0.0, -0.01, std::nan("")}) {
        SCOPED_TRACE(h);
        Raumfunktionen[41].Tstep = h;
        FELD werte{};
        SetzeRaumparameter(41, werte);
        werte[0] = 4;
        const FELD vorher = werte;
        // A stopped attractor step leaves the output variables as they were, unlike an undefined
        // sequence step, which still delivers its components.
        long double x = 11, y = 12, z = 13;
        for (int mal = 0; mal < 3; ++mal) {
            bool definiert = true;
            BerechneRaumpunkt(werte, x, y, z, definiert);
            EXPECT_FALSE(definiert);
            EXPECT_EQ(werte, vorher);
            EXPECT_EQ((std::array{x, y, z}), (std::array<long double, 3>{11, 12, 13}));
        }
    }
    // A width stored after the set-up of a drawing acts from the next drawing on, so a rejected
    // entry cannot stop a drawing in progress.
    Raumfunktionen[41].Tstep = 0.25;
    FELD werte{};
    SetzeRaumparameter(41, werte);
    // SetzeRaumparameter has already taken the width 0.25, so the 0 stored now has no effect on
    // this step: x = 0 + 0.25 * 1.
    Raumfunktionen[41].Tstep = 0;
    long double x = 0, y = 0, z = 0;
    bool definiert = false;
    BerechneRaumpunkt(werte, x, y, z, definiert);
    EXPECT_TRUE(definiert);
    EXPECT_EQ(x, 0.25L);
}

TEST_F(RaumFunktionen, AttractorStepWithUndefinedDerivativeKeepsEverything)
{
    Art(raAttraktoren);
    Terme(41, "1", "1/(x-2)", "1");
    Raumfunktionen[41].Tstep = 0.1;
    // Starting at x = 2 makes 1/(x-2) undefined in the very first step. The other two derivatives
    // are defined, but no component may advance on its own.
    Raumfunktionen[41].Xvon = 2;
    ASSERT_TRUE(AnalysiereRaumfunktion(41));
    FELD werte{};
    SetzeRaumparameter(41, werte);
    const FELD vorher = werte;
    long double x = 5, y = 5, z = 5;
    bool definiert = true;
    BerechneRaumpunkt(werte, x, y, z, definiert);
    EXPECT_FALSE(definiert);
    EXPECT_EQ(werte, vorher);
    EXPECT_EQ(x, 5.0L);
}

TEST_F(RaumFunktionen, KindComesFromTheViewRecordUntilThePanelRegisters)
{
    // With an empty source Raumart falls back to the kind kept in reserv[0] of the view record.
    SetzeRaumartQuelle({});
    Plot3dSpeicher2.reserv[0] = raOberflaechen;
    EXPECT_EQ(Raumart(), raOberflaechen);
    Art(raFolgen);
    EXPECT_EQ(Raumart(), raFolgen);
    // Any kind beyond 0 and 1 takes the head of sequences and attractors.
    EXPECT_EQ(RaumKopf(7), QStringLiteral("k(x,y,z,a,b,c,d,e,f,g)="));
}

TEST(GibRestPositiv, RemainderLiesInZeroToDivisorMinusOne)
{
    // The C++ operator % keeps the sign of the dividend: -90 % 360 is -90, and adding 360 gives
    // 270. -360 must give 0, not 360, and a divisor of 0, for which % is undefined, gives 0 here.
    const struct {
        int a, b, rest;
    } faelle[] = {{-90, 360, 270}, {725, 360, 5}, {360, 360, 0}, {-360, 360, 0},
                  {-1, 360, 359}, {0, 360, 0}, {7, 1, 0}, {5, 0, 0}};
    for (const auto &f : faelle)
        EXPECT_EQ(GibRestPositiv(f.a, f.b), f.rest) << f.a << " mod " << f.b;
}
