#include "fractals/escape_time.h"

#include "formula/complex_parser.h"
#include "formula/function_object.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPolwert = 1e12;

// The smoothed count of an orbit that left the disc of radius R after i steps at modulus m.
double GeglaetteterZaehler(int i, double R, double m, double d)
{
    return i + std::log(std::log(R) / std::log(m)) / std::log(d);
}

} // namespace

double GibKomplexBetrag(TComplex z) { return std::sqrt(z.x * z.x + z.y * z.y); }
double GibKomplexBetragQuadrat(TComplex z) { return z.x * z.x + z.y * z.y; }
TComplex AddiereKomplex(TComplex u, TComplex v) { return {u.x + v.x, u.y + v.y}; }
TComplex NegiereKomplex(TComplex z) { return {-z.x, -z.y}; }
TComplex QuadriereKomplex(TComplex z) { return {z.x * z.x - z.y * z.y, 2 * z.x * z.y}; }
TComplex MultipliziereKomplex(TComplex u, TComplex v)
{
    return {u.x * v.x - u.y * v.y, u.x * v.y + v.x * u.y};
}
TComplex KonjugiereKomplex(TComplex z) { return {z.x, -z.y}; }

TComplex DividiereKomplex(TComplex u, TComplex v)
{
    const double n = v.x * v.x + v.y * v.y;
    if (!(n > 0))
        return {kPolwert, kPolwert};
    return {(u.x * v.x + u.y * v.y) / n, (u.y * v.x - u.x * v.y) / n};
}

TComplex GibKomplexKehrwert(TComplex z)
{
    const double n = z.x * z.x + z.y * z.y;
    if (n == 0)
        return {kPolwert, kPolwert};
    return {z.x / n, -z.y / n};
}

bool IteriereFraktalpunkt(TComplex z0, TComplex c, int nmax, int R, int Formel, double d,
                          double &Zaehler, double &Betrag2, const TFormeleditorZugang *editor)
{
    // A radius of 1 or less would make ln R / ln m meaningless (NaN or a division by 0).
    const double radius = std::max(R, 2);
    TComplex z = z0;
    TComplex zalt = z0;
    FELD werte{};
    if (Formel == 7) {
        if (!editor || (editor->reellesPaar ? !(editor->xneu && editor->yneu) : !editor->parser))
            return false;
        if (editor->parser)
            editor->parser->Ac = z0;
        werte[2] = c.x;
        werte[3] = c.y;
    }
    int i = 0;
    double m = 0;
    while (i < nmax && radius > m) {
        switch (Formel) {
        case 0:
            z = AddiereKomplex(QuadriereKomplex(z), c);
            break;
        case 1:
            z = AddiereKomplex(MultipliziereKomplex(MultipliziereKomplex(z, z), z), c);
            break;
        case 2:
            z = AddiereKomplex(QuadriereKomplex(QuadriereKomplex(z)), c);
            break;
        case 3:
            z = AddiereKomplex(QuadriereKomplex(KonjugiereKomplex(z)), c);
            break;
        case 4:
            z = AddiereKomplex(QuadriereKomplex({std::fabs(z.x), std::fabs(z.y)}),
                               NegiereKomplex(c));
            break;
        case 5: {
            const TComplex zaehler =
                AddiereKomplex(AddiereKomplex(QuadriereKomplex(z), c), {-1, 0});
            const TComplex nenner =
                AddiereKomplex(AddiereKomplex(MultipliziereKomplex({2, 0}, z), c), {-2, 0});
            z = QuadriereKomplex(DividiereKomplex(zaehler, nenner));
            break;
        }
        case 6: {
            const TComplex vorher = z;
            z = AddiereKomplex(AddiereKomplex(QuadriereKomplex(z), zalt), c);
            zalt = vorher;
            break;
        }
        case 7:
            if (editor->reellesPaar) {
                werte[0] = z.x;
                werte[1] = z.y;
                editor->xneu->SetzeWertDerVariablen(werte);
                if (!editor->xneu->GibErgebnisDefiniert())
                    return false;
                editor->yneu->SetzeWertDerVariablen(werte);
                if (!editor->yneu->GibErgebnisDefiniert())
                    return false;
                z = {double(editor->xneu->GibErgebnis()), double(editor->yneu->GibErgebnis())};
            } else {
                TCQParser &p = *editor->parser;
                p.Bc = z;
                p.Zc = z;
                p.Cc = c;
                const std::optional<TComplex> neu = p.SolveC();
                if (!neu)
                    return false;
                z = *neu;
                p.Ac = p.Bc;
            }
            break;
        default:
            return false;
        }
        m = GibKomplexBetrag(z);
        ++i;
    }
    if (i < nmax) {
        Zaehler = GeglaetteterZaehler(i, radius, m, d);
    } else {
        Zaehler = nmax + 1;
        Betrag2 = z.x * z.x + z.y * z.y;
    }
    return true;
}

void IteriereMandelbrotVier(const TComplex z0[4], const TComplex c[4], int nmax, int R, double d,
                            double Zaehler[4], double Betrag2[4])
{
    // GCC vector extension: two SSE2 operations per line on plain x86-64, one with AVX.
    // The operations per lane are those of the scalar formula 0 in the same order, and this
    // file is compiled without contraction, so no fused multiply-add changes a result.
    typedef double V4 __attribute__((vector_size(32)));
    typedef long long M4 __attribute__((vector_size(32)));
    const double radius = std::max(R, 2);
    V4 x = {z0[0].x, z0[1].x, z0[2].x, z0[3].x};
    V4 y = {z0[0].y, z0[1].y, z0[2].y, z0[3].y};
    const V4 cx = {c[0].x, c[1].x, c[2].x, c[3].x};
    const V4 cy = {c[0].y, c[1].y, c[2].y, c[3].y};
    const V4 rv = {radius, radius, radius, radius};
    const V4 zwei = {2, 2, 2, 2};
    V4 m = {0, 0, 0, 0};
    M4 schritte = {0, 0, 0, 0};
    M4 aktiv = {-1, -1, -1, -1};
    if (nmax <= 0)
        aktiv = M4{0, 0, 0, 0};
    for (int i = 0; i < nmax; ++i) {
        const V4 xn = x * x - y * y + cx;
        const V4 yn = zwei * x * y + cy;
        const V4 xx = xn * xn;
        const V4 yy = yn * yn;
        const V4 s = xx + yy;
        const V4 mn = {std::sqrt(s[0]), std::sqrt(s[1]), std::sqrt(s[2]), std::sqrt(s[3])};
        x = aktiv ? xn : x;
        y = aktiv ? yn : y;
        m = aktiv ? mn : m;
        schritte -= aktiv; // aktiv is -1 in an active lane
        aktiv = aktiv & (rv > m);
        if (!(aktiv[0] | aktiv[1] | aktiv[2] | aktiv[3]))
            break;
    }
    for (int k = 0; k < 4; ++k) {
        const int i = int(schritte[k]);
        if (i < nmax) {
            Zaehler[k] = GeglaetteterZaehler(i, radius, m[k], d);
        } else {
            Zaehler[k] = nmax + 1;
            Betrag2[k] = x[k] * x[k] + y[k] * y[k];
        }
    }
}
