// Vector and plane arithmetic of space geometry: the vector record, reading and writing
// vectors, the elementary operations, and the conversions between three points, the
// coordinate form a x1 + b x2 + c x3 = d, the normal form and the parameter form of a plane.
// Pure functions without state or widgets; a failure is a result, never an exception.
#pragma once

#include <QString>

#include <array>
#include <initializer_list>
#include <optional>

struct TVektor
{
    double X = 0, Y = 0, Z = 0;
    bool operator==(const TVektor &) const = default;
};

using TPunkttripel = std::array<TVektor, 3>;

TPunkttripel BildePunkttripel3D(const TVektor &P1, const TVektor &P2, const TVektor &P3);
TVektor AddiereVektoren3D(const TVektor &A, const TVektor &B);
TVektor SubtrahiereVektoren3D(const TVektor &A, const TVektor &B);
TVektor MultipliziereVektor3D(const TVektor &A, double s);
double GibSkalarprodukt3D(const TVektor &A, const TVektor &B);
TVektor GibKreuzprodukt3D(const TVektor &A, const TVektor &B);
double GibVektorlaenge3D(const TVektor &A);
// A / |A|; the zero vector stays the zero vector.
TVektor NormiereVektor3D(const TVektor &A);
// (P1 - P2) x (P2 - P3), not normalised; zero for collinear points.
TVektor GibNormalenvektorDreieck3D(const TPunkttripel &P);
// |A . B| < 1e-5 (the plain dot product) and ||A| - |B|| < 1e-5.
bool PruefeOrthogonal3D(const TVektor &A, const TVektor &B);
bool PruefeGleichLang3D(const TVektor &A, const TVektor &B);

struct TParameterform
{
    TVektor S, U, V; // the plane S + r U + s V
};
TParameterform BerechneParameterformAusPunkten3D(const TVektor &P1, const TVektor &P2, const TVektor &P3);
TPunkttripel BerechnePunkteAusParameterform3D(const TVektor &S, const TVektor &U, const TVektor &V);

// The three coordinates read with LiesZahl in the order X, Y, Z; nothing when one is unreadable.
std::optional<TVektor> LiesVektor3D(const QString &x, const QString &y, const QString &z);
// "(x|y|z)": five significant digits, the current separator, scientific notation from six
// digits before the separator or below 0.00001 (at least three exponent digits); -0 is "0".
QString FormatiereVektor3D(const TVektor &A);

// Divides up to four values by the gcd of the nearest integers of the first `imGgT` of them
// (the sign Euclid's algorithm gives included) when every value lies within 1e-7 of its
// nearest integer and fits 64 bits and the gcd is not 0; true when it divided.
bool KuerzeDurchGgT(std::initializer_list<double *> werte, std::size_t imGgT);

// The coordinate form of the plane through three points; a, b, c, d divided by their gcd when
// all four are integral within 1e-7 and fit 64 bits (the gcd's sign may flip them all).
struct TKoordinatenform
{
    double a = 0, b = 0, c = 0, d = 0;
};
TKoordinatenform BerechneKoordinatenform3D(const TVektor &P1, const TVektor &P2, const TVektor &P3);
// Support point P1 and the normal, reduced like the coordinate form over its three components.
struct TNormalenform
{
    TVektor Stuetzpunkt, Normale;
};
TNormalenform BerechneNormalenform3D(const TVektor &P1, const TVektor &P2, const TVektor &P3);
// Distance of Q from the plane through P1, P2, P3 (0 for collinear points).
double GibAbstandPunktEbene3D(const TVektor &P1, const TVektor &P2, const TVektor &P3, const TVektor &Q);
// |a Q.X + b Q.Y + c Q.Z - d| < 1e-5 with the (reduced) coordinate form.
bool PruefePunktInEbene3D(const TVektor &P1, const TVektor &P2, const TVektor &P3, const TVektor &Q);
// Three points of the plane a x1 + b x2 + c x3 = d, the first on an axis with an intercept of
// as few decimals as possible; nothing when a, b and c are all at most 1e-8 in size.
std::optional<TPunkttripel> BerechneEbenenpunkteAusKoordinatenform3D(double a, double b, double c, double d);
// Three points of the plane through P with normal n: P and P moved by the spanning vectors of
// the coordinate form's points; nothing when n is (nearly) zero.
std::optional<TPunkttripel> BerechneParameterformAusNormalenform3D(const TVektor &P, const TVektor &n);
