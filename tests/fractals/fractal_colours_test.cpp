#include "fractals/fractal_colours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

TFarbschema Schema(int preset = 1)
{
    TFarbschema s;
    s.farben = GibFarbpreset(preset);
    return s;
}

int Kanal(std::uint32_t f, int k) { return int((f >> (8 * k)) & 0xFF); }

} // namespace

TEST(Fraktalfarben, RestTausendstel)
{
    EXPECT_DOUBLE_EQ(*GibRestTausendstel(250.5, 100), 50.5);
    EXPECT_DOUBLE_EQ(*GibRestTausendstel(-30.25, 100), -30.25) << "sign of the dividend";
    EXPECT_FALSE(GibRestTausendstel(5, 0).has_value());
    EXPECT_FALSE(GibRestTausendstel(5, 0.0004).has_value()) << "Trunc(1000 P) = 0";
    EXPECT_FALSE(GibRestTausendstel(std::nan(""), 100).has_value());
    EXPECT_FALSE(GibRestTausendstel(std::numeric_limits<double>::infinity(), 100).has_value());
    EXPECT_FALSE(GibRestTausendstel(1e300, 100).has_value());
}

TEST(Fraktalfarben, GanzzahlteileSchneidenGegenNullAb)
{
    // Positions and channel values are cut toward zero, also just below, at and just above a
    // whole number, at halves (where rounding to even would differ) and for negative values.
    for (double X : {2.5, 3.5, -2.5, -3.5, 0.0004999, 0.0005, -0.0005, 7.0, -7.0, 1e15 + 0.5,
                     -1e15 - 0.5, std::nextafter(5.0, 0.0), std::nextafter(-5.0, 0.0)}) {
        const long double a = 1000.0L * X;
        const double erwartet = double(static_cast<std::int64_t>(a) % 7000) / 1000.0;
        EXPECT_EQ(GibRestTausendstel(X, 7).value_or(-99), erwartet) << X;
    }
    struct Fall { int x0, y0, x1; double x; int y1; };
    const Fall faelle[] = {{0, 0, 2, 1.0, 5}, {0, 0, 2, 3.0, 5}, {0, 0, 2, 1.0, -5}, {0, 10, 3, 1.0, 0},
                           {0, 255, 1000, 999.999, 0}, {0, 0, 4, 2.0, 1}, {0, 0, 4, 2.0, -1}};
    for (const Fall &f : faelle) {
        const long double e = (long double)(f.y1 - f.y0) / (long double)(f.x1 - f.x0);
        const long double wert = e * f.x + (f.y0 - e * f.x0);
        EXPECT_EQ(InterpoliereKanal(f.x0, f.y0, f.x1, f.x, f.y1), int(static_cast<long long>(wert)))
            << f.x0 << " " << f.y0 << " " << f.x1 << " " << f.x << " " << f.y1;
    }
}

TEST(Fraktalfarben, VierfarbverlaufTrifftSeineStuetzstellen)
{
    const TFarbschema s = Schema();
    // Period 100, not linear, base 0: breakpoints 60, 65, 90.
    EXPECT_EQ(GibFarbeVierVerlauf(s, 100, 0, 0), s.farben[0]);
    EXPECT_EQ(GibFarbeVierVerlauf(s, 100, 0, 60), s.farben[1]);
    EXPECT_EQ(GibFarbeVierVerlauf(s, 100, 0, 65), s.farben[2]);
    EXPECT_EQ(GibFarbeVierVerlauf(s, 100, 0, 90), s.farben[3]);
    // Position 30: the channel midpoint of entries 0 and 1, truncated.
    const std::uint32_t mitte = GibFarbeVierVerlauf(s, 100, 0, 30);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Kanal(mitte, k), (Kanal(s.farben[0], k) + Kanal(s.farben[1], k)) / 2) << k;
    // 99.9: nearly entry 0 again.
    const std::uint32_t fast = GibFarbeVierVerlauf(s, 100, 0, 99.9);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(Kanal(fast, k), Kanal(s.farben[0], k), 3) << k;
    // Linear: breakpoints 25, 50, 75; inner base 7.
    EXPECT_EQ(GibFarbeVierLinear(s, 100, 7, 25), s.farben[8]);
    EXPECT_EQ(GibFarbeVierLinear(s, 100, 7, 50), s.farben[9]);
    EXPECT_EQ(GibFarbeVierLinear(s, 100, 7, 75), s.farben[10]);
    // Two colours: 4 -> 5 at 60 (or 50), back to 4 at P; the ramp runs 4 -> 5 over the period.
    EXPECT_EQ(GibFarbeZweiVerlauf(s, 100, 0, 60), s.farben[5]);
    EXPECT_EQ(GibFarbeZweiLinear(s, 100, 0, 50), s.farben[5]);
    EXPECT_EQ(GibFarbeRampe(s, 100, 7, 0), s.farben[11]);
}

TEST(Fraktalfarben, PositionenAusserhalbDesZyklus)
{
    const TFarbschema s = Schema();
    // A negative position is wrapped into [0, P): -40 is 60.
    EXPECT_EQ(GibFarbeVierVerlauf(s, 100, 0, -40), s.farben[1]);
    EXPECT_EQ(GibFarbeZweiVerlauf(s, 100, 0, -40), s.farben[5]);
    // A period of 0 or below gives the first segment's start colour.
    for (int P : {0, -5}) {
        EXPECT_EQ(GibFarbeVierVerlauf(s, P, 0, 0), s.farben[0]);
        EXPECT_EQ(GibFarbeZweiLinear(s, P, 7, 3), s.farben[11]);
        EXPECT_EQ(GibFarbeRampe(s, P, 7, 3), s.farben[11]);
    }
}

TEST(Fraktalfarben, FarbeEinesFraktalpunkts)
{
    TFarbschema s = Schema();
    // Escaped at count 60 on the outer four-colour cycle, offset 0: entry 1.
    EXPECT_EQ(GibFraktalfarbe(s, 200, 100, 0, 60, 0, 100, 0), s.farben[1]);
    // A point that stays takes the inner colour even with Betrag2 0 (position Oi mod Pi).
    EXPECT_EQ(GibFraktalfarbe(s, 200, 100, 0, 201, 0, 100, 0), s.farben[11]);
    // A negative count (far beyond R in the first step) wraps: -40 -> 60.
    EXPECT_EQ(GibFraktalfarbe(s, 200, 100, 0, -40, 0, 100, 0), s.farben[1]);
    // A count that is not a number takes position 0, a period of 0 too.
    EXPECT_EQ(GibFraktalfarbe(s, 200, 100, 0, std::nan(""), 0, 100, 0), s.farben[0]);
    EXPECT_EQ(GibFraktalfarbe(s, 200, 0, 0, 33, 0, 100, 0), s.farben[0]);
    // Mode 1: one colour each, whatever the numbers.
    s.modusAussen = s.modusInnen = 1;
    EXPECT_EQ(GibFraktalfarbe(s, 200, 100, 0, 17.3, 0, 100, 0), s.farben[6]);
    EXPECT_EQ(GibFraktalfarbe(s, 200, 100, 0, 201, 0.4, 100, 0), s.farben[13]);
}

TEST(Fraktalfarben, Ljapunowfarbe)
{
    TFarbschema s = Schema();
    EXPECT_EQ(GibLjapunowFarbe(s, 100, 0, 100, 0, LjapunowDivergiert), 16770790u);
    // lambda0 = 0: -0.5 lies at outer position 35 + On, 0.5 at inner position 90 + Op.
    EXPECT_EQ(GibLjapunowFarbe(s, 100, 25, 100, 0, -0.5), GibFarbeVierVerlauf(s, 100, 0, 60));
    EXPECT_EQ(GibLjapunowFarbe(s, 100, 0, 100, 0, 0.5), GibFarbeRampe(s, 100, 7, 90));
    // lambda0 = 0.2: 0.3 is chaotic with v = 0.3 (position 54), 0.1 attracting with v = -0.1.
    s.lambda0 = 0.2;
    EXPECT_EQ(GibLjapunowFarbe(s, 100, 0, 100, 0, 0.3), GibFarbeRampe(s, 100, 7, 54));
    EXPECT_EQ(GibLjapunowFarbe(s, 100, 0, 100, 0, 0.1), GibFarbeVierVerlauf(s, 100, 0, 7));
}

TEST(Fraktalfarben, Presets)
{
    EXPECT_EQ(GibFarbpreset(1), GibFarbpreset(8));
    EXPECT_NE(GibFarbpreset(1), GibFarbpreset(2));
    EXPECT_EQ(GibFarbpreset(1)[0], 0x550000u);
    EXPECT_EQ(GibFarbpreset(11)[13], 0x787001u);
    // Tag 3 and Tag 10 both write preset 4 but different offsets and linear flags.
    const auto drei = GibSternzeile(3), zehn = GibSternzeile(10);
    ASSERT_TRUE(drei && zehn);
    EXPECT_EQ(drei->preset, 4);
    EXPECT_EQ(zehn->preset, 4);
    EXPECT_NE(drei->linear, zehn->linear);
    EXPECT_EQ(zehn->cbis, 86);
    EXPECT_FALSE(GibSternzeile(0));
    EXPECT_FALSE(GibSternzeile(13));
}

TEST(Fraktalfarben, FarbtafelGibtDieFarbenDerEinzelnenAufrufe)
{
    // Every preset, mode and linear flag, periods with breakpoints on and off whole numbers, no
    // or a negative period, and counts, moduli and exponents across the cycles, on their
    // breakpoints, negative, huge and not numbers.
    std::vector<double> werte = {0, 0.0005, -0.0005, 6.9999999, 7, 59.9995, 60, 64.999, 65, 89.9999, 90,
                                 99.9999, 100, 1e15 + 0.5, 1e300, -1e300, std::nan(""),
                                 std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                 std::nextafter(200.0, 0.0), 200, 201};
    for (int i = -400; i <= 400; ++i)
        werte.push_back(i * 0.731 + 0.0137 * (i % 7));
    // Whole thousandths (1000 X rounds to a whole number, the exact product lies beside it)
    // and whole positions (channel values on and next to whole numbers), with their neighbours.
    for (int i = -3000; i <= 3000; i += 7)
        for (double w : {i * 0.001, i * 0.1 + 0.001 * (i % 3)})
            for (double n : {w, std::nextafter(w, -1e9), std::nextafter(w, 1e9)})
                werte.push_back(n);
    for (int preset : {1, 4, 11})
        for (int modus = 1; modus <= 3; ++modus)
            for (bool linear : {false, true})
                for (const auto &PO : {std::pair{100, 0}, {7, 3}, {33, -5}, {1, 0}, {0, 2}, {-20, 1}}) {
                    const int P = PO.first, O = PO.second;
                    TFarbschema s = Schema(preset);
                    s.modusAussen = modus;
                    s.modusInnen = 4 - modus;
                    s.linearAussen = linear;
                    s.linearInnen = !linear;
                    s.lambda0 = O == 3 ? 0.2 : O == -5 ? -0.1 : 0;
                    const TFarbtafel fraktal = TFarbtafel::Fraktal(s, 200, P, O, 33 - P, -O);
                    const TFarbtafel ljapunow = TFarbtafel::Ljapunow(s, P, O, 33 - P, -O);
                    const auto fall = [&](double w) {
                        return testing::Message() << "preset " << preset << " mode " << modus << " linear "
                                                  << linear << " P " << P << " value " << w;
                    };
                    // The same with the colours kept: each asked twice, worked out and kept.
                    TFarbtafel behalten = fraktal;
                    behalten.BehalteFarben(std::int64_t(1) << 30);
                    for (double w : werte) {
                        ASSERT_EQ(fraktal.Fraktalfarbe(w, 0.37), GibFraktalfarbe(s, 200, P, O, w, 0.37, 33 - P, -O))
                            << fall(w);
                        for (int mal = 0; mal < 2; ++mal) {
                            ASSERT_EQ(behalten.Fraktalfarbe(w, 0.37), fraktal.Fraktalfarbe(w, 0.37)) << fall(w);
                            ASSERT_EQ(behalten.Fraktalfarbe(201, w), fraktal.Fraktalfarbe(201, w)) << fall(w);
                        }
                        ASSERT_EQ(fraktal.Fraktalfarbe(201, w), GibFraktalfarbe(s, 200, P, O, 201, w, 33 - P, -O))
                            << fall(w);
                        ASSERT_EQ(ljapunow.Ljapunowfarbe(w / 50), GibLjapunowFarbe(s, P, O, 33 - P, -O, w / 50))
                            << fall(w);
                    }
                    // A whole column at once, counts and moduli mixed, with and without kept
                    // colours (twice: worked out, then kept).
                    std::vector<double> Z, B;
                    for (std::size_t i = 0; i < werte.size(); ++i) {
                        Z.push_back(i % 3 ? werte[i] : 201.0);
                        B.push_back(werte[werte.size() - 1 - i]);
                    }
                    std::vector<std::uint32_t> spalte(werte.size());
                    const TFarbtafel &gemerkt = behalten;
                    for (const TFarbtafel *tafel : {&fraktal, &gemerkt, &gemerkt}) {
                        tafel->Fraktalfarben(int(Z.size()), Z.data(), B.data(), spalte.data());
                        for (std::size_t i = 0; i < Z.size(); ++i)
                            ASSERT_EQ(spalte[i], fraktal.Fraktalfarbe(Z[i], B[i])) << fall(Z[i]) << " " << B[i];
                    }
                    ASSERT_EQ(ljapunow.Ljapunowfarbe(LjapunowDivergiert), LjapunowDivergiertFarbe);
                }
}
