/*
 * Draws the function rows in four sweeps over the same row table; later sweeps paint over earlier
 * ones. A sweep picks its rows by kind, sets the pen, splits the row into family members and
 * samples each member in small steps, either joining neighbouring points or setting discs. The
 * pattern state and the open polyline live in the context and are shared by the sweeps, so the
 * polyline is flushed between them. AktuelleFunktion is set before a row is evaluated. A drawing
 * fault that is not caught at a single point gives up that row, and the sweep goes on with the
 * next.
 */
#include "painter/function_graphs.h"

#include "document/module_numbers.h"
#include "formula/angle_mode.h"
#include "formula/function_object.h"
#include "formula/math_constants.h"
#include "formula/term_evaluator.h"
#include "functions/function_rows.h"
#include "painter/function_evaluation.h"
#include "painter/line_primitives.h"
#include "painter/sample_store.h"
#include "platform/canvas.h"
#include "platform/core/numbers.h"

#include <cmath>
#include <functional>

namespace {

// The blanks belong to the text, because the state is compared exactly; a row in a different state
// is treated as a family.
const QString kEinzelneFunktion = QStringLiteral(" Funktion ");

// Which phase table a patterned line follows.
enum class TMusterart { Kurve, Explizit, FesteParameter };

// Colour of family member c (even: the row colour, odd: the second colour).
TColor Mitgliedsfarbe(const TZeichenkontext &k, const TFunktion &f, int c)
{
    if (!k.Einstellungen.farbig)
        return clBlack;
    return c % 2 == 0 ? f.GibFarbe() : f.GibFarbe2();
}

// Codes 9 and 10 are line patterns for curves only: explicit rows with these codes go to the disc
// painter and have no phases.
bool IstGemustert(int Art, TMusterart art)
{
    if (Art >= 3 && Art <= 8)
        return true;
    return (Art == 9 || Art == 10) && art == TMusterart::Kurve;
}

// Sets the pen for phase p of the pattern of code Art and gives the phase's length in cm.
double SetzePhase(TZeichenkontext &k, int Art, TMusterart art, TColor farbe)
{
    // Even phases draw and odd phases are gaps. Explicit graphs leave the gap unpainted with a
    // clear pen, while the other two kinds paint it white over what lies below. Curves of code 9
    // or 10 repeat after four phases: 0.25 stroke, 0.1 gap, 0.05 dot, 0.1 gap, together 0.5 cm.
    TPen &stift = k.Canvas.Pen;
    const int p = k.Muster.p;
    const bool strich = p % 2 == 0;
    if (art == TMusterart::Explizit) {
        stift.Style = strich ? psSolid : psClear;
        stift.Color = strich ? farbe : clWhite;
        if (IstGestrichelt(Art))
            return strich ? 0.23 : 0.12;
        return strich ? 0.04 : (Art == 3 ? 0.06 : Art == 5 ? 0.07 : 0.08);
    }
    stift.Color = strich ? farbe : clWhite;
    if (Art == 9 || Art == 10)
        return p % 4 == 0 ? 0.25 : p % 4 == 2 ? 0.05 : 0.1;
    if (IstGestrichelt(Art))
        return strich ? 0.25 : 0.1;
    return 0.05;
}

// Advances the pattern before a line piece from the pen position to (X, Y).
void SchreiteMusterFort(TZeichenkontext &k, int Art, TMusterart art, TColor farbe, int X, int Y)
{
    if (!IstGemustert(Art, art))
        return;
    TMusterzustand &m = k.Muster;
    // The phase changes only between two pieces, so a dash can overrun its length by up to one
    // piece. The distance is measured from the pen position, which is why this must run before the
    // pen moves.
    if (m.acc > m.len) {
        ++m.p;
        m.len = SetzePhase(k, Art, art, farbe);
        m.acc = 0;
    }
    const QPoint stift = k.Canvas.PenPos();
    const double dx = (X - stift.x()) / k.xFaktor;
    const double dy = (Y - stift.y()) / k.yFaktor;
    m.acc += std::sqrt(dx * dx + dy * dy);
}

// Pen width and solid style of code Art at the start of a row.
void SetzeStift(TZeichenkontext &k, int Art)
{
    k.Canvas.Pen.Style = psSolid;
    k.Canvas.Pen.Width = GibStiftbreite(k, GibLinienbreite(Art));
}

// Runs zeichne(a, colour) for each member of the row's family (one member for a plain
// function). A family whose range or step gives no finite number of members, or more than
// MaxAbtastungenJeZeile / abtastungen members, draws nothing.
void FuerJedesMitglied(TZeichenkontext &k, TFunktion &f, double abtastungen,
                       const std::function<void(double, TColor)> &zeichne)
{
    // For a family from 0 to 2 in steps of 0.5, mitglieder is 6 and grenze 7, but the break after
    // a = 2 ends the loop with five members. A plain function is drawn once, with a at the lower
    // end of its range. The limit also ends the loop when the step is too small to change a.
    const bool einzeln = f.GibZustand() == kEinzelneFunktion;
    const double schritt = f.GibTstep();
    const double von = std::min(f.GibTvon(), f.GibTbis());
    const double bis = std::max(f.GibTvon(), f.GibTbis());
    double mitglieder = 1;
    if (!einzeln) {
        if (!(schritt > 0) || !std::isfinite(von) || !std::isfinite(bis))
            return;
        mitglieder = (bis - von) / schritt + 2;
        if (!std::isfinite(mitglieder))
            return;
    }
    // The bound covers all members together, so a row can be refused although a single member
    // would fit.
    if (mitglieder * std::max(abtastungen, 1.0) > MaxAbtastungenJeZeile)
        return;
    const long long grenze = einzeln ? 1 : (long long)mitglieder + 1;
    // One step is taken off here because the loop adds it before drawing. c starts even so that
    // the first member gets the row colour.
    double a = von - schritt;
    int c = 2;
    for (long long i = 0; i < grenze; ++i) {
        const TColor farbe = Mitgliedsfarbe(k, f, c);
        k.Canvas.Pen.Color = farbe;
        ++c;
        a += schritt;
        // Repeated adding leaves tiny remainders where a member should sit at 0. Parameters that
        // really lie within 0.001 of 0 are drawn as 0 too.
        if (std::fabs(a) < 0.001)
            a = 0;
        zeichne(a, farbe);
        // The 0.001 keeps a rounding error in the last member but one from ending the family
        // early: with the end at 2 and steps of 0.5, a = 1.5000001 still goes on to 2.
        if (einzeln || a > bis - schritt + 0.001)
            break;
    }
}

// Strict frame test of a canvas point.
struct TRahmen
{
    // The edges in canvas units. With the y axis pointing up, unten is smaller than oben, so Drin
    // sorts the two and the other tests turn their comparison round. A point exactly on an edge is
    // neither inside nor beyond it.
    int links, rechts, oben, unten, yRichtung;

    explicit TRahmen(const TZeichenkontext &k)
        : links(GibBildX(k, k.Fenster.u1)), rechts(GibBildX(k, k.Fenster.u2)),
          oben(GibBildY(k, k.Fenster.v1)), unten(GibBildY(k, k.Fenster.v2)), yRichtung(k.yRichtung)
    {
    }
    bool Drin(int X, int Y) const
    {
        return links < X && X < rechts && std::min(oben, unten) < Y && Y < std::max(oben, unten);
    }
    bool Darunter(int Y) const { return yRichtung > 0 ? Y > unten : Y < unten; }
    bool Darueber(int Y) const { return yRichtung > 0 ? Y < oben : Y > oben; }
};

// ---- sweeps 1 and 2: parametric and polar curves ------------------------------------------

// The parameter range of kinds 1 and 2: the row's range in multiples of pi, the end lowered by
// half a step.
void GibPiBereich(int zeile, double s, double &t0, double &t1)
{
    // The sweep steps on while t is below t1, so the half step makes it stop at the sample nearest
    // the end. With s = 0.3 an end of 1 becomes 0.85, and a sweep from 0 takes 0.3, 0.6 and 0.9.
    t0 = std::min(GibBereichVonPi(zeile), GibBereichBisPi(zeile)) * kPi;
    t1 = std::max(GibBereichVonPi(zeile), GibBereichBisPi(zeile)) * kPi - s / 2;
}

// A curve sweep over t0 .. t1 in steps s; punkt(t, a, x, y) gives the world point and
// whether it is defined.
using TKurvenpunkt = std::function<bool(double t, double a, long double &x, long double &y)>;

// A piece is drawn when the previous sample was defined and at least one of its ends lies inside
// the frame; otherwise the pen only moves. An undefined sample resets both flags, so the curve
// starts afresh after a gap instead of bridging it.
void ZeichneKurve(TZeichenkontext &k, int Art, TColor farbe, double t0, double t1, double s,
                  double a, const TKurvenpunkt &punkt)
{
    const TRahmen rahmen(k);
    bool stiftUnten = false;
    bool vorherDrin = false;
    // Maps a defined world point; false when its canvas coordinates cannot be formed.
    auto bilde = [&](long double x, long double y, int &X, int &Y) {
        try {
            X = GibBildX(k, x / k.Fenster.faktor);
        } catch (const TZeichenfehler &) {
            return false;
        }
        Y = GibBildY(k, y / k.Fenster.faktory);
        return true;
    };
    long double x = 0, y = 0;
    int X = 0, Y = 0;
    double t = t0;
    if (punkt(t, a, x, y) && bilde(x, y, X, Y)) {
        StiftGeheZu(k, X, Y);
        stiftUnten = true;
        vorherDrin = rahmen.Drin(X, Y);
    }
    // Without this limit the loop would not end once s is too small to change t in double
    // precision.
    const double grenze = (t1 - t0) / s + 2;
    for (double i = 0; t1 > t && i < grenze; ++i) {
        t += s;
        if (!(punkt(t, a, x, y) && bilde(x, y, X, Y))) {
            stiftUnten = false;
            vorherDrin = false;
            continue;
        }
        SchreiteMusterFort(k, Art, TMusterart::Kurve, farbe, X, Y);
        const bool drin = rahmen.Drin(X, Y);
        if ((vorherDrin || drin) && stiftUnten)
            StiftLinieZu(k, X, Y);
        else
            StiftGeheZu(k, X, Y);
        stiftUnten = true;
        vorherDrin = drin;
    }
}

void ZeichneParameterkurven(TZeichenkontext &k, const TLogAchsen &log)
{
    // Both coordinates are needed, so without the object for the second equation no parametric row
    // is drawn.
    if (!Zweitfunktion)
        return;
    for (int zeile = 1; zeile <= SichtbareFunktionszeilen; ++zeile) {
        const int art = GibFunktionsart(zeile);
        if ((art != faParameterPi && art != faParameter) || !Funktionszeilen[std::size_t(zeile)])
            continue;
        try {
            TFunktion &f = *Funktionszeilen[std::size_t(zeile)];
            AktuelleFunktion = &f;
            // One shared object serves the second equation of all rows. It must be loaded before
            // GibGleichungOK is asked below, or the answer would concern the previous row.
            Zweitfunktion->SetzeGleichung(GibZweitgleichung(zeile));
            const int code = f.GibStaerke();
            if (code > 10 || code < 0)
                continue;
            SetzeStift(k, code);
            // The step is a tenth of what one canvas unit measures in cm, used directly as a
            // parameter step. At 40 units per cm s is 0.0025, and a range from 0 to 2 pi takes
            // about 2513 samples.
            const double s = 0.1 / k.xFaktor;
            if (!f.GibGleichungOK() || !Zweitfunktion->GibGleichungOK() || !f.GibChecked())
                continue;
            double t0, t1;
            if (art == faParameter) {
                t0 = std::min(f.GibXvon(), f.GibXbis());
                t1 = std::max(f.GibXvon(), f.GibXbis()) - s / 2;
            } else {
                GibPiBereich(zeile, s, t0, t1);
            }
            const double abtastungen = (t1 - t0) / s;
            if (!(s > 0) || !std::isfinite(abtastungen))
                continue;
            FuerJedesMitglied(k, f, abtastungen, [&](double a, TColor farbe) {
                ZeichneKurve(k, code, farbe, t0, t1, s, a,
                             [&](double t, double p, long double &x, long double &y) {
                                 // Both equations are evaluated before either flag is read, since
                                 // a flag describes the latest evaluation of its object.
                                 x = BerechneFunktionswert(f, log, t, p);
                                 y = BerechneZweitfunktionswert(*Zweitfunktion, t, p);
                                 return f.GibErgebnisDefiniert()
                                        && Zweitfunktion->GibErgebnisDefiniert();
                             });
            });
        } catch (const TZeichenfehler &) {
        }
    }
}

void ZeichnePolarkurven(TZeichenkontext &k, const TLogAchsen &log)
{
    for (int zeile = 1; zeile <= SichtbareFunktionszeilen; ++zeile) {
        if (GibFunktionsart(zeile) != faPolar || !Funktionszeilen[std::size_t(zeile)])
            continue;
        try {
            TFunktion &f = *Funktionszeilen[std::size_t(zeile)];
            AktuelleFunktion = &f;
            const int code = f.GibStaerke();
            if (code > 10 || code < 0)
                continue;
            SetzeStift(k, code);
            const double s = 0.1 / k.xFaktor;
            if (!f.GibGleichungOK() || !f.GibChecked())
                continue;
            double t0, t1;
            GibPiBereich(zeile, s, t0, t1);
            const double abtastungen = (t1 - t0) / s;
            if (!(s > 0) || !std::isfinite(abtastungen))
                continue;
            FuerJedesMitglied(k, f, abtastungen, [&](double a, TColor farbe) {
                ZeichneKurve(k, code, farbe, t0, t1, s, a,
                             [&](double phi, double p, long double &x, long double &y) {
                                 // phi is in radians, as std::cos expects. A negative r falls on
                                 // the opposite side of the origin: r = -2 at phi = 0 gives the
                                 // point (-2, 0).
                                 const long double r = BerechneFunktionswert(f, log, phi, p);
                                 x = r * std::cos((long double)phi);
                                 y = r * std::sin((long double)phi);
                                 return f.GibErgebnisDefiniert();
                             });
            });
        } catch (const TZeichenfehler &) {
        }
    }
    k.Canvas.Pen.Color = clBlack;
}

// ---- sweeps 3 and 4: explicit graphs and rows with fixed parameters ------------------------

// Value of an explicit row at world x for member a; the caller reads the defined flag.
using TWert = std::function<long double(double x, double a)>;

// The domain of an explicit row in axis coordinates; false when a logarithmic x axis cannot
// show it.
bool GibDefinitionsbereich(const TFunktion &f, const TLogAchsen &log, double &xa, double &xb)
{
    xa = f.GibXvon();
    xb = f.GibXbis();
    if (!log.x)
        return true;
    // A domain that touches 0 or a negative number is dropped whole rather than cut. A domain from
    // 1 to 1000 becomes 0 to 3. The limits may come in either order; callers sort them.
    if (xa <= 0 || xb <= 0)
        return false;
    xa = std::log10(xa);
    xb = std::log10(xb);
    return true;
}

// One member of an explicit graph as a line, x from xs to xe in cm. With `folge` the samples
// come from the last redraw where they are still valid, and are kept for the next otherwise.
void ZeichneExplizitenGraphen(TZeichenkontext &k, TFunktion &f, int Art, TMusterart muster,
                              TColor farbe, double xs, double xe, double a, const TWert &wert,
                              TAbtastfolge *folge = nullptr)
{
    const TMassstab &fenster = k.Fenster;
    const TRahmen rahmen(k);
    // One sample per canvas unit. sprung is the window height in cm at the x scale: for v1 = 5, v2
    // = -5 and 40 units per cm, neighbouring points 400 or more units apart are not joined.
    const double s = 1 / k.xFaktor;
    const double sprung = (fenster.v1 - fenster.v2) * k.xFaktor;
    double letztesX = 0;
    // Takes the next sample from the store or evaluates it. The flags are copied right after the
    // evaluation because the next one replaces them. letztesX lets the end of the method repeat
    // the last evaluation after a replay.
    auto abtaste = [&](double xw) {
        letztesX = xw;
        if (folge && folge->Wiederholt())
            return folge->Nimm();
        TAbtastwert w;
        w.y = wert(xw, a);
        w.definiert = f.GibErgebnisDefiniert();
        w.signumVonNull = f.GibSignumVonNull();
        if (folge)
            folge->Merke(w);
        return w;
    };
    double x = xs;
    TAbtastwert probe = abtaste(x * fenster.faktor);
    long double y = probe.y;
    // Huge values, and NaN, which fails the comparison, are not converted to canvas units. Here Y
    // is then -1; in the loop it keeps the value of the sample before.
    int Y = std::fabs(y) < 1e25L ? GibBildY(k, y / fenster.faktory) : -1;
    if (probe.definiert) {
        try {
            StiftGeheZu(k, GibBildX(k, x), Y);
        } catch (const TZeichenfehler &) {
        }
    }
    int Yp = -1;
    long double y1 = -1, y2 = -1;
    // dVorher starts as false, so the first pass of the loop only moves the pen and the visible
    // line begins at xs + s. Callers allow for this by starting one step before the domain.
    bool gVorher = false, dVorher = false;
    const double grenze = (xe - xs) / s + 2;
    for (double i = 0; i < grenze; ++i) {
        x += s;
        probe = abtaste(x * fenster.faktor);
        y = probe.y;
        if (std::fabs(y) < 1e25L)
            Y = GibBildY(k, y / fenster.faktory);
        bool d = probe.definiert;
        const bool g = probe.signumVonNull;
        int X = 0;
        bool abbildbar = true;
        try {
            X = GibBildX(k, x);
        } catch (const TZeichenfehler &) {
            // A point that cannot be mapped counts as undefined.
            abbildbar = false;
            d = false;
        }
        // Joins two samples only if both are defined, neither has the GibSignumVonNull flag set,
        // and the jump is moderate. The last test compares with the change before: after 1 and 1.2
        // the next value may differ by less than 10 * 0.2 + 0.1 = 2.1, so 3 is joined and 5 is
        // not. The difference is taken in long long so that it cannot overflow.
        const bool verbunden = std::abs((long long)Y - Yp) < sprung && !g && !gVorher && d
                               && dVorher && std::fabs(y - y1) < 10 * std::fabs(y1 - y2) + 0.1L;
        if (verbunden) {
            // The pattern also advances along pieces that are not drawn, so the dashes keep
            // following the length of the graph outside the window. A piece is left out only when
            // both ends lie beyond the same edge; one that crosses the whole window is drawn.
            SchreiteMusterFort(k, Art, muster, farbe, X, Y);
            if ((rahmen.Darunter(Yp) && rahmen.Darunter(Y))
                || (rahmen.Darueber(Yp) && rahmen.Darueber(Y)))
                StiftGeheZu(k, X, Y);
            else
                StiftLinieZu(k, X, Y);
        } else if (abbildbar && (d || f.GibUnstetig())) {
            StiftGeheZu(k, X, Y);
        }
        // Undefined samples enter the history too; dVorher then prevents a join in the next pass.
        Yp = Y;
        y2 = y1;
        y1 = y;
        gVorher = g;
        dVorher = d;
        // Tested after drawing, so one step is made even when xe is not right of xs. The last x
        // stays below xe + s, which is the end of the domain when the domain sets xe.
        if (!(xe > x))
            break;
    }
    // Replayed samples leave the function object as the last evaluation would have.
    if (folge && folge->AusDemSpeicher())
        wert(letztesX, a);
}

// One member of an explicit graph as discs of 0.08 cm at whole x (code 9), joined by lines
// for code 10.
void ZeichnePunktgraphen(TZeichenkontext &k, TFunktion &f, int Art, TColor farbe, double xa,
                         double xb, double a, const TWert &wert)
{
    const TMassstab &fenster = k.Fenster;
    const TRahmen rahmen(k);
    k.Canvas.Brush.Color = farbe;
    k.Canvas.Brush.Style = bsSolid;
    k.Canvas.Pen.Color = clBlack;
    // The window limits in axis units, 1.2 cm short of an edge where the y axis stands.
    const double links = (fenster.u1 + (k.Einstellungen.xNullLinks ? 1.2 : 0)) * fenster.faktor;
    const double rechts =
        (fenster.u2 - (k.Einstellungen.xNullRechts ? 1.2 : 0)) * fenster.faktor;
    // Rounds inwards to whole numbers: a domain from -2.5 to 3.2 gives discs from -2 to 3. On a
    // logarithmic x axis n is the exponent, so the discs stand at values such as 1, 10 and 100. If
    // a limit does not fit the integer type, nothing is drawn.
    const std::optional<std::int64_t> n1 = TryTrunc(std::ceil(std::max(links, std::min(xa, xb))));
    const std::optional<std::int64_t> n2 =
        TryTrunc(std::floor(std::min(rechts, std::max(xa, xb))));
    if (!n1 || !n2 || *n2 < *n1 || double(*n2 - *n1) > MaxAbtastungenJeZeile)
        return;
    for (std::int64_t n = *n1; n <= *n2; ++n) {
        try {
            const long double y = wert(double(n), a);
            if (!f.GibErgebnisDefiniert())
                continue;
            int Y = -1, Yu = -1, Yo = -1;
            if (std::fabs(y) < 1e25L) {
                Y = GibBildY(k, y / fenster.faktory);
                Yu = GibBildY(k, y / fenster.faktory - 0.08L);
                Yo = GibBildY(k, y / fenster.faktory + 0.08L);
            }
            const double xcm = double(n) / fenster.faktor;
            // The piece from n to n + 1 is drawn in the pass of n. Both pieces meeting at n
            // therefore exist before its disc, which covers their ends. If either end is undefined
            // the piece is missing, but the defined end still gets its disc.
            if (Art == 10) {
                k.Canvas.Pen.Color = farbe;
                StiftGeheZu(k, GibBildX(k, xcm), Y);
                if (n + 1 <= *n2) {
                    const long double ynaechst = wert(double(n + 1), a);
                    if (f.GibErgebnisDefiniert()) {
                        const int Xn = GibBildX(k, double(n + 1) / fenster.faktor);
                        const int Yn = GibBildY(k, ynaechst / fenster.faktory);
                        if ((rahmen.Darunter(Y) && rahmen.Darunter(Yu))
                            || (rahmen.Darueber(Y) && rahmen.Darueber(Yo)))
                            StiftGeheZu(k, Xn, Yn);
                        else
                            StiftLinieZu(k, Xn, Yn);
                    }
                }
            }
            // The line step may still be held in the open polyline; drawn later, it would run
            // across the disc.
            StiftZeichneAus(k);
            k.Canvas.Pen.Color = clBlack;
            k.Canvas.Ellipse(GibBildX(k, xcm + 0.08), Yu, GibBildX(k, xcm - 0.08), Yo);
        } catch (const TZeichenfehler &) {
        }
    }
}

// Sweeps 3 (kinds 0 and 4) and 4 (kind 5).
void ZeichneExpliziteZeilen(TZeichenkontext &k, const TLogAchsen &log, bool festeParameter)
{
    const TMassstab &fenster = k.Fenster;
    const TMalEinstellungen &e = k.Einstellungen;
    const TMusterart muster = festeParameter ? TMusterart::FesteParameter : TMusterart::Explizit;
    for (int zeile = 1; zeile <= SichtbareFunktionszeilen; ++zeile) {
        const int art = GibFunktionsart(zeile);
        if (festeParameter ? art != faFesteParameter : (art != faExplizit && art != faFlaeche))
            continue;
        if (!Funktionszeilen[std::size_t(zeile)])
            continue;
        try {
            TFunktion &f = *Funktionszeilen[std::size_t(zeile)];
            AktuelleFunktion = &f;
            double xa, xb;
            if (!GibDefinitionsbereich(f, log, xa, xb))
                continue;
            // The further parameters stay as they are while the row is drawn: read them once.
            std::array<double, 11> variablen{};
            // For a family, slot 1 stays 0 here, because the member value is put in by wert and
            // enters the sample key as a field of its own.
            for (int i = festeParameter ? 1 : 2; i <= 10; ++i)
                variablen[std::size_t(i)] = f.GibVakut(i);
            TWert wert = [&](double x, double a) {
                variablen[0] = x;
                variablen[1] = a;
                return BerechneFunktionswertMitVariablen(f, log, variablen);
            };
            if (festeParameter) {
                wert = [&](double x, double) {
                    std::array<double, 11> w{};
                    w[0] = x;
                    for (int i = 1; i <= 10; ++i)
                        w[std::size_t(i)] = f.GibVakut(i);
                    return BerechneFunktionswertMitVariablen(f, log, w);
                };
            }
            const int code = f.GibStaerke();
            // A row with fixed parameters is a single member in the row colour.
            auto fuerMitglieder = [&](double abtastungen,
                                      const std::function<void(double, TColor)> &zeichne) {
                if (!festeParameter) {
                    FuerJedesMitglied(k, f, abtastungen, zeichne);
                } else if (abtastungen <= MaxAbtastungenJeZeile) {
                    const TColor farbe = e.farbig ? f.GibFarbe() : clBlack;
                    k.Canvas.Pen.Color = farbe;
                    zeichne(0, farbe);
                }
            };
            if (code >= 9) {
                SetzeStift(k, 0);
                if (!f.GibGleichungOK() || !f.GibChecked())
                    continue;
                // Discs stand one unit apart, so the width of the domain serves as the number of
                // samples.
                fuerMitglieder(std::fabs(xb - xa), [&](double a, TColor farbe) {
                    ZeichnePunktgraphen(k, f, code, farbe, xa, xb, a, wert);
                });
                continue;
            }
            SetzeStift(k, code);
            // Restarts the pattern once per row, so the members of a family share one running
            // pattern. The first dash is short: 0.25 of 0.3 cm already count as drawn.
            k.Muster = {0, 0.25, 0.3};
            const double s = 1 / k.xFaktor;
            if (!f.GibGleichungOK() || !f.GibChecked())
                continue;
            // The line becomes visible one step after xs, so taking off s makes it begin at the
            // start of the domain. Beside a y axis at the left edge, 1.2 cm stay free, or 2.2 cm
            // with a logarithmic y axis and the 2 cm option.
            double xs = std::max<double>(fenster.u1, std::min(xa, xb) / fenster.faktor - s);
            if (!log.x && e.xNullLinks && e.AchsenSichtbar) {
                const double rand = log.y && GibRand2cm() ? 2.2 : 1.2;
                xs = std::max(fenster.u1 + rand, std::min(xa, xb) / fenster.faktor - s);
            }
            const bool rechterRand =
                e.xNullRechts && e.AchsenSichtbar && (festeParameter || !log.x);
            const double ue = rechterRand ? fenster.u2 - 1.2 : fenster.u2;
            const double xe = std::min(ue, std::max(xa, xb) / fenster.faktor - s);
            const double abtastungen = (xe - xs) / s;
            if (!(s > 0) || !std::isfinite(abtastungen))
                continue;
            // The key must hold whatever the samples depend on. A new input to the evaluation has
            // to be added here as well, or an old graph would be replayed after that input
            // changes.
            TAbtastschluessel schluessel;
            schluessel.funktion = &f;
            schluessel.drucker = k.Drucker;
            schluessel.gleichung = f.GibF().GLEICH;
            schluessel.variablen = variablen;
            schluessel.xs = xs;
            schluessel.xe = xe;
            schluessel.schritt = s;
            schluessel.faktor = fenster.faktor;
            schluessel.logX = log.x;
            schluessel.logY = log.y;
            schluessel.grad = DegreesApply();
            // The key says nothing about the contents of data sets, so rows whose terms use their
            // curves are evaluated anew.
            const bool speicherbar = !NutztDatensatzkurven(f.GibF());
            fuerMitglieder(std::max(abtastungen, 0.0), [&](double a, TColor farbe) {
                schluessel.a = a;
                // The sequence gets its key before mitglied is raised; the new number is for the
                // next member.
                TAbtastfolge folge(schluessel, speicherbar);
                ++schluessel.mitglied;
                ZeichneExplizitenGraphen(k, f, code, muster, farbe, xs, xe, a, wert, &folge);
            });
            k.Canvas.Pen.Style = psSolid;
        } catch (const TZeichenfehler &) {
            // A fault can strike during a gap of the pattern, when the pen is clear, so this path
            // must restore the solid style too.
            k.Canvas.Pen.Style = psSolid;
        }
    }
    k.Canvas.Pen.Color = clBlack;
    // Disc graphs leave the brush in a graph colour; the last sweep sets it back to white.
    if (festeParameter) {
        k.Canvas.Brush.Color = clWhite;
        k.Canvas.Brush.Style = bsSolid;
    }
}

} // namespace

void ZeichneFunktionsgraphen(TZeichenkontext &k)
{
    const TMalEinstellungen &e = k.Einstellungen;
    if (e.Modul == m3DGeometrie || (e.Modul == mStochastik && (e.StochastikSeite == 0 || e.StochastikSeite == 1)))
        return;
    // The scales are divisors further on. Writing the test as !(xFaktor > 0) also rejects NaN.
    if (!(k.xFaktor > 0) || !std::isfinite(k.xFaktor) || k.Fenster.faktor == 0
        || k.Fenster.faktory == 0)
        return;
    const TLogAchsen log = GibLogAchsen(e.Modul, e.Funktionsart);
    ZeichneParameterkurven(k, log);
    StiftZeichneAus(k);
    ZeichnePolarkurven(k, log);
    StiftZeichneAus(k);
    ZeichneExpliziteZeilen(k, log, false);
    StiftZeichneAus(k);
    ZeichneExpliziteZeilen(k, log, true);
    StiftZeichneAus(k);
}
