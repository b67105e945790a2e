#include "formula/term_evaluator.h"

#include "formula/angle_mode.h"
#include "formula/data_set_curves.h"
#include "formula/math_constants.h"
#include "formula/gamma_and_erf.h"
#include "platform/core/numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace {

constexpr long double kGross = 1e37L;
constexpr long double kKlein = 1e-37L;
// The bounds of the power rule as bounds on the power itself.
const long double kExp100 = std::exp(100.0L);
const long double kExp800 = std::exp(800.0L);
const long double kExpMinus100 = std::exp(-100.0L);
const long double kExpMinus800 = std::exp(-800.0L);

// The state of one evaluation: the node store, the values and the two flags.
struct Auswertung {
    const KNOTEN *knoten;
    std::size_t anzahl;
    const FELD &feld;
    bool &ok;
    bool &signumVonNull;

    long double Undefiniert()
    {
        ok = false;
        return 0;
    }

    long double Wert(ZEIGER z)
    {
        if (z < 0 || std::size_t(z) >= anzahl)
            return Undefiniert();
        const KNOTEN &k = knoten[z];
        switch (k.ART) {
        case KONSTANTE:
            return k.KWERT;
        case VARIABLE:
            if (k.VARNR < 1 || k.VARNR > int(feld.size()))
                return Undefiniert();
            return feld[std::size_t(k.VARNR - 1)];
        case OPERATION: {
            const long double l = Wert(k.OP1);
            const long double r = Wert(k.OP2);
            return Operation(k.OPNR, l, r);
        }
        case ST_FUNKTION: {
            // Where an intermediate step overflows (x^2 inside arsinh of a huge negative x, the
            // continued fraction inside erf of a huge x), the value is undefined.
            const long double w = Funktion(k.FKTNR, Wert(k.ARG));
            return std::isfinite(w) ? w : Undefiniert();
        }
        }
        return Undefiniert();
    }

    long double Operation(int opnr, long double l, long double r)
    {
        switch (opnr) {
        case OP_PLUS:
            if ((l > 0) == (r > 0) && !(std::fabs(r) < kGross - std::fabs(l)))
                return Undefiniert();
            return l + r;
        case OP_MINUS:
            if ((l > 0) != (r > 0) && !(std::fabs(r) < kGross - std::fabs(l)))
                return Undefiniert();
            return l - r;
        case OP_MAL:
            if (r == 0 || l == 0)
                return 0;
            if (std::fabs(r) > 1 ? std::fabs(l) < kGross / std::fabs(r) : std::fabs(l) > kKlein / std::fabs(r))
                return l * r;
            return Undefiniert();
        case OP_DURCH:
            if (r == 0)
                return Undefiniert();
            if (l == 0)
                return 0;
            if (std::fabs(r) > 1 ? std::fabs(l) > std::fabs(r) * kKlein
                                 : std::fabs(l) < std::fabs(r) * kGross && std::fabs(r) > 1e-27L)
                return l / r;
            return Undefiniert();
        case OP_HOCH:
            return Potenz(l, r);
        }
        return Undefiniert();
    }

    long double Potenz(long double l, long double r)
    {
        if (l == 0)
            return r > 0 ? 0 : Undefiniert();
        // A whole exponent is multiplied out, so that 3^2 is exactly 9 (through e^y it would be
        // a hair below, and trunc(x^2) at 3 would give 8). The bound -800 < y < 100 on
        // y = ln|l| * r then reads as a bound on |l|^|r|.
        const long double betragR = std::fabs(r);
        if (betragR >= 1 && betragR < 9.2e18L && betragR == std::trunc(betragR)) {
            const std::int64_t n = std::int64_t(betragR);
            const long double p = GanzePotenz(std::fabs(l), n);
            const bool imBereich = r > 0 ? p > kExpMinus800 && p < kExp100 : p > kExpMinus100 && p < kExp800;
            if (!imBereich)
                return Undefiniert();
            const long double betrag = r > 0 ? p : 1 / p;
            return l < 0 && n % 2 != 0 ? -betrag : betrag;
        }
        const long double y = std::log(std::fabs(l)) * r;
        if (!(y > -800 && y < 100))
            return Undefiniert();
        if (l > 0)
            return std::exp(y);
        // An exponent too large for a 64-bit integer cannot be classified: undefined.
        const std::optional<std::int64_t> n = TryRound(betragR);
        if (!n || !(*n >= 1 && std::fabs(betragR - (long double)*n) < 1e-8L))
            return Undefiniert();
        return *n % 2 == 0 ? std::exp(y) : -std::exp(y);
    }

    // b^n by repeated squaring; overflow and underflow end at inf or 0, which the caller's
    // bounds reject.
    static long double GanzePotenz(long double b, std::int64_t n)
    {
        long double p = 1;
        for (; n > 0; n >>= 1) {
            if (n & 1)
                p *= b;
            b *= b;
        }
        return p;
    }

    // x read as an angle: degrees when the degree rule holds, else radians.
    static long double Bogenmass(long double x, bool grad)
    {
        return grad ? x / 180 * kPi : x;
    }

    long double Funktion(int fktnr, long double x)
    {
        switch (fktnr) {
        case F_ABS:
            return std::fabs(x);
        case F_SQR:
            return std::fabs(x) < 1e19L ? x * x : Undefiniert();
        case F_ROUND:
            return std::fabs(x) < 2147483647.0L ? (long double)Round(x + 1e-11L) : Undefiniert();
        case F_TRUNC:
            return std::fabs(x) < 2147483647.0L ? std::trunc(x) : Undefiniert();
        case F_SQRT:
            return x >= 0 ? std::sqrt(x) : Undefiniert();
        case F_SIN:
        case F_COS:
        case F_TAN:
        case F_COT: {
            const bool grad = DegreesApply();
            if (!(std::fabs(x) < (grad ? 1e9L : 1e8L)))
                return Undefiniert();
            const long double a = Bogenmass(x, grad);
            if (fktnr == F_SIN)
                return std::sin(a);
            if (fktnr == F_COS)
                return std::cos(a);
            const long double s = std::sin(a);
            const long double c = std::cos(a);
            if (fktnr == F_TAN)
                return c != 0 ? s / c : Undefiniert();
            return s != 0 ? c / s : Undefiniert();
        }
        case F_ATAN:
        case F_ACOT: {
            const bool grad = DegreesApply();
            if (!(std::fabs(x) < (grad ? 1e9L : 1e8L)))
                return Undefiniert();
            long double w = std::atan(x);
            if (fktnr == F_ACOT)
                w = kPi / 2 - w;
            return grad ? w * 180 / kPi : w;
        }
        case F_ASIN:
        case F_ACOS: {
            if (!(std::fabs(x) < 1))
                return Undefiniert();
            long double w = std::atan(x / std::sqrt(1 - x * x));
            if (fktnr == F_ACOS)
                w = kPi / 2 - w;
            return DegreesApply() ? w * 180 / kPi : w;
        }
        case F_EXP:
            return x > -500001 && x < 10001 ? std::exp(x) : Undefiniert();
        case F_LN:
            return x > 0 ? std::log(x) : Undefiniert();
        case F_LOG:
            return x > 0 ? std::log(x) / std::log(10.0L) : Undefiniert();
        case F_MINUS:
            return x * -1;
        case F_SINH:
            return std::fabs(x) < 11355 ? (std::exp(x) - std::exp(-x)) / 2 : Undefiniert();
        case F_COSH:
            return std::fabs(x) < 11355 ? (std::exp(x) + std::exp(-x)) / 2 : Undefiniert();
        case F_ARSINH: {
            if (!(x < 1e2465L))
                return Undefiniert();
            const long double a = std::sqrt(x * x + 1) + x;
            return a > 0 ? std::log(a) : Undefiniert();
        }
        case F_ARCOSH: {
            if (!(x > 1 && x < 1e2465L))
                return Undefiniert();
            const long double a = std::sqrt(x * x - 1) + x;
            return a > 0 ? std::log(a) : Undefiniert();
        }
        case F_ARTANH:
            return std::fabs(x) < 1 ? std::log((1 + x) / (1 - x)) / 2 : Undefiniert();
        case F_ARCOTH:
            return std::fabs(x) > 1 ? std::log((x + 1) / (x - 1)) / 2 : Undefiniert();
        case F_TANH:
        case F_COTH: {
            if (std::fabs(x) < 11355) {
                const long double ep = std::exp(x);
                const long double em = std::exp(-x);
                if (std::fabs(ep - em) > 1e-17L)
                    return fktnr == F_TANH ? (ep - em) / (ep + em) : (ep + em) / (ep - em);
            }
            if (fktnr == F_TANH && std::fabs(x) < 1e-17L)
                return 0;
            return Undefiniert();
        }
        case F_GAUSS: {
            const std::optional<std::int64_t> t = TryTrunc(x);
            if (!t)
                return Undefiniert();
            const long double tl = (long double)*t;
            if (x >= 0 || std::fabs(tl - x) < 1e-17L)
                return tl;
            return tl - 1;
        }
        case F_SIGN:
            if (x > 1e-8L)
                return 1;
            if (x < -1e-8L)
                return -1;
            signumVonNull = true;
            return 0;
        case F_HS:
            return x > 0 ? 1 : 0;
        case F_CEIL: {
            const std::optional<std::int64_t> t = TryTrunc(x >= 0 ? x + 0.99999999999999L : x);
            return t ? (long double)*t : Undefiniert();
        }
        case F_FAK: {
            if (!(x >= -0.5L && x <= 16.49999L))
                return Undefiniert();
            const std::int64_t n = Round(x);
            std::int64_t produkt = 1;
            for (std::int64_t i = 2; i <= n; ++i)
                produkt *= i;
            return (long double)produkt;
        }
        case F_SPLINE_DATA:
        case F_SPLINE_DATB:
        case F_SPLINE_DATC:
        case F_SPLINE_DATD:
            return Datenkurve(fktnr - F_SPLINE_DATA, x);
        case F_ERF:
            if (!(std::fabs(x) <= DBL_MAX))
                return Undefiniert();
            return BerechneErf(double(x));
        case F_GAMMA: {
            if (!(x > 0 && x <= DBL_MAX))
                return Undefiniert();
            const long double g = std::exp((long double)BerechneLnGamma(double(x)));
            return std::isfinite(g) ? g : Undefiniert();
        }
        }
        return Undefiniert();
    }

    long double Datenkurve(int satz, long double x)
    {
        const DataSetCurves *kurven = GetDataSetCurves();
        if (!kurven || kurven->PointCount(satz) <= 1 || !(std::fabs(x) <= DBL_MAX))
            return Undefiniert();
        const double xd = double(x);
        const double glaettung = kurven->SmoothingFactor(satz);
        bool gueltig = true;
        double wert;
        if (glaettung == 0) {
            wert = kurven->CubicSpline(satz, xd);
        } else if (glaettung == 1) {
            double k = 0, d = 0, qualitaet = 0;
            kurven->CalcLinFit(satz, k, d, qualitaet);
            wert = double((long double)k * xd + d);
        } else {
            double qualitaet = 0;
            wert = kurven->SmoothedSpline(satz, xd, qualitaet, gueltig);
        }
        if (!gueltig || !std::isfinite(wert))
            return Undefiniert();
        return wert;
    }
};

} // namespace

long double KNOTENWERT(const FUNKTIONRec &F, ZEIGER knoten, const FELD &feld, bool &ok, bool &signumVonNull)
{
    Auswertung a{F.Knoten.data(), F.Knoten.size(), feld, ok, signumVonNull};
    return a.Wert(knoten);
}

long double FUNKTIONSWERT(const FUNKTIONRec &F, const FELD &feld, bool &OK, bool &SignumVonNull)
{
    SignumVonNull = false;
    OK = true;
    const long double wert = KNOTENWERT(F, F.BAUM, feld, OK, SignumVonNull);
    return OK ? wert : 0;
}
