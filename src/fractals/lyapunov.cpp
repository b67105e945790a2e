#include "fractals/lyapunov.h"

#include "fractals/fractal_colours.h"
#include "formula/function_object.h"
#include "platform/core/numbers.h"

#include <QVarLengthArray>

#include <cmath>
#include <numbers>

double GibRestReell(double a, double b)
{
    return b - a * double(Trunc((long double)b / a));
}

namespace {

constexpr long double kGrenze = 1e10L;

long double GanzePotenz(long double r, int n)
{
    long double ergebnis = 1.0L;
    long double basis = r;
    unsigned e = n < 0 ? unsigned(-(long long)n) : unsigned(n);
    while (e) {
        if (e & 1u)
            ergebnis *= basis;
        basis *= basis;
        e >>= 1;
    }
    return n < 0 ? 1.0L / ergebnis : ergebnis;
}

// One step of the logistic map with parameter r; gives its derivative at the new x.
[[gnu::always_inline]] inline long double LogistischerSchritt(long double &x, long double r)
{
    x = r * x * (1 - x);
    return r - 2 * r * x;
}

// ln|D| in double precision unless D is too small for a double; -1000 for D = 0.
[[gnu::always_inline]] inline double LnBetrag(long double D)
{
    const double d = double(D);
    return D == 0 ? -1000.0 : d != 0 ? std::log(std::fabs(d)) : double(std::log(std::fabs(D)));
}

struct TLauf
{
    const TLjapunowAbbildung &abb;
    long double x;
    double summe = 0;
    bool undefiniert = false;
    FELD werte{};
    // Map 1: the last sine computed and its argument.
    bool sinusGemerkt = false;
    long double sinusArgument = 0, sinusWert = 0;

    // One step of map `Art` (-1: the map's own number) with parameter r; adds ln|D| (or -1000
    // for D = 0) when `summieren` (the derivative is only formed then).
    template <int Art, bool summieren>
    void Schritt(long double r)
    {
        long double D = 0;
        switch (Art < 0 ? abb.art : Art) {
        case 0:
            D = LogistischerSchritt(x, r);
            break;
        case 1: {
            // sin(x + r) of the derivative is the next step's sine when the parameter stays
            // (a run of equal letters): taken from there, not computed twice. Only s * s is
            // used, so an argument equal to the remembered one gives the same step.
            const long double arg = x + r;
            const long double s = sinusGemerkt && arg == sinusArgument ? sinusWert : std::sin(arg);
            x = abb.k1 * s * s;
            sinusGemerkt = false;
            if constexpr (summieren) {
                sinusArgument = x + r;
                sinusWert = std::sin(sinusArgument);
                sinusGemerkt = true;
                D = std::cos(sinusArgument) * 2 * abb.k1 * sinusWert;
            }
            break;
        }
        case 2: {
            const double y = double(x + GanzePotenz(r, abb.N));
            const double periode = abb.M * std::numbers::pi;
            const double s = std::sin(y);
            const double anstieg = GibRestReell(periode, y) < periode / 2 ? abb.A : abb.B;
            x = double(abb.k2 * s * s + r * anstieg);
            if constexpr (summieren)
                D = std::cos(y) * 2 * abb.k2 * s;
            break;
        }
        default: {
            werte[0] = x;
            werte[1] = r;
            abb.f->SetzeWertDerVariablen(werte);
            if (!abb.f->GibErgebnisDefiniert()) {
                undefiniert = true;
                return;
            }
            if constexpr (summieren) {
                abb.g->SetzeWertDerVariablen(werte);
                if (!abb.g->GibErgebnisDefiniert()) {
                    undefiniert = true;
                    return;
                }
                D = abb.g->GibErgebnis();
            }
            x = abb.f->GibErgebnis();
            break;
        }
        }
        if constexpr (summieren)
            summe += LnBetrag(D);
    }
};

// The exponent of map `Art` (-1: the map's own number) for the parameters of the sequence's
// letters: n1 passes to settle, n2 passes summed.
template <int Art>
double Exponent(const TLjapunowAbbildung &abb, const QVarLengthArray<long double, 64> &r, int n1, int n2)
{
    TLauf lauf{abb, abb.art == 2 ? (long double)double(abb.x0) : abb.x0};
    for (int pass = 0; pass < n1; ++pass) {
        for (long double p : r) {
            if (!(lauf.x > -kGrenze && lauf.x < kGrenze))
                break;
            lauf.Schritt<Art, false>(p);
            if (lauf.undefiniert)
                return LjapunowDivergiert;
        }
        if (lauf.x < -kGrenze || std::isnan(lauf.x))
            return LjapunowDivergiert;
    }
    for (int pass = 0; pass < n2; ++pass) {
        for (long double p : r) {
            if (!(lauf.x > -kGrenze && lauf.x < kGrenze))
                break;
            lauf.Schritt<Art, true>(p);
            if (lauf.undefiniert)
                return LjapunowDivergiert;
        }
    }
    return lauf.summe / n2 / double(r.size());
}

// The parameter of each letter, looked up once (on the stack for usual sequences).
QVarLengthArray<long double, 64> Parameter(const QString &S, long double rb, long double ra,
                                           long double rc)
{
    QVarLengthArray<long double, 64> r;
    r.reserve(S.size());
    for (QChar ch : S)
        r.push_back(ch == QLatin1Char('a') ? ra : ch == QLatin1Char('c') ? rc : rb);
    return r;
}

// Two orbits of the logistic map side by side while both stay inside the bounds (the usual
// case): false as soon as one leaves them, and the caller takes each point alone.
bool LogistischZwei(long double start, const QVarLengthArray<long double, 64> &r0,
                    const QVarLengthArray<long double, 64> &r1, int n1, int n2, double lambda[2])
{
    long double x0 = start, x1 = start;
    const auto innen = [](long double x) { return x > -kGrenze && x < kGrenze; };
    const qsizetype n = r0.size();
    for (int pass = 0; pass < n1; ++pass)
        for (qsizetype i = 0; i < n; ++i) {
            if (!innen(x0) || !innen(x1))
                return false;
            LogistischerSchritt(x0, r0[i]);
            LogistischerSchritt(x1, r1[i]);
        }
    double summe0 = 0, summe1 = 0;
    for (int pass = 0; pass < n2; ++pass)
        for (qsizetype i = 0; i < n; ++i) {
            if (!innen(x0) || !innen(x1))
                return false;
            const long double D0 = LogistischerSchritt(x0, r0[i]);
            const long double D1 = LogistischerSchritt(x1, r1[i]);
            summe0 += LnBetrag(D0);
            summe1 += LnBetrag(D1);
        }
    lambda[0] = summe0 / n2 / double(n);
    lambda[1] = summe1 / n2 / double(n);
    return true;
}

} // namespace

double BerechneLjapunow(const TLjapunowAbbildung &abb, const QString &S, int n1, int n2,
                        long double rb, long double ra, long double rc)
{
    if (n2 < 1 || S.isEmpty())
        return LjapunowDivergiert;
    if (abb.art == 3 && (!abb.f || !abb.g))
        return LjapunowDivergiert;
    const QVarLengthArray<long double, 64> r = Parameter(S, rb, ra, rc);
    // The logistic map's short step goes into a loop of its own.
    return abb.art == 0 ? Exponent<0>(abb, r, n1, n2) : Exponent<-1>(abb, r, n1, n2);
}

void BerechneLjapunowZwei(const TLjapunowAbbildung &abb, const QString &S, int n1, int n2,
                          const long double rb[2], const long double ra[2], long double rc,
                          double lambda[2])
{
    if (abb.art == 0 && n2 >= 1 && !S.isEmpty()
        && LogistischZwei(abb.x0, Parameter(S, rb[0], ra[0], rc), Parameter(S, rb[1], ra[1], rc), n1, n2,
                          lambda))
        return;
    for (int k = 0; k < 2; ++k)
        lambda[k] = BerechneLjapunow(abb, S, n1, n2, rb[k], ra[k], rc);
}

double BerechneLjapunowLogistisch(const QString &S, int n1, int n2, long double rb,
                                  long double ra)
{
    return BerechneLjapunow(TLjapunowAbbildung{}, S, n1, n2, rb, ra, 0);
}

double BerechneLjapunowLogistischC(const QString &S, int n1, int n2, long double rb,
                                   long double ra, long double rc)
{
    return BerechneLjapunow(TLjapunowAbbildung{}, S, n1, n2, rb, ra, rc);
}
