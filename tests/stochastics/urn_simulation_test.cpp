/*
 * Checks the urn's calculation and simulation on local records, without windows.
 * BerechneUndAktualisiere has to run first, since it fills WKArray with the path probabilities
 * that SimuliereUrne draws from; the hits and their total go back into the same record, where the
 * next calculation reads them for the tree's labels. The last test goes below that and asks the
 * path bounds directly.
 */
#include "stochastics/urn_simulation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sets all six counts to 0 before filling in the given ones, because the defaults already hold
// balls. {3, 2} gives Kugel[1] = 3 and Kugel[2] = 2, and the other colours stay empty.
TBaumDiagramm Urne(std::initializer_list<qint32> anzahl, int stufen, bool mit)
{
    TBaumDiagramm b;
    SetzeUrnenvorgaben(b);
    int i = 1;
    for (int a : {0, 0, 0, 0, 0, 0})
        b.Kugel[i++].Anzahl = a;
    i = 1;
    for (qint32 a : anzahl)
        b.Kugel[i++].Anzahl = a;
    b.Stufen = stufen;
    b.MitZurueckLegen = mit;
    return b;
}

TEST(Urnenbaum, ChangedCountsClearTheHitsEvenWithTheSameShape)
{
    TBaumDiagramm b = Urne({3, 2}, 2, true);
    BerechneUndAktualisiere(b, QLatin1Char(','));
    std::mt19937_64 zufall(7);
    b.Simulationsversuche = 50;
    SimuliereUrne(b, zufall);
    ASSERT_EQ(b.summe, 50);
    TUrnenbaum t = BerechneUndAktualisiere(b, QLatin1Char(','));
    EXPECT_EQ(b.summe, 50); // a plain redraw keeps the hits
    EXPECT_EQ(t.Stufe[2][1].ah, QString::number(b.WKArray[1].Treffer));
    // Still two colours and two draws, so four paths as before, but the first colour's chance goes
    // from 3/5 to 4/7. Comparing the number of paths alone would miss this.
    b.Kugel[1].Anzahl = 4; // same shape, other urn
    t = BerechneUndAktualisiere(b, QLatin1Char(','));
    EXPECT_EQ(b.summe, 0);
    EXPECT_EQ(b.MaxwertArr, 0);
    for (int i = 1; i < b.WKArray.size(); ++i)
        EXPECT_EQ(b.WKArray[i].Treffer, 0);
    // With no trials left the label shows zero instead of dividing by 0.
    EXPECT_EQ(t.Stufe[2][1].rh, QStringLiteral("0,00%"));
}

TEST(Urnenbaum, RelativeFrequencyDividesByTheTrialsOfTheRun)
{
    TBaumDiagramm b = Urne({1, 1}, 1, true);
    BerechneUndAktualisiere(b, QLatin1Char(','));
    std::mt19937_64 zufall(3);
    b.Simulationsversuche = 200;
    SimuliereUrne(b, zufall);
    // With 100 hits, for example, the label must say 50,00% (100 of 200); dividing by the new 7
    // would give 1428,57%.
    b.Simulationsversuche = 7; // Edit13 changed after the run
    TUrnenbaum t = BerechneUndAktualisiere(b, QLatin1Char(','));
    const double p = 100.0 * b.WKArray[1].Treffer / 200;
    EXPECT_EQ(t.Stufe[1][1].rh, QString::number(p, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) + QLatin1Char('%'));
}

TEST(Urnensimulation, SameSeedSameHitsAndBothWalksAgree)
{
    TBaumDiagramm b = Urne({4, 6}, 3, false);
    BerechneUndAktualisiere(b, QLatin1Char(','));
    b.Simulationsversuche = 100000;
    // Three generators with one seed, since a run advances the one it is given.
    std::mt19937_64 z1(42), z2(42), z3(42);
    const TSimulationsergebnis e1 = SimuliereUrne(b, z1);
    const QList<TSimulation> erste = b.WKArray;
    EXPECT_EQ(b.summe, 100000);
    EXPECT_EQ(b.AnzahlKisten, 8);
    int groesste = 0;
    for (int i = 1; i < b.WKArray.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(b.WKArray[i].Treffer) / b.summe, b.WKArray[i].wk, 0.01) << i;
        groesste = std::max(groesste, b.WKArray[i].Treffer);
    }
    EXPECT_EQ(b.MaxwertArr, groesste);
    // Equal hits also show that a run replaces the earlier ones and does not add to them.
    const TSimulationsergebnis e2 = SimuliereUrne(b, z2);
    EXPECT_EQ(b.WKArray, erste);
    EXPECT_EQ(e1.Zeile, e2.Zeile);
    SimuliereUrneLinear(b, z3);
    EXPECT_EQ(b.WKArray, erste);
    EXPECT_EQ(e1.Zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 8);
}

TEST(Urnensimulation, ImpossiblePathsAreNeverHitAndEmptyTableCountsNothing)
{
    // There is one ball of the first colour and it is not put back, so drawing it twice has
    // probability 1/3 * 0 = 0. Three of the four paths remain.
    TBaumDiagramm b = Urne({1, 2}, 2, false);
    BerechneUndAktualisiere(b, QLatin1Char(','));
    b.Simulationsversuche = 1000;
    std::mt19937_64 zufall(1);
    SimuliereUrne(b, zufall);
    EXPECT_EQ(b.WKArray[1].Treffer, 0);
    EXPECT_EQ(b.AnzahlKisten, 3);
    EXPECT_EQ(b.summe, 1000);

    // This record was never calculated and so has no paths: the total stays 0 although trials are
    // set.
    TBaumDiagramm leer = Urne({1, 2}, 2, false);
    const TSimulationsergebnis e = SimuliereUrne(leer, zufall);
    EXPECT_EQ(leer.summe, 0);
    EXPECT_EQ(leer.AnzahlKisten, 0);
    EXPECT_TRUE(e.Zeile.isEmpty());
    b.Simulationsversuche = 0;
    SimuliereUrne(b, zufall);
    EXPECT_EQ(b.summe, 0);
}

TEST(Urnensimulation, ADrawAboveTheLastBoundGoesToTheLastPossiblePath)
{
    TBaumDiagramm b = Urne({1, 1, 1}, 1, true);
    BerechneUndAktualisiere(b, QLatin1Char(','));
    // The bounds are running sums of the probabilities, so the last one now ends just under 1 and
    // a draw of 1.0 lies above it.
    b.WKArray[3].wk -= 1e-12; // rounding leaves the total just below 1
    const TPfadschranken s = BildePfadschranken(b);
    ASSERT_LT(s.obere[3], 1.0);
    EXPECT_EQ(s.Suche(1.0), 3);
    EXPECT_EQ(s.SucheLinear(1.0), 3);
    // Paths of probability 0 in between are skipped by both walks.
    b.WKArray[2].wk = 0;
    // The bounds become 2/3, 2/3 and almost 1. The draw 2/3 falls exactly on the bound that paths
    // 1 and 2 share, where a search could most easily end on the impossible path 2.
    b.WKArray[1].wk = 2.0 / 3;
    const TPfadschranken t = BildePfadschranken(b);
    for (double u : {1e-9, 0.5, 2.0 / 3, 0.7, 1.0}) {
        EXPECT_NE(t.Suche(u), 2) << u;
        EXPECT_EQ(t.Suche(u), t.SucheLinear(u)) << u;
    }
    // Far from 1 (an incomplete table) a draw above the bounds hits nothing.
    b.WKArray[3].wk = 0.1;
    EXPECT_EQ(BildePfadschranken(b).Suche(1.0), 0);
}

} // namespace
