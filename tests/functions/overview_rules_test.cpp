/*
 * Checks the rules that turn a function row's data into what an overview of the rows shows:
 * parameter summary, swatch sizes, caption numbers, row moves by key, colour sets, clamped density
 * and decimal separator. The tests pass plain values to free functions and open no window. Several
 * rules answer with an empty optional or an empty string when nothing applies, and both outcomes
 * are checked.
 */
#include "formula/function_object.h"
#include "functions/function_rows.h"
#include "functions/overview_rules.h"
#include "platform/core/numbers.h"
#include "platform/virtual_keys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TFunktion Schar(const char *gleichung)
{
    TFunktion f;
    f.SetzeZustand(QStringLiteral(" Funktionenschar "));
    f.SetzeGleichung(QString::fromUtf8(gleichung));
    return f;
}

TEST(OverviewRules, ParameterSummaryByKind)
{
    TFunktion f = Schar("f(x,a,b) = a*x+b");
    // The value comes first, the parameter's place second. Places count from 1 after x in the
    // equation's head, so a is 1 and b is 2.
    f.SetzeVakut(1, 1);
    f.SetzeVakut(2, 2);
    // A kind-0 family leaves out its family parameter a; the formula kind lists a first.
    EXPECT_EQ(GibParameterzusammenfassung(f, faExplizit, QStringLiteral("mit")), QStringLiteral("mit  b = 2"));
    EXPECT_EQ(GibParameterzusammenfassung(f, faFesteParameter, QStringLiteral("mit")),
              QStringLiteral("mit  a = 1,  b = 2"));
    // Values as pi fractions; other kinds and plain functions have no summary.
    f.SetzeVakut(M_PI / 2, 2);
    EXPECT_EQ(GibParameterzusammenfassung(f, faFesteParameter, QStringLiteral("with")),
              QStringLiteral("with  a = 1,  b = Pi/2"));
    for (int art : {faPolar, faParameterPi, faParameter, faFlaeche})
        EXPECT_EQ(GibParameterzusammenfassung(f, art, QStringLiteral("mit")), QString()) << art;
    TFunktion einfach;
    einfach.SetzeGleichung(QStringLiteral("f(x) = x^2"));
    // The kind gives a text for a family, but this function has neither the family state nor a
    // parameter.
    EXPECT_EQ(GibParameterzusammenfassung(einfach, faFesteParameter, QStringLiteral("mit")), QString());
    // A family with only its family parameter has nothing to list in kind 0.
    EXPECT_EQ(GibParameterzusammenfassung(Schar("f(x,t) = t*x"), faExplizit, QStringLiteral("mit")), QString());
}

TEST(OverviewRules, SwatchColumnKeepsItsBottomEdge)
{
    const TFarbfelder zwei = OrdneFarbfelder(kFarbfelderEntwurf, true);
    EXPECT_FALSE(zwei.mitteSichtbar);
    EXPECT_EQ(zwei.obenHoehe, 21);
    EXPECT_EQ(zwei.untenTop, 22);
    EXPECT_EQ(zwei.untenHoehe, 22);
    // The layout just computed goes in again, so an error that builds up over repeated switches
    // would show. Both layouts end at 44: 22 + 22 with two fields, 29 + 15 with three.
    const TFarbfelder drei = OrdneFarbfelder(zwei, false);
    EXPECT_TRUE(drei.mitteSichtbar);
    EXPECT_EQ(drei.obenHoehe, 14);
    EXPECT_EQ(drei.mitteHoehe, 14);
    EXPECT_EQ(drei.untenTop, 29);
    EXPECT_EQ(drei.untenHoehe, 15);
    EXPECT_EQ(drei.untenTop + drei.untenHoehe, 44);
    // Back to two colours: the same picture as at the start.
    const TFarbfelder wieder = OrdneFarbfelder(drei, true);
    EXPECT_EQ(wieder.obenHoehe, 21);
    EXPECT_EQ(wieder.untenTop + wieder.untenHoehe, 44);
}

TEST(OverviewRules, KindCaptionsAndRowKeys)
{
    EXPECT_EQ(GibArtbeschriftung(0), 534);
    EXPECT_EQ(GibArtbeschriftung(1), 1389);
    EXPECT_EQ(GibArtbeschriftung(2), 602);
    EXPECT_EQ(GibArtbeschriftung(3), 602);
    EXPECT_EQ(GibArtbeschriftung(4), 2003);
    EXPECT_EQ(GibArtbeschriftung(5), 1876);
    EXPECT_FALSE(GibArtbeschriftung(6));
    EXPECT_FALSE(GibArtbeschriftung(-1));

    struct Fall
    {
        int zeile, taste;
        // Empty stands for no move: the start row lies outside 1 to 9, or the key does not change
        // rows. Inside that range the moves wrap at both ends.
        std::optional<int> ziel;
    } faelle[] = {{1, VK::Up, 9},   {1, VK::Prior, 9}, {5, VK::Up, 4},     {9, VK::Down, 1},
                  {9, VK::Next, 1}, {4, VK::Next, 5},  {0, VK::Up, {}},    {10, VK::Down, {}},
                  {3, VK::Left, {}}};
    for (const Fall &f : faelle)
        EXPECT_EQ(GibZeileNachTaste(f.zeile, f.taste), f.ziel) << f.zeile << " " << f.taste;
    EXPECT_TRUE(IstZeilentaste(VK::Next));
    EXPECT_FALSE(IstZeilentaste(VK::Return));
}

TEST(OverviewRules, ColourSetsFollowTheTable)
{
    // "Farboption 2" is the rows' default palette; "Farboption 3" starts black on gray.
    EXPECT_EQ(Farbsaetze[1].farbe[0], 0x0000FFu);
    // Both indexes count from 0, so farbe2[8] belongs to row 9.
    EXPECT_EQ(Farbsaetze[1].farbe2[8], 0x808080u);
    EXPECT_EQ(Farbsaetze[2].farbe[0], 0x000000u);
    EXPECT_EQ(Farbsaetze[2].farbe2[0], 0x808080u);
    // Set 3 is the default palette shifted down one row.
    for (int r = 1; r < 9; ++r)
        EXPECT_EQ(Farbsaetze[2].farbe[std::size_t(r)], Farbsaetze[1].farbe[std::size_t(r - 1)]) << r;
}

TEST(OverviewRules, DensityNeverLeavesTheGaugeRange)
{
    EXPECT_EQ(BegrenzeFarbdichte(50), 50);
    EXPECT_EQ(BegrenzeFarbdichte(250), 100);
    EXPECT_EQ(BegrenzeFarbdichte(-1e9), -100);
    // Comparisons with NaN are false, so a clamp by comparisons alone would let it through; it has
    // to come out as 0.
    EXPECT_EQ(BegrenzeFarbdichte(std::numeric_limits<double>::quiet_NaN()), 0);
    // A drag far beyond the gauge's ends stays at its ends.
    EXPECT_EQ(GibGezogeneFarbdichte(50, 10, 140), 50 - 10.0 / 140 * 200);
    // The full height covers 200 units and a positive distance lowers the value: 200 + 400 / 140 *
    // 200 is about 771, cut to 100.
    EXPECT_EQ(GibGezogeneFarbdichte(200, -400, 140), 100);
    EXPECT_EQ(GibGezogeneFarbdichte(0, 900, 140), -100);
    // With a height of 0 there is nothing to divide by, so the start value comes back.
    EXPECT_EQ(GibGezogeneFarbdichte(30, 5, 0), 30);
}

TEST(OverviewRules, DecimalSeparatorOfTypedNumbers)
{
    EXPECT_EQ(KorrigiereTrennzeichen(QStringLiteral("3,5"), QLatin1Char('.')), QStringLiteral("3.5"));
    EXPECT_EQ(KorrigiereTrennzeichen(QStringLiteral("3.5"), QLatin1Char(',')), QStringLiteral("3,5"));
    EXPECT_EQ(KorrigiereTrennzeichen(QStringLiteral("1.5.5"), QLatin1Char(',')), QStringLiteral("1,5.5"));
    // An empty result means that the text needs no change.
    EXPECT_FALSE(KorrigiereTrennzeichen(QStringLiteral("3,5"), QLatin1Char(',')));
    EXPECT_FALSE(KorrigiereTrennzeichen(QStringLiteral("pi/2"), QLatin1Char('.')));
}

} // namespace
