// The simulation of the urn experiment behind "Start": the program's one random engine and the
// walk that finds each draw's path.
#pragma once

#include "painter/urn_tree_layout.h"

#include <cstdint>
#include <random>

// The program's random engine: seeded once at start; tests seed it.
std::mt19937_64 &Zufallsgenerator();
void SetzeZufallssaat(std::uint64_t saat);

// The result of a run: the hit counts of the counted paths, separated by blanks (each followed
// by a blank).
struct TSimulationsergebnis
{
    QString Zeile;
};

// The cumulative bounds of the paths' `wk` (entry 0: 0; a path without `ok` adds nothing).
struct TPfadschranken
{
    std::vector<double> obere;
    int letzterMoeglicher = 0; // the last path with a probability above 0
    bool vollstaendig = false; // the probabilities add up to 1 within rounding
    // The path of a draw u in (0, 1]: the one with lower bound < u <= upper bound, by binary
    // search; above the last bound the last possible path when complete; 0 for none.
    int Suche(double u) const;
    // The same, walking the paths from the first.
    int SucheLinear(double u) const;
};
TPfadschranken BildePfadschranken(const TBaumDiagramm &b);

// "Start": clears the hits, draws `Simulationsversuche` times, finds each draw's path by binary
// search on the cumulative bounds of `wk`, and sets `AnzahlKisten`, `summe` and `MaxwertArr`.
// A draw above the last bound (rounding) goes to the last possible path when the `wk` add up
// to 1.
TSimulationsergebnis SimuliereUrne(TBaumDiagramm &b, std::mt19937_64 &zufall);
// The same walk path by path from the first (for comparison in the benchmark).
TSimulationsergebnis SimuliereUrneLinear(TBaumDiagramm &b, std::mt19937_64 &zufall);

