// The equation texts of the construction preview: the equation of a line or parabola for the
// info box ("y = x² -2x +1", with blanks) and the term that the line, parabola and tangent
// tools store as a function row ("y(x) = (x -1 )^2", in the input syntax of the term parser).
// Each routine has its own zero thresholds and blanks; numbers are written with 3 significant
// digits in the current language's separator.
#pragma once

#include <QString>

struct TVorschaukontext;

// The parabola y = a (x - d)² + e under construction: the graph window's mein_b (d), mein_c (e)
// and mein_d (a).
struct TParabel
{
    double d = 0, e = 0, a = 1;
    bool operator==(const TParabel &) const = default;
};

// A number as the equation texts write it: general format, 3 significant digits.
QString Gleichungszahl(double wert);

// The line y = mVorschau x + bVorschau into k.Gleichung; " " without a usable slope. A |b|
// below 1e-5 is written back as 0.
void SchreibeGeradengleichung(TVorschaukontext &k, bool mOK);

// As SchreibeGeradengleichung where the line exists (mOK, and for the graph-following tools the
// graph defined at x and both neighbours); otherwise " " + name + " " + "nicht definiert", the
// name being the secant's (581), the tangent's or the normal's.
void SchreibeTangentengleichung(TVorschaukontext &k, int modus, bool mOK, bool tangentenModus);

// The vertex form of the parabola tools (9: the standard parabola moved to x = xMaus; 91, 109:
// vertex (d, yMaus); 93, 529: a, d, e, or the line through three collinear points) into
// k.Gleichung; "---" where no curve exists.
void SchreibeScheitelform(TVorschaukontext &k, int modus, const TParabel &p);

// The expanded form y = q x² + l x + c into k.Normalform; "Gerade" for three collinear points.
void SchreibeNormalform(TVorschaukontext &k, int modus, const TParabel &p);

// The parabola's term (or the line's, for collinear points).
QString SchreibeParabelterm(const TVorschaukontext &k, const TParabel &p);

// The term of the line y = mVorschau x + bVorschau where it exists (as for
// SchreibeTangentengleichung), else "f(x) =". A |b| below 1e-5 is written back as 0.
QString SchreibeTangententerm(TVorschaukontext &k, int modus, bool mOK);
