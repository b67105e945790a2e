#include "fractals/lyapunov.h"

#include "fractals/fractal_colours.h"
#include "formula/extended_sine.h"
#include "formula/function_object.h"
#include "platform/core/numbers.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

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

// The sum of ln|D| over the summed steps of the logistic map, with one logarithm per block of
// kSchritte steps instead of one per step: the product of the |D| of a block, in double, while
// each factor lies between 2^-60 and 2^60 (so the product cannot leave the range); D = 0 adds
// -1000 at once. A block with a factor outside is summed step by step as LnBetrag gives it. The
// sum differs from the step-by-step one only in its last bits.
struct TLnBlock
{
    static constexpr int kSchritte = 16;
    double produkt = 1, klein = 1, gross = 1;

    [[gnu::always_inline]] void Dazu(long double D, double &summe)
    {
        if (D == 0) [[unlikely]] {
            summe += -1000.0;
            return;
        }
        const double d = std::fabs(double(D));
        produkt *= d;
        klein = std::min(klein, d);
        gross = std::max(gross, d);
    }

    // False when a factor was outside the range: the block is then summed step by step.
    [[gnu::always_inline]] bool Passt() const { return klein >= 0x1p-60 && gross <= 0x1p60; }

    double Ln() const { return std::log(produkt); }
};

// -1e10 < x < 1e10 (false for a NaN).
[[gnu::always_inline]] inline bool Innen(long double x) { return std::fabs(x) < kGrenze; }

struct TLauf
{
    const TLjapunowAbbildung &abb;
    long double x;
    bool undefiniert = false;
    FELD werte{};
    // Map 1: the last sine computed and its argument.
    bool sinusGemerkt = false;
    long double sinusArgument = 0, sinusWert = 0;

    // One step of map `Art` (-1: the map's own number) with parameter r; gives the derivative
    // D when `summieren` (it is only formed then).
    template <int Art, bool summieren>
    long double Schritt(long double r)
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
            const long double s = sinusGemerkt && arg == sinusArgument ? sinusWert : SinusErweitert(arg);
            x = abb.k1 * s * s;
            sinusGemerkt = false;
            if constexpr (summieren) {
                sinusArgument = x + r;
                long double c;
                SinusCosinusErweitert(sinusArgument, sinusWert, c);
                sinusGemerkt = true;
                D = c * 2 * abb.k1 * sinusWert;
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
                return 0;
            }
            if constexpr (summieren) {
                abb.g->SetzeWertDerVariablen(werte);
                if (!abb.g->GibErgebnisDefiniert()) {
                    undefiniert = true;
                    return 0;
                }
                D = abb.g->GibErgebnis();
            }
            x = abb.f->GibErgebnis();
            break;
        }
        }
        return D;
    }
};

// The values x started the last passes with. A step depends on nothing but x and the letter,
// so an orbit that starts a pass with exactly the value of an earlier pass repeats the passes
// since then for ever: the rest is taken from them without a step. Attracting orbits settle
// on such a cycle in long double within a few passes.
class TPassgedaechtnis
{
public:
    static constexpr int kTiefe = 8; // passes remembered (a power of two)

    // The number P of passes back to the one that started with x (1 .. kTiefe), else 0. A
    // zero counts as equal only with the same sign (an own formula may divide by it).
    int Periode(long double x) const
    {
        for (int p = 1; p <= anzahl; ++p)
            if (anfang[Platz(p)] == x && std::signbit(anfang[Platz(p)]) == std::signbit(x))
                return p;
        return 0;
    }

    // The place of the pass p passes back (1: the last one).
    int Platz(int p) const { return (naechster - p) & (kTiefe - 1); }

    long double Anfang(int p) const { return anfang[Platz(p)]; }

    // Remembers the start of the next pass; gives its place.
    int Merke(long double x)
    {
        const int platz = naechster;
        anfang[platz] = x;
        naechster = (naechster + 1) & (kTiefe - 1);
        anzahl = std::min(anzahl + 1, kTiefe);
        return platz;
    }

private:
    long double anfang[kTiefe];
    int anzahl = 0, naechster = 0;
};

// ln|D| of the summed steps of the remembered passes, kTiefe rows of one value per letter, for
// each of `bahnen` orbits one after the other.
std::vector<double> &Logpuffer(qsizetype buchstaben, int bahnen = 1)
{
    thread_local std::vector<double> puffer;
    const auto n = std::size_t(buchstaben) * TPassgedaechtnis::kTiefe * std::size_t(bahnen);
    if (puffer.size() < n)
        puffer.resize(n);
    return puffer;
}

// An orbit of the sine map (map 1) pass by pass, so that two orbits can be stepped side by
// side: each sine waits for the one before, so the steps of one orbit fill the waits of the
// other. Its steps, remembered sines and passes are those of the general loop in Exponent, so
// the exponent is the same bit for bit. Only for orbits that never leave the bounds (see
// SinusBahnGeht): no step tests them.
class TSinusBahn
{
public:
    TSinusBahn(const QVarLengthArray<long double, 64> &r, long double k, long double x0, int n1, int n2,
               double *logs)
        : r(r.data()), n(r.size()), k(k), n1(n1), n2(n2), x(x0), logs(logs)
    {
    }

    // At the start of a pass: ends the warm-up after n1 passes or when x repeats a remembered
    // start, and the sum after n2 passes or likewise. False when the exponent is known.
    bool Anfang()
    {
        if (!summieren) {
            const int P = pass < n1 ? gedaechtnis.Periode(x) : 0;
            if (pass < n1 && !P) {
                gedaechtnis.Merke(x);
                return true;
            }
            // The passes left repeat the last P: the sum starts where pass n1 would.
            if (P)
                x = gedaechtnis.Anfang(P - (n1 - pass) % P);
            summieren = true;
            pass = 0;
            gedaechtnis = TPassgedaechtnis();
        }
        if (pass < n2) {
            if (const int P = gedaechtnis.Periode(x)) {
                // The passes left repeat the last P: their terms are added in the same order.
                for (int q = 0; q < n2 - pass; ++q) {
                    const double *l = logs + std::size_t(gedaechtnis.Platz(P - q % P)) * std::size_t(n);
                    for (qsizetype i = 0; i < n; ++i)
                        summe += l[i];
                }
            } else {
                zeile = logs + std::size_t(gedaechtnis.Merke(x)) * std::size_t(n);
                return true;
            }
        }
        lambda = summe / n2 / double(n);
        return false;
    }

    bool Summiert() const { return summieren; }

    // The step with the parameter of letter i.
    template <bool summe_>
    [[gnu::always_inline]] void Schritt(qsizetype i)
    {
        const long double p = r[i];
        const long double arg = x + p;
        // The warm-up remembers no sine; in the sum, sin(x + r) of the derivative is the next
        // step's sine while the parameter stays.
        const long double s = summe_ && gemerkt && arg == sinusArgument ? sinusWert : SinusErweitert(arg);
        x = k * s * s;
        if constexpr (summe_) {
            sinusArgument = x + p;
            long double c;
            SinusCosinusErweitert(sinusArgument, sinusWert, c);
            gemerkt = true;
            const double l = LnBetrag(c * 2 * k * sinusWert);
            zeile[i] = l;
            summe += l;
        }
    }

    template <bool summe_>
    void Durchlauf()
    {
        for (qsizetype i = 0; i < n; ++i)
            Schritt<summe_>(i);
        ++pass;
    }

    // One pass of two orbits (of the same sequence), step by step side by side.
    template <bool summe0, bool summe1>
    static void Durchlauf(TSinusBahn &a, TSinusBahn &b)
    {
        for (qsizetype i = 0; i < a.n; ++i) {
            a.Schritt<summe0>(i);
            b.Schritt<summe1>(i);
        }
        ++a.pass;
        ++b.pass;
    }

    double lambda = LjapunowDivergiert;

private:
    const long double *r;
    qsizetype n;
    long double k;
    int n1, n2;
    long double x;
    bool summieren = false;
    int pass = 0; // passes done in the current part
    bool gemerkt = false;
    long double sinusArgument = 0, sinusWert = 0;
    TPassgedaechtnis gedaechtnis;
    double *logs;            // kTiefe rows of n values
    double *zeile = nullptr; // the row of the running summed pass
    double summe = 0;
};

// An orbit of the sine map stays within the bounds when it starts there, the factor k is
// below them and every parameter is finite: x = k sin^2(x + r) then lies between 0 and k.
bool SinusBahnGeht(const TLjapunowAbbildung &abb, const QVarLengthArray<long double, 64> &r)
{
    return abb.art == 1 && std::fabs((long double)abb.k1) < kGrenze && std::fabs(abb.x0) < kGrenze
           && std::all_of(r.begin(), r.end(), [](long double p) { return std::isfinite(p); });
}

// The exponents of one or two orbits of the sine map (each SinusBahnGeht).
void SinusBahnen(TSinusBahn *bahnen, int anzahl)
{
    bool weiter[2] = {bahnen[0].Anfang(), anzahl > 1 && bahnen[1].Anfang()};
    if (anzahl > 1) {
        TSinusBahn &a = bahnen[0], &b = bahnen[1];
        while (weiter[0] && weiter[1]) {
            if (a.Summiert())
                b.Summiert() ? TSinusBahn::Durchlauf<true, true>(a, b) : TSinusBahn::Durchlauf<true, false>(a, b);
            else
                b.Summiert() ? TSinusBahn::Durchlauf<false, true>(a, b) : TSinusBahn::Durchlauf<false, false>(a, b);
            weiter[0] = a.Anfang();
            weiter[1] = b.Anfang();
        }
    }
    // The orbit left goes on alone.
    for (int j = 0; j < anzahl; ++j)
        while (weiter[j]) {
            bahnen[j].Summiert() ? bahnen[j].Durchlauf<true>() : bahnen[j].Durchlauf<false>();
            weiter[j] = bahnen[j].Anfang();
        }
}

// The exponent of map `Art` (-1: the map's own number) for the parameters of the sequence's
// letters: n1 passes to settle, n2 passes summed.
template <int Art>
double Exponent(const TLjapunowAbbildung &abb, const QVarLengthArray<long double, 64> &r, int n1, int n2)
{
    TLauf lauf{abb, abb.art == 2 ? (long double)double(abb.x0) : abb.x0};
    const qsizetype n = r.size();
    {
        TPassgedaechtnis gedaechtnis;
        for (int pass = 0; pass < n1; ++pass) {
            if (const int P = gedaechtnis.Periode(lauf.x)) {
                // The passes left repeat the last P, whose ends all passed the test below:
                // the summing starts with the value that pass n1 would start with.
                lauf.x = gedaechtnis.Anfang(P - (n1 - pass) % P);
                break;
            }
            gedaechtnis.Merke(lauf.x);
            for (long double p : r) {
                if (!Innen(lauf.x))
                    break;
                lauf.Schritt<Art, false>(p);
                if (lauf.undefiniert)
                    return LjapunowDivergiert;
            }
            if (lauf.x < -kGrenze || std::isnan(lauf.x))
                return LjapunowDivergiert;
        }
    }
    if constexpr (Art == 0) {
        // Blocks of steps, the letters running on from pass to pass; an orbit that leaves the
        // bounds makes no further step.
        double summe = 0;
        qsizetype i = 0;
        for (long long rest = (long long)n2 * n; rest > 0; rest -= TLnBlock::kSchritte) {
            const int m = int(std::min<long long>(rest, TLnBlock::kSchritte));
            const long double x = lauf.x;
            const qsizetype i0 = i;
            const double summe0 = summe;
            TLnBlock block;
            int k = 0;
            for (; k < m && Innen(lauf.x); ++k) {
                block.Dazu(LogistischerSchritt(lauf.x, r[i]), summe);
                if (++i == n)
                    i = 0;
            }
            if (block.Passt()) {
                if (k > 0)
                    summe += block.Ln();
            } else {
                lauf.x = x;
                i = i0;
                summe = summe0;
                for (int j = 0; j < k; ++j) {
                    summe += LnBetrag(LogistischerSchritt(lauf.x, r[i]));
                    if (++i == n)
                        i = 0;
                }
            }
            if (k < m)
                break;
        }
        return summe / n2 / double(n);
    }
    TPassgedaechtnis gedaechtnis;
    std::vector<double> &logs = Logpuffer(n);
    int schritte[TPassgedaechtnis::kTiefe];
    double summe = 0;
    for (int pass = 0; pass < n2; ++pass) {
        if (const int P = gedaechtnis.Periode(lauf.x)) {
            // The passes left repeat the last P: their terms are added in the same order.
            for (int q = 0; q < n2 - pass; ++q) {
                const int platz = gedaechtnis.Platz(P - q % P);
                const double *l = logs.data() + std::size_t(platz) * std::size_t(n);
                for (int i = 0; i < schritte[platz]; ++i)
                    summe += l[i];
            }
            break;
        }
        const int platz = gedaechtnis.Merke(lauf.x);
        double *l = logs.data() + std::size_t(platz) * std::size_t(n);
        int i = 0;
        for (long double p : r) {
            if (!Innen(lauf.x))
                break;
            const long double D = lauf.Schritt<Art, true>(p);
            if (lauf.undefiniert)
                return LjapunowDivergiert;
            l[i] = LnBetrag(D);
            summe += l[i++];
        }
        schritte[platz] = i;
    }
    return summe / n2 / double(n);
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
// case): false as soon as one leaves them, and the caller takes each point alone. With every
// |r| >= 1e-5 an orbit that leaves the bounds never comes back (|x| >= 1e10 gives
// |r x (1 - x)| > 1e14, infinities and NaN stay), so the bounds are tested once per block.
bool LogistischZwei(long double start, const QVarLengthArray<long double, 64> &r0,
                    const QVarLengthArray<long double, 64> &r1, int n1, int n2, double lambda[2])
{
    const auto fern = [](const QVarLengthArray<long double, 64> &r) {
        return std::all_of(r.begin(), r.end(), [](long double p) { return std::fabs(p) >= 1e-5L; });
    };
    if (!fern(r0) || !fern(r1))
        return false;
    long double x0 = start, x1 = start;
    const qsizetype n = r0.size();
    qsizetype i = 0;
    for (long long rest = (long long)n1 * n; rest > 0; rest -= TLnBlock::kSchritte) {
        const int m = int(std::min<long long>(rest, TLnBlock::kSchritte));
        for (int k = 0; k < m; ++k) {
            LogistischerSchritt(x0, r0[i]);
            LogistischerSchritt(x1, r1[i]);
            if (++i == n)
                i = 0;
        }
        if (!Innen(x0) || !Innen(x1))
            return false;
    }
    double summe0 = 0, summe1 = 0;
    i = 0;
    for (long long rest = (long long)n2 * n; rest > 0; rest -= TLnBlock::kSchritte) {
        const int m = int(std::min<long long>(rest, TLnBlock::kSchritte));
        TLnBlock block0, block1;
        for (int k = 0; k < m; ++k) {
            block0.Dazu(LogistischerSchritt(x0, r0[i]), summe0);
            block1.Dazu(LogistischerSchritt(x1, r1[i]), summe1);
            if (++i == n)
                i = 0;
        }
        // An orbit outside the bounds, or a block to be summed step by step, is left to the
        // single orbits.
        if (!Innen(x0) || !Innen(x1) || !block0.Passt() || !block1.Passt())
            return false;
        summe0 += block0.Ln();
        summe1 += block1.Ln();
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
    if (SinusBahnGeht(abb, r)) {
        TSinusBahn bahn(r, abb.k1, abb.x0, n1, n2, Logpuffer(r.size()).data());
        SinusBahnen(&bahn, 1);
        return bahn.lambda;
    }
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
    if (abb.art == 1 && n2 >= 1 && !S.isEmpty()) {
        const QVarLengthArray<long double, 64> r0 = Parameter(S, rb[0], ra[0], rc), r1 = Parameter(S, rb[1], ra[1], rc);
        if (SinusBahnGeht(abb, r0) && SinusBahnGeht(abb, r1)) {
            double *logs = Logpuffer(S.size(), 2).data();
            TSinusBahn bahnen[2] = {{r0, abb.k1, abb.x0, n1, n2, logs},
                                    {r1, abb.k1, abb.x0, n1, n2, logs + std::size_t(S.size()) * TPassgedaechtnis::kTiefe}};
            SinusBahnen(bahnen, 2);
            lambda[0] = bahnen[0].lambda;
            lambda[1] = bahnen[1].lambda;
            return;
        }
    }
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
