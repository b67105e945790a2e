/*
 * Sorts a canvas column in two steps: first whether it is a candidate given the view, the axes and
 * the logarithmic switches, then whether a candidate clears the margin at the left edge.
 */
#include "painter/vertical_strip.h"

#include "painter/data_set_rules.h"
#include "painter/line_primitives.h"

TStreifenpruefung PruefeSenkrechtenStreifen(const TZeichenkontext &k, int X)
{
    const TMassstab &m = k.Fenster;
    const bool achsen = k.Einstellungen.AchsenSichtbar;
    const long double u1 = m.u1, u2 = m.u2;
    const bool links = m.u1 >= 0 && m.u2 > 0;
    const bool rechts = m.u2 <= 0 && m.u1 < 0;
    const bool logX = IstLogX();
    const bool rand2cm = (logX || IstLogY()) && IstRand2cm();
    auto bild = [&](long double cm) { return GibBildX(k, cm); };

    // With a logarithmic x axis the last branch accepts what the others refuse, and the margin
    // test below passes it too, so the result is then always Zeichnen.
    bool kandidat;
    if (links && achsen && X > bild(u1 + 2.2L))
        kandidat = true;
    else if (links && achsen && X > bild(u1 + 1.2L) && !rand2cm)
        kandidat = true;
    else if (rechts && achsen && X < bild(u2 - 1.2L))
        kandidat = true;
    else if (links && !achsen && X > bild(u1 - 0.05L))
        kandidat = true;
    else if (rechts && !achsen && X < bild(u2 + 0.05L))
        kandidat = true;
    else if (m.u1 < 0 && 0 < m.u2 && bild(u1 - 0.05L) <= X && X <= bild(u2 + 0.05L))
        kandidat = true;
    else
        kandidat = logX;
    if (!kandidat)
        return TStreifenpruefung::KeinKandidat;

    // With reserve 0, a view from -0.3 to 5 gives ImRand at 0.5 cm, since 0.2 > 0 and 0.5 < 0.9;
    // from -1 on, the first test already draws.
    const int reserve = k.HilfreserveC;
    if (u1 + 0.5L + reserve <= 0 || X > bild(u1 + 1.2L + reserve) || logX)
        return TStreifenpruefung::Zeichnen;
    return TStreifenpruefung::ImRand;
}
