/*
 * Runs one orbit of z under the chosen formula and turns its length into a smoothed count. The
 * loop keeps its state in local variables and feeds the new z into the next step; formula 7 also
 * works through the parser or function objects handed in, which keep their last values after the
 * call. A failed step returns before the outputs are written, so a caller must test the result
 * before it reads them.
 */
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
    // With m >= R the quotient is at most 1, so the correction is zero or negative: R = 2, m = 4
    // and d = 2 give ln(0.5) / ln 2 = -1, a count of i - 1.
    return i + std::log(std::log(R) / std::log(m)) / std::log(d);
}

} // namespace


TComplex DividiereKomplex(TComplex u, TComplex v)
{
    const double n = v.x * v.x + v.y * v.y;
    // Written as a negation so that a NaN divisor also takes the pole value; a test for n <= 0
    // would let it through.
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
    // Starting at 0 rather than |z0| makes the first step happen even for a start value outside
    // the radius.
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
                // Both parts are computed from the same old z, since z is replaced after the two
                // evaluations.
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
                // The next step's Ac is the z that entered this one; before the first step it is
                // z0.
                p.Ac = p.Bc;
            }
            break;
        default:
            return false;
        }
        m = GibKomplexBetrag(z);
        ++i;
    }
    // The step count alone decides, so an orbit that crosses the radius on step nmax itself counts
    // as having stayed.
    if (i < nmax) {
        Zaehler = GeglaetteterZaehler(i, radius, m, d);
    } else {
        Zaehler = nmax + 1;
        Betrag2 = z.x * z.x + z.y * z.y;
    }
    return true;
}
