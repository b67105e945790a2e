// The escape-time kernel of the Mandelbrot-type and Julia sets: one orbit per pixel for the
// eight formulas of the formula combo ("1. Mandelbrot" .. "8. Formeleditor"), its smoothed
// escape count, and the small complex helpers it is built from. Pure maths; no widget.
#pragma once

#include "formula/complex.h"

#include <cmath>

class TCQParser;
class TFunktion;

// Complex helpers; none fails. Inline, since the kernel calls them once per step.
inline double GibKomplexBetrag(TComplex z) { return std::sqrt(z.x * z.x + z.y * z.y); }
inline double GibKomplexBetragQuadrat(TComplex z) { return z.x * z.x + z.y * z.y; }
inline TComplex AddiereKomplex(TComplex u, TComplex v) { return {u.x + v.x, u.y + v.y}; }
inline TComplex NegiereKomplex(TComplex z) { return {-z.x, -z.y}; }
inline TComplex QuadriereKomplex(TComplex z) { return {z.x * z.x - z.y * z.y, 2 * z.x * z.y}; }
inline TComplex MultipliziereKomplex(TComplex u, TComplex v)
{
    return {u.x * v.x - u.y * v.y, u.x * v.y + v.x * u.y};
}
inline TComplex KonjugiereKomplex(TComplex z) { return {z.x, -z.y}; }
// u / v; (1e12, 1e12) when |v|^2 <= 0.
TComplex DividiereKomplex(TComplex u, TComplex v);
// 1 / z; (1e12, 1e12) when z = 0.
TComplex GibKomplexKehrwert(TComplex z);

// What formula 7 ("8. Formeleditor") evaluates: the complex editor formula, or the real pair
// xneu(x,y,cx,cy) / yneu(x,y,cx,cy) when `reellesPaar`. The objects belong to one thread.
struct TFormeleditorZugang
{
    TCQParser *parser = nullptr;
    TFunktion *xneu = nullptr;
    TFunktion *yneu = nullptr;
    bool reellesPaar = false;
};

// Iterates z from z0 with the constant c until |z| >= R or nmax steps are made.
// Escaped: Zaehler := i + ln(ln R / ln |z|) / ln d. Stayed: Zaehler := nmax + 1 and
// Betrag2 := |z|^2 (Betrag2 is not written for an escaping point). R below 2 counts as 2, so
// the smoothed count stays finite. Returns false, writing neither output, when formula 7
// fails (an undefined real part, or the editor formula cannot be evaluated) or when formula 7
// has no editor objects.
bool IteriereFraktalpunkt(TComplex z0, TComplex c, int nmax, int R, int Formel, double d,
                          double &Zaehler, double &Betrag2,
                          const TFormeleditorZugang *editor = nullptr);
