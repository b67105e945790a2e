/*
 * Draws the parts of tree diagrams: node boxes, branches of one to three parallel lines or dashes,
 * fractions and labels beside the branches, and overlined text. Positions of nodes and branches
 * come in cm and are turned into pixels through the drawing context, while text positions are
 * already pixels. Nodes, fractions and plain labels can be measured without being drawn, by the
 * same code that draws them, so that both agree. The methods share the pen, brush and font of the
 * canvas; the node and fraction code leaves a black pen and a white solid brush after drawing, and
 * the branch label methods put back the pen and brush style they found. Sizes of text follow from
 * the font set last, so the font height has to be set before anything is measured.
 */
#include "painter/tree_primitives.h"

#include "formula/trigonometry.h"
#include "painter/line_primitives.h"

#include <algorithm>
#include <cmath>

namespace {

// Nodes and branches in this colour keep it even when colours are switched off.
constexpr TColor kHervorhebung = 0xFDCE95; // the designer's current node

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Rund(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// Writes a text and notes it in the context's protocol when there is one.
void Text(TZeichenkontext &k, int X, int Y, const QString &s)
{
    k.Canvas.TextOut(X, Y, s);
    if (k.Textprotokoll)
        k.Textprotokoll->emplace_back(QPoint(X, Y), s);
}

int TW(TCanvas &C, const QString &s)
{
    return C.TextWidth(s);
}

int TH(TCanvas &C, const QString &s)
{
    return C.TextHeight(s);
}

// What a node box needs besides the urn's arguments.
struct TKastenart
{
    TColor rahmen = clBlack;
    // Margin in cm added around the radii; a node with a margin is drawn as a bare box without its
    // text.
    double rand = 0;
    bool rechteck = false;
    // Width of the frame in thousandths of a cm.
    int dicke = 40;
    // Turns on the frame colour and, for a horizontal tree, the measured left and right edges.
    bool designer = false;
};

// The shared node box of both trees.
TKnotenmass Knoten(TZeichenkontext &k, TColor farbe, const QString &text, bool weiss, double x, double y,
                   double radx, double rady, bool quer, bool zeichnen, const TKastenart &art, bool waagerecht)
{
    // Measuring and drawing share the first half, so the returned half width fits the box drawn
    // later. A measuring call still changes pen, brush and font; the reset at the end happens
    // after drawing only.
    TCanvas &C = k.Canvas;
    const bool farbig = k.Einstellungen.farbig;
    const double A2 = art.rand;
    C.Pen.Width = Tausendstel(k, art.dicke);
    C.Pen.Color = clBlack;
    C.Pen.Style = psSolid;
    C.Brush.Style = bsSolid;
    C.Brush.Color = farbig ? farbe : clWhite;
    if (art.designer) {
        C.Pen.Color = farbig ? art.rahmen : clWhite;
        // The order matters: the highlight colours frame and fill, then a black frame colour wins
        // over it for the frame alone.
        if (farbe == kHervorhebung)
            C.Pen.Color = C.Brush.Color = kHervorhebung;
        if (art.rahmen == clBlack)
            C.Pen.Color = clBlack;
    }
    const double r = std::max(radx, rady) + A2;
    const double ry = rady + A2;
    TKnotenmass mass;
    mass.halbeBreite = GibBildX(k, x) - GibBildX(k, x - r);
    // The font follows rady without the margin, so a wider margin does not enlarge the text.
    SetzeSchrifthoehe(C, std::abs(GibBildY(k, 1.4 * rady) - GibBildY(k, 0)));
    C.Font.Style = 0;
    // A single character in a node no wider than high gets a circle instead of a box, and its text
    // does not widen the node.
    const bool rund = text.size() == 1 && radx <= rady;
    int h2 = 0;
    int A = 0;
    if (!text.isEmpty()) {
        // Pixels by which the box must grow on each side for its text, with two thirds of an R
        // taken as fitting already. A text of 60 pixels with an R of 12 gives (60 - 8) / 2 = 26. A
        // is the left edge that results.
        h2 = (TW(C, text) - (2 * TW(C, QStringLiteral("R"))) / 3) / 2;
        A = GibBildX(k, x - ry) - h2;
        if (!rund)
            mass.halbeBreite = std::max(mass.halbeBreite, GibBildX(k, x) - A);
    }
    // Turns pixels back into cm, hence the check that xFaktor is not zero.
    if (art.designer && waagerecht && !zeichnen && k.xFaktor != 0) {
        auto zurueck = [&](int X) { return X / k.xFaktor + k.Fenster.u1 - k.xVersatz; };
        if (art.rechteck) {
            mass.xlinks = zurueck(GibBildX(k, x) - mass.halbeBreite);
            mass.xrechts = zurueck(GibBildX(k, x) + mass.halbeBreite);
        } else {
            // On a rounded box both reported edges lie further inwards by rady than on a
            // rectangle.
            mass.xlinks = zurueck(GibBildX(k, x + rady) - mass.halbeBreite);
            mass.xrechts = zurueck(GibBildX(k, x - rady) + mass.halbeBreite);
        }
    }
    if (!zeichnen)
        return mass;

    // The rounding is as large as the whole box height, so the short ends become half circles.
    const int ecke = std::abs(GibBildX(k, 2 * ry) - GibBildX(k, 0));
    const int eckeY = std::abs(GibBildY(k, 2 * ry) - GibBildY(k, 0));
    auto kasten = [&](int x1, int y1, int x2, int y2) {
        if (art.rechteck)
            C.Rectangle(x1, y1, x2, y2);
        else
            C.RoundRect(x1, y1, x2, y2, ecke, eckeY);
    };
    const int oben = GibBildY(k, y + ry), unten = GibBildY(k, y - ry);
    if (text.isEmpty()) {
        kasten(GibBildX(k, x - r), oben, GibBildX(k, x + r), unten);
    } else {
        TColor schrift = weiss ? clWhite : clBlack;
        // White text on a white fill would vanish and turns silver; without colours the next step
        // makes it black in any case.
        if (C.Brush.Color == clWhite && weiss)
            schrift = clSilver;
        if (!farbig)
            schrift = clBlack;
        C.Font.Color = schrift;
        if (rund && !art.rechteck)
            C.Ellipse(GibBildX(k, x - ry), oben, GibBildX(k, x + ry), unten);
        else if (GibBildX(k, x - r) > A)
            kasten(A, oben, GibBildX(k, x + ry) + h2, unten);
        else
            kasten(GibBildX(k, x - r), oben, GibBildX(k, x + r), unten);
        if (A2 < 0.0001) {
            C.Brush.Style = bsClear;
            const int tw = TW(C, text);
            const int rest = Rund(TW(C, QStringLiteral("a")) * 0.05);
            const int X = GibBildX(k, x) - tw / 2 - rest;
            // yRichtung carries the direction of rows on the canvas, so the same formula centres
            // the text for either sign.
            const int Y = GibBildY(k, y) - (Rund(TH(C, QStringLiteral("R")) * 1.1) * k.yRichtung) / 2;
            Text(k, X, Y, text);
            if (quer) {
                C.Pen.Color = schrift;
                C.Pen.Width = TW(C, QStringLiteral("a")) / 6;
                // The overline uses 0.9 of the row height where the text uses 1.1: for a height of
                // 20 the text starts 11 pixels from the centre and the line lies at 9, just inside
                // the top of the row.
                const int hoehe = GibBildY(k, y) - (Rund(TH(C, QStringLiteral("R")) * 0.9) * k.yRichtung) / 2;
                C.MoveTo(X, hoehe);
                C.LineTo(GibBildX(k, x) + tw / 2 - rest, hoehe);
            }
        }
    }
    // Drawing calls that follow may rely on this state: black pen of 0.04 cm and a white solid
    // brush.
    C.Pen.Color = clBlack;
    C.Pen.Width = Tausendstel(k, 40);
    C.Brush.Style = bsSolid;
    C.Brush.Color = clWhite;
    return mass;
}

// Returns the width of the wider row, also when only measuring. The row height th comes from the
// caller and sets the fraction line as well as the second row, so it must suit the current font.
int Bruch(TZeichenkontext &k, int X, int Y, const QString &zaehler, const QString &nenner, bool transparent,
          bool zeichnen, int th)
{
    TCanvas &C = k.Canvas;
    C.Font.Color = clBlack;
    const int wz = TW(C, zaehler), wn = TW(C, nenner);
    const int w = std::max(wz, wn);
    if (!zeichnen)
        return w;
    const int yR = k.yRichtung;
    // The white box, two rows high, wipes out the branch behind the fraction; a transparent
    // fraction lets it show through.
    if (!transparent) {
        C.Brush.Style = bsSolid;
        C.Brush.Color = clWhite;
        C.Pen.Color = clWhite;
        C.Pen.Width = 1;
        C.Rectangle(X, Y, X + w, Y + 2 * yR * th);
    } else {
        C.Brush.Style = bsClear;
    }
    Text(k, X + (w - wz) / 2, Y, zaehler);
    Text(k, X + w - wn, Y + yR * th, nenner);
    C.Pen.Color = clBlack;
    C.Pen.Width = TW(C, QStringLiteral("a")) / 6;
    C.MoveTo(X, Y + yR * th);
    C.LineTo(X + w, Y + yR * th);
    C.Pen.Width = Tausendstel(k, 40);
    C.Brush.Style = bsSolid;
    C.Brush.Color = clWhite;
    return w;
}

// Where a branch label goes: the top left of a label of width w and row height th beside the
// branch from (x1, y1) to (x2, y2).
QPoint Beschriftungsort(TZeichenkontext &k, bool waagerecht, double x1, double y1, double x2, double y2, int w,
                        int th, double a, double b, double f)
{
    const double m = std::abs(x2 - x1) <= 0.0000001 ? 1000000.0 : (y2 - y1) / (x2 - x1);
    const double alpha = BerechneWinkel(float(x2), float(y2), float(x1), float(y1), float(x2), float(y1));
    // The squares add up to 1 and serve as weights. They also make the sign of the angle
    // irrelevant.
    const double s2 = std::sin(alpha) * std::sin(alpha), c2 = std::cos(alpha) * std::cos(alpha);
    const double mx = GibBildX(k, (x1 + x2) / 2), my = GibBildY(k, (y1 + y2) / 2);
    // Pixels per thousandth of a cm, so 40 * c is a gap of 0.04 cm.
    const double c = k.xFaktor / 1000.0;
    const int yR = k.yRichtung;
    // Mixes a place beside the branch (a), right for steep lines, with a place above or below it
    // (b), right for flat ones. At 45 degrees both count half, so the label moves smoothly as the
    // slope changes.
    auto blend = [&](double Xa, double Ya, double Xb, double Yb) {
        return QPoint(Rund(s2 * Xa + c2 * Xb), Rund(s2 * Ya + c2 * Yb));
    };
    const int halb = w / 2;
    if (waagerecht) {
        // Nearly flat branches use the caller's offsets a and b and lift the label by f rows; a
        // tenth of the branch length moves it toward the second end. The other cases ignore a, b
        // and f.
        if (m >= -0.01 && m <= 0.01)
            return QPoint(Rund(a + mx - halb + (GibBildX(k, x2) - GibBildX(k, x1)) / 10.0),
                          Rund(my - yR * (b + f * th + 0.5 * w * m)));
        // On a falling branch the label goes below the line, on a rising one above it; in both
        // cases the steep place is to the left, by the label width w.
        if (m < -0.01)
            return blend(mx + th / m - w - 40 * c, my - yR * th, mx - halb, my + yR * (40 * c - 0.5 * w * m));
        if (m >= 999999)
            return QPoint(Rund(mx - th / m - w - 40 * c), Rund(my - yR * th));
        return blend(mx - th / m - w - 40 * c, my - yR * th, mx - halb, my - yR * (40 * c + 2 * th + 0.5 * w * m));
    }
    if (m >= 100000)
        return QPoint(Rund(GibBildX(k, (x1 + x2) / 2) - Rund(th / m) - w - 64 * c), Rund(my - yR * th));
    // In a tree that is not horizontal, a falling branch has its label on the right, a rising or
    // vertical one on the left.
    if (m < 0)
        return blend(mx - th / m + 2 * Rund(40 * c), my - yR * th, mx + 40 * c - halb,
                     my - yR * (0.5 * Rund(40 * c) + 2 * th - 0.5 * w * m));
    return blend(mx - th / m - w - 80 * c, my - yR * th, mx - 32 * c - halb, my - yR * (20 * c + 2 * th + 0.5 * w * m));
}

} // namespace

// Converts pixels to points: 40 pixels at 96 dpi give 30 points. A canvas that reports no
// resolution counts as 96 dpi, and the size never drops below 1.
void SetzeSchrifthoehe(TCanvas &C, int hoehe)
{
    const int dpi = C.PixelsPerInch() > 0 ? C.PixelsPerInch() : 96;
    C.Font.Size = std::max(1, Rund(std::abs(hoehe) * 72.0 / dpi));
}

// With 40 pixels per cm, n = 40 gives 1.6 and so 2 pixels; at small scales the result can be 0.
int Tausendstel(const TZeichenkontext &k, double n)
{
    return Rund(n * k.xFaktor / 1000);
}

// The same height that Knoten gives its font; the two expressions have to stay equal for labels to
// match the nodes.
int GibGrundhoehe(const TZeichenkontext &k, double rady)
{
    return std::abs(GibBildY(k, 1.4 * rady) - GibBildY(k, 0));
}

// Uses the default box: no margin, rounded ends, black frame. The edges xlinks and xrechts are not
// computed for it.
int ZeichneKugelKnoten(TZeichenkontext &k, TColor farbe, const QString &text, bool weiss, double x, double y,
                       double radx, double rady, bool quer, bool zeichnen)
{
    return Knoten(k, farbe, text, weiss, x, y, radx, rady, quer, zeichnen, TKastenart{}, false).halbeBreite;
}

TKnotenmass ZeichneBaumKnoten(TZeichenkontext &k, TColor fuellung, TColor rahmen, const QString &text, double rand,
                              double x, double y, double radx, double rady, bool rechteck, bool quer, bool weiss,
                              bool zeichnen, int dicke, bool waagerecht)
{
    TKastenart art;
    art.rahmen = rahmen;
    art.rand = rand;
    art.rechteck = rechteck;
    art.dicke = dicke;
    art.designer = true;
    return Knoten(k, fuellung, text, weiss, x, y, radx, rady, quer, zeichnen, art, waagerecht);
}

int ZeichneBruch(TZeichenkontext &k, int X, int Y, const QString &zaehler, const QString &nenner, bool transparent,
                 bool zeichnen)
{
    return Bruch(k, X, Y, zaehler, nenner, transparent, zeichnen, TH(k.Canvas, zaehler));
}

// Takes the row height from a digit instead of the numerator, so the spacing does not depend on
// the text.
int ZeichneBruch2(TZeichenkontext &k, int X, int Y, const QString &zaehler, const QString &nenner, bool transparent,
                  bool zeichnen)
{
    return Bruch(k, X, Y, zaehler, nenner, transparent, zeichnen, TH(k.Canvas, QStringLiteral("1")));
}

int ZeichneBeschriftung(TZeichenkontext &k, int X, int Y, const QString &text, bool transparent, bool zeichnen)
{
    TCanvas &C = k.Canvas;
    C.Font.Color = clBlack;
    const int w = TW(C, text);
    if (!zeichnen)
        return w;
    // The white box is two rows high although the label has a single row.
    if (!transparent) {
        C.Brush.Style = bsSolid;
        C.Brush.Color = clWhite;
        C.Pen.Color = clWhite;
        C.Pen.Width = 1;
        C.Rectangle(X, Y, X + w, Y + 2 * k.yRichtung * TH(C, text));
    } else {
        C.Brush.Style = bsClear;
    }
    Text(k, X, Y, text);
    C.Pen.Color = clBlack;
    C.Brush.Style = bsSolid;
    C.Brush.Color = clWhite;
    return w;
}

void ZeichneZweigWahrscheinlichkeit(TZeichenkontext &k, int grundhoehe, bool waagerecht, bool transparent,
                                    const QString &zaehler, const QString &nenner, double x1, double y1,
                                    double x2, double y2)
{
    TCanvas &C = k.Canvas;
    // ZeichneBruch resets the pen and the brush, so the state needed for the next branch is saved
    // here. The font is not saved: it ends at grundhoehe, whatever it was before.
    const TPen stift = C.Pen;
    const TBrushStyle pinsel = C.Brush.Style;
    // Labels are three quarters of the node text: a base height of 40 gives 30.
    SetzeSchrifthoehe(C, Rund(3.0 * grundhoehe / 4));
    const int w = std::max(TW(C, zaehler), TW(C, nenner));
    const int th = TH(C, zaehler);
    const double c = k.xFaktor / 1000.0;
    // An opaque label stands further off a flat branch than a transparent one.
    const QPoint p = Beschriftungsort(k, waagerecht, x1, y1, x2, y2, w, th, transparent ? 40 * c : 120 * c,
                                      transparent ? 10 * c : 13.2 * c, 2);
    ZeichneBruch(k, p.x(), p.y(), zaehler, nenner, transparent, true);
    C.Pen.Width = stift.Width;
    C.Pen.Color = stift.Color;
    C.Brush.Style = pinsel;
    SetzeSchrifthoehe(C, grundhoehe);
}

void ZeichneZweigbeschriftung(TZeichenkontext &k, int grundhoehe, bool waagerecht, const QString &erster,
                              const QString &zweiter, double x1, double y1, double x2, double y2)
{
    TCanvas &C = k.Canvas;
    const TPen stift = C.Pen;
    const TBrushStyle pinsel = C.Brush.Style;
    const bool bruch = !zweiter.isEmpty();
    if (bruch)
        SetzeSchrifthoehe(C, Rund(3.0 * grundhoehe / 4));
    const int w = bruch ? std::max(TW(C, erster), TW(C, zweiter)) : TW(C, erster);
    // The placement formulas lift a label by two rows of th. A single text passes half its height,
    // so that the same lift amounts to one row.
    const int th = bruch ? TH(C, QStringLiteral("1")) : TH(C, QStringLiteral("1")) / 2;
    const double c = k.xFaktor / 1000.0;
    const QPoint p = Beschriftungsort(k, waagerecht, x1, y1, x2, y2, w, th, 40 * c, 10 * c, 2.17);
    if (bruch)
        ZeichneBruch2(k, p.x(), p.y(), erster, zweiter, true, true);
    else
        ZeichneBeschriftung(k, p.x(), p.y(), erster, true, true);
    C.Pen.Width = stift.Width;
    C.Pen.Color = stift.Color;
    C.Brush.Style = pinsel;
    SetzeSchrifthoehe(C, grundhoehe);
}

// Draws one line for each set mark, side by side. Without a mark, or with a single one, it is one
// line along the branch itself.
void ZeichneZweig(TZeichenkontext &k, bool waagerecht, double x1, double y1, double x2, double y2,
                  const std::array<bool, 3> &marken, const std::array<TColor, 3> &farben)
{
    TCanvas &C = k.Canvas;
    const bool farbig = k.Einstellungen.farbig;
    C.Pen.Width = Tausendstel(k, 40);
    C.Pen.Color = clBlack;
    C.Pen.Style = psSolid;
    const int X1 = GibBildX(k, x1), Y1 = GibBildY(k, y1), X2 = GibBildX(k, x2), Y2 = GibBildY(k, y2);
    int gesetzt[3];
    int anzahl = 0;
    for (int m = 0; m < 3; ++m)
        if (marken[m])
            gesetzt[anzahl++] = m;
    if (anzahl <= 1) {
        if (anzahl == 1 && farbig)
            C.Pen.Color = farben[gesetzt[0]];
        C.MoveTo(X1, Y1);
        C.LineTo(X2, Y2);
        C.Pen.Color = clBlack;
        return;
    }
    // Vertical branches get a large finite slope, which keeps the arctangent and tangent below
    // usable.
    const double s = std::abs(x2 - x1) <= 0.0001 ? 10000.0 : (y2 - y1) / (x2 - x1);
    const double t = std::atan(s);
    // Two lines lie 0.018 cm to either side of the branch; three lie at 0.04 cm, with the middle
    // one on it.
    const int d = Tausendstel(k, anzahl == 2 ? 18 : 40);
    // Shifts along one axis that put the lines d apart at right angles: hx is about d / sin t, vy
    // about d / cos t. For 45 degrees and d = 10 both come out as 14. A flat branch, where sin t
    // is near zero, keeps d for both.
    int hx = d, vy = d;
    const double sinT = std::sin(t);
    if (std::abs(sinT) > 1e-12) {
        const double h = d / sinT;
        // The rounded hx is a divisor in the next step and therefore must not be 0.
        if (std::isfinite(h) && std::abs(h) < 1e9 && Rund(h) != 0) {
            hx = Rund(h);
            const double v = d * std::sin(M_PI / 2 - t) + std::tan(t) * d * d / hx;
            if (std::isfinite(v) && std::abs(v) < 1e9)
                vy = Rund(v);
            else
                hx = vy = d;
        }
    }
    // A falling slope makes h negative; the change of sign keeps the first line on the left for
    // both slopes.
    if (!waagerecht && s < 0)
        hx = -hx;
    // Horizontal trees shift the lines vertically, others sideways, so all the ends stay level
    // with those of the plain branch.
    auto linie = [&](int versatz, int m) {
        C.Pen.Color = farbig ? farben[m] : clBlack;
        const int dx = waagerecht ? 0 : versatz * hx;
        const int dy = waagerecht ? versatz * k.yRichtung * vy : 0;
        C.MoveTo(X1 + dx, Y1 + dy);
        C.LineTo(X2 + dx, Y2 + dy);
    };
    if (anzahl == 2) {
        linie(-1, gesetzt[0]);
        linie(1, gesetzt[1]);
    } else {
        // All three marks are set here, so the lines take the colours in their fixed order.
        linie(-1, 0);
        linie(0, 1);
        linie(1, 2);
    }
    C.Pen.Color = clBlack;
}

void ZeichneZweig2(TZeichenkontext &k, TColor farbe, int breite, bool gestrichelt, double x1, double y1, double x2,
                   double y2)
{
    TCanvas &C = k.Canvas;
    C.Pen.Width = Tausendstel(k, breite);
    C.Pen.Color = k.Einstellungen.farbig || farbe == kHervorhebung ? farbe : clBlack;
    // Solid even for a dashed branch, because each dash is drawn as a line of its own.
    C.Pen.Style = psSolid;
    if (!gestrichelt) {
        C.MoveTo(GibBildX(k, x1), GibBildY(k, y1));
        C.LineTo(GibBildX(k, x2), GibBildY(k, y2));
    } else {
        const double L = std::hypot(x2 - x1, y2 - y1);
        // The pattern is stretched to a whole number of periods of about 0.36 cm, with dash and
        // gap in the ratio 25 to 11. A branch of 1.8 cm gets n = 5, dashes of 0.25 and gaps of
        // 0.11.
        const int n = Rund(L / 0.36);
        // A branch shorter than half a period gets no dash at all, and a length of zero never
        // reaches the divisions.
        if (n > 0) {
            const double periode = L / n;
            const double strich = 0.25 * periode / 0.36;
            const double luecke = periode - strich;
            const double ex = (x2 - x1) / L, ey = (y2 - y1) / L;
            double s = 0;
            auto punkt = [&](double lauf) { return QPoint(GibBildX(k, x1 + ex * lauf), GibBildY(k, y1 + ey * lauf)); };
            auto strichBis = [&](double ende) {
                const QPoint a = punkt(s), b = punkt(ende);
                C.MoveTo(a.x(), a.y());
                C.LineTo(b.x(), b.y());
                s = ende;
            };
            // Half a dash at the start and, after the loop, half a dash at the end, so the line
            // touches both nodes. For 1.8 cm the last piece runs from 1.675 to 1.8.
            strichBis(strich / 2);
            s += luecke;
            for (int i = 1; i < n; ++i) {
                strichBis(s + strich);
                s += luecke;
            }
            strichBis(L);
        }
    }
    C.Pen.Style = psSolid;
    C.Pen.Color = clBlack;
}

void ZeichneUeberstrichen(TZeichenkontext &k, int X, int Y, const QString &text)
{
    TCanvas &C = k.Canvas;
    Text(k, X, Y, text);
    // The pen is borrowed for the overline, in the text's colour, and put back afterwards.
    const int breite = C.Pen.Width;
    const TColor farbe = C.Pen.Color;
    C.Pen.Color = C.Font.Color;
    C.Pen.Width = TW(C, QStringLiteral("a")) / 6;
    const int hoehe = Y + Rund(TH(C, QStringLiteral("R")) * 0.05) * k.yRichtung;
    C.MoveTo(X, hoehe);
    C.LineTo(X + TW(C, text), hoehe);
    C.Pen.Width = breite;
    C.Pen.Color = farbe;
}

// Splits the text at the q tags and writes the pieces one after another, moving X on by the
// measured width of each. An end tag without a start tag before it is written as ordinary text,
// and an empty tagged piece leaves no line.
void SchreibeMitUeberstrich(TZeichenkontext &k, int X, int Y, const QString &text)
{
    TCanvas &C = k.Canvas;
    static const QString auf = QStringLiteral("<q>"), zu = QStringLiteral("</q>");
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype b = text.indexOf(auf, pos);
        if (b < 0) {
            Text(k, X, Y, text.mid(pos));
            return;
        }
        const QString vorher = text.mid(pos, b - pos);
        if (!vorher.isEmpty()) {
            Text(k, X, Y, vorher);
            X += TW(C, vorher);
        }
        // The end tag is looked for after the start tag; without one the rest is overlined.
        const qsizetype e = text.indexOf(zu, b + auf.size());
        const QString teil = e < 0 ? text.mid(b + auf.size()) : text.mid(b + auf.size(), e - b - auf.size());
        if (!teil.isEmpty()) {
            ZeichneUeberstrichen(k, X, Y, teil);
            X += TW(C, teil);
        }
        if (e < 0)
            return;
        pos = e + zu.size();
    }
}
