/*
 * Does the vector and plane calculations that dialogs can build on, from reading coordinates to
 * converting between descriptions of a plane. The plane conversions start from the normal that
 * three points give; its dot product with a point of the plane supplies the right-hand side d, and
 * integral coefficients are then shortened by their gcd. The distance and incidence tests insert a
 * point into that reduced form. The way back chooses three points from the coefficients, and the
 * normal form reuses this by computing its own d first.
 */
#include "geometry3d/vector_arithmetic.h"

#include "formula/pi_fraction_text.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"

#include <cmath>
#include <initializer_list>

TPunkttripel BildePunkttripel3D(const TVektor &P1, const TVektor &P2, const TVektor &P3)
{
    return {P1, P2, P3};
}

TVektor AddiereVektoren3D(const TVektor &A, const TVektor &B)
{
    return {A.X + B.X, A.Y + B.Y, A.Z + B.Z};
}

TVektor SubtrahiereVektoren3D(const TVektor &A, const TVektor &B)
{
    return {A.X - B.X, A.Y - B.Y, A.Z - B.Z};
}

TVektor MultipliziereVektor3D(const TVektor &A, double s)
{
    return {s * A.X, s * A.Y, s * A.Z};
}

double GibSkalarprodukt3D(const TVektor &A, const TVektor &B)
{
    // The products are summed in long double and rounded once at the end, which limits
    // cancellation where that type is wider than double.
    return double((long double)A.X * B.X + (long double)A.Y * B.Y + (long double)A.Z * B.Z);
}

TVektor GibKreuzprodukt3D(const TVektor &A, const TVektor &B)
{
    return {double((long double)A.Y * B.Z - (long double)A.Z * B.Y),
            double((long double)A.Z * B.X - (long double)A.X * B.Z),
            double((long double)A.X * B.Y - (long double)A.Y * B.X)};
}

double GibVektorlaenge3D(const TVektor &A)
{
    return double(std::sqrt((long double)A.X * A.X + (long double)A.Y * A.Y + (long double)A.Z * A.Z));
}

TVektor NormiereVektor3D(const TVektor &A)
{
    double laenge = GibVektorlaenge3D(A);
    // Dividing by 1 instead of 0 keeps NaN out of the result.
    if (laenge == 0)
        laenge = 1;
    return {A.X / laenge, A.Y / laenge, A.Z / laenge};
}

TVektor GibNormalenvektorDreieck3D(const TPunkttripel &P)
{
    // The order of the points sets the direction: (0,0,0), (1,0,0), (0,1,0) give (-1,0,0) x
    // (1,-1,0) = (0,0,1), and swapping two points flips the sign.
    return GibKreuzprodukt3D(SubtrahiereVektoren3D(P[0], P[1]), SubtrahiereVektoren3D(P[1], P[2]));
}

bool PruefeOrthogonal3D(const TVektor &A, const TVektor &B)
{
    return std::fabs(GibSkalarprodukt3D(A, B)) < 1e-5;
}

bool PruefeGleichLang3D(const TVektor &A, const TVektor &B)
{
    return std::fabs(GibVektorlaenge3D(A) - GibVektorlaenge3D(B)) < 1e-5;
}

TParameterform BerechneParameterformAusPunkten3D(const TVektor &P1, const TVektor &P2, const TVektor &P3)
{
    return {P1, SubtrahiereVektoren3D(P2, P1), SubtrahiereVektoren3D(P3, P1)};
}

TPunkttripel BerechnePunkteAusParameterform3D(const TVektor &S, const TVektor &U, const TVektor &V)
{
    return {S, AddiereVektoren3D(S, U), AddiereVektoren3D(S, V)};
}

std::optional<TVektor> LiesVektor3D(const QString &x, const QString &y, const QString &z)
{
    const std::optional<double> X = LiesZahl(x);
    if (!X)
        return std::nullopt;
    const std::optional<double> Y = LiesZahl(y);
    if (!Y)
        return std::nullopt;
    const std::optional<double> Z = LiesZahl(z);
    if (!Z)
        return std::nullopt;
    return TVektor{*X, *Y, *Z};
}

QString FormatiereVektor3D(const TVektor &A)
{
    // A negative zero reads "0".
    const auto F = [](double v) { return FloatToTextGeneral(v == 0 ? 0.0 : v, 5, 3); };
    return QLatin1Char('(') + F(A.X) + QLatin1Char('|') + F(A.Y) + QLatin1Char('|') + F(A.Z) + QLatin1Char(')');
}

bool KuerzeDurchGgT(std::initializer_list<double *> werte, std::size_t imGgT)
{
    std::array<std::int64_t, 4> ganz{};
    // The gcd below starts with two entries, and `ganz` has room for four values.
    if (werte.size() > ganz.size() || imGgT < 2 || imGgT > werte.size())
        return false;
    std::size_t i = 0;
    // All values are checked before one is changed, so a false result leaves the caller's numbers
    // untouched.
    for (double *w : werte) {
        const std::optional<std::int64_t> r = TryRound(*w);
        if (!r || std::fabs(*w - double(*r)) >= 1e-7)
            return false;
        ganz[i++] = *r;
    }
    std::int64_t g = BerechneGgT(ganz[0], ganz[1]);
    for (std::size_t k = 2; k < imGgT; ++k)
        g = BerechneGgT(ganz[k], g);
    if (g == 0)
        return false;
    // Values beyond `imGgT` are divided too and may become fractional: 6, 4, 3 with a gcd of 2
    // over the first two become 3, 2, 1.5.
    for (double *w : werte)
        *w /= double(g);
    return true;
}

TKoordinatenform BerechneKoordinatenform3D(const TVektor &P1, const TVektor &P2, const TVektor &P3)
{
    const TVektor n = GibNormalenvektorDreieck3D({P1, P2, P3});
    TKoordinatenform k{n.X, n.Y, n.Z, GibSkalarprodukt3D(n, P1)};
    // The result may be ignored, since unreduced coefficients describe the same plane. For
    // (2,0,0), (0,2,0), (0,0,2) the form 4, 4, 4, 8 shrinks to 1, 1, 1, 2, apart from a common
    // sign.
    KuerzeDurchGgT({&k.a, &k.b, &k.c, &k.d}, 4);
    return k;
}

TNormalenform BerechneNormalenform3D(const TVektor &P1, const TVektor &P2, const TVektor &P3)
{
    TNormalenform f{P1, GibNormalenvektorDreieck3D({P1, P2, P3})};
    // Here d has no say, so the normal can come out shorter than in the coordinate form: (0,0,2)
    // with d = 1 becomes (0,0,1), while the coordinate form stays 0, 0, 2, 1.
    KuerzeDurchGgT({&f.Normale.X, &f.Normale.Y, &f.Normale.Z}, 3);
    return f;
}

namespace {

long double Einsetzen(const TKoordinatenform &k, const TVektor &Q)
{
    // The signed remainder grows with the length of (a, b, c), so it is a distance only after
    // division by that length.
    return (long double)k.a * Q.X + (long double)k.b * Q.Y + (long double)k.c * Q.Z - k.d;
}

} // namespace

double GibAbstandPunktEbene3D(const TVektor &P1, const TVektor &P2, const TVektor &P3, const TVektor &Q)
{
    const TKoordinatenform k = BerechneKoordinatenform3D(P1, P2, P3);
    const double L = GibVektorlaenge3D({k.a, k.b, k.c});
    if (L < 1e-8)
        return 0;
    return double(std::fabs(Einsetzen(k, Q)) / L);
}

bool PruefePunktInEbene3D(const TVektor &P1, const TVektor &P2, const TVektor &P3, const TVektor &Q)
{
    return std::fabs(Einsetzen(BerechneKoordinatenform3D(P1, P2, P3), Q)) < 1e-5;
}

std::optional<TPunkttripel> BerechneEbenenpunkteAusKoordinatenform3D(double a, double b, double c, double d)
{
    struct TKandidat
    {
        double koeffizient;
        double q;
        TPunkttripel punkte;
    };
    const auto kandidat = [](double k) { return std::fabs(k) > 1e-8; };
    std::array<std::optional<TKandidat>, 3> kandidaten;
    // With q = d / c the point (0,0,q) solves the equation, and the steps (c,0,-a) and (0,c,-b)
    // are perpendicular to (a,b,c) and independent because c is not 0. The other two cases do the
    // same on their axes.
    if (kandidat(c)) {
        const double q = d / c;
        kandidaten[0] = TKandidat{c, q, {TVektor{0, 0, q}, TVektor{c, 0, q - a}, TVektor{0, c, q - b}}};
    }
    if (kandidat(a)) {
        const double q = d / a;
        kandidaten[1] = TKandidat{a, q, {TVektor{q, 0, 0}, TVektor{q - b, a, 0}, TVektor{q - c, 0, a}}};
    }
    if (kandidat(b)) {
        const double q = d / b;
        kandidaten[2] = TKandidat{b, q, {TVektor{0, q, 0}, TVektor{b, q - a, 0}, TVektor{0, q - c, b}}};
    }
    const auto gueltig = [](const TPunkttripel &p) {
        for (const TVektor &v : p)
            if (!std::isfinite(v.X) || !std::isfinite(v.Y) || !std::isfinite(v.Z))
                return false;
        return true;
    };
    // The scale is the outer loop, so fewer decimals win over the order c, a, b. For 2, 0, 4, 6
    // the intercepts are 1.5 for c and 3 for a; a wins at scale 1 with (3,0,0), (3,2,0), (-1,0,2).
    for (double k : {1.0, 10.0, 100.0})
        for (const std::optional<TKandidat> &kand : kandidaten)
            if (kand) {
                const long double qk = (long double)kand->q * k;
                if (std::isfinite(double(qk)) && std::fabs(qk - std::trunc(qk)) < 1e-8L)
                    return gueltig(kand->punkte) ? std::optional(kand->punkte) : std::nullopt;
            }
    // Reached when no intercept passed at two decimals, as with 1/3; the first usable axis is
    // taken.
    for (const std::optional<TKandidat> &kand : kandidaten)
        if (kand)
            return gueltig(kand->punkte) ? std::optional(kand->punkte) : std::nullopt;
    return std::nullopt;
}

std::optional<TPunkttripel> BerechneParameterformAusNormalenform3D(const TVektor &P, const TVektor &n)
{
    const std::optional<TPunkttripel> Q = BerechneEbenenpunkteAusKoordinatenform3D(n.X, n.Y, n.Z, GibSkalarprodukt3D(n, P));
    if (!Q)
        return std::nullopt;
    const TPunkttripel &q = *Q;
    // Only differences of the found points are used, so P itself stays the support point. P =
    // (1,1,1) and n = (0,0,2) give d = 2, the points (0,0,1), (2,0,1), (0,2,1), and finally P,
    // (3,1,1), (1,3,1).
    return TPunkttripel{P, AddiereVektoren3D(P, SubtrahiereVektoren3D(q[1], q[0])),
                        AddiereVektoren3D(P, SubtrahiereVektoren3D(q[2], q[0]))};
}
