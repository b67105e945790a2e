// The angle tool waiting for its second leg (2102) and the arc tool's start point (2202) and
// end point (2203) on the circle, each with the angle swept from the first leg.
#include "document/document_globals.h"
#include "document/record_types.h"
#include "formula/trigonometry.h"
#include "geometry2d/drawing_instruments.h"
#include "geometry2d/preview_angle_tools.h"
#include "geometry2d/preview_context.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_marks.h"
#include "geometry2d/preview_readout.h"
#include "geometry2d/preview_section_kit.h"
#include "geometry2d/preview_sectors.h"
#include "geometry2d/preview_tick.h"
#include "windows/graph_window.h"

#include <cmath>

namespace {

constexpr TColor kHellorange = RGBColor(255, 228, 202);

} // namespace

void ZeichneWinkelOeffnen(TVorschaubild &b)
{
    TCanvas &c = b.c;
    TFlagge &f = b.f;
    TVorschaukontext &k = b.k;
    f.x3 = k.xMaus;
    f.y3 = k.yMaus;
    b.g.mOK = true;
    c.Font.Name = QStringLiteral("Tahoma");
    c.Pen.Color = kVorschauOrange;
    const double w = BerechneWinkelGrad(f.x2, f.y2, f.x, f.y, k.xMaus, k.yMaus);
    SchreibeDrehwinkel(f, w);
    f.radius = std::hypot(f.x - f.x2, f.y - f.y2);
    c.Font.Name = QStringLiteral("TimesNewRoman");
    ZeichneVorschauInfokasten(b.g, k);
    c.Font.Name = QStringLiteral("Tahoma");

    const QPoint S = b.P(f.x, f.y), T = b.P(f.x2, f.y2), M(k.pxMaus, k.pyMaus);
    const bool instrumente = b.Instrumente();
    if (WinkelmarkeSichtbar(w)) {
        const TSektorstrahlen s = Sektorstrahlen(f.linksrum, T, M);
        const int R = Winkelbogenradius(b.S);
        b.Stift(kVorschauOrange, 1);
        if (instrumente) {
            c.Brush.Color = kHellorange;
            c.Brush.Style = bsSolid;
            ZeichneTorte(c, S, R, s.von, s.bis);
        } else {
            ZeichneBogen(c, S, R, s.von, s.bis);
        }
    }
    c.Brush.Color = clWhite;
    b.Schrift(kVorschauGruen, b.S);
    c.Pen.Width = b.W;
    c.Brush.Style = bsClear;
    b.Text(S, QStringLiteral("S"));
    c.Brush.Style = bsSolid;
    b.Text(T, QStringLiteral("T"));
    c.Font.Name = QStringLiteral("TimesNewRoman");
    k.Messtext = QStringLiteral("α=") + f.winkel1s + QStringLiteral("°");
    if (instrumente) {
        TInstrumentangaben a;
        a.Text = k.Messtext;
        a.xZiel = k.xMaus;
        a.yZiel = k.yMaus;
        a.xNull = f.x;
        a.yNull = f.y;
        a.Farbe1 = kVorschauOrange;
        a.Farbe2 = clBlue;
        a.Blau = 1;
        a.MitSchild = a.MitSkala = true;
        a.Seite = Geodreieckseite(f.linksrum, {f.x, f.y}, {k.xMaus, k.yMaus});
        a.Laenge = 10;
        ZeichneGeodreieck(c, GibInstrumentlage(b.g, k), a);
    }
    c.Pen.Width = b.W;
    c.Pen.Style = psSolid;
    c.Font.Name = QStringLiteral("Tahoma");
    c.Pen.Color = kVorschauGruen;
    b.Linie(S, T);
    c.Pen.Color = kVorschauOrange;
    b.Linie(S, M);
    b.Schrift(kVorschauOrange, b.S);
    b.Text(M, b.g.Anzeige);
    ZeichneFahne(c, S.x(), S.y());
    ZeichneFahne(c, T.x(), T.y());
    ZeichneStift(c, M.x(), M.y());
    c.Pen.Width = 1;
    c.Font.Size = 10;
}

namespace {

// What both arc steps share: the circle point of the mouse (stored in x8, y8; the mouse pixel
// moves onto it), the label "M" with the font green for the next, and the pixels of M and the
// mouse.
struct TKreisschritt
{
    QPointF Q;       // the circle point
    QPoint q, M, maus;
};
TKreisschritt BeginneKreisschritt(TVorschaubild &b)
{
    TFlagge &f = b.f;
    TVorschaukontext &k = b.k;
    TKreisschritt s;
    s.maus = QPoint(k.pxMaus, k.pyMaus);
    s.Q = Kreispunkt({f.x, f.y}, f.radius, {k.xMaus, k.yMaus});
    f.x8 = s.Q.x();
    f.y8 = s.Q.y();
    s.q = b.P(s.Q.x(), s.Q.y());
    s.M = b.P(f.x, f.y);
    k.pxMaus = s.q.x();
    k.pyMaus = s.q.y();
    b.g.mOK = true;
    b.Schrift(kVorschauGruen, b.S);
    b.c.Pen.Width = b.W;
    b.Text(s.M, QStringLiteral("M"));
    return s;
}

// The moving radius from M to the circle point (thin under the compasses), the silver ring at
// the mouse, the flag on R when `fahne` is given, then the compasses on M and the circle point,
// or the pin on M and `bild` there.
void BeendeKreisschritt(TVorschaubild &b, const TKreisschritt &s, const QPoint *fahne,
                        void (*bild)(TCanvas &, int, int, bool))
{
    b.Stift(kVorschauGruen, b.Instrumente() ? 1 : b.W);
    b.Linie(s.M, s.q);
    b.Stift(clSilver, b.W);
    b.c.Brush.Style = bsClear;
    b.Ring(s.maus);
    if (fahne)
        ZeichneFahne(b.c, fahne->x(), fahne->y());
    if (b.Instrumente()) {
        ZeichneZirkel(b.c, GibInstrumentlage(b.g, b.k), b.f.x, b.f.y, s.Q.x(), s.Q.y());
    } else {
        ZeichneNagel(b.c, s.M.x(), s.M.y());
        bild(b.c, s.q.x(), s.q.y(), false);
    }
    b.c.Pen.Style = psSolid;
    b.c.Brush.Style = bsSolid;
    Infokasten(b);
}

} // namespace

void ZeichneBogenanfang(TVorschaubild &b)
{
    b.f.x7 = b.k.xMaus;
    b.f.y7 = b.k.yMaus;
    const TKreisschritt s = BeginneKreisschritt(b);
    b.Text(s.q, Kreispunktname(QLatin1Char('R'), s.Q, b.GeometrieI()));
    b.Stift(clSilver, 1, psDot);
    b.Linie(s.q, s.maus);
    BeendeKreisschritt(b, s, nullptr, ZeichneFahne);
}

void ZeichneBogenende(TVorschaubild &b)
{
    TCanvas &c = b.c;
    TFlagge &f = b.f;
    f.x3 = b.k.xMaus;
    f.y3 = b.k.yMaus;
    const QPoint R = b.P(f.x2, f.y2);
    const TKreisschritt s = BeginneKreisschritt(b);
    b.Text(R, QStringLiteral("R"));
    c.Font.Color = kVorschauOrange;
    c.Pen.Color = kVorschauOrange;
    b.Text(s.q, Kreispunktname(QLatin1Char('T'), s.Q, b.GeometrieI()));
    const double w = BerechneWinkelGrad(f.x2, f.y2, f.x, f.y, f.x3, f.y3);
    SchreibeDrehwinkel(f, w);
    if (WinkelmarkeSichtbar(w)) {
        // The circle in world units: an ellipse on the screen when the axes differ in scale.
        const TSektorstrahlen r = Sektorstrahlen(f.linksrum, R, s.q);
        c.Arc(GibPixelX(b.g, f.x - f.radius), GibPixelY(b.g, f.y + f.radius), GibPixelX(b.g, f.x + f.radius),
              GibPixelY(b.g, f.y - f.radius), r.von.x(), r.von.y(), r.bis.x(), r.bis.y());
    }
    b.Stift(clSilver, 1, psDot);
    b.Linie(s.q, s.maus);
    c.Pen.Color = kVorschauGruen;
    b.Linie(s.M, R);
    BeendeKreisschritt(b, s, &R, ZeichneStift);
}
