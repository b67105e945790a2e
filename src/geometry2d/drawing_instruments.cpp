/*
 * Draws three instruments, a set square, a ruler and a pair of compasses, onto a canvas. Each
 * drawing function builds a TInstrument and calls Richte, which fixes the edge direction, the
 * perpendicular and the body side; only then can points be placed along or inside the edge.
 * Lengths are in centimetres and segments are centred on their point, so an end lies half the
 * requested length away. Every stroke and text also goes to the optional witness. Pen, brush and
 * font of the canvas are shared state that each step leaves to the next.
 */
#include "geometry2d/drawing_instruments.h"

#include "axes/scale.h"
#include "document/document_globals.h"
#include "formula/canvas/marker_line.h"
#include "geometry2d/preview_context.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_readout.h"
#include "geometry2d/preview_tick.h"
#include "geometry2d/tool_selector.h"
#include "platform/canvas.h"
#include "platform/core/numbers.h"
#include "shell/settings_record.h"
#include "windows/graph_window.h"
#include "windows/module.h"
#include "windows/tool_numbers.h"

#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

using T = TInstrumentteil;

constexpr TColor kSchwarz = 0x000000, kGrau = 0x808080, kWeiss = 0xFFFFFF;
constexpr TColor kZirkelGruen = 0x008000, kZirkelOrange = 0x0080FF;
constexpr TColor kSchenkelkern = 0xEAB584, kMinenkern = 0xF0CAA6, kGelenkscheibe = 0xF7E1CE;

// The two ends of the marker line's segment of n pixels centred on c along d (dy upwards).
struct TSeg
{
    QPoint e1, e2;
};

// The ends come back as whole pixels in the order TLinie gives them. Callers choose between e1 and
// e2 through Koerper, H1Ende and H2Ende.
TSeg Seg(QPoint c, QPointF d, int n)
{
    TLinie linie;
    linie.SetzeLaenge(n);
    linie.NeuWerte(c.x(), c.y(), d.x(), d.y());
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    linie.GibWerte(x1, y1, x2, y2);
    return {{x1, y1}, {x2, y2}};
}

// A vertical direction gets the same constant whether it points up or down, and so do two
// coinciding points; nothing is divided by a near-zero dx.
double Steigung(double dy, double dx)
{
    return std::abs(dx) < 1e-8 ? kSenkrechteSteigung : dy / dx;
}

// The font grows as a pixel covers fewer centimetres. At 0.0264 cm per pixel and a correction of
// 1, 1.02 / 0.0264 * 0.264 is 10.2; three quarters of it, 7.65, rounds to 8. A zero pixel width or
// a value that cannot be rounded gives 0.
int Schrift(const TMassstab &m, double dpiKorrektur, double anteil)
{
    const double dx = m.GibCmXVonPixel(1) - m.GibCmXVonPixel(2);
    if (dx == 0)
        return 0;
    const std::optional<std::int64_t> r = TryRound(std::abs(1.02 / dx * 0.264) * anteil * dpiKorrektur);
    return r ? int(std::clamp<std::int64_t>(*r, 0, 10000)) : 0;
}

// What the three instruments share: the canvas, the lengths and pens of the preview scale,
// the edge and perpendicular directions and the watcher.
class TInstrument
{
public:
    TInstrument(TCanvas &c, const TInstrumentlage &l, const TInstrumentzeuge &zeuge) : c_(c), l_(l), zeuge_(zeuge) {}

    int L(double cm) const { return PixelLaenge(l_.m, cm); }
    int W(double k) const { return Vorschaustift(k, l_.Schriftgroesse, l_.m.zollfaktor); }
    QPoint Pixel(double x, double y) const
    {
        int px = 0, py = 0;
        GibPixelpunkt(l_.m, px, py, x, y);
        return {px, py};
    }

    // Edge direction of slope m (times `mal`), the edge segment of n pixels about `mitte`, and
    // from it H1, H2, the perpendicular and the body side.
    void Richte(QPoint mitte, double m, double mal, int n, bool seite)
    {
        seite_ = seite;
        // Dividing each component by its axis factor turns a slope in drawing units into the
        // direction on the screen: slope 1 with factors 1 and 2 runs at 0.5. mal lengthens the
        // vector without turning it.
        e_ = QPointF(mal / l_.m.faktor, mal * m / l_.m.faktory);
        kante_ = Seg(mitte, e_, n);
        H1 = seite ? kante_.e1 : kante_.e2;
        H2 = seite ? kante_.e2 : kante_.e1;
        // Taken from the drawn pixel ends, so the perpendicular fits the edge as rounded. Pixel y
        // runs downwards, which supplies the minus sign: ends (0, 0) and (30, 10) rise by -1/3 and
        // give V = 3. A horizontal edge would divide by zero and takes the vertical constant.
        const double V = kante_.e1.y() == kante_.e2.y()
                             ? kSenkrechteSteigung
                             : double(kante_.e1.x() - kante_.e2.x()) / (kante_.e1.y() - kante_.e2.y());
        p_ = QPointF(mal, mal * V);
        // H1 and H2 swap with seite, and only one of the tests admits equality. The two sides
        // therefore give opposite results for the same edge, even a horizontal one, and changing
        // seite flips the body across it.
        f_ = (seite && H2.y() >= H1.y()) || (!seite && H2.y() > H1.y());
    }
    const TSeg &Kante() const { return kante_; }

    TSeg AlongE(QPoint c, int n) const { return Seg(c, e_, n); }
    TSeg AlongP(QPoint c, int n) const { return Seg(c, p_, n); }
    QPoint Koerper(const TSeg &s) const { return f_ ? s.e1 : s.e2; }
    QPoint H1Ende(const TSeg &s) const { return seite_ ? s.e1 : s.e2; }
    QPoint H2Ende(const TSeg &s) const { return seite_ ? s.e2 : s.e1; }
    // The body-side end of the perpendicular segment of L(cm) about c: cm / 2 centimetres in.
    QPoint Innen(QPoint c, double cm) const { return Koerper(AlongP(c, L(cm))); }

    void Stift(TColor farbe, int breite)
    {
        c_.Pen.Color = farbe;
        c_.Pen.Width = breite;
        c_.Pen.Style = psSolid;
    }
    void Breite(int breite) { c_.Pen.Width = breite; }
    // Draws and reports in one step with the pen as it stands, so colour and width must be set
    // beforehand. Drawing on the canvas directly would bypass the witness.
    void Linie(T teil, QPoint a, QPoint b)
    {
        c_.MoveTo(a.x(), a.y());
        c_.LineTo(b.x(), b.y());
        Melde({teil, a, b, {}, 0, c_.Pen.Color, c_.Pen.Width});
    }
    // A tick from g to the body side, L(cm) of the perpendicular long (cm / 2 centimetres).
    void Strich(T teil, QPoint g, double cm) { Linie(teil, g, Innen(g, cm)); }
    void Zahl(QPoint p, int winkel, int zahl)
    {
        const QString text = QString::number(zahl);
        SchreibeTextGedreht(c_, winkel, p.x(), p.y(), text);
        Melde({T::Zahl, p, p, text, winkel, c_.Font.Color, 0});
    }
    void Ellipse(T teil, QPoint a, QPoint b)
    {
        c_.Ellipse(a.x(), a.y(), b.x(), b.y());
        Melde({teil, a, b, {}, 0, c_.Pen.Color, c_.Pen.Width});
    }
    void Bogen(T teil, QPoint mitte, int r, QPoint von, QPoint bis)
    {
        ZeichneBogen(c_, mitte, r, von, bis);
        // The witness receives two opposite corners of the full circle's bounding square, not the
        // arc's start and end.
        Melde({teil, QPoint(mitte.x() + r, mitte.y() - r), QPoint(mitte.x() - r, mitte.y() + r), {}, 0, c_.Pen.Color,
               c_.Pen.Width});
    }
    void Text(QPoint p, const QString &text)
    {
        c_.TextOut(p.x(), p.y(), text);
        Melde({T::Schildtext, p, p, text, 0, c_.Font.Color, 0});
    }

    // The label disc of radius r about s with the two texts.
    void Schild(QPoint s, int r, const TInstrumentangaben &a)
    {
        c_.Pen.Width = 1;
        c_.Brush.Style = bsSolid;
        c_.Brush.Color = kSchildfarbe;
        Ellipse(T::Schild, QPoint(s.x() - r, s.y() + r), QPoint(s.x() + r, s.y() - r));
        c_.Font.Size = Schildschrift(l_.m, l_.DPIKorrektur);
        c_.Font.Color = a.Farbe1;
        c_.Brush.Style = bsClear;
        if (a.Text.isEmpty())
            return;
        if (a.Text2.isEmpty()) {
            Text(QPoint(s.x() - c_.TextWidth(a.Text) / 2, s.y() - c_.TextHeight(a.Text) / 2), a.Text);
            return;
        }
        // The first text ends half a font size above the centre and the second starts at the
        // centre. The font size is set before this because TextWidth and TextHeight measure with
        // it.
        Text(QPoint(s.x() - c_.TextWidth(a.Text) / 2, s.y() - c_.TextHeight(a.Text) - c_.Font.Size / 2), a.Text);
        c_.Font.Color = a.Farbe2;
        Text(QPoint(s.x() - c_.TextWidth(a.Text2) / 2, s.y()), a.Text2);
    }

    // A clear brush, then white: a solid white brush, as the instruments leave it.
    void PinselWeiss()
    {
        c_.Brush.Style = bsSolid;
        c_.Brush.Color = kWeiss;
    }

    TCanvas &c_;
    const TInstrumentlage &l_;
    QPoint H1, H2;

private:
    void Melde(const TInstrumentstrich &s) const
    {
        if (zeuge_)
            zeuge_(s);
    }

    const TInstrumentzeuge &zeuge_;
    QPointF e_, p_;
    TSeg kante_;
    bool seite_ = true, f_ = true;
};

TColor Schema(int blau)
{
    return blau == 0 ? kMintgruen : kHimmelblau;
}

// The added half turn makes the figures turn with the instrument: slope 1 gives 45 degrees on one
// side and 225 on the other.
int Zahlwinkel(double m, bool seite)
{
    const double grad = std::atan(m) * 180 / std::numbers::pi;
    return int(Round(seite ? grad : grad + 180));
}

} // namespace

TInstrumentlage GibInstrumentlage(const TGraphik &g, const TVorschaukontext &k)
{
    // The values are matched to the fields by position, so their order must follow the struct.
    return {g,
            k.Schriftgroesse,
            g.DPIKorrektur,
            !(g.Rechteck2 && g.Rechteck2->isChecked()),
            GeometrieIGezeigt(),
            Modusnummer,
            k.pxMaus,
            k.pyMaus};
}

int Skalenschrift(const TMassstab &m, double dpiKorrektur)
{
    return Schrift(m, dpiKorrektur, 3.0 / 4);
}

int Schildschrift(const TMassstab &m, double dpiKorrektur)
{
    return Schrift(m, dpiKorrektur, 2.0 / 3);
}

void ZeichneGeodreieck(TCanvas &c, const TInstrumentlage &l, const TInstrumentangaben &a, const TInstrumentzeuge &zeuge)
{
    TInstrument g(c, l, zeuge);
    const int laenge = a.Laenge, halbe = laenge / 2;
    // A is the distance from the middle of the hypotenuse to the legs, C the smaller radius of the
    // degree band: for a length of 16 they are about 5.66 and 5.03 cm.
    const double A = laenge / (2 * std::numbers::sqrt2), C = laenge / (2.25 * std::numbers::sqrt2);
    const TColor schema = Schema(a.Blau);
    const QPoint N = g.Pixel(a.xNull, a.yNull);
    g.Richte(N, Steigung(a.yZiel - a.yNull, a.xZiel - a.xNull), 1, g.L(laenge), a.Seite);
    const double m = Steigung(a.yZiel - a.yNull, a.xZiel - a.xNull);
    // The corner opposite the hypotenuse, half its length in from N, which makes the angle there
    // 90 degrees. The variable hides the alias T, yet T:: below still means the enum, because a
    // name before :: is looked up only among types and namespaces.
    const QPoint T = g.Innen(N, laenge);

    // Hatching, i / 2 cm inside the hypotenuse.
    g.Stift(schema, 1);
    // The lines shorten quadratically towards the corner: for a length of 16 the first is about
    // 8.95 cm long and the eighth about 2.65 cm.
    for (int i = 1; i <= halbe; ++i) {
        const QPoint B = g.Innen(N, i);
        if (a.MitSkala) {
            const TSeg s = g.AlongE(B, g.L(1.6 * A - 0.1 * i * i));
            g.Linie(T::Schraffur, s.e1, s.e2);
        }
    }
    // The band under the degree scale, always.
    g.Stift(kGradband, g.W(1.8));
    for (double d : {0.0, -0.02, -0.04, -0.06, -0.08, -0.10, -0.12, 0.02, 0.04, 0.06})
        g.Bogen(T::Gradband, N, g.L(C + d), g.H1, g.H2);
    g.Stift(schema, 1);
    c.Font.Color = schema;
    if (a.MitSkala) {
        g.Linie(T::Winkellinie, N, T);
        g.Linie(T::Winkellinie, N, QPoint((T.x() + g.H1.x()) / 2, (T.y() + g.H1.y()) / 2));
        g.Linie(T::Winkellinie, N, QPoint((T.x() + g.H2.x()) / 2, (T.y() + g.H2.y()) / 2));
    }
    g.Breite(g.W(1.8));
    if (a.MitSkala) {
        g.Linie(T::Umriss, g.H1, g.H2);
        g.Linie(T::Umriss, g.H2, T);
        g.Linie(T::Umriss, T, g.H1);
    }
    // The degree scale from both halves of the hypotenuse.
    if (a.MitSkala) {
        // Turns an angle and a radius into a point: r cos along the edge, then r sin into the
        // body, both doubled because half of a centred segment counts. For r = 5 and 60 degrees
        // that is 2.5 cm along and 4.33 cm in; j picks the half of the edge.
        const auto pol = [&](int j, double theta, double r) {
            const double w = theta * std::numbers::pi / 180;
            const TSeg k = g.AlongE(N, g.L(2 * r * std::cos(w)));
            return g.Koerper(g.AlongP(j == 1 ? k.e1 : k.e2, g.L(2 * r * std::sin(w))));
        };
        // Finest step first, so the wider 5 and 10 degree ticks are drawn over the thin ones at
        // the same angle. The ticks start at A - 0.4 and are 0.1, 0.15 and 0.22 cm long.
        const struct
        {
            int schritt, breite;
            double innen;
        } arten[] = {{1, 1, 0.3}, {5, g.W(1.35), 0.25}, {10, g.W(1.8), 0.18}};
        for (const auto &art : arten) {
            g.Breite(art.breite);
            for (int theta = 0; theta <= 90; theta += art.schritt)
                for (int j : {1, 2})
                    g.Linie(T::Gradstrich, pol(j, theta, A - 0.4), pol(j, theta, A - art.innen));
        }
    }
    if (a.MitSkala && halbe >= 1) {
        g.Breite(g.W(1.8));
        const int winkel = Zahlwinkel(m, a.Seite);
        for (int k = 0; k < halbe; ++k) {
            c.Font.Size = Skalenschrift(l.m, l.DPIKorrektur);
            const int w0 = c.TextWidth(QStringLiteral("0"));
            c.Brush.Style = bsClear;
            // Lengthening one segment and shortening the other by w0 moves both figures half a
            // digit towards H1. The font must be set before w0 is measured.
            g.Zahl(g.Innen(g.H1Ende(g.AlongE(N, w0 + g.L(2 * k))), 0.3), winkel, k);
            g.Zahl(g.Innen(g.H2Ende(g.AlongE(N, g.L(2 * k) - w0)), 0.3), winkel, k);
            const TSeg s = g.AlongE(N, g.L(2 * k));
            g.Strich(T::Zentimeterstrich, s.e1, 0.3);
            g.Strich(T::Zentimeterstrich, s.e2, 0.3);
        }
        for (int k = 0; k <= 2 * halbe - 1; ++k) {
            const TSeg s = g.AlongE(N, g.L(k));
            g.Strich(T::Halbstrich, s.e1, 0.25);
            g.Strich(T::Halbstrich, s.e2, 0.25);
        }
        g.Breite(1);
        // Steps of k / 5.0 on a centred segment are k millimetres from N; for a length of 16 the
        // last is k = 75, at 7.5 cm. An integer 5 would lose the fractions.
        for (int k = 0; k <= 10 * halbe - 5; ++k) {
            const TSeg s = g.AlongE(N, g.L(k / 5.0));
            g.Strich(T::Millimeterstrich, s.e1, 0.25);
            g.Strich(T::Millimeterstrich, s.e2, 0.25);
        }
    } else {
        g.Breite(1);
    }
    // The hypotenuse's edge 0.02 cm inside.
    g.Breite(g.W(1.8));
    if (a.MitSkala) {
        const TSeg s = g.AlongE(N, g.L(laenge - 0.04));
        g.Linie(T::Kante, g.Innen(s.e1, 0.04), g.Innen(s.e2, 0.04));
    }
    // The disc is larger with a second text, and short set squares of 5 cm or less get none.
    if (a.MitSchild && l.schildErlaubt && laenge > 5)
        g.Schild(g.Innen(N, C), g.L(a.Text2.isEmpty() ? 0.57 : 0.7), a);
    g.PinselWeiss();
}

void ZeichneLineal(TCanvas &c, const TInstrumentlage &l, const TInstrumentangaben &a, const TInstrumentzeuge &zeuge)
{
    TInstrument g(c, l, zeuge);
    const TColor schema = Schema(a.Blau);
    const QPoint N = g.Pixel(a.xNull, a.yNull);
    const double m = Steigung(a.yZiel - a.yNull, a.xZiel - a.xNull);
    // The 18 cm segment is centred on N and the scale uses only its H2 half, so the ruler reads 0
    // to 9 cm from N.
    g.Richte(N, m, 10, g.L(18), a.Seite);
    g.Stift(schema, 1);
    c.Font.Color = schema;
    g.Breite(g.W(1.8));
    if (a.MitSkala) {
        const int winkel = Zahlwinkel(m, a.Seite);
        for (int k = 0; k <= 9; ++k) {
            c.Brush.Style = bsClear;
            c.Font.Size = Skalenschrift(l.m, l.DPIKorrektur);
            const int w0 = c.TextWidth(QStringLiteral("0"));
            g.Zahl(g.Innen(g.H2Ende(g.AlongE(N, g.L(2 * k) - w0)), 0.3), winkel, k);
            g.Strich(T::Zentimeterstrich, g.H2Ende(g.AlongE(N, g.L(2 * k))), 0.3);
        }
        g.Breite(g.W(1.8));
        for (int k = 0; k <= 18; ++k)
            g.Strich(T::Halbstrich, g.H2Ende(g.AlongE(N, g.L(k))), 0.25);
    }
    g.Breite(1);
    if (a.MitSkala)
        for (int k = 0; k <= 90; ++k)
            g.Strich(T::Millimeterstrich, g.H2Ende(g.AlongE(N, g.L(k / 5.0))), 0.25);
    // The body: measuring edge, back edge and ends, three lines along the edge, the centre line.
    g.Breite(g.W(1.8));
    // Halved, the lengths put the body from 0.25 cm before zero to 9.25 cm after it; B lies 1 cm
    // in, which is the ruler's width.
    const QPoint P0 = g.H2Ende(g.AlongE(N, g.L(18.5))), P1 = g.H1Ende(g.AlongE(N, g.L(0.5)));
    const QPoint B = g.Innen(N, 2);
    const QPoint P2 = g.H2Ende(g.AlongE(B, g.L(18.5))), P3 = g.H1Ende(g.AlongE(B, g.L(0.5)));
    if (a.MitSkala) {
        g.Linie(T::Umriss, P0, P1);
        g.Linie(T::Umriss, P2, P3);
        g.Linie(T::Umriss, P0, P2);
        g.Linie(T::Umriss, P1, P3);
    }
    // The lines lie at 0.015, 0.03, 0.045 and 0.5 cm inside; the last is the centre line and gets
    // the thin pen.
    for (double d : {0.03, 0.06, 0.09, 1.0}) {
        if (d == 1.0)
            g.Breite(1);
        const QPoint K = g.Innen(N, d);
        if (a.MitSkala)
            g.Linie(T::Kante, g.H2Ende(g.AlongE(K, g.L(18.49))), g.H1Ende(g.AlongE(K, g.L(0.49))));
    }
    if (a.MitSchild && l.schildErlaubt) {
        g.Breite(1);
        const QPoint S = g.Innen(g.H2Ende(g.AlongE(N, g.L(9))), 1.1);
        g.Schild(S, g.L(l.ohneGitter ? 0.28 : 0.35), a);
    }
    g.PinselWeiss();
}

void ZeichneZirkel(TCanvas &c, const TInstrumentlage &l, double xSpitze, double ySpitze, double xMine, double yMine,
                   const TInstrumentzeuge &zeuge)
{
    TInstrument g(c, l, zeuge);
    const QPoint M = g.Pixel(xSpitze, ySpitze), P = g.Pixel(xMine, yMine);
    const QPoint Mitte = g.Pixel((xSpitze + xMine) / 2, (ySpitze + yMine) / 2);
    const bool gleich = M == P;
    g.Richte(P, Steigung(ySpitze - yMine, xSpitze - xMine), 10, g.L(6), true);
    const TSeg kante = g.Kante();
    // The joint sits 3 cm from the midpoint of the two points, whatever the radius. When both fall
    // on the same pixel there is no direction to be perpendicular to, so a fixed vertical one is
    // used.
    const TSeg gelenk = gleich ? Seg(Mitte, QPointF(0, -10), g.L(6)) : g.AlongP(Mitte, g.L(6));
    const QPoint H = kante.e1.y() > kante.e2.y() ? gelenk.e1 : gelenk.e2;
    const int S = l.Schriftgroesse;

    c.Brush.Style = bsClear;
    // Rounding comes before the integer division: a size of 20 gives 27 / 10 = 2.
    g.Stift(l.modus == mdKreisbogenK3 ? kZirkelOrange : kZirkelGruen, int(Round(1.35 * S)) / 10);
    if (l.modus == mdKreis || l.modus == mdKreisK1
        || (l.modus >= mdKreisbogen && l.modus <= mdKreisbogenK3)) {
        const auto [a, b] = Mausmarkenrahmen(l.pxMaus, l.pyMaus, S);
        g.Ellipse(T::Ring, b, a);
    }
    c.Brush.Style = bsSolid;
    // The order of the layers shapes the legs: thin black lines run to the very points, the grey
    // ones stop 1/25 of the leg short and the wide coloured ones 1/10 short, leaving narrow tips
    // visible.
    g.Stift(kSchwarz, g.W(1.35));
    g.Linie(T::Zirkel, H, P);
    g.Linie(T::Zirkel, H, M);
    const auto vor = [&H](QPoint Z, int teiler) {
        return QPoint(Z.x() - (Z.x() - H.x()) / teiler, Z.y() - (Z.y() - H.y()) / teiler);
    };
    g.Stift(kGrau, g.W(4));
    g.Linie(T::Zirkel, H, vor(P, 25));
    g.Linie(T::Zirkel, H, vor(M, 25));
    g.Stift(kSchenkelkern, g.W(8));
    g.Linie(T::Zirkel, H, vor(M, 10));
    g.Stift(kMinenkern, g.W(8));
    g.Linie(T::Zirkel, H, vor(P, 10));
    g.Stift(kGrau, g.W(7));
    // The grip continues beyond the joint by a quarter of its distance from the midpoint, about
    // 0.75 cm.
    g.Linie(T::Zirkel, H, QPoint(H.x() + (H.x() - Mitte.x()) / 4, H.y() + (H.y() - Mitte.y()) / 4));
    const auto scheibe = [&](int r) { g.Ellipse(T::Zirkel, QPoint(H.x() - r, H.y() + r), QPoint(H.x() + r, H.y() - r)); };
    g.Stift(kSchenkelkern, g.W(2.5));
    c.Brush.Color = kGelenkscheibe;
    scheibe(g.L(0.35));
    g.Stift(kGrau, g.W(1.8));
    c.Brush.Color = kGrau;
    scheibe(g.L(0.055));
    // The brush is solid already, so this leaves the same brush as PinselWeiss.
    c.Brush.Color = kWeiss;
}
