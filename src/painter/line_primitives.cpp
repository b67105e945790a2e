/*
 * Turns lengths in centimetres or world units into canvas units and draws lines and small figures
 * from them. The line routines that take world units divide by faktor and faktory first; after
 * that, points pass through GibBildX, which throws when it fails, and GibBildY, which returns a
 * substitute row instead. The pen steps at the end work in canvas units and share Linienzug and
 * LinienzugStift in the context: StiftLinieZu collects points, and StiftGeheZu draws what has been
 * collected before it moves. A sweep has to finish with StiftZeichneAus, or its last points stay
 * undrawn.
 */
#include "painter/line_primitives.h"

#include "platform/canvas.h"
#include "platform/core/numbers.h"

#include <cmath>
#include <limits>

namespace {

// A point in centimetres.
struct TCm
{
    long double x;
    long double y;
};

void GeheZu(TZeichenkontext &k, TCm p)
{
    k.Canvas.MoveTo(GibBildX(k, p.x), GibBildY(k, p.y));
}

void LinieZu(TZeichenkontext &k, TCm p)
{
    k.Canvas.LineTo(GibBildX(k, p.x), GibBildY(k, p.y));
}

// Guards the division by the length in GibRichtung. The tolerance applies to whatever unit the
// caller passes: world units in ZeichneLinieGekuerzt, centimetres in the arrow head and end
// stroke.
bool Gleich(long double x1, long double y1, long double x2, long double y2)
{
    return std::fabs(x1 - x2) < 1e-6L && std::fabs(y1 - y2) < 1e-6L;
}

// Unit vector from (x1, y1) to (x2, y2) and the length of the segment.
struct TRichtung
{
    long double ux;
    long double uy;
    long double laenge;
};

// Divides by the length unchecked, so callers rule out coinciding points with Gleich first. From
// (0, 0) to (3, 4) it gives 0.6, 0.8 and the length 5.
TRichtung GibRichtung(long double x1, long double y1, long double x2, long double y2)
{
    const long double dx = x2 - x1;
    const long double dy = y2 - y1;
    const long double l = std::sqrt(dx * dx + dy * dy);
    return {dx / l, dy / l, l};
}

} // namespace

int GibLinienbreite(int Art)
{
    switch (Art) {
    case 1:
    case 5:
    case 6:
    case 10:
        return 40;
    case 2:
    case 7:
    case 8:
        return 60;
    default:
        return 15;
    }
}

bool IstGepunktet(int Art)
{
    return Art == 3 || Art == 5 || Art == 7;
}

bool IstGestrichelt(int Art)
{
    return Art == 4 || Art == 6 || Art == 8;
}

// With t = 40 and an xFaktor of 100 the width is 4. A width that cannot be rounded or lies outside
// 0 to 100000 becomes 0.
int GibStiftbreite(const TZeichenkontext &k, int t)
{
    const std::optional<std::int64_t> breite = TryRound(t * (long double)k.xFaktor / 1000);
    if (!breite || *breite < 0 || *breite > 100000)
        return 0;
    return int(*breite);
}

int GibBildX(const TZeichenkontext &k, long double x)
{
    // Unlike the axes' mapping, a failure here is not turned into a value: the section skips
    // what it cannot map.
    constexpr int kFehler = std::numeric_limits<int>::min();
    const int X = k.Fenster.GibBildX(x, k.Bildmassstab(), kFehler);
    // kFehler could also be a properly mapped value, so the rounding is repeated here and the
    // exception is thrown only if that fails as well.
    if (X == kFehler && !TryRound((x - k.Fenster.u1 + k.xVersatz) * k.xFaktor))
        throw TZeichenfehler();
    return X;
}

int GibBildY(const TZeichenkontext &k, long double y)
{
    return k.Fenster.GibBildY(y, k.Bildmassstab(), BildFehlerZeile);
}

// World units become centimetres first, so the pattern has the same size at any scale. Codes above
// 8 match no pattern and draw nothing.
void ZeichneLinie(TZeichenkontext &k, int Art, bool &Gezeichnet, long double x1, long double y1,
                  long double x2, long double y2)
{
    const TCm a{x1 / k.Fenster.faktor, y1 / k.Fenster.faktory};
    const TCm e{x2 / k.Fenster.faktor, y2 / k.Fenster.faktory};
    if (Art < 3) {
        GeheZu(k, a);
        LinieZu(k, e);
        Gezeichnet = true;
        return;
    }
    long double strich, luecke;
    if (IstGepunktet(Art)) {
        strich = 0.05L;
        luecke = 0.05L;
    } else if (IstGestrichelt(Art)) {
        strich = 0.25L;
        luecke = 0.1L;
    } else {
        return;
    }
    const long double dx = e.x - a.x;
    const long double dy = e.y - a.y;
    const long double laenge = std::sqrt(dx * dx + dy * dy);
    // A patterned line shorter than about half a period rounds to 0 periods and is left out, which
    // also keeps a zero length away from the divisions below.
    const std::optional<std::int64_t> perioden = TryRound(laenge / (strich + luecke));
    // A segment far longer than any canvas has no useful pattern; it is left out.
    if (!perioden || *perioden <= 0 || *perioden > 1000000)
        return;
    const std::int64_t n = *perioden;
    const long double periode = laenge / n;
    // Dash and gap are stretched in the same ratio. A dashed line of 1 cm holds 1 / 0.35, rounded
    // 3 periods of 0.333 cm, with dashes of 0.238 and gaps of 0.095.
    const long double s = strich * periode / (strich + luecke);
    const long double g = periode - s;
    const long double ux = dx / laenge;
    const long double uy = dy / laenge;
    const TColor farbe = k.Canvas.Pen.Color;
    long double weg = 0;
    // Moves on by l along the line. The end is computed from a and the total distance weg, so
    // rounding to canvas units does not add up. Gaps are drawn with a clear pen, and the pen style
    // is solid afterwards.
    auto stueck = [&](long double l, bool sichtbar) {
        weg += l;
        if (sichtbar) {
            k.Canvas.Pen.Color = farbe;
        } else {
            k.Canvas.Pen.Style = psClear;
            k.Canvas.Pen.Color = clWhite;
        }
        LinieZu(k, {a.x + ux * weg, a.y + uy * weg});
        k.Canvas.Pen.Style = psSolid;
    };
    GeheZu(k, a);
    // The line begins and ends with half a dash: s/2, g, then n - 1 times s and g, and the last
    // s/2 up to e, together n periods.
    stueck(s / 2, true);
    stueck(g, false);
    for (std::int64_t i = 1; i < n; ++i) {
        stueck(s, true);
        stueck(g, false);
    }
    // The last piece was a gap and left the pen white.
    k.Canvas.Pen.Color = farbe;
    LinieZu(k, e);
    Gezeichnet = true;
}

void ZeichneGeradeImFenster(TZeichenkontext &k, long double x1, long double y1, long double x2,
                            long double y2)
{
    const TMassstab &f = k.Fenster;
    const long double xl = f.u1 * (long double)f.faktor;
    const long double xr = f.u2 * (long double)f.faktor;
    const long double yb = f.v2 * (long double)f.faktory;
    const long double yt = f.v1 * (long double)f.faktory;
    bool gezeichnet = false;
    // A vertical line has no slope, so it is handled before the division by x2 - x1; m == 0
    // likewise returns before the divisions by m.
    if (x1 == x2) {
        ZeichneLinie(k, 0, gezeichnet, x1, yb, x1, yt);
        return;
    }
    const long double m = (y2 - y1) / (x2 - x1);
    const long double c = y1 - m * x1;
    struct TPunkt
    {
        long double x, y;
        bool drauf;
    };
    // L, R, B and T are where the line meets the left, right, lower and upper border; drauf tells
    // whether that point lies on the frame itself.
    const TPunkt L{xl, m * xl + c, m * xl + c >= yb && m * xl + c <= yt};
    const TPunkt R{xr, m * xr + c, m * xr + c >= yb && m * xr + c <= yt};
    if (m == 0) {
        ZeichneLinie(k, 0, gezeichnet, L.x, L.y, R.x, R.y);
        return;
    }
    const long double bx = (yb - c) / m;
    const long double tx = (yt - c) / m;
    const TPunkt B{bx, yb, bx >= xl && bx <= xr};
    const TPunkt T{tx, yt, tx >= xl && tx <= xr};
    const TPunkt *steigend[4][2] = {{&B, &T}, {&L, &T}, {&B, &R}, {&L, &R}};
    const TPunkt *fallend[4][2] = {{&L, &B}, {&T, &R}, {&L, &R}, {&B, &T}};
    // The first pair with both points on the frame is drawn. In a frame from 0 to 10 both ways, y
    // = x + 5 meets L at (0, 5) and T at (5, 10), so the second rising pair fits. If no pair fits,
    // nothing is drawn.
    for (const auto &paar : m > 0 ? steigend : fallend) {
        if (paar[0]->drauf && paar[1]->drauf) {
            ZeichneLinie(k, 0, gezeichnet, paar[0]->x, paar[0]->y, paar[1]->x, paar[1]->y);
            return;
        }
    }
}

void ZeichneLinieGekuerzt(TZeichenkontext &k, int Art, bool Gezeichnet, bool AmAnfang,
                          long double x1, long double y1, long double x2, long double y2,
                          bool AmEnde)
{
    if (Gleich(x1, y1, x2, y2))
        return;
    const long double fx = k.Fenster.faktor;
    const long double fy = k.Fenster.faktory;
    // Shortening in cm, applied to the world coordinates.
    const TRichtung r = GibRichtung(x1 / fx, y1 / fy, x2 / fx, y2 / fy);
    const long double kuerzung = 0.1L;
    if (AmEnde) {
        x2 -= r.ux * kuerzung * fx;
        y2 -= r.uy * kuerzung * fy;
    }
    if (AmAnfang) {
        x1 += r.ux * kuerzung * fx;
        y1 += r.uy * kuerzung * fy;
    }
    ZeichneLinie(k, Art, Gezeichnet, x1, y1, x2, y2);
}

void ZeichnePfeilspitze(TZeichenkontext &k, int Art, long double x1, long double y1,
                        long double x2, long double y2)
{
    if (Gleich(x1, y1, x2, y2))
        return;
    const TRichtung r = GibRichtung(x1, y1, x2, y2);
    TCm spitze{x1, y1};
    TCm basis{x1 + 0.25L * r.ux, y1 + 0.25L * r.uy};
    if (Art == 2) {
        spitze = {x2, y2};
        basis = {x2 - 0.25L * r.ux, y2 - 0.25L * r.uy};
    }
    // The normal of the segment, 0.1 cm long. For (0, 0) to (5, 0) and Art 2 the corners are (5,
    // 0), (4.75, 0.1) and (4.75, -0.1). Pfeilecken keeps them in centimetres until the next head
    // replaces them.
    const long double nx = -r.uy * 0.1L;
    const long double ny = r.ux * 0.1L;
    k.Pfeilecken = {QPointF(double(spitze.x), double(spitze.y)),
                    QPointF(double(basis.x + nx), double(basis.y + ny)),
                    QPointF(double(basis.x - nx), double(basis.y - ny))};
    QList<QPoint> ecken;
    for (const QPointF &p : k.Pfeilecken)
        ecken.append(QPoint(GibBildX(k, p.x()), GibBildY(k, p.y())));
    k.Canvas.Polygon(ecken);
}

void ZeichneEndstrich(TZeichenkontext &k, int Art, long double x1, long double y1,
                      long double x2, long double y2)
{
    if (Gleich(x1, y1, x2, y2))
        return;
    const TRichtung r = GibRichtung(x1, y1, x2, y2);
    const TCm p = Art == 1 ? TCm{x1, y1} : TCm{x2, y2};
    const long double nx = -r.uy * 0.09L;
    const long double ny = r.ux * 0.09L;
    GeheZu(k, {p.x - nx, p.y - ny});
    LinieZu(k, {p.x + nx, p.y + ny});
}

void ZeichneKreuz(TZeichenkontext &k, long double x, long double y)
{
    const long double d = 0.07L;
    GeheZu(k, {x + d, y - d});
    LinieZu(k, {x - d, y + d});
    GeheZu(k, {x + d, y + d});
    LinieZu(k, {x - d, y - d});
}

void ZeichnePunktkreis(TZeichenkontext &k, long double x, long double y, long double rx,
                       long double ry)
{
    const long double d = 0.07L;
    // Canvas y grows downwards, so the larger y gives the upper edge.
    k.Canvas.Ellipse(GibBildX(k, x - rx - d), GibBildY(k, y + ry + d), GibBildX(k, x + rx + d),
                     GibBildY(k, y - ry - d));
}

namespace {

bool GleicherStift(const TPen &a, const TPen &b)
{
    return a.Color == b.Color && a.Width == b.Width && a.Style == b.Style && a.Mode == b.Mode;
}

} // namespace

void StiftZeichneAus(TZeichenkontext &k)
{
    if (k.Linienzug.size() >= 2) {
        // The canvas pen may have changed since the points were collected, so they are drawn with
        // LinienzugStift. Pen and position are then put back, as the next polyline starts at
        // PenPos.
        const TPen stift = k.Canvas.Pen;
        const QPoint position = k.Canvas.PenPos();
        k.Canvas.Pen = k.LinienzugStift;
        k.Canvas.Polyline(k.Linienzug);
        k.Canvas.Pen = stift;
        k.Canvas.MoveTo(position.x(), position.y());
    }
    k.Linienzug.clear();
}

void StiftGeheZu(TZeichenkontext &k, int X, int Y)
{
    // Ends the polyline; otherwise the next line step would join the old end to its target across
    // the gap.
    StiftZeichneAus(k);
    k.Canvas.MoveTo(X, Y);
    if (k.Stiftprotokoll)
        k.Stiftprotokoll->push_back({QPoint(X, Y), false, k.Canvas.Pen.Color});
}

void StiftLinieZu(TZeichenkontext &k, int X, int Y)
{
    // A long line is drawn in pieces of a few thousand points, so a printer page's million
    // samples never pile up.
    constexpr qsizetype kHoechstensPunkte = 4096;
    if (k.Linienzug.isEmpty() || !GleicherStift(k.Canvas.Pen, k.LinienzugStift)
        || k.Linienzug.size() >= kHoechstensPunkte) {
        StiftZeichneAus(k);
        // Starts where the last step ended, so a change of pen or a full polyline leaves no gap.
        // This works because steps move the canvas position even while nothing is drawn yet.
        k.Linienzug.append(k.Canvas.PenPos());
        k.LinienzugStift = k.Canvas.Pen;
    }
    // A step that goes on in the direction of the last one extends it.
    const QPoint neu(X, Y);
    const qsizetype n = k.Linienzug.size();
    if (n >= 2) {
        const QPoint a = k.Linienzug[n - 1] - k.Linienzug[n - 2];
        const QPoint b = neu - k.Linienzug[n - 1];
        // Same direction means cross product 0 and a positive dot product, in 64 bits against
        // overflow. After (0, 0) and (2, 1), the point (4, 2) replaces (2, 1). A step back to (0,
        // 0) has a negative dot product and is appended, since merging would shorten the line. The
        // pen record still gets merged steps one by one.
        if (qint64(a.x()) * b.y() == qint64(a.y()) * b.x()
            && qint64(a.x()) * b.x() + qint64(a.y()) * b.y() > 0) {
            k.Linienzug[n - 1] = neu;
            k.Canvas.MoveTo(X, Y);
            if (k.Stiftprotokoll)
                k.Stiftprotokoll->push_back({neu, true, k.Canvas.Pen.Color});
            return;
        }
    }
    k.Linienzug.append(neu);
    k.Canvas.MoveTo(X, Y);
    if (k.Stiftprotokoll)
        k.Stiftprotokoll->push_back({QPoint(X, Y), true, k.Canvas.Pen.Color});
}
