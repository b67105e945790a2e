/*
 * Hangs the figure a kit solver computed at the mouse and draws it. The two entry points at the
 * end hand their drawing function to Vorschaubild; each function first writes corners and corner
 * texts into the shared Flagge, then stops with dashes and the crossed-out pen if the solver found
 * no figure. Otherwise it computes the angles and draws the angle marks before the sides, so that
 * the sides lie on top. Pen and info box come last. The solver's offsets are only read here, while
 * the positions and texts are rewritten on every run.
 */
#include "geometry2d/kit_preview.h"

#include "document/document_globals.h"
#include "document/record_types.h"
#include "formula/trigonometry.h"
#include "geometry2d/construction_lines.h"
#include "geometry2d/corner_marks.h"
#include "geometry2d/preview_sectors.h"
#include "geometry2d/figure_previews.h"
#include "geometry2d/info_box.h"
#include "geometry2d/polygon_preview.h"
#include "geometry2d/preview_context.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_section_kit.h"
#include "geometry2d/preview_tick.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "windows/graph_window.h"

#include <QPainter>
#include <QPoint>

namespace {

// A := M and the corners B, C (and D) by their offsets from A, with their texts.
void HaengeEckenAn(TFlagge &f, QPointF M, bool mitD)
{
    // The offsets x5 to y7 stay as they are, so the figure can be hung again at each mouse
    // position without drifting: with x5 = 6, A at 10 puts B at 16, and A at 12 puts B at 18.
    f.x = M.x();
    f.y = M.y();
    f.x2 = f.x + f.x5;
    f.y2 = f.y + f.y5;
    f.x3 = f.x + f.x6;
    f.y3 = f.y + f.y6;
    f.xs = Punkttext4(f.x), f.ys = Punkttext4(f.y);
    f.x2s = Punkttext4(f.x2), f.y2s = Punkttext4(f.y2);
    f.x3s = Punkttext4(f.x3), f.y3s = Punkttext4(f.y3);
    // A triangle must leave this out: its caller uses x4s and y4s for the corner A'.
    if (mitD) {
        f.x4 = f.x + f.x7;
        f.y4 = f.y + f.y7;
        f.x4s = Punkttext4(f.x4), f.y4s = Punkttext4(f.y4);
    }
}

} // namespace

void HaengeViereckAn(TFlagge &f, QPointF M)
{
    HaengeEckenAn(f, M, true);
}

// Solves A' + (x52, y52) = M + (x5, y5) for A'. With M.x = 10, x5 = 6 and x52 = 4, A' gets x = 12
// and both B and B' lie at 16. Only case 1 really shifts A': there side c differs between the two
// triangles, whereas in cases 2 and 4 c is given, both B offsets agree and the result is M again,
// up to rounding.
QPointF ZweiteEckeA(const TFlagge &f, QPointF M)
{
    if (f.fall == 1 || f.fall == 2 || f.fall == 4)
        return {f.x5 + M.x() - f.x52, f.y5 + M.y() - f.y52};
    return M;
}

void HaengeDreieckAn(TFlagge &f, QPointF M)
{
    const QPointF a2 = ZweiteEckeA(f, M);
    f.xZus = a2.x();
    f.yZus = a2.y();
    f.x2Zus = f.xZus + f.x52;
    f.y2Zus = f.yZus + f.y52;
    f.x3Zus = f.xZus + f.x62;
    f.y3Zus = f.yZus + f.y62;
    HaengeEckenAn(f, M, false);
    // The second triangle's texts share fields with the quadrilateral: x4s is A' here but D in
    // HaengeEckenAn.
    f.x4s = Punkttext4(f.xZus), f.y4s = Punkttext4(f.yZus);
    f.x5s = Punkttext4(f.x2Zus), f.y5s = Punkttext4(f.y2Zus);
    f.x6s = Punkttext4(f.x3Zus), f.y6s = Punkttext4(f.y3Zus);
}

void BerechneDreieckswinkel(TFlagge &f)
{
    // The middle point of each call is the vertex. The numbering runs A, C, B, unlike the part
    // numbers 3, 4, 5 for A, B, C that index the colours.
    f.winkel2 = BerechneWinkelGrad(f.x, f.y, f.x3, f.y3, f.x2, f.y2);
    f.winkel3 = BerechneWinkelGrad(f.x3, f.y3, f.x2, f.y2, f.x, f.y);
    f.winkel1 = BerechneWinkelGrad(f.x2, f.y2, f.x, f.y, f.x3, f.y3);
    f.winkel1s = Vorschauwinkeltext(f.winkel1);
    f.winkel2s = Vorschauwinkeltext(f.winkel2);
    f.winkel3s = Vorschauwinkeltext(f.winkel3);
}

TColor Zweitfarbe(TColor farbe)
{
    return ColorAdjustLuma(farbe, 50);
}

// The label goes to the one corner in which the two triangles differ. In case 1 the sides a and b
// and the angle at B are given, so B and C coincide and only A' is new; in case 3 the angle at A
// and side b are shared, which leaves B'. For other cases text stays null, which the caller has to
// test.
TZweitbeschriftung GibZweitbeschriftung(int fall, QPoint A2, QPoint B2, QPoint C2, int H)
{
    switch (fall) {
    case 2:
    case 5: return {"C'", C2.x() + H / 2, C2.y() - H};
    case 4:
    case 6: return {"C'", C2.x() - H, C2.y() - H};
    case 3: return {"B'", B2.x() - 4, B2.y() + H / 5};
    case 1: return {"A'", A2.x() - 6, A2.y() + H / 5};
    default: return {};
    }
}

const QImage &DurchgestrichenerStift()
{
    // Painted once at the first call and kept, so the returned reference stays valid for later
    // draws. The conversion gives the painter a 32-bit image in which it can draw the red lines.
    static const QImage bild = [] {
        QImage b = Stiftbild().convertToFormat(QImage::Format_ARGB32);
        QPainter p(&b);
        p.setPen(QPen(QColor(255, 0, 0), 2));
        p.drawLine(0, 14, 11, 44);
        p.drawLine(11, 14, 0, 44);
        return b;
    }();
    return bild;
}

namespace {

constexpr TColor kHellgrau = RGBColor(215, 215, 215), kFastweiss = RGBColor(250, 250, 250),
                 kGruen = RGBColor(0, 128, 0), kHellgruen = RGBColor(213, 255, 213), kSilber = RGBColor(192, 192, 192),
                 kBlau = RGBColor(0, 0, 255), kPurpur = RGBColor(128, 0, 128);

void ZeichneKeinenBaukasten(TGraphik &g, TCanvas &c, TVorschaukontext &k, QPoint A)
{
    // The image is 58 pixels high, so the offset of -57 puts its bottom row exactly at the height
    // of A.
    c.Draw(A.x() - 4, A.y() - 57, DurchgestrichenerStift());
    ZeichneVorschauInfokasten(g, k);
}

void BeendeBaukasten(TGraphik &g, TCanvas &c, TVorschaukontext &k, QPoint A)
{
    ZeichneStift(c, A.x(), A.y());
    // Takes back the wide pen of the sides and the size of the corner letters before the info box
    // is drawn.
    c.Pen.Width = 1;
    c.Font.Size = 10;
    ZeichneVorschauInfokasten(g, k);
}

void Beschrifte(TCanvas &c, const char *text, QPoint p, int dx, int dy)
{
    c.TextOut(p.x() + dx, p.y() + dy, QLatin1String(text));
}

// The letters C above, B and A below their corners in black; returns the character height.
int BeschrifteEcken(TCanvas &c, int S, QPoint A, QPoint B, QPoint C)
{
    c.Font.Color = clBlack;
    c.Font.Style = 0;
    c.Font.Size = S;
    c.Pen.Width = 1;
    const int H = Zeichenhoehe(c);
    // TextOut takes the top-left corner of the text. With H = 20 the C starts 28 pixels above its
    // corner, which leaves a gap of 8, and A and B start 4 below theirs.
    Beschrifte(c, "C", C, -6, -(7 * H) / 5);
    Beschrifte(c, "B", B, -4, H / 5);
    Beschrifte(c, "A", A, -6, H / 5);
    return H;
}

void ZeichneViereckkit(TVorschaubild &b)
{
    TGraphik &g = b.g;
    TCanvas &c = b.c;
    TVorschaukontext &k = b.k;
    TFlagge &f = Flagge;
    HaengeViereckAn(f, {k.xMaus, k.yMaus});
    g.mOK = true;
    const TViereckbild v = Viereckbild(b);
    const QPoint A = v.pixel[0], B = v.pixel[1], C = v.pixel[2], D = v.pixel[3];
    // The corners and their texts are already set at this point; only the angle texts are
    // replaced, so none remain from an earlier figure.
    if (f.viereckOK != 1) {
        for (QString *t : {&f.winkel1s, &f.winkel2s, &f.winkel3s, &f.winkel4s})
            *t = QLatin1String(kKeinWinkel);
        ZeichneKeinenBaukasten(g, c, k, A);
        return;
    }
    BerechneViereckwinkel(f, v);
    // Grey marks in Geometrie II; the given angle of a rhombus or parallelogram (at A) and of
    // a trapezium (at B) is marked in every variant.
    const int art = GibInfolage(g).viereckart;
    const bool G = b.GeometrieII();
    const TEckstil grau{kHellgrau, kFastweiss, G};
    std::array<TEckstil, 4> stile = {grau, grau, grau, grau};
    if (art == 2 || art == 3)
        stile[0] = {kGruen, kHellgruen, true};
    if (art == 4)
        stile[1] = {clBlack, kSilber, true};
    ZeichneViereckmarken(c, f, v, Sektorradius(k.Schriftgroesse), stile);
    c.Brush.Color = clWhite;
    c.Brush.Style = bsClear;
    // The kite is given by its diagonals: the solver puts C at (e, 0) and B and D half of f to
    // either side, so AC shows e and BD shows f.
    if (art == 6) {
        c.Pen.Width = 1;
        c.Pen.Color = kBlau;
        c.MoveTo(A.x(), A.y());
        c.LineTo(C.x(), C.y());
        c.Pen.Color = kGruen;
        c.MoveTo(B.x(), B.y());
        c.LineTo(D.x(), D.y());
    }
    if (art == 4 || art == 5) {
        // The height, at the left one of B and C.
        c.Pen.Width = 1;
        c.Pen.Color = kPurpur;
        // AB and CD are both horizontal, so a vertical line between y and y4 has the height's
        // length at either corner. With B at x = 6 and C at x = 4 it drops from C; with C at x = 8
        // it rises from B.
        const double x = f.x3 < f.x2 ? f.x3 : f.x2;
        const QPoint oben = b.P(x, f.y), unten = b.P(x, f.y4);
        c.MoveTo(oben.x(), oben.y());
        c.LineTo(unten.x(), unten.y());
    }
    c.Pen.Width = Stiftbreite(k.Schriftgroesse, g.zollfaktor);
    c.MoveTo(A.x(), A.y());
    for (int i = 1; i <= 4; ++i) {
        c.Pen.Color = f.Farbe[i - 1];
        // The remainder closes the outline: i = 1 draws AB in Farbe[0], and i = 4 returns to A,
        // drawing DA in Farbe[3].
        const QPoint p = v.pixel[std::size_t(i % 4)];
        c.LineTo(p.x(), p.y());
    }
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    const int H = BeschrifteEcken(c, k.Schriftgroesse, A, B, C);
    Beschrifte(c, "D", D, -6, -(7 * H) / 5);
    BeendeBaukasten(g, c, k, A);
}

void ZeichneDreieckkit(TVorschaubild &b)
{
    TGraphik &g = b.g;
    TCanvas &c = b.c;
    TVorschaukontext &k = b.k;
    TFlagge &f = Flagge;
    HaengeDreieckAn(f, {k.xMaus, k.yMaus});
    g.mOK = true;
    const QPoint A = b.P(f.x, f.y), B = b.P(f.x2, f.y2), C = b.P(f.x3, f.y3);
    if (f.dreieckOK < 1) {
        for (QString *t : {&f.winkel1s, &f.winkel2s, &f.winkel3s})
            *t = QLatin1String(kKeinWinkel);
        ZeichneKeinenBaukasten(g, c, k, A);
        return;
    }
    BerechneDreieckswinkel(f);
    // Every corner is marked from its first ray to its second, as the kit's colours say.
    const int r = Sektorradius(k.Schriftgroesse);
    const struct
    {
        // Index into Farbe and BFarbe, where 0 to 2 are the sides a, b, c and 3 to 5 the angles at
        // A, B, C.
        int teil;
        QPoint V, P, Q;
    } marken[] = {{3, A, B, C}, {5, C, A, B}, {4, B, C, A}};
    c.Pen.Width = 1;
    for (const auto &m : marken) {
        c.Pen.Color = f.Farbe[m.teil];
        c.Brush.Color = f.BFarbe[m.teil];
        c.Brush.Style = bsSolid;
        ZeichneTorte(c, m.V, r, m.P, m.Q);
    }
    c.Brush.Color = clWhite;
    c.Brush.Style = bsClear;
    const int H = BeschrifteEcken(c, k.Schriftgroesse, A, B, C);
    const QPoint A2 = b.P(f.xZus, f.yZus), B2 = b.P(f.x2Zus, f.y2Zus),
                 C2 = b.P(f.x3Zus, f.y3Zus);
    const TZweitbeschriftung zweit = GibZweitbeschriftung(f.fall, A2, B2, C2, H);
    if (zweit.text)
        c.TextOut(zweit.x, zweit.y, QLatin1String(zweit.text));
    c.Pen.Width = Stiftbreite(k.Schriftgroesse, g.zollfaktor);
    // Each side takes the colour of its part: AB is c (2), BC is a (0) and CA is b (1). The
    // function passed in lightens the colour or leaves it unchanged.
    const auto seiten = [&c, &f](QPoint a, QPoint b, QPoint cc, TColor (*farbe)(TColor)) {
        c.Pen.Color = farbe(f.Farbe[2]);
        c.MoveTo(a.x(), a.y());
        c.LineTo(b.x(), b.y());
        c.Pen.Color = farbe(f.Farbe[0]);
        c.LineTo(cc.x(), cc.y());
        c.Pen.Color = farbe(f.Farbe[1]);
        c.LineTo(a.x(), a.y());
    };
    // The second triangle goes first, so that the first one's full colours cover it along shared
    // sides. The solver sets its offsets only together with dreieckOK = 2.
    if (f.dreieckOK == 2)
        seiten(A2, B2, C2, Zweitfarbe);
    seiten(A, B, C, [](TColor farbe) { return farbe; });
    BeendeBaukasten(g, c, k, A);
}

} // namespace

void ZeichneViereckbaukasten(TVorschaukontext &k)
{
    Vorschaubild(k, ZeichneViereckkit);
}

void ZeichneDreiecksbaukasten(TVorschaukontext &k)
{
    Vorschaubild(k, ZeichneDreieckkit);
}
