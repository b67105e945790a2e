// The probability arrays, moments, bar colour classes and curve terms of the six distributions
// of the stochastics pages, computed without any widget. The main window's BerechneBinomial
// runs this for every record and hands the curve row it describes to the function plotter.
#pragma once

#include "document/record_types.h"

#include <QString>

#include <optional>

// Pages of the stochastics page control.
enum TStochSeite { sBaum = 0, sUrne = 1, sNorm = 2, sBin = 3, sTest = 4, sHistogramm = 5 };

// Where the computation runs: the module tab index (2 = stochastics) and the page shown.
struct TVerteilungsLage
{
    int Modul = 2;
    int Seite = sBin;
};

// How the current record's curve row is to be set up (the function row FunkNummer).
struct TKurvenzeile
{
    int Nummer = 1;          // function row 1..9
    bool Zeigen = false;     // ZeigeFunk: the row carries the curve; otherwise it is switched off
    bool Eingeschaltet = false;
    QString Term;            // the curve term
    double Von = -20, Bis = 20;
    QString VonText = QStringLiteral("-20"), BisText = QStringLiteral("20");
    bool SchreibeEdits = true; // the term and domain edits of the function panel show it too
};

// The probabilities b(0..n) of B(n, p) by a recurrence outward from the mode, anchored on the
// closed formula at the mode; 0 < p < 1 and n >= 1.
QList<double> BinomialWahrscheinlichkeiten(int n, double p);
// The same by the closed formula for every k (the reference the recurrence is checked against).
QList<double> BinomialWahrscheinlichkeitenEinzeln(int n, double p);
// Running sums of b: entry k = b(0) + ... + b(k), the last entry exactly 1.
QList<double> KumulierteSummen(const QList<double> &b);

// The curve term of the binomial page for the record's n, p and display flags.
QString BinomialKurventerm(const TBerDatenRecord &r);
// The curve term of the page "Norm." for the record's mueNorm, sigmanorm and display flags
// (sigmanorm not 0 or the standard normal mode).
QString NormalKurventerm(const TBerDatenRecord &r);

// Recomputes one record for the given place: arrays, moments, colour classes, term, the normal
// fields carried over from the binomial data and the Phi values of the page "Norm.". Returns
// the curve row to set up when the record is current and the module shows a curve row for it.
// n <= 0 counts as no distribution: empty arrays, zero moments and the term "f(x) =".
std::optional<TKurvenzeile> BerechneVerteilung(TBerDatenRecord &r, const TVerteilungsLage &lage);
