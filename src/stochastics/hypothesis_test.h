// The significance test of the page "Test", without widgets: the rejection and acceptance
// regions of B(n, p0) for a level alpha, from the binomial distribution or its normal
// approximation, the texts of the result fields, and the beta error for an alternative p1.
#pragma once

#include "document/record_types.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// One result field by name and the text it gets.
using TTestfeld = std::pair<const char *, QString>;

struct TTestergebnis
{
    QList<TTestfeld> Felder; // the fields the test kind writes, in writing order
    int k1 = -1, k2 = 0;     // last value of the left region, first of the right region
    double k1Norm = 0, k2Norm = 0;
};

// Every result field of the page, in the order they are emptied.
inline constexpr const char *kTestergebnisfelder[] = {"Edit65", "Edit66", "Edit67", "Edit76",
                                                      "Edit91", "Edit92", "Edit93", "Edit108",
                                                      "Edit109", "Edit112", "Edit113"};

// The regions for level a (0 < a < 1) and the record's testart, Testgenau, n, Bersumme, mue,
// Sigma, mueNorm and sigmanorm; naeherung: the reached level by the normal approximation.
// Nothing when a quantile does not converge (the caller empties the results and marks alpha
// invalid) or the record has no cumulative sums.
std::optional<TTestergebnis> BerechneTest(const TBerDatenRecord &r, double a, bool naeherung);

// The region texts: {0, ..., r - 1} as " {}", " {0}", " {0,1}", " {0,1,2}", " {0,...,r-1}".
QString LinkerBereich(int r);
// {q, ..., n} with a leading blank or without: "{}" when n < q.
QString RechterBereich(int q, int n, bool mitBlank = true);

// The beta error of the test with bounds k1, k2 under the alternative twin t (its Bersumme,
// mue, Sigma): beta and the number of decimals of its percentage. Nothing when the bounds lie
// outside the sample range.
struct TBetaFehler
{
    double Beta = 0;
    int Stellen = 4;
};
std::optional<TBetaFehler> BerechneBeta(const TBerDatenRecord &test, const TBerDatenRecord &t,
                                        bool naeherung);
// " 12,34 %" with the given decimals.
QString Prozenttext(double anteil, int stellen);
