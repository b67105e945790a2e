#include "space/space_objects.h"

#include "document/document_globals.h"
#include "platform/core/numbers.h"
#include "space/colour_gradient.h"
#include "space/space_functions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr long double kGroesse = 1e7L;        // points beyond this scene size are not drawn
constexpr long double kBereichstoleranz = 1e-8L;
constexpr long double kEbenentoleranz = -1.3e-7L;
constexpr int kLetzter = RaumfarbverlaufGroesse - 1;

struct TPunkt
{
    long double x = 0, y = 0, z = 0;
};

bool Sichtbar(const TPunkt &p, bool definiert, const TRaumszene &s)
{
    return definiert
           && std::abs(p.x * s.sX) + std::abs(p.y * s.sY) + std::abs(p.z * s.sZ) < kGroesse;
}

void Ziehe(TRot3D &v, const TRaumszene &s, const TPunkt &p)
{
    v.Drawto(double(p.x * s.sX), double(p.y * s.sY), double(-p.z * s.sZ));
}

void Gehe(TRot3D &v, const TRaumszene &s, const TPunkt &p)
{
    v.Moveto(double(p.x * s.sX), double(p.y * s.sY), double(-p.z * s.sZ));
}

void Marke(TRot3D &v, const TRaumszene &s, const TPunkt &p, int mk)
{
    v.MarkAt(double(p.x * s.sX), double(p.y * s.sY), double(-p.z * s.sZ), mk);
}

long double Quadratabstand(const TPunkt &q, const TPunkt &p)
{
    return (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) + (q.z - p.z) * (q.z - p.z);
}

// x^(1/2^n) by n square roots.
long double Wurzeln(long double x, int n)
{
    for (int k = 0; k < n; ++k)
        x = std::sqrt(x);
    return x;
}

// The distance measure of a curve step: formulas 4 to 6 measure as 1 to 3 (their gradient runs
// the other way). A measure that overflows comes back not finite.
long double KurvenMass(const TPunkt &q, const TPunkt &p, int F)
{
    const long double D = Quadratabstand(q, p);
    if (F <= 1 || F == 4)
        return std::exp(Wurzeln(D, 2));
    if (F == 2 || F == 5)
        return std::exp(-D);
    if (F == 3 || F == 6)
        return Wurzeln(D, 8);
    return D;
}

// The distance measure of a surface step (another measure than a curve's for the same number).
long double FlaechenMass(const TPunkt &q, const TPunkt &p, int F)
{
    const long double D = Quadratabstand(q, p);
    switch (F) {
    case 1: return std::sqrt(D);
    case 2: return D * D;
    case 3: return Wurzeln(D, 8);
    case 4: return std::exp(Wurzeln(D, 2));
    case 5: return std::exp(-D);
    case 6: return std::exp(-Wurzeln(D, 7));
    default: return D;
    }
}

// Round(zaehler / nenner * 17) for the step-number colours; a division by zero gives nothing.
std::optional<int> Anteil(long double zaehler, long double nenner)
{
    if (nenner == 0)
        return std::nullopt;
    const auto k = TryRound(zaehler / nenner * kLetzter);
    if (!k)
        return std::nullopt;
    return int(std::clamp<std::int64_t>(*k, 0, kLetzter));
}

void FuelleVerlauf(TColor farbe)
{
    const TColor paar[2] = {farbe, farbe};
    ErzeugeFarbverlauf(paar, Raumfarbverlauf);
}

bool VerlaufsFarbzahl(int id)
{
    return id == 2 || id == 3 || id == 4;
}

} // namespace

int RaumVerlaufsindex(long double J, long double jmin, long double jmax)
{
    if (!std::isfinite(J) || !std::isfinite(jmin) || !std::isfinite(jmax) || jmax == jmin)
        return 0;
    const auto k = TryRound((J - jmin) / (jmax - jmin) * kLetzter);
    if (!k)
        return 0;
    return int(std::clamp<std::int64_t>(*k, 0, kLetzter));
}

namespace {

// Draws one space curve: the state of the walk along it (the current point P, the one before Q,
// the pen) and its colour rules, one routine per part.
class TRaumkurve
{
public:
    TRaumkurve(TRaumszene &szene, int A, int B)
        : szene(szene), v(*szene.viewer), A(A), r1(Raumfunktionen[A]), r2(Raumfunktionen[B]), art(Raumart()),
          farbig(szene.Farbig), mk(r1.checked ? 0 : 1), N(r1.mode), F(r1.TrackbarFposition), modus(r1.id)
    {
        v.LineWidth = r1.checked ? 1 : 2;
        if (art == raParameter) {
            if (N != 0) {
                dt = (static_cast<long double>(r1.Tbis) - r1.Tvon) / N;
                if (!std::isfinite(dt))
                    dt = 1;
            }
        } else
            L = std::clamp<qint64>(r1.Modus, 0, RaumGrenzeSchritte);
        // Steps drawn: at most the limit, the leading steps counted in.
        schritte = std::min(N, RaumGrenzeSchritte - L);
        tvon = std::isfinite(r1.Tvon) ? r1.Tvon : 0.0L;
    }

    // The gradient's range over the curve (gradient colours) or the plain colour.
    void BereiteFarbenVor();
    // The first point: moved to, or marked in its colour.
    void SetzeAn();
    // Every step: coloured by the curve's rule, joined or marked.
    void ZeichneSchritte();

private:
    void Berechne();
    // Start values, the point at Tvon or the start point, then the leading steps.
    void Start();
    // One step.
    void Schritt(qint64 i);
    long double Mass() const;
    // The coordinate of the separating plane: x for "yz", y for "xz", z for "xy".
    long double Gewaehlt(const TPunkt &p) const { return r2.Staerke <= 1 ? p.x : r2.Staerke == 2 ? p.y : p.z; }
    void Seitenfarbe();
    void Eintrag(int k) { v.ColorData = Raumfarbverlauf[std::size_t(k)]; }
    // The gradient colour of step i.
    void Verlaufsfarbe(qint64 i);
    // The region rule of a line step Q -> P; the crossing with the plane is drawn in the colour
    // of Q's side. Without a defined Q and P there is no crossing.
    void Bereichsfarbe();
    void Kreuzung(long double s, long double q, TColor vorher, TColor nachher);

    TRaumszene &szene;
    TRot3D &v;
    const int A;
    const TFunktionSpeicher &r1, &r2;
    const int art;
    const bool farbig;
    const int mk;
    const qint64 N;
    const int F, modus;
    long double dt = 1;
    qint64 L = 0;
    qint64 schritte = 0;
    long double tvon = 0;
    TPunkt P, Q;
    bool definiert = true, qDefiniert = true;
    // Whether the pen stands at a point of this curve; until it does, the first visible point
    // is moved to and not joined to whatever the scene drew last.
    bool angesetzt = false;
    long double jmin = 1e13L, jmax = 0;
    bool verlauf = false, spreizung = false;
};

void TRaumkurve::Berechne()
{
    long double X = P.x, Y = P.y, Z = P.z;
    BerechneRaumpunkt(Raumvariablen, X, Y, Z, definiert);
    P = {X, Y, Z};
}

void TRaumkurve::Start()
{
    FELD werte{};
    SetzeRaumparameter(A, werte);
    Raumvariablen = werte;
    definiert = true;
    P = {werte[0], werte[1], werte[2]};
    if (art == raParameter)
        Berechne();
    for (qint64 l = 0; l < L; ++l)
        Berechne();
}

void TRaumkurve::Schritt(qint64 i)
{
    Q = P;
    qDefiniert = definiert;
    if (art == raParameter)
        Raumvariablen[0] = tvon + i * dt;
    Berechne();
}

long double TRaumkurve::Mass() const
{
    const long double J = KurvenMass(Q, P, F);
    return std::isfinite(J) ? J : 1.0L;
}

void TRaumkurve::BereiteFarbenVor()
{
    if (modus == 2) {
        Start();
        for (qint64 i = 1; i <= schritte; ++i) {
            Schritt(i);
            if (Sichtbar(P, definiert, szene)) {
                const long double J = Mass();
                jmin = std::min(jmin, J);
                jmax = std::max(jmax, J);
            }
        }
        if (VerlaufsFarbzahl(r2.id)) {
            const std::vector<TColor> farben = RaumkurvenFarben(r1, r2);
            ErzeugeFarbverlauf(farben, Raumfarbverlauf);
            verlauf = true;
        }
        if (!farbig)
            FuelleVerlauf(clBlack);
    } else if (modus != 3) {
        FuelleVerlauf(r1.Farbe);
        if (!farbig)
            FuelleVerlauf(clBlack);
    }
    spreizung = std::abs(jmax - jmin) > kBereichstoleranz;
}

void TRaumkurve::Seitenfarbe()
{
    v.ColorData = !farbig ? clBlack : Gewaehlt(P) < kEbenentoleranz ? r1.Farbe2 : r1.Farbe;
}

void TRaumkurve::Verlaufsfarbe(qint64 i)
{
    if (!verlauf || !farbig) {
        Eintrag(0);
        return;
    }
    const long double J = KurvenMass(Q, P, F);
    if (!std::isfinite(J)) {
        Eintrag(0);
        return;
    }
    if (spreizung) {
        Eintrag(RaumVerlaufsindex(J, jmin, jmax));
        return;
    }
    std::optional<int> k;
    if (F == 1 || F == 4)
        k = Anteil(i - 1, N - 1);
    else if (F == 2 || F == 5)
        k = i <= (N + 1) / 2 ? Anteil(2 * (i - 1), N - 1) : Anteil(2 * (N - i), N - 1);
    else if (F == 3 || F == 6)
        k = 0;
    else
        return;
    Eintrag(k.value_or(0));
}

void TRaumkurve::Kreuzung(long double s, long double q, TColor vorher, TColor nachher)
{
    if (!definiert || !qDefiniert) {
        v.ColorData = nachher;
        return;
    }
    const long double f = -q / (s - q);
    TPunkt K{Q.x + f * (P.x - Q.x), Q.y + f * (P.y - Q.y), Q.z + f * (P.z - Q.z)};
    (r2.Staerke <= 1 ? K.x : r2.Staerke == 2 ? K.y : K.z) = 0;
    v.ColorData = vorher;
    if (angesetzt)
        Ziehe(v, szene, K);
    v.ColorData = nachher;
}

void TRaumkurve::Bereichsfarbe()
{
    if (!farbig) {
        v.ColorData = clBlack;
        return;
    }
    const long double s = Gewaehlt(P), q = Gewaehlt(Q);
    const long double c = kEbenentoleranz;
    if (s >= c && q >= c)
        v.ColorData = r1.Farbe;
    if (s > c && q <= c) {
        if (s > 0 && q < 0)
            Kreuzung(s, q, r1.Farbe2, r1.Farbe);
        else
            v.ColorData = r1.Farbe2;
    }
    if (s <= c && q <= c)
        v.ColorData = r1.Farbe2;
    if (s < c && q >= c) {
        if (s < 0 && q > 0)
            Kreuzung(s, q, r1.Farbe, r1.Farbe2);
        else
            v.ColorData = r1.Farbe2;
    }
}

void TRaumkurve::SetzeAn()
{
    Start();
    Q = P;
    qDefiniert = definiert;
    if (!definiert)
        return;
    if (r1.Staerke == 0) {
        if (Sichtbar(P, definiert, szene)) {
            Gehe(v, szene, P);
            angesetzt = true;
        }
        return;
    }
    if (modus == 2) {
        if (art == raParameter)
            Raumvariablen[0] = tvon + dt;
        else
            Berechne();
        if (verlauf && farbig)
            Eintrag(spreizung ? RaumVerlaufsindex(Mass(), jmin, jmax) : 0);
        else
            Eintrag(0);
    } else if (modus == 3)
        Seitenfarbe();
    else
        Eintrag(0);
    Start();
    Q = P;
    qDefiniert = definiert;
    Marke(v, szene, P, mk);
}

void TRaumkurve::ZeichneSchritte()
{
    for (qint64 i = 1; i <= schritte; ++i) {
        Schritt(i);
        if (modus == 2)
            Verlaufsfarbe(i);
        else if (modus == 3) {
            if (r1.Staerke == 0)
                Bereichsfarbe();
            else
                Seitenfarbe();
        } else
            Eintrag(0);
        if (!Sichtbar(P, definiert, szene))
            continue;
        if (r1.Staerke != 0)
            Marke(v, szene, P, mk);
        else if (angesetzt)
            Ziehe(v, szene, P);
        else {
            Gehe(v, szene, P);
            angesetzt = true;
        }
    }
}

} // namespace

void ZeichneRaumkurve(TRaumszene &szene, int A, int B)
{
    if (!szene.viewer || !TFunktionenArray::contains(A) || !TFunktionenArray::contains(B))
        return;
    TRaumkurve kurve(szene, A, B);
    if (!AnalysiereRaumfunktion(A)) {
        szene.viewer->Clear();
        return;
    }
    kurve.BereiteFarbenVor();
    kurve.SetzeAn();
    kurve.ZeichneSchritte();
}

void ZeichneRaumflaeche(TRaumszene &szene)
{
    if (!szene.viewer)
        return;
    TRot3D &v = *szene.viewer;
    const TFunktionSpeicher &r1 = Raumfunktionen[47];
    const TFunktionSpeicher &r2 = Raumfunktionen[48];
    const bool farbig = szene.Farbig;

    v.LineWidth = r1.checked ? 1 : 2;
    const int mk = r1.checked ? 0 : 1;
    const qint64 NU = r1.mode, NV = r2.mode;
    if (NU < 1 || NV < 1 || (NU + 1) * (NV + 1) > RaumGrenzeGitterpunkte) {
        v.Clear();
        return;
    }
    const long double uvon = std::isfinite(r1.Tvon) ? r1.Tvon : 0.0L;
    const long double vvon = std::isfinite(r2.avon) ? r2.avon : 0.0L;
    const long double du = (static_cast<long double>(r1.Tbis) - r1.Tvon) / NU;
    const long double dv = (static_cast<long double>(r2.abis) - r2.avon) / NV;
    if (!AnalysiereRaumfunktion(47)) {
        v.Clear();
        return;
    }

    if (VerlaufsFarbzahl(r2.id)) {
        const std::vector<TColor> farben = RaumflaechenFarben(r1, r2);
        ErzeugeFarbverlauf(farben, Raumfarbverlauf);
    }
    if (!farbig)
        FuelleVerlauf(clBlack);

    // The index grid: M[i][j] is the gradient entry of grid point (i, j).
    std::vector<int> M(std::size_t((NU + 1) * (NV + 1)), 0);
    const auto Eintrag = [&](qint64 i, qint64 j) -> int & { return M[std::size_t(i * (NV + 1) + j)]; };

    FELD werte{};
    SetzeRaumparameter(47, werte);
    TPunkt P, Q;
    bool definiert = false;
    const auto Punkt = [&](qint64 i, qint64 j) {
        Raumvariablen[0] = uvon + i * du;
        Raumvariablen[1] = vvon + j * dv;
        long double X = P.x, Y = P.y, Z = P.z;
        BerechneRaumpunkt(Raumvariablen, X, Y, Z, definiert);
        P = {X, Y, Z};
    };

    const int F = r1.TrackbarFposition;
    const int modus = r1.id;
    if (modus == 2 || modus == 3) {
        const bool entlangU = modus == 2;
        const qint64 K = entlangU ? NU : NV;      // steps along the line
        const qint64 linien = entlangU ? NV : NU; // lines
        // Grid point n of line l.
        const auto Gitter = [&](qint64 l, qint64 n) {
            if (entlangU)
                Punkt(n, l);
            else
                Punkt(l, n);
        };
        const auto Feld = [&](qint64 l, qint64 n) -> int & {
            return entlangU ? Eintrag(n, l) : Eintrag(l, n);
        };
        // The entry of position n when all steps of the line are equally long.
        const auto NachPosition = [&](qint64 n) {
            const auto hinUndZurueck = [&] {
                return n <= (K + 1) / 2 ? Anteil(2 * (n - 1), K - 1) : Anteil(2 * (K - n), K - 1);
            };
            switch (F) {
            case 1: return Anteil(n - 1, K - 1).value_or(0);
            case 4: return Anteil(K - n, K - 1).value_or(0);
            case 2: return hinUndZurueck().value_or(0);
            case 5: return kLetzter - hinUndZurueck().value_or(0);
            case 6: return kLetzter;
            default: return 0;
            }
        };
        for (qint64 l = 0; l <= linien; ++l) {
            long double mmin = 1e13L, mmax = 0;
            Raumvariablen = werte;
            Gitter(l, 0);
            for (qint64 n = 1; n <= K; ++n) {
                Q = P;
                Gitter(l, n);
                if (Sichtbar(P, definiert, szene)) {
                    const long double J = FlaechenMass(Q, P, F);
                    if (std::isfinite(J)) {
                        mmin = std::min(mmin, J);
                        mmax = std::max(mmax, J);
                    }
                }
            }
            const bool spreizung = std::abs(mmax - mmin) > kBereichstoleranz;
            Raumvariablen = werte;
            Gitter(l, 0);
            for (qint64 n = 1; n <= K; ++n) {
                Q = P;
                Gitter(l, n);
                if (!Sichtbar(P, definiert, szene))
                    continue;
                Feld(l, n) = spreizung ? RaumVerlaufsindex(FlaechenMass(Q, P, F), mmin, mmax)
                                       : NachPosition(n);
            }
            Feld(l, 0) = Feld(l, 1);
        }
    }

    const auto Farbe = [&](qint64 i, qint64 j) {
        v.ColorData = !farbig ? clBlack
                      : modus == 1 ? r1.Farbe
                                   : Raumfarbverlauf[std::size_t(Eintrag(i, j))];
    };
    // Each line starts at its first visible grid point: a move there and a segment of no length.
    bool angesetzt = false;
    const auto Anfang = [&] {
        angesetzt = Sichtbar(P, definiert, szene);
        if (angesetzt)
            Gehe(v, szene, P);
    };
    const auto Zeichne = [&] {
        if (!Sichtbar(P, definiert, szene))
            return;
        if (r1.Staerke != 0) {
            Marke(v, szene, P, mk);
            return;
        }
        if (!angesetzt)
            Gehe(v, szene, P);
        angesetzt = true;
        Ziehe(v, szene, P);
    };

    Raumvariablen = werte;
    Punkt(0, 0);
    // Lines of constant u, then lines of constant v; each starts at its first grid point.
    for (qint64 i = 0; i <= NU; ++i) {
        Punkt(i, 0);
        Anfang();
        for (qint64 j = 0; j <= NV; ++j) {
            Punkt(i, j);
            Farbe(i, j);
            Zeichne();
        }
    }
    for (qint64 j = 0; j <= NV; ++j) {
        Punkt(0, j);
        Anfang();
        for (qint64 i = 0; i <= NU; ++i) {
            Punkt(i, j);
            Farbe(i, j);
            Zeichne();
        }
    }
}

void ZeichneRaumobjekt(TRaumszene &szene, int art)
{
    if (art == raOberflaechen)
        ZeichneRaumflaeche(szene);
    else {
        const int A = RaumRecordIndex(art);
        ZeichneRaumkurve(szene, A, A + 1);
    }
}
