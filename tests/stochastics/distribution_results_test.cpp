/*
 * Checks the calculation behind the distribution pages without creating a window. Rechne computes
 * a record and turns it into a list of display instructions, which Sammle reduces to the final
 * state of each control in the main window. The tests look up texts and colours there by control
 * name. They work on the shared record BerDaten[1], which the fixture resets before and restores
 * after each test.
 */
#include "stochastics/distribution_results.h"

#include "distribution_fixture.h"

#include <map>

namespace {

// The last text and colours written to each control name in the main window.
struct TErgebnis
{
    // A name is missing if nothing was written to it. at() then throws and fails the test, so an
    // expected empty text also proves that the control was written.
    std::map<QString, QString> text;
    std::map<QString, TColor> schrift, grund;
};

// Later entries overwrite earlier ones for the same control, as they would on screen. Text and the
// two colours are merged separately: an entry with just a background keeps the text collected
// before.
TErgebnis Sammle(const std::vector<TAnzeige> &anzeigen)
{
    TErgebnis e;
    for (const TAnzeige &a : anzeigen) {
        // Fenster is a bit mask, so an entry meant for several windows counts as long as the main
        // window is among them.
        if (!(a.Fenster & fHaupt))
            continue;
        if (a.Text)
            e.text[a.Name] = *a.Text;
        if (a.Schrift)
            e.schrift[a.Name] = *a.Schrift;
        if (a.Grund)
            e.grund[a.Name] = *a.Grund;
    }
    return e;
}

class ErgebnisTest : public Verteilungstest
{
protected:
    // The distribution has to be computed first because the results are read from the record it
    // fills. Both steps get the same page, and r stays changed afterwards.
    TErgebnis Rechne(TBerDatenRecord &r, int seite = sBin, bool schreibnorm = false)
    {
        BerechneVerteilung(r, {2, seite});
        return Sammle(BerechneErgebnisse(r, {2, seite}, schreibnorm));
    }
};

TEST_F(ErgebnisTest, ExactBinomialProbabilitiesInGerman)
{
    // Tails up to 3 and from 8 leave 4 to 7 in the middle, which is why Edit40 and Edit41 show k1
    // + 1 and k2 - 1. 1 - 0,7779 gives the 22,21 % of Edit90.
    const TErgebnis e = Rechne(Binomial(10, 0.6, 3, 8));
    EXPECT_EQ(e.text.at("Edit175"), QStringLiteral(" 0,0548"));
    EXPECT_EQ(e.text.at("Edit178"), QStringLiteral(" 0,1673"));
    EXPECT_EQ(e.text.at("Edit181"), QStringLiteral(" 0,7779"));
    EXPECT_EQ(e.text.at("Edit90"), QStringLiteral(" 22,21 %"));
    EXPECT_EQ(e.schrift.at("Edit181"), kAqua);
    EXPECT_EQ(e.text.at("Edit40"), QStringLiteral("4"));
    EXPECT_EQ(e.text.at("Edit41"), QStringLiteral("7"));
    EXPECT_EQ(e.text.at("Label162"), QStringLiteral("6"));
}

TEST_F(ErgebnisTest, IntervalColoursAndEmptyInterval)
{
    struct TFall
    {
        int k1, k2;
        TColor farbe;
        // A null pointer means that the row checks colours alone.
        const char *mitte, *enden;
    };
    // The colour follows the number of values strictly between the bounds: 5 and 7 leave the 6
    // (yellow), 5 and 6 none (red), 3 and 8 leave four (aqua).
    const TFall faelle[] = {
        {5, 7, kGelbSchrift, nullptr, nullptr},
        {5, 6, kRotSchrift, " 0,0000", " 100,00 %"},
        {3, 8, kAqua, " 0,7779", " 22,21 %"},
    };
    for (const TFall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.k1 << ".." << f.k2);
        const TErgebnis e = Rechne(Binomial(10, 0.6, f.k1, f.k2));
        EXPECT_EQ(e.schrift.at("Edit181"), f.farbe);
        EXPECT_EQ(e.schrift.at("Edit90"), f.farbe);
        if (f.mitte) {
            EXPECT_EQ(e.text.at("Edit181"), QString::fromUtf8(f.mitte));
            EXPECT_EQ(e.text.at("Edit90"), QString::fromUtf8(f.enden));
        }
    }
}

TEST_F(ErgebnisTest, BoundsOutsideTheDistributionAreClamped)
{
    // No result of B(10; 0,6) is at most -1 or at least 15, so both tails are 0 and the middle
    // takes everything.
    TErgebnis e = Rechne(Binomial(10, 0.6, -1, 15));
    EXPECT_EQ(e.text.at("Edit175"), QStringLiteral(" 0,0000"));
    EXPECT_EQ(e.text.at("Edit178"), QStringLiteral(" 0,0000"));
    EXPECT_EQ(e.text.at("Edit181"), QStringLiteral(" 1,0000"));
    EXPECT_EQ(e.text.at("Edit90"), QStringLiteral(" 0 %"));

    TBerDatenRecord &r = Binomial(10, 0.6, 3, 8);
    // One more decimal place in both formats: 0,0548 becomes 0,05476 and 22,21 % becomes 22,205 %.
    r.pluseineStellebino = true;
    e = Rechne(r);
    EXPECT_EQ(e.text.at("Edit175"), QStringLiteral(" 0,05476"));
    EXPECT_EQ(e.text.at("Edit90"), QStringLiteral(" 22,205 %"));
}

TEST_F(ErgebnisTest, ApproximationWithContinuityCorrection)
{
    TBerDatenRecord &r = Binomial(10, 0.6, 3, 8);
    r.Korrektur05 = true;
    const TErgebnis e = Rechne(r);
    EXPECT_EQ(e.text.at("Edit33"), QStringLiteral("-1,61"));
    EXPECT_EQ(e.text.at("Edit25"), QStringLiteral(" 0,0537"));
    EXPECT_EQ(e.grund.at("Edit33"), kHellblau);
    // The record keeps the rounded value, not -1,6137, so that the probability matches the number
    // on display.
    EXPECT_DOUBLE_EQ(r.xNormPhi1, -1.61);
    // The normal page receives the corrected bounds whatever the check box says.
    EXPECT_EQ(e.text.at("Edit68"), QStringLiteral("3,5"));
    EXPECT_EQ(e.text.at("Edit69"), QStringLiteral("7,5"));
    EXPECT_EQ(r.xNorm3, r.xNorm1);

    // Without the correction the bounds are taken as they are.
    r.Korrektur05 = false;
    const TErgebnis ohne = Rechne(r);
    // (3 - 6)/Sqrt(2,4) = -1,936, rounded to -1,94.
    EXPECT_EQ(ohne.text.at("Edit33"), QStringLiteral("-1,94"));
}

TEST_F(ErgebnisTest, ApproximatedMiddleTurnsRedWhenTheRoundedValuesDecrease)
{
    // Both bounds equal the mean 6 and standardise to 0, so nothing lies between them.
    TBerDatenRecord &r = Binomial(10, 0.6, 6, 6);
    r.Korrektur05 = false;
    const TErgebnis e = Rechne(r);
    EXPECT_EQ(e.schrift.at("Edit46"), kRotSchrift);
}

TEST_F(ErgebnisTest, NormalPageModes)
{
    TBerDatenRecord &r = BerDaten[1];
    // Mode 2 takes the standard bounds directly: Φ(-1,96) = 0,0250 on each side leaves 0,9500.
    r.Normalmodus = 2;
    r.k1Standard = -1.96;
    r.k2Standard = 1.96;
    TErgebnis e = Rechne(r, sNorm);
    EXPECT_EQ(e.text.at("Edit54"), QStringLiteral(" 0,0250"));
    EXPECT_EQ(e.text.at("Edit62"), QStringLiteral(" 0,0250"));
    EXPECT_EQ(e.text.at("Edit63"), QStringLiteral(" 0,9500"));

    // Zero spread in the normal mode.
    r.Normalmodus = 1;
    // Standardising would divide by sigma; with 0 the results are plain zeros instead, without
    // decimals.
    r.sigmanorm = 0;
    e = Rechne(r, sNorm);
    EXPECT_EQ(e.text.at("Edit56"), QStringLiteral("0"));
    EXPECT_EQ(e.text.at("Edit54"), QStringLiteral(" 0"));
    EXPECT_EQ(e.text.at("Edit68"), QStringLiteral("3,5"));
    EXPECT_EQ(e.text.at("Edit52"), QStringLiteral("0"));
    EXPECT_EQ(e.grund.at("Edit52"), kRosa);
    // mu written with sigma shows the colour of a valid number, as when it is typed.
    EXPECT_EQ(e.grund.at("Edit51"), kHellgruen);

    // N(30, 3.4641): the bounds, and the typed mu edit stays while schreibnorm is set.
    r.mueNorm = 30;
    r.sigmanorm = 3.4641;
    r.k1Norm = 23.5;
    r.k2Norm = 36.5;
    e = Rechne(r, sNorm, true);
    EXPECT_EQ(e.text.at("Edit56"), QStringLiteral("-1,88"));
    // count is used because at() would throw on the missing name. While schreibnorm is set, mu
    // must not be written back over the user's typing; the next call without it writes 30.
    EXPECT_EQ(e.text.count("Edit51"), 0u);
    e = Rechne(r, sNorm, false);
    EXPECT_EQ(e.text.at("Edit51"), QStringLiteral("30"));
    EXPECT_EQ(e.grund.at("Edit51"), kHellgruen);
    EXPECT_EQ(e.grund.at("Edit52"), kHellgruen);
}

TEST_F(ErgebnisTest, NoDistributionEmptiesTheResults)
{
    // With n = 0 the fields are emptied explicitly, so results of an earlier distribution cannot
    // remain.
    const TErgebnis e = Rechne(Binomial(0, 0.6));
    for (const char *name : {"Edit175", "Edit178", "Edit181", "Edit90", "Edit25", "Label162"})
        EXPECT_TRUE(e.text.at(name).isEmpty()) << name;
}

TEST_F(ErgebnisTest, EnglishUsesThePoint)
{
    // Set after the fixture's comma and undone by its TearDown. The digits stay those of the
    // German test.
    SetDecimalSeparator(QLatin1Char('.'));
    const TErgebnis e = Rechne(Binomial(10, 0.6, 3, 8));
    EXPECT_EQ(e.text.at("Edit175"), QStringLiteral(" 0.0548"));
    EXPECT_EQ(e.text.at("Edit90"), QStringLiteral(" 22.21 %"));
}

} // namespace
