// The geometric toolbox of the plane: vector arithmetic on TVector, collinearity tests, the
// triangle from three sides, radii and centres of a triangle, the feet of its altitudes, signed
// angles and a point-in-polygon test. Plain functions without state; their tolerances are fixed
// numbers the callers rely on (a point lies on a line within 0.01, for example).
//
// Triangle conventions: vertices A, B, C; sides a = |BC|, b = |CA|, c = |AB|; angles alpha at A,
// beta at B, gamma at C from the law of cosines. A degenerate triangle (coinciding or collinear
// vertices) has no proper radius, centre or altitude foot: where the computation fails for it
// (a division by zero, an angle outside the law of cosines), those routines return nothing.
#pragma once

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

// A point or a vector of the plane.
struct TVector {
    double X = 0.0;
    double Y = 0.0;
};

// The vertices of a polygon in order.
using TVPolygon = std::vector<TVector>;
// A polygon of integer screen points.
using TPolygon = std::vector<QPoint>;

// The vector (X, Y).
TVector BildeVektor(double X, double Y);
// The vector of two coordinate texts read with LiesZahl; (0, 0) when either text is no number.
TVector LiesVektor(const QString &TextX, const QString &TextY);
// A + B.
TVector AddiereVektoren(TVector A, TVector B);
// A - B.
TVector SubtrahiereVektoren(TVector A, TVector B);
// B - A, the vector from A to B.
TVector GibVerbindungsvektor(TVector A, TVector B);
// s * A.
TVector MultipliziereVektor(TVector A, double s);
// A / s; A unchanged when s = 0.
TVector DividiereVektor(TVector A, double s);
// The length of A.
double GibVektorlaenge(TVector A);
// A / |A|; (0, 0) for the zero vector.
TVector NormiereVektor(TVector A);
// The normal (A.Y, -A.X).
TVector GibNormalenvektor(TVector A);

// True when twice the area of the triangle P1 P2 P3 is below 0.001.
bool PruefeKollinear(double x1, double y1, double x2, double y2, double x3, double y3);
// True when the squared length of (P2 - P1) x (P3 - P1) is below 0.001.
bool PruefeKollinear3D(double x1, double y1, double z1, double x2, double y2, double z2,
                       double x3, double y3, double z3);
// True when P3 and P4 both lie on the line P1 P2 by PruefeKollinear (P4 is tested only when P3
// passes). Flag2 receives the result, Flag1 is always set false.
bool PruefeKollinear4(bool &Flag1, bool &Flag2, double x1, double y1, double x2, double y2,
                      double x3, double y3, double x4, double y4);
// True when P lies on the line through A and B within the tolerance 0.01 of the coordinates
// (0.1 of the line parameters when the line is neither vertical nor horizontal).
bool PruefePunktAufGerade(TVector P, TVector A, TVector B);
// True when P lies between A and B, end points included: in X when A and B differ in X by more
// than 1e-5, otherwise in Y.
bool PruefePunktZwischen(TVector P, TVector A, TVector B);
// True when P lies inside the polygon (closed internally when its last vertex differs from its
// first): the signed angles seen from P over all edges add up to more than 1e-5 in absolute value.
// An empty polygon contains no point.
bool PruefePunktImPolygon(TVector P, const TVPolygon &Poly);

// The triangle with the sides a, b, c. It exists when each two sides are together longer than the
// third. Then A = (0, 0), B = (c, 0) and C lies above the x axis; Umfang is the perimeter and
// Flaeche the area (Heron). Otherwise all outputs are 0.
void BerechneDreieckAusSeiten(double a, double b, double c, double &Umfang, double &Flaeche,
                              bool &Existiert, TVector &A, TVector &B, TVector &C);

// The radius of the incircle, of the circumcircle and of the nine-point circle (half the
// circumradius); nothing where the computation fails.
std::optional<double> BerechneInkreisradius(TVector A, TVector B, TVector C);
std::optional<double> BerechneUmkreisradius(TVector A, TVector B, TVector C);
std::optional<double> BerechneFeuerbachradius(TVector A, TVector B, TVector C);

// The mean of A, B, C with the weights wA, wB, wC. Nothing when the weights sum to 0 or the
// point is not finite (weights of a degenerate triangle).
std::optional<TVector> BerechneGewichtetenPunkt(TVector A, TVector B, TVector C, double wA,
                                                double wB, double wC);

// The centroid, incentre, circumcentre and orthocentre, each a weighted mean of the vertices;
// nothing where the computation fails.
std::optional<TVector> BerechneSchwerpunkt(TVector A, TVector B, TVector C);
std::optional<TVector> BerechneInkreismittelpunkt(TVector A, TVector B, TVector C);
std::optional<TVector> BerechneUmkreismittelpunkt(TVector A, TVector B, TVector C);
std::optional<TVector> BerechneHoehenschnittpunkt(TVector A, TVector B, TVector C);
// The centre of the nine-point circle: the midpoint of circumcentre and orthocentre.
std::optional<TVector> BerechneFeuerbachmittelpunkt(TVector A, TVector B, TVector C);

// The foot of the altitude from A onto line BC, from B onto line AC and from C onto line AB;
// it may lie outside the side. Nothing where the computation fails.
std::optional<TVector> BerechneHoehenfusspunktA(TVector A, TVector B, TVector C);
std::optional<TVector> BerechneHoehenfusspunktB(TVector A, TVector B, TVector C);
std::optional<TVector> BerechneHoehenfusspunktC(TVector A, TVector B, TVector C);

// Angles, in single precision throughout. With u = P1 - V and w = P2 - V:
// the dot product u . w,
float GibSkalarprodukt(float P1x, float P1y, float Vx, float Vy, float P2x, float P2y);
// the cross product u.X * w.Y - u.Y * w.X,
float GibKreuzprodukt(float P1x, float P1y, float Vx, float Vy, float P2x, float P2y);
// and the signed angle at V from P1 to P2 in radians, counter-clockwise positive, in (-pi, pi].
float BerechneWinkel(float P1x, float P1y, float Vx, float Vy, float P2x, float P2y);
// The angle at V from P1 to P2 in degrees, counter-clockwise, in [0, 360); the coordinates are
// rounded to single precision first.
double BerechneWinkelGrad(double P1x, double P1y, double Vx, double Vy, double P2x, double P2y);
