#include "fractals/escape_time.h"

#include "formula/complex_parser.h"
#include "formula/function_object.h"

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr double kPolwert = 1e12;

// The smoothed count of an orbit that left the disc of radius R after i steps at modulus m.
double GeglaetteterZaehler(int i, double R, double m, double d)
{
    return i + std::log(std::log(R) / std::log(m)) / std::log(d);
}

} // namespace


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
    const double radius = std::max(R, 2);
    double x[4], y[4], m[4];
    long long schritte[4];
#ifdef __SSE2__
    // Two SSE2 pairs side by side. Each lane does the operations of the scalar formula 0 in
    // the same order (sqrt is correctly rounded in both), and this file is compiled without
    // contraction, so no fused multiply-add changes a result. A lane that has escaped keeps
    // its last values; the loop ends when no lane is active.
    __m128d px[2], py[2], pcx[2], pcy[2], pm[2], aktiv[2];
    __m128i zaehler[2];
    const __m128d rv = _mm_set1_pd(radius), zwei = _mm_set1_pd(2.0);
    for (int h = 0; h < 2; ++h) {
        px[h] = _mm_set_pd(z0[2 * h + 1].x, z0[2 * h].x);
        py[h] = _mm_set_pd(z0[2 * h + 1].y, z0[2 * h].y);
        pcx[h] = _mm_set_pd(c[2 * h + 1].x, c[2 * h].x);
        pcy[h] = _mm_set_pd(c[2 * h + 1].y, c[2 * h].y);
        pm[h] = _mm_setzero_pd();
        aktiv[h] = nmax > 0 ? _mm_castsi128_pd(_mm_set1_epi64x(-1)) : _mm_setzero_pd();
        zaehler[h] = _mm_setzero_si128();
    }
    for (int i = 0; i < nmax; ++i) {
        for (int h = 0; h < 2; ++h) {
            const __m128d xn = _mm_add_pd(
                _mm_sub_pd(_mm_mul_pd(px[h], px[h]), _mm_mul_pd(py[h], py[h])), pcx[h]);
            const __m128d yn = _mm_add_pd(_mm_mul_pd(_mm_mul_pd(zwei, px[h]), py[h]), pcy[h]);
            const __m128d mn =
                _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(xn, xn), _mm_mul_pd(yn, yn)));
            const __m128d a = aktiv[h];
            px[h] = _mm_or_pd(_mm_and_pd(a, xn), _mm_andnot_pd(a, px[h]));
            py[h] = _mm_or_pd(_mm_and_pd(a, yn), _mm_andnot_pd(a, py[h]));
            pm[h] = _mm_or_pd(_mm_and_pd(a, mn), _mm_andnot_pd(a, pm[h]));
            zaehler[h] = _mm_sub_epi64(zaehler[h], _mm_castpd_si128(a));
            aktiv[h] = _mm_and_pd(a, _mm_cmplt_pd(pm[h], rv));
        }
        if (_mm_movemask_pd(_mm_or_pd(aktiv[0], aktiv[1])) == 0)
            break;
    }
    for (int h = 0; h < 2; ++h) {
        _mm_storeu_pd(x + 2 * h, px[h]);
        _mm_storeu_pd(y + 2 * h, py[h]);
        _mm_storeu_pd(m + 2 * h, pm[h]);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(schritte + 2 * h), zaehler[h]);
    }
#else
    for (int k = 0; k < 4; ++k) {
        TComplex z = z0[k];
        int i = 0;
        double mk = 0;
        while (i < nmax && radius > mk) {
            z = AddiereKomplex(QuadriereKomplex(z), c[k]);
            mk = GibKomplexBetrag(z);
            ++i;
        }
        x[k] = z.x;
        y[k] = z.y;
        m[k] = mk;
        schritte[k] = i;
    }
#endif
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
