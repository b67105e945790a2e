/*
 * Works out plane vectors, triangle radii, centres and altitude feet, point-position tests and
 * angles, holding no state between calls. The radii, centres and feet start from the side lengths
 * and angles of the three vertices; most centres are then a weighted mean of the vertices, while
 * the feet move a vertex along a unit normal. Intermediate steps run in extended precision and are
 * narrowed at the end. Degenerate triangles are not tested for up front: NaN or infinity runs
 * through the formulas and becomes an empty result at the final finiteness check.
 */
#include "formula/trigonometry.h"

#include "formula/pi_fraction_text.h"

#include <cmath>
#include <numbers>

namespace {

using Ext = long double;

bool IstEndlich(TVector v)
{
    return std::isfinite(v.X) && std::isfinite(v.Y);
}

std::optional<double> EndlicheZahl(Ext wert)
{
    if (!std::isfinite(wert))
        return std::nullopt;
    return static_cast<double>(wert);
}

std::optional<TVector> EndlicherPunkt(TVector P)
{
    if (!IstEndlich(P))
        return std::nullopt;
    return P;
}

// Gives -1, 0 or 1; callers multiply two of these to compare directions without multiplying the
// distances themselves.
int Vorzeichen(double wert)
{
    return (wert > 0) - (wert < 0);
}

// The sides and the angles of a triangle; the angles are NaN or infinite where the law of
// cosines fails (coinciding or collinear vertices).
struct Dreieck {
    // Each side lies opposite the vertex of the same letter, so a is the distance from B to C, and
    // alpha is the angle at A in radians.
    double a, b, c;
    Ext alpha, beta, gamma;
};

Dreieck BerechneSeitenUndWinkel(TVector A, TVector B, TVector C)
{
    Dreieck d{};
    d.a = GibVektorlaenge(GibVerbindungsvektor(B, C));
    d.b = GibVektorlaenge(GibVerbindungsvektor(C, A));
    d.c = GibVektorlaenge(GibVerbindungsvektor(A, B));
    const Ext a = d.a, b = d.b, c = d.c;
    // Law of cosines solved for each angle. With sides 3, 4, 5 gamma is acos((9 + 16 - 25) / 24) =
    // acos(0), a right angle. Coinciding vertices make a divisor 0, and the resulting NaN is left
    // for the callers' finiteness checks.
    d.alpha = std::acos((b * b + c * c - a * a) / (2 * b * c));
    d.beta = std::acos((a * a + c * c - b * b) / (2 * a * c));
    d.gamma = std::acos((a * a + b * b - c * c) / (2 * a * b));
    return d;
}

// Heron's term s(s - a)(s - b)(s - c) with s half the perimeter.
Ext HeronTerm(Ext a, Ext b, Ext c)
{
    // For sides 3, 4, 5 s is 6 and the term 6 * 3 * 2 * 1 = 36, the square of the area 6. Callers
    // take the root themselves.
    const Ext s = (a + b + c) / 2;
    return s * (s - a) * (s - b) * (s - c);
}

// The foot of the perpendicular from V onto the line through P and Q, V being at the distance
// `hoehe` from the line: V moved by `hoehe` along the unit normal of PQ, on the side that lands
// on the line.
std::optional<TVector> BerechneFusspunkt(TVector V, TVector P, TVector Q, double hoehe)
{
    const TVector basis = GibVerbindungsvektor(P, Q);
    // The normal has the length of PQ, so dividing by that length leaves a unit vector that
    // `hoehe` can scale directly.
    const TVector n = DividiereVektor(GibNormalenvektor(basis), GibVektorlaenge(basis));
    const TVector verschiebung = MultipliziereVektor(n, hoehe);
    // The normal's side depends on the order of P and Q, so one direction is tried and tested. For
    // V (1, 3), P (0, 0), Q (4, 0) and height 3 the normal is (0, -1); subtracting gives (1, 6),
    // off the line, so the other direction gives the foot (1, 0).
    const TVector F2 = SubtrahiereVektoren(V, verschiebung);
    if (PruefePunktAufGerade(F2, P, Q))
        return EndlicherPunkt(F2);
    return EndlicherPunkt(AddiereVektoren(V, verschiebung));
}

} // namespace

TVector BildeVektor(double X, double Y)
{
    return TVector{X, Y};
}

TVector LiesVektor(const QString &TextX, const QString &TextY)
{
    const std::optional<double> x = LiesZahl(TextX);
    const std::optional<double> y = LiesZahl(TextY);
    // One unreadable coordinate discards both, so a valid X is not kept beside a failed Y.
    if (!x || !y)
        return TVector{0.0, 0.0};
    return TVector{*x, *y};
}

TVector AddiereVektoren(TVector A, TVector B)
{
    return TVector{A.X + B.X, A.Y + B.Y};
}

TVector SubtrahiereVektoren(TVector A, TVector B)
{
    return TVector{A.X - B.X, A.Y - B.Y};
}

// Points from A to B, hence B minus A; swapping the arguments reverses the vector.
TVector GibVerbindungsvektor(TVector A, TVector B)
{
    return SubtrahiereVektoren(B, A);
}

TVector MultipliziereVektor(TVector A, double s)
{
    return TVector{s * A.X, s * A.Y};
}

TVector DividiereVektor(TVector A, double s)
{
    // A zero divisor hands the vector back unchanged, whereas NormiereVektor answers a zero length
    // with the zero vector.
    if (s == 0)
        return A;
    return TVector{A.X / s, A.Y / s};
}

double GibVektorlaenge(TVector A)
{
    const Ext x = A.X, y = A.Y;
    return static_cast<double>(std::sqrt(x * x + y * y));
}

TVector NormiereVektor(TVector A)
{
    const double laenge = GibVektorlaenge(A);
    if (laenge == 0)
        return TVector{0.0, 0.0};
    return TVector{A.X / laenge, A.Y / laenge};
}

TVector GibNormalenvektor(TVector A)
{
    // A quarter turn clockwise with y pointing up: (4, 0) becomes (0, -4). The length stays that
    // of A, so callers wanting a unit normal must divide.
    return TVector{A.Y, -A.X};
}

bool PruefeKollinear(double x1, double y1, double x2, double y2, double x3, double y3)
{
    // The cross product of the two edges from point 1 is twice the signed triangle area. The
    // tolerance therefore bounds an area, not a distance: (0, 0), (1, 0), (2, 0.0005) gives 0.0005
    // and counts as collinear. Coinciding points give 0 and count too.
    const Ext doppelteFlaeche = (static_cast<Ext>(x2) - x1) * (static_cast<Ext>(y3) - y1)
                                - (static_cast<Ext>(x3) - x1) * (static_cast<Ext>(y2) - y1);
    return std::fabs(doppelteFlaeche) < 0.001L;
}

bool PruefeKollinear3D(double x1, double y1, double z1, double x2, double y2, double z2,
                       double x3, double y3, double z3)
{
    const Ext ux = static_cast<Ext>(x2) - x1, uy = static_cast<Ext>(y2) - y1,
              uz = static_cast<Ext>(z2) - z1;
    const Ext wx = static_cast<Ext>(x3) - x1, wy = static_cast<Ext>(y3) - y1,
              wz = static_cast<Ext>(z3) - z1;
    // In space the cross product is a vector whose length is twice the triangle area. Its squared
    // length is compared, so the bound on the length itself is about 0.032, wider than in the
    // plane version.
    const Ext kx = uy * wz - uz * wy;
    const Ext ky = uz * wx - ux * wz;
    const Ext kz = ux * wy - uy * wx;
    return kx * kx + ky * ky + kz * kz < 0.001L;
}

bool PruefeKollinear4(bool &Flag1, bool &Flag2, double x1, double y1, double x2, double y2,
                      double x3, double y3, double x4, double y4)
{
    Flag1 = false;
    // Points 1 and 2 fix the line, and points 3 and 4 are each tested against it. Flag2 repeats
    // the return value, while Flag1 is false after every call.
    const bool kollinear = PruefeKollinear(x1, y1, x2, y2, x3, y3)
                           && PruefeKollinear(x1, y1, x2, y2, x4, y4);
    Flag2 = kollinear;
    return kollinear;
}

bool PruefePunktAufGerade(TVector P, TVector A, TVector B)
{
    const Ext dx = static_cast<Ext>(B.X) - A.X;
    const Ext dy = static_cast<Ext>(B.Y) - A.Y;
    const Ext px = static_cast<Ext>(P.X) - A.X;
    const Ext py = static_cast<Ext>(P.Y) - A.Y;
    // A nearly vertical line has no usable px / dx, so the point only has to share the line's X
    // within 0.01. The next test does the same for a nearly horizontal line.
    if (std::fabs(dx) <= 0.01L && std::fabs(px) <= 0.01L)
        return true;
    if (std::fabs(dy) <= 0.01L && std::fabs(py) <= 0.01L)
        return true;
    if (std::fabs(dx) > 0.01L && std::fabs(dy) > 0.01L)
        return std::fabs(px / dx - py / dy) < 0.1L; // false for NaN
    return false;
}

bool PruefePunktZwischen(TVector P, TVector A, TVector B)
{
    // Only one coordinate is compared, so P is expected to lie on the line already. X decides
    // unless the segment is almost vertical, then Y. Equal signs mean P is between: with A.X 0 and
    // B.X 10, 4 gives 1 * 1 and 12 gives 1 * -1. An endpoint gives 0 and counts as between.
    if (std::fabs(A.X - B.X) > 1e-5)
        return Vorzeichen(P.X - A.X) * Vorzeichen(B.X - P.X) >= 0;
    return Vorzeichen(P.Y - A.Y) * Vorzeichen(B.Y - P.Y) >= 0;
}

bool PruefePunktImPolygon(TVector P, const TVPolygon &Poly)
{
    if (Poly.empty())
        return false;
    TVPolygon geschlossen = Poly;
    // The loop below walks pairs of neighbours, so an open polygon needs its first vertex repeated
    // to include the closing edge.
    if (Poly.front().X != Poly.back().X || Poly.front().Y != Poly.back().Y)
        geschlossen.push_back(Poly.front());
    float summe = 0.0f;
    for (std::size_t i = 0; i + 1 < geschlossen.size(); ++i) {
        const TVector &von = geschlossen[i];
        const TVector &nach = geschlossen[i + 1];
        // Adds the signed angle under which each edge is seen from P. Around an inside point of a
        // simple polygon they add up to a full turn, 2 pi or -2 pi by orientation; for an outside
        // point they cancel to about 0.
        summe += BerechneWinkel(static_cast<float>(von.X), static_cast<float>(von.Y),
                                static_cast<float>(P.X), static_cast<float>(P.Y),
                                static_cast<float>(nach.X), static_cast<float>(nach.Y));
    }
    return std::fabs(summe) > 1e-5f;
}

void BerechneDreieckAusSeiten(double a, double b, double c, double &Umfang, double &Flaeche,
                              bool &Existiert, TVector &A, TVector &B, TVector &C)
{
    // The strict comparisons reject flat triangles such as 1, 2, 3, and together they force every
    // side to be positive, so the division by 2c below never meets 0.
    Existiert = a + b > c && a + c > b && b + c > a;
    if (!Existiert) {
        Umfang = Flaeche = 0;
        A = B = C = TVector{};
        return;
    }
    Umfang = static_cast<double>(static_cast<Ext>(a) + b + c);
    Flaeche = static_cast<double>(std::sqrt(HeronTerm(a, b, c)));
    A = TVector{0.0, 0.0};
    B = TVector{c, 0.0};
    const Ext aa = a, bb = b, cc = c;
    // With A at the origin and B at (c, 0), the law of cosines gives C's X and Pythagoras its Y,
    // taken upward. Sides a = 3, b = 4, c = 5 give 32 / 10 = 3.2 and sqrt(16 - 10.24) = 2.4.
    const Ext cx = (bb * bb + cc * cc - aa * aa) / (2 * cc);
    C = TVector{static_cast<double>(cx), static_cast<double>(std::sqrt(bb * bb - cx * cx))};
}

std::optional<double> BerechneInkreisradius(TVector A, TVector B, TVector C)
{
    const Dreieck d = BerechneSeitenUndWinkel(A, B, C);
    const Ext s = (static_cast<Ext>(d.a) + d.b + d.c) / 2;
    // Area divided by s, drawn into one root: for 3, 4, 5 it is sqrt(3 * 2 * 1 / 6) = 1.
    return EndlicheZahl(std::sqrt((s - d.a) * (s - d.b) * (s - d.c) / s));
}

std::optional<double> BerechneUmkreisradius(TVector A, TVector B, TVector C)
{
    const Dreieck d = BerechneSeitenUndWinkel(A, B, C);
    // Product of the sides over four times the area, 60 / 24 = 2.5 for 3, 4, 5. An area of 0
    // divides to infinity or NaN, hence an empty result.
    return EndlicheZahl(static_cast<Ext>(d.a) * d.b * d.c
                        / (4 * std::sqrt(HeronTerm(d.a, d.b, d.c))));
}

std::optional<double> BerechneFeuerbachradius(TVector A, TVector B, TVector C)
{
    const std::optional<double> r = BerechneUmkreisradius(A, B, C);
    if (!r)
        return std::nullopt;
    // The nine-point circle has half the radius of the circumcircle.
    return *r / 2;
}

std::optional<TVector> BerechneGewichtetenPunkt(TVector A, TVector B, TVector C, double wA,
                                                double wB, double wC)
{
    // Dividing by the sum normalises the weights, so callers may pass them in any common scale.
    // NaN weights pass the zero test and are caught by the finiteness check at the end.
    const Ext g = static_cast<Ext>(wA) + wB + wC;
    if (g == 0)
        return std::nullopt;
    const Ext x = (wA * static_cast<Ext>(A.X) + wB * static_cast<Ext>(B.X)
                   + wC * static_cast<Ext>(C.X)) / g;
    const Ext y = (wA * static_cast<Ext>(A.Y) + wB * static_cast<Ext>(B.Y)
                   + wC * static_cast<Ext>(C.Y)) / g;
    return EndlicherPunkt(TVector{static_cast<double>(x), static_cast<double>(y)});
}

std::optional<TVector> BerechneSchwerpunkt(TVector A, TVector B, TVector C)
{
    return BerechneGewichtetenPunkt(A, B, C, 1, 1, 1);
}

std::optional<TVector> BerechneInkreismittelpunkt(TVector A, TVector B, TVector C)
{
    const Dreieck d = BerechneSeitenUndWinkel(A, B, C);
    // Weighting each vertex by its opposite side gives the incentre.
    return BerechneGewichtetenPunkt(A, B, C, d.a, d.b, d.c);
}

std::optional<TVector> BerechneUmkreismittelpunkt(TVector A, TVector B, TVector C)
{
    const Dreieck d = BerechneSeitenUndWinkel(A, B, C);
    // The weights sin(2 * angle) give the circumcentre. At a right angle the weight is practically
    // 0 and the other two are equal, which puts the centre at the midpoint of the hypotenuse.
    return BerechneGewichtetenPunkt(A, B, C, static_cast<double>(std::sin(2 * d.alpha) / 2),
                                    static_cast<double>(std::sin(2 * d.beta) / 2),
                                    static_cast<double>(std::sin(2 * d.gamma) / 2));
}

std::optional<TVector> BerechneHoehenschnittpunkt(TVector A, TVector B, TVector C)
{
    const Dreieck d = BerechneSeitenUndWinkel(A, B, C);
    // Tangent weights give the orthocentre. Near a right angle that tangent is huge and outweighs
    // the others, pulling the result to that vertex, where the altitudes do meet.
    return BerechneGewichtetenPunkt(A, B, C, static_cast<double>(std::tan(d.alpha)),
                                    static_cast<double>(std::tan(d.beta)),
                                    static_cast<double>(std::tan(d.gamma)));
}

std::optional<TVector> BerechneFeuerbachmittelpunkt(TVector A, TVector B, TVector C)
{
    const std::optional<TVector> U = BerechneUmkreismittelpunkt(A, B, C);
    const std::optional<TVector> H = BerechneHoehenschnittpunkt(A, B, C);
    if (!U || !H)
        return std::nullopt;
    // The nine-point centre is the midpoint between circumcentre and orthocentre, so it needs
    // both.
    return EndlicherPunkt(DividiereVektor(AddiereVektoren(*U, *H), 2));
}

std::optional<TVector> BerechneHoehenfusspunktA(TVector A, TVector B, TVector C)
{
    const Dreieck d = BerechneSeitenUndWinkel(A, B, C);
    // c * sin(beta) is the height of A above BC; the other two feet use the same relation with the
    // letters rotated.
    return BerechneFusspunkt(A, B, C, static_cast<double>(d.c * std::sin(d.beta)));
}

std::optional<TVector> BerechneHoehenfusspunktB(TVector A, TVector B, TVector C)
{
    const Dreieck d = BerechneSeitenUndWinkel(A, B, C);
    return BerechneFusspunkt(B, A, C, static_cast<double>(d.a * std::sin(d.gamma)));
}

std::optional<TVector> BerechneHoehenfusspunktC(TVector A, TVector B, TVector C)
{
    const Dreieck d = BerechneSeitenUndWinkel(A, B, C);
    return BerechneFusspunkt(C, A, B, static_cast<double>(d.b * std::sin(d.alpha)));
}

float GibSkalarprodukt(float P1x, float P1y, float Vx, float Vy, float P2x, float P2y)
{
    const Ext ux = static_cast<Ext>(P1x) - Vx, uy = static_cast<Ext>(P1y) - Vy;
    const Ext wx = static_cast<Ext>(P2x) - Vx, wy = static_cast<Ext>(P2y) - Vy;
    return static_cast<float>(ux * wx + uy * wy);
}

float GibKreuzprodukt(float P1x, float P1y, float Vx, float Vy, float P2x, float P2y)
{
    const Ext ux = static_cast<Ext>(P1x) - Vx, uy = static_cast<Ext>(P1y) - Vy;
    const Ext wx = static_cast<Ext>(P2x) - Vx, wy = static_cast<Ext>(P2y) - Vy;
    // With y pointing up, positive when the turn from P1 to P2 around V is counterclockwise;
    // swapping P1 and P2 flips the sign.
    return static_cast<float>(ux * wy - uy * wx);
}

float BerechneWinkel(float P1x, float P1y, float Vx, float Vy, float P2x, float P2y)
{
    const float kreuz = GibKreuzprodukt(P1x, P1y, Vx, Vy, P2x, P2y);
    const float skalar = GibSkalarprodukt(P1x, P1y, Vx, Vy, P2x, P2y);
    // Both products carry the same factor of the two arm lengths, so atan2 needs no normalising
    // and keeps the sign, from -pi to pi. P1 (1, 0), V (0, 0), P2 (0, 1) gives pi / 2. An arm of
    // length 0 makes both products 0.
    return static_cast<float>(std::atan2(static_cast<Ext>(kreuz), static_cast<Ext>(skalar)));
}

double BerechneWinkelGrad(double P1x, double P1y, double Vx, double Vy, double P2x, double P2y)
{
    const float winkel = BerechneWinkel(static_cast<float>(P1x), static_cast<float>(P1y),
                                        static_cast<float>(Vx), static_cast<float>(Vy),
                                        static_cast<float>(P2x), static_cast<float>(P2y));
    Ext grad = static_cast<Ext>(winkel) * 180 / std::numbers::pi_v<long double>;
    // Moves clockwise angles into the upper half of the circle, so -90 becomes 270.
    if (grad < 0)
        grad += 360;
    return static_cast<double>(grad);
}
