// Which subdivisions of a decade a logarithmic axis marks, by the decade size in centimetres:
// intermediate ticks and labels, and the fine lines of logarithmic millimetre paper.
#pragma once

// Decimal logarithm of k, computed in extended precision as ln(k) / ln(10).
long double Log10Extended(long double k);

// Whether k (2 .. 9) gets an intermediate tick and label on a logarithmic y axis whose decade
// spans `dekade` cm.
bool LogUnterteilungY(int dekade, int k);

// The same on a logarithmic x axis; `wert` is the world value at the subdivision and `stil` the
// number style (some subdivisions depend on them).
bool LogUnterteilungX(int dekade, int k, double wert, int stil);

// Whether the fine line at mantissa k / 10 (k = 11 .. 99) belongs to logarithmic millimetre
// paper with decades of `dekade` cm.
bool LogMillimeterLinie(int dekade, int k);

// Remainder of w by d with the sign of w (d > 0).
inline bool IstDekade(int w, int d)
{
    return w % d == 0;
}
