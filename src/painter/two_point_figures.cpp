// Segments, lines, rays and vectors of plane geometry (Figuren 1..80) with their end marks.
// Lines reach across the visible range, rays from their start to its border.
#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "painter/data_set_rules.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "platform/canvas.h"

#include <cmath>
#include <optional>

namespace {

using L = long double;

// World coordinates, already as log10 on a logarithmic axis; dividing by faktor and faktory gives
// centimetres.
struct TPunkt
{
    L x, y;
};

L Lies(const QString &text)
{
    const std::optional<double> wert = LiesZahl(text);
    if (!wert || !std::isfinite(*wert))
        throw TZeichenfehler();
    return *wert;
}

// Written as a negated comparison so that NaN is refused along with zero and negative values. 1000
// becomes 3.
L Logarithmus(L wert)
{
    if (!(wert > 0))
        throw TZeichenfehler();
    return std::log10(wert);
}

// The visible rectangle in world units and the crossings of a line y = m x + b with its edges.
struct TRand
{
    L links, rechts, unten, oben;
};

struct TKreuzungen
{
    TPunkt L, R, B, T;
    bool l, r, b, t; // on the border
};

// The flags tell which crossings lie on the visible border, ends included, so a line through a
// corner sets two at once. For a range of -5 to 5 both ways and y = x + 3, the crossings (-5, -2)
// on the left and (2, 5) at the top count, while (5, 8) and (-8, -5) do not.
TKreuzungen Kreuzungen(const TRand &rand, L m, L b)
{
    TKreuzungen k{};
    k.L = {rand.links, m * rand.links + b};
    k.R = {rand.rechts, m * rand.rechts + b};
    k.l = rand.unten <= k.L.y && k.L.y <= rand.oben;
    k.r = rand.unten <= k.R.y && k.R.y <= rand.oben;
    // A horizontal line never crosses the lower or upper edge at a single point. B and T stay zero
    // and their flags false, so callers handle m == 0 themselves.
    if (m != 0) {
        k.B = {(rand.unten - b) / m, rand.unten};
        k.T = {(rand.oben - b) / m, rand.oben};
        k.b = rand.links <= k.B.x && k.B.x <= rand.rechts;
        k.t = rand.links <= k.T.x && k.T.x <= rand.rechts;
    }
    return k;
}

// Draws one figure in two stages, first its line and then its end marks. The two points must
// differ, because the constructor divides by their distance, and context and figure are held by
// reference and must outlive the object.
class TFigurZeichner
{
public:
    TFigurZeichner(TZeichenkontext &k, const TFigur &f, TPunkt p1, TPunkt p2)
        : k_(k), f_(f), p1_(p1), p2_(p2)
    {
        const TMassstab &m = k.Fenster;
        // Length and direction are measured in centimetres, while the border below stays in world
        // units. With faktor 2 and faktory 1, the points (0, 0) and (6, 4) give dx = 3, dy = 4, d_
        // = 5 and the direction (0.6, 0.8).
        const L dx = (p2.x - p1.x) / m.faktor, dy = (p2.y - p1.y) / m.faktory;
        d_ = std::sqrt(dx * dx + dy * dy);
        ex_ = dx / d_;
        ey_ = dy / d_;
        rand_ = {L(m.u1) * m.faktor, L(m.u2) * m.faktor, L(m.v2) * m.faktory, L(m.v1) * m.faktory};
    }

    // Passed to ZeichneLinie through Linie. It also stops the pair searches in Gerade and Strahl
    // after the first line drawn, and ends up in the figure's liniegezeichnet.
    bool gezeichnet = false;

    void Linie(TPunkt a, TPunkt b) { ZeichneLinie(k_, f_.Gestrichelt, gezeichnet, a.x, a.y, b.x, b.y); }

    // P1 or P2 moved 0.1 cm along the figure toward the other end.
    TPunkt Gekuerzt(bool amAnfang) const
    {
        // A share of the whole length, so it can be applied to world coordinates even with unequal
        // scales. At d_ = 5 it is 0.02, which moves (0, 0) toward (6, 4) by (0.12, 0.08).
        const L s = 0.1 / d_;
        const L vx = p2_.x - p1_.x, vy = p2_.y - p1_.y;
        return amAnfang ? TPunkt{p1_.x + s * vx, p1_.y + s * vy} : TPunkt{p2_.x - s * vx, p2_.y - s * vy};
    }

    // Punkt1.Ort holds the mark style for both ends, as in Endmarke; only fuell is looked up per
    // point.
    bool PfeilAm1() const { return f_.Punkt1.fuell != 0 && f_.Punkt1.Ort == 3; }
    bool PfeilAm2() const { return f_.Punkt2.fuell != 0 && f_.Punkt1.Ort == 3; }

    // An end with an arrow head is cut back, so that the blunt end of the stroke does not stick
    // out beside the tip.
    void Strecke() { Linie(PfeilAm2() ? Gekuerzt(false) : p2_, PfeilAm1() ? Gekuerzt(true) : p1_); }

    // Unlike a segment, a vector is shortened at P2 whatever Punkt1.Ort says, since ZeichneFigur
    // puts the head there independently of that style.
    void Vektor()
    {
        if (f_.Punkt2.fuell == 0)
            Linie(p2_, p1_);
        else
            Linie(Gekuerzt(false), PfeilAm1() ? Gekuerzt(true) : p1_);
    }

    void Gerade()
    {
        const TPunkt &a = p1_, &b = p2_;
        // A vertical line has no slope, so it is handled before the division.
        if (a.x == b.x) {
            Linie({a.x, rand_.unten}, {a.x, rand_.oben});
            return;
        }
        const L m = (b.y - a.y) / (b.x - a.x);
        const L achse = a.y - m * a.x;
        const TKreuzungen k = Kreuzungen(rand_, m, achse);
        if (m == 0) {
            Linie(k.L, k.R);
            return;
        }
        // Pairs of edges the line can enter and leave by, depending on the sign of the slope.
        // Several can hold at once: y = x in a square range satisfies all four, and only the first
        // is drawn. If none holds, the line misses the visible range.
        const struct
        {
            bool gilt;
            TPunkt von, bis;
        } paare_steigend[] = {{k.b && k.t, k.B, k.T}, {k.l && k.t, k.L, k.T}, {k.b && k.r, k.B, k.R}, {k.l && k.r, k.L, k.R}},
          paare_fallend[] = {{k.l && k.b, k.L, k.B}, {k.t && k.r, k.T, k.R}, {k.l && k.r, k.L, k.R}, {k.b && k.t, k.B, k.T}};
        for (const auto &p : m > 0 ? paare_steigend : paare_fallend) {
            if (p.gilt && !gezeichnet)
                Linie(p.von, p.bis);
        }
    }

    // Works like Gerade, but only one crossing is used, the one where the ray leaves the range.
    // The shortened start S is where the stroke begins; the tests against the border use P1
    // itself.
    void Strahl()
    {
        const TPunkt S = PfeilAm1() ? Gekuerzt(true) : p1_;
        const L x1 = p1_.x, y1 = p1_.y, x2 = p2_.x, y2 = p2_.y;
        if (x1 == x2) {
            // A downward ray that starts at or below the lower border has nothing to show, and
            // likewise an upward one at or above the upper border.
            if (y2 < y1) {
                if (y1 > rand_.unten)
                    Linie(S, {S.x, rand_.unten});
            } else if (y1 < rand_.oben) {
                Linie(S, {S.x, rand_.oben});
            }
            return;
        }
        const L m = (y2 - S.y) / (x2 - S.x);
        const L achse = y1 - m * x1;
        const TKreuzungen k = Kreuzungen(rand_, m, achse);
        if (m == 0) {
            if (x2 > x1) {
                if (x1 < rand_.rechts)
                    Linie(S, k.R);
            } else if (x1 > rand_.links) {
                Linie(S, k.L);
            }
            return;
        }
        enum TAusgang { aL, aR, aB, aT };
        struct TPaar
        {
            bool gilt;
            TAusgang ausgang;
        };
        // Direction and slope together fix the possible exits: rising to the right leaves at the
        // top or right, rising to the left at the top or left, and the downward cases mirror this.
        // From (0, 0) through (1, 2) in a range of -5 to 5, bottom and top are crossed and the ray
        // ends at (2.5, 5).
        const bool hoch = y2 >= y1;
        TPaar paare[4];
        if (hoch && m > 0)
            paare[0] = {k.b && k.t, aT}, paare[1] = {k.l && k.t, aT}, paare[2] = {k.b && k.r, aR},
            paare[3] = {k.l && k.r, aR};
        else if (hoch)
            paare[0] = {k.l && k.b, aL}, paare[1] = {k.t && k.r, aT}, paare[2] = {k.l && k.r, aL},
            paare[3] = {k.b && k.t, aT};
        else if (m > 0)
            paare[0] = {k.b && k.t, aB}, paare[1] = {k.l && k.t, aL}, paare[2] = {k.b && k.r, aB},
            paare[3] = {k.l && k.r, aL};
        else
            paare[0] = {k.l && k.b, aB}, paare[1] = {k.t && k.r, aR}, paare[2] = {k.l && k.r, aR},
            paare[3] = {k.b && k.t, aB};
        // The edge tests inside drop a ray that starts beyond its exit edge and so points away
        // from the visible range.
        for (const TPaar &p : paare) {
            if (!p.gilt || gezeichnet)
                continue;
            switch (p.ausgang) {
            case aT:
                if (rand_.oben > y1)
                    Linie(S, k.T);
                break;
            case aB:
                if (rand_.unten < y1)
                    Linie(S, k.B);
                break;
            case aR:
                if (rand_.rechts > x1)
                    Linie(S, k.R);
                break;
            case aL:
                if (rand_.links < x1)
                    Linie(S, k.L);
                break;
            }
        }
    }

    // An end mark at P1 (amAnfang) or P2.
    void Endmarke(bool amAnfang)
    {
        TCanvas &c = k_.Canvas;
        const TMassstab &m = k_.Fenster;
        const TPunkt p = amAnfang ? p1_ : p2_;
        // Centimetres, so the offsets of the marks are real lengths at any axis scale.
        const L x = p.x / m.faktor, y = p.y / m.faktory;
        auto linie = [&](L xa, L ya, L xb, L yb) {
            c.MoveTo(GibBildX(k_, xa), GibBildY(k_, ya));
            c.LineTo(GibBildX(k_, xb), GibBildY(k_, yb));
        };
        auto scheibe = [&] {
            c.Ellipse(GibBildX(k_, x - 0.07), GibBildY(k_, y + 0.07), GibBildX(k_, x + 0.07),
                      GibBildY(k_, y - 0.07));
        };
        switch (f_.Punkt1.Ort) {
        case 0:
            c.Brush.Color = c.Pen.Color;
            c.Brush.Style = bsSolid;
            scheibe();
            c.Brush.Color = clWhite;
            break;
        case 1:
            // (ey_, -ex_) is the direction turned by a right angle, which gives a bar 0.18 cm long
            // across the figure.
            linie(x + 0.09 * ey_, y - 0.09 * ex_, x - 0.09 * ey_, y + 0.09 * ex_);
            break;
        case 2:
            linie(x + 0.07, y - 0.07, x - 0.07, y + 0.07);
            linie(x + 0.07, y + 0.07, x - 0.07, y - 0.07);
            break;
        case 3:
            Pfeilspitze(amAnfang);
            break;
        case 4:
            c.Brush.Color = clWhite;
            c.Brush.Style = bsSolid;
            scheibe();
            c.Brush.Color = clWhite;
            break;
        }
    }

    // Filled arrow head with its tip on P1 (amAnfang) or P2, 0.25 cm long and 0.2 cm wide.
    void Pfeilspitze(bool amAnfang)
    {
        TCanvas &c = k_.Canvas;
        const TMassstab &m = k_.Fenster;
        c.Pen.Width = GibStiftbreite(k_, 15);
        // Replaces the mark colour set by ZeichneFigur, so that the head matches its line.
        c.Pen.Color = k_.Einstellungen.farbig ? f_.Farbe : clBlack;
        c.Brush.Color = c.Pen.Color;
        c.Brush.Style = bsSolid;
        const TPunkt spitze = amAnfang ? p1_ : p2_;
        const L richtung = amAnfang ? -1 : 1; // toward the tip
        const L sx = spitze.x / m.faktor, sy = spitze.y / m.faktory;
        // The direction runs from P1 to P2, so the sign places the base inside the figure at
        // either end. With a tip at (3, 0) on P2 and direction (1, 0), the base is at x = 2.75
        // with corners 0.1 above and below.
        const L bx = sx - richtung * 0.25 * ex_, by = sy - richtung * 0.25 * ey_;
        c.Polygon({QPoint(GibBildX(k_, sx), GibBildY(k_, sy)),
                   QPoint(GibBildX(k_, bx + 0.1 * ey_), GibBildY(k_, by - 0.1 * ex_)),
                   QPoint(GibBildX(k_, bx - 0.1 * ey_), GibBildY(k_, by + 0.1 * ex_))});
        c.Brush.Color = clWhite;
    }

private:
    TZeichenkontext &k_;
    const TFigur &f_;
    TPunkt p1_, p2_;
    L d_ = 0, ex_ = 0, ey_ = 0;
    TRand rand_{};
};

// Reads the points, converts them for logarithmic axes, draws the line and then the marks, so that
// a hollow disc covers the line's end. Mode 0 or an empty coordinate skips the figure without an
// error.
void ZeichneFigur(TZeichenkontext &k, TFigur &f)
{
    if (f.Mode == 0 || f.Punkt1.xStr.isEmpty() || f.Punkt1.yStr.isEmpty()
        || f.Punkt2.xStr.isEmpty() || f.Punkt2.yStr.isEmpty())
        return;
    TPunkt p1{Lies(f.Punkt1.xStr), Lies(f.Punkt1.yStr)};
    TPunkt p2{Lies(f.Punkt2.xStr), Lies(f.Punkt2.yStr)};
    if (LogAchsenModus(k)) {
        if (IstLogY()) {
            p1.y = Logarithmus(p1.y);
            p2.y = Logarithmus(p2.y);
        }
        if (IstLogX()) {
            p1.x = Logarithmus(p1.x);
            p2.x = Logarithmus(p2.x);
        }
    }
    // Equal points give no direction. The test follows the logarithms because the converted values
    // are what the constructor divides by.
    if (p1.x == p2.x && p1.y == p2.y)
        return;
    TCanvas &c = k.Canvas;
    c.Pen.Color = k.Einstellungen.farbig ? f.Farbe : clBlack;
    if (f.Gestrichelt >= 0 && f.Gestrichelt <= 8)
        c.Pen.Width = GibStiftbreite(k, GibLinienbreite(f.Gestrichelt));
    TFigurZeichner z(k, f, p1, p2);
    // Only the last digit selects the kind, so 13 is a vector just like 3. Digits 4 to 9 draw no
    // line but can still get end marks.
    const int art = f.Art % 10;
    switch (art) {
    case 0:
        z.Strecke();
        break;
    case 1:
        z.Gerade();
        break;
    case 2:
        z.Strahl();
        break;
    case 3:
        z.Vektor();
        break;
    }
    c.Pen.Color = k.Einstellungen.farbig ? f.Punkt1.Farbe : clBlack;
    if (f.Punkt1.fuell == 5)
        z.Endmarke(true);
    if (f.Punkt2.fuell == 5 && art != 3)
        z.Endmarke(false);
    // The vector's head at P2 does not depend on Punkt1.Ort, which is why P2 skips Endmarke above
    // for this kind.
    if (art == 3 && f.Punkt2.fuell == 5)
        z.Pfeilspitze(false);
    f.liniegezeichnet = z.gezeichnet;
}

} // namespace

void ZeichneZweipunktfiguren(TZeichenkontext &k)
{
    // Cleared up front because ZeichneFigur returns early for skipped figures without touching the
    // flag.
    for (int i = 1; i <= 80; ++i)
        Figuren[i].liniegezeichnet = false;
    for (int i = 1; i <= 80; ++i) {
        // Caught per figure, so one unreadable coordinate or a logarithm of zero drops that figure
        // alone and the rest are still drawn.
        try {
            ZeichneFigur(k, Figuren[i]);
        } catch (const TZeichenfehler &) {
            Figuren[i].liniegezeichnet = false;
        }
    }
}
