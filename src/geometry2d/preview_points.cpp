#include "geometry2d/preview_points.h"

#include "document/document_globals.h"
#include "formula/canvas/marker_line.h"
#include "functions/function_rows.h"
#include "functions/object_dialog_rows.h"
#include "geometry2d/drawing_instruments.h"
#include "geometry2d/function_row_clicks.h"
#include "geometry2d/object_clicks.h"
#include "geometry2d/point_clicks.h"
#include "geometry2d/preview_context.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_equations.h"
#include "geometry2d/preview_marks.h"
#include "geometry2d/preview_readout.h"
#include "geometry2d/preview_tick.h"
#include "geometry2d/tool_modes.h"
#include "platform/bitmap.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/shell_routines.h"
#include "windows/graph_window.h"
#include "windows/paint_box.h"
#include "windows/tool_numbers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr TColor kOrange = 0x0080FF;

bool In(int w, std::initializer_list<int> liste)
{
    return std::find(liste.begin(), liste.end(), w) != liste.end();
}

QPoint Pixel(const TGraphik &g, double x, double y)
{
    int px = 0, py = 0;
    GibPixelpunkt(g, px, py, x, y);
    return {px, py};
}

// A label beside pixel p: left edge p.x + d, top p.y - (H + 6) div 2, in the canvas's font.
void Beschrifte(TCanvas &c, QPoint p, int d, const QString &text)
{
    const QPoint t = Textversatz(c, p.x(), p.y());
    c.TextOut(t.x() - 12 + d, t.y(), text);
}

void Schrift(TCanvas &c, int G, TColor farbe)
{
    c.Font.Size = G;
    c.Font.Style = 0;
    c.Font.Color = farbe;
}

// "A(x|y)" of a clicked point, in the current language's numbers.
QString Punkttext(const char *name, double x, double y)
{
    return QString::fromLatin1(name) + QLatin1Char('(') + FloatToText(x) + QLatin1Char('|') + FloatToText(y)
           + QLatin1Char(')');
}

// The frame's start: readout, mouse pixel, background restore and label size; nullptr while
// there is nothing to draw on.
TCanvas *Beginne(TGraphik *g, TVorschaukontext &k)
{
    if (!g || !Bildschirmbitmap)
        return nullptr;
    BeginneVorschaubild(*g, k);
    return &Bildschirmbitmap->Canvas;
}

// The line of a marker through pixel (X, Y) with slope m, `laenge` pixels long: set up
// (length first, so the first frame of a tool does not use another tool's length) and,
// when `zeichnen`, drawn orange with the canvas's pen width.
void Markerlinie(TCanvas &c, const TGraphik &g, QPoint p, double m, int laenge, bool zeichnen)
{
    if (!Linienmarker)
        return;
    Linienmarker->SetzeZeichnenFlaeche(&c);
    Linienmarker->SetzeLaenge(laenge);
    Linienmarker->NeuWerte(p.x(), p.y(), 1 / g.faktor, m / g.faktory);
    Linienmarker->SetzeZeichnenFarbe(kOrange);
    if (zeichnen)
        Linienmarker->Zeichnen();
}

// The slope of the line through the first point and (x2, y2) into the graph window and the
// tick (mOK false for equal x).
void Steigung(TGraphik &g, TVorschaukontext &k)
{
    if (std::abs(Flagge.x - Flagge.x2) > 1e-8) {
        g.Steigungm = (Flagge.y - Flagge.y2) / (Flagge.x - Flagge.x2);
        k.mVorschau = g.Steigungm;
        g.mOK = true;
        k.bVorschau = Flagge.y - k.mVorschau * Flagge.x;
    } else {
        g.mOK = false;
    }
}

// The term of the line offered as a function row.
void BieteGeradeAn(TGraphik &g, TVorschaukontext &k)
{
    k.Definiert = k.DefiniertPlus = k.DefiniertMinus = true;
    g.AusgabeFunk = SchreibeTangententerm(k, Modusnummer, g.mOK);
}

// The compasses with the needle on (xs, ys) and the pencil on (xm, ym).
void ZeichneVorschauzirkel(TGraphik &g, TVorschaukontext &k, double xs, double ys, double xm, double ym)
{
    ZeichneZirkel(Bildschirmbitmap->Canvas, GibInstrumentlage(g, k), xs, ys, xm, ym);
}

} // namespace

void ZeichneVorErstemKlick(TVorschaukontext &k)
{
    TGraphik *gp = Graphik;
    if (!gp || !Bildschirmbitmap)
        return;
    TGraphik &g = *gp;
    const int modus = Modusnummer;
    // The readout reads the value; the drawing stands on the axis.
    SchreibeMauskoordinaten(g, k);
    if (LogPruefungAktiv() && GibLogY() && HatFreieMausY(modus))
        k.yMaus = k.yMausAchse;
    BeginneVorschaubild(g, k, true);
    TCanvas &c = Bildschirmbitmap->Canvas;
    const int G = k.Schriftgroesse;
    // The candidate for the first click.
    Flagge.x = k.xMaus;
    Flagge.y = k.yMaus;
    const QPoint maus(k.pxMaus, k.pyMaus);
    c.Brush.Style = bsClear;
    Schrift(c, G, modus == mdDreieck ? clRed : clGreen);
    if (modus == mdPunkt)
        Punktring(c, maus.x(), maus.y(), clGreen, G);
    c.Pen.Color = clGreen;
    c.Pen.Width = DuennerStift(G);
    // The flag, or the compasses of the circle and arc tools.
    const bool zirkel = In(modus, {mdKreis, mdKreisbogen});
    if (zirkel && g.Geodreieckein)
        ZeichneVorschauzirkel(g, k, Flagge.x, Flagge.y, Flagge.x, Flagge.y);
    else if (modus != mdPunkt && (modus != mdSekante || k.Definiert))
        ZeichneFahne(c, maus.x(), maus.y());
    // The coordinates beside the mouse.
    c.Brush.Style = bsSolid;
    if (modus != mdSekante || k.Definiert)
        Beschrifte(c, maus, (2 * G) / 3 + 4, g.Anzeige);
    if (modus == mdPunkt)
        ZeichneStift(c, maus.x(), maus.y());
    ZeigeVorschaubild(g);
}

void ZeichneZweitenKurvenpunkt(TVorschaukontext &k)
{
    TGraphik *g = Graphik;
    TCanvas *cp = Beginne(g, k);
    if (!cp)
        return;
    TCanvas &c = *cp;
    const int G = k.Schriftgroesse;
    Flagge.x2 = k.xMaus;
    Flagge.y2 = k.yMaus;
    const QPoint A = Pixel(*g, Flagge.x, Flagge.y), maus(k.pxMaus, k.pyMaus);
    c.Brush.Style = bsSolid;
    Schrift(c, G, clGreen);
    Beschrifte(c, A, 12, Punkttext("A", Flagge.x, Flagge.y));
    Schrift(c, G, clRed);
    Beschrifte(c, maus, 12, g->Anzeige);
    ZeichneFahne(c, A.x(), A.y());
    ZeichneFahne(c, maus.x(), maus.y());
    ZeigeVorschaubild(*g);
}

void ZeichneParabelDurchDreiPunkte(TVorschaukontext &k)
{
    TGraphik *gp = Graphik;
    if (!gp || !Bildschirmbitmap)
        return;
    TGraphik &g = *gp;
    Flagge.x3 = k.xMaus;
    Flagge.y3 = k.yMaus;
    g.mOK = std::abs(Flagge.x - Flagge.x2) > 1e-8;
    TCanvas *cp = Beginne(&g, k);
    TCanvas &c = *cp;
    const int G = k.Schriftgroesse;
    // The parabola through the three points. Points too close in x for a curve give no
    // curve and refuse the click, so it never stores a term of an earlier frame.
    double a = 0, b = 0, cc = 0, xS = 0, w = 0, yS = 0;
    bool gerade = false, gleicheX = false;
    const bool berechnet =
        BerechneParabel(a, b, cc, Flagge.x, Flagge.y, Flagge.x2, Flagge.y2, k.xMaus, k.yMaus, xS, w, yS, gerade, gleicheX);
    k.KeineKurve = gleicheX || !berechnet;
    k.IstGerade = gerade;
    if (berechnet) {
        g.mein_d = a;
        g.mein_b = xS;
        g.mein_c = w;
        k.mGerade = b;
        k.bGerade = cc;
    } else {
        g.mOK = false;
    }
    const TParabel p{g.mein_b, g.mein_c, g.mein_d};
    if (!k.KeineKurve)
        g.AusgabeFunk = SchreibeParabelterm(k, p);
    ZeichneVorschauInfokasten(g, k);
    c.Brush.Style = bsSolid;
    c.Pen.Width = Stiftbreite(G, g.zollfaktor);
    Schrift(c, G, clGreen);
    const QPoint A = Pixel(g, Flagge.x, Flagge.y), B = Pixel(g, Flagge.x2, Flagge.y2), maus(k.pxMaus, k.pyMaus);
    Beschrifte(c, A, 12, Punkttext("A", Flagge.x, Flagge.y));
    Beschrifte(c, B, 12, Punkttext("B", Flagge.x2, Flagge.y2));
    Schrift(c, G, clRed);
    Beschrifte(c, maus, 12, g.Anzeige);
    // The curve between the columns where it leaves the paint box.
    const bool zeichnen = berechnet && std::abs(k.xMaus - Flagge.x2) > 1e-7 && std::abs(k.xMaus - Flagge.x) > 1e-7;
    const int breite = g.PaintBox1 ? g.PaintBox1->width() : 0, hoehe = g.PaintBox1 ? g.PaintBox1->height() : 0;
    c.Pen.Color = kOrange;
    if (zeichnen) {
        if (std::abs(a) > 1e-5) {
            const double yE = (a > 0 ? g.GibCmYVonPixel(-1) : g.GibCmYVonPixel(hoehe + 1)) * g.faktory;
            const double halb = std::sqrt((yE - g.mein_c) / a);
            int cL = GibPixelX(g, g.mein_b - halb), cR = GibPixelX(g, g.mein_b + halb);
            if (cL <= 0)
                cL = -1;
            if (cR >= breite)
                cR = breite + 1;
            const auto y = [&](int spalte) {
                const double x = g.GibCmXVonPixel(spalte) * g.faktor - g.mein_b;
                return GibPixelY(g, a * x * x + g.mein_c);
            };
            c.MoveTo(cL, y(cL));
            for (int spalte = cL; spalte <= cR; ++spalte)
                c.LineTo(spalte, y(spalte));
        } else {
            const double x1 = g.u2 * g.faktor, x2 = g.u1 * g.faktor;
            const QPoint p1 = Pixel(g, x1, k.mGerade * x1 + k.bGerade), p2 = Pixel(g, x2, k.mGerade * x2 + k.bGerade);
            c.MoveTo(p1.x(), p1.y());
            c.LineTo(p2.x(), p2.y());
        }
    }
    ZeichneFahne(c, A.x(), A.y());
    ZeichneFahne(c, B.x(), B.y());
    ZeichneFahne(c, maus.x(), maus.y());
    // The vertex of a parabola (three points on a line have none).
    if (zeichnen && !k.IstGerade) {
        Schrift(c, G, clBlue);
        const QString S = QStringLiteral("S(") + FloatToTextFixed(g.mein_b, 8, 2) + QLatin1Char('|')
                          + FloatToTextFixed(g.mein_c, 8, 2) + QLatin1Char(')');
        const QPoint scheitel = Pixel(g, g.mein_b, yS);
        const int abstand = int(Round(3.6 * G)) / 10 + 4;
        if (a > 1e-8)
            c.TextOut(scheitel.x() - c.TextWidth(S) / 2, scheitel.y() + abstand, S);
        else if (a < -1e-8)
            c.TextOut(scheitel.x() - c.TextWidth(S) / 2, scheitel.y() - c.TextHeight(S) - abstand, S);
        if (std::abs(a) >= 1e-8) {
            const QPoint marke = Pixel(g, g.mein_b, g.mein_c);
            Punktring(c, marke.x(), marke.y(), clBlue, G);
        }
    }
    ZeigeVorschaubild(g);
}

namespace {

// The line through the first point A and the mouse: the secant of the graph (`sekante`, only
// where the graph is defined at the mouse; its marker centred at A) or the line through two
// points (centred at the mouse).
void ZeichneGeradeDurchAUndMaus(TVorschaukontext &k, bool sekante)
{
    TGraphik *gp = Graphik;
    if (!gp || !Bildschirmbitmap)
        return;
    TGraphik &g = *gp;
    const bool D = !sekante || k.Definiert;
    if (!D)
        g.mOK = false;
    TCanvas &c = *Beginne(&g, k);
    const int G = k.Schriftgroesse;
    Flagge.x2 = k.xMaus;
    Flagge.y2 = k.yMaus;
    Steigung(g, k);
    if (!D)
        g.mOK = false;
    ZeichneVorschauInfokasten(g, k);
    BieteGeradeAn(g, k);
    const QPoint A = Pixel(g, Flagge.x, Flagge.y), maus(k.pxMaus, k.pyMaus);
    c.Brush.Style = bsSolid;
    c.Pen.Width = Stiftbreite(G, g.zollfaktor);
    Schrift(c, G, clGreen);
    Beschrifte(c, A, 12, Punkttext("A", Flagge.x, Flagge.y));
    Schrift(c, G, clRed);
    if (D)
        Beschrifte(c, maus, 12, g.Anzeige);
    const int breite = g.PaintBox1 ? g.PaintBox1->width() : 0;
    Markerlinie(c, g, sekante ? A : maus, k.mVorschau, (sekante ? 10 : 3) * breite, D && g.mOK);
    ZeichneFahne(c, A.x(), A.y());
    if (D)
        ZeichneFahne(c, maus.x(), maus.y());
    ZeigeVorschaubild(g);
    if (!D)
        g.mOK = false;
}

} // namespace

void ZeichneSekante(TVorschaukontext &k)
{
    ZeichneGeradeDurchAUndMaus(k, true);
}

void ZeichneGeradeDurchZweiPunkte(TVorschaukontext &k)
{
    ZeichneGeradeDurchAUndMaus(k, false);
}

void ZeichneKreisvorschau(TVorschaukontext &k)
{
    TGraphik *gp = Graphik;
    if (!gp || !Bildschirmbitmap)
        return;
    TGraphik &g = *gp;
    TCanvas &c = *Beginne(&g, k);
    const int G = k.Schriftgroesse;
    // The radius of this frame first, so the info box, and the click after it, take the
    // circle that is drawn.
    Flagge.x2 = k.xMaus;
    Flagge.y2 = k.yMaus;
    Flagge.radius = std::hypot(Flagge.x2 - Flagge.x, Flagge.y2 - Flagge.y);
    ZeichneVorschauInfokasten(g, k);
    const double x = Flagge.x, y = Flagge.y, r = Flagge.radius;
    const QPoint M = Pixel(g, x, y), maus(k.pxMaus, k.pyMaus);
    // The red radius.
    c.Pen.Color = clRed;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clRed;
    c.Pen.Width = DuennerStift(G);
    c.MoveTo(maus.x(), maus.y());
    c.LineTo(M.x(), M.y());
    // The circle in world units.
    c.Brush.Style = bsClear;
    c.Pen.Color = clGreen;
    c.Pen.Width = Stiftbreite(G, g.zollfaktor);
    c.Ellipse(GibPixelX(g, x - r) - 1, GibPixelY(g, y - r), GibPixelX(g, x + r) + 1, GibPixelY(g, y + r));
    if (g.Geodreieckein) {
        ZeichneVorschauzirkel(g, k, x, y, Flagge.x2, Flagge.y2);
    } else {
        ZeichneNagel(c, M.x(), M.y());
        ZeichneStift(c, maus.x(), maus.y());
    }
    ZeigeVorschaubild(g);
}

void InstallierePunktwerkzeuge()
{
    SetzeKlickhandler(TKlickhandler::Links_23, PaintBoxClick_Links_23);
    SetzeKlickhandler(TKlickhandler::Links_4, PaintBoxClick_Links_4);
    SetzeKlickhandler(TKlickhandler::Links_5, PaintBoxClick_Links_5);
    SetzeKlickhandler(TKlickhandler::Links_71, PaintBoxClick_Links_71);
    SetzeKlickhandler(TKlickhandler::Links_81, PaintBoxClick_Links_81);
    SetzeKlickhandler(TKlickhandler::Links_93, PaintBoxClick_Links_93);
    SetzeKlickhandler(TKlickhandler::Links_481, PaintBoxClick_Links_481);
    SetzeVorschau(44, ZeichneVorErstemKlick);
    SetzeVorschau(45, ZeichneZweitenKurvenpunkt);
    SetzeVorschau(46, ZeichneParabelDurchDreiPunkte);
    SetzeVorschau(47, ZeichneSekante);
    SetzeVorschau(48, ZeichneGeradeDurchZweiPunkte);
    SetzeVorschau(49, ZeichneKreisvorschau);
}
