// What the sections of assistant_previews.h share while they draw one frame: the graph
// window, the tick's context, the composite's canvas and the pixel conversions.
#pragma once

#include "formula/canvas/marker_line.h"
#include "geometry2d/preview_context.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_readout.h"
#include "geometry2d/preview_tick.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "windows/graph_window.h"
#include "windows/paint_box.h"

struct TAssistentenbild
{
    TGraphik &g;
    TVorschaukontext &k;
    TCanvas &c = Bildschirmbitmap->Canvas;

    int px(long double a) const { return GibPixelX(g, a); }
    int py(long double a) const { return GibPixelY(g, a); }
    int S() const { return k.Schriftgroesse; }
    // The pen widths W and W2 of the line assistants.
    int W() const { return Stiftbreite(k.Schriftgroesse, g.zollfaktor); }
    int W2() const { return Vorschaustift(2.8, k.Schriftgroesse, g.zollfaktor); }
    int Breite() const { return g.PaintBox1 ? g.PaintBox1->width() : g.rechts + 1; }
    int Hoehe() const { return g.PaintBox1 ? g.PaintBox1->height() : g.unten + 1; }
    void Linie(int x1, int y1, int x2, int y2)
    {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    }
    void Stift(TColor farbe, int breite)
    {
        c.Pen.Color = farbe;
        c.Pen.Width = breite;
        c.Pen.Style = psSolid;
    }
    void Schrift(TColor farbe)
    {
        c.Font.Color = farbe;
        c.Font.Size = k.Schriftgroesse;
        c.Font.Style = 0;
    }
    void WeisserGrund()
    {
        c.Brush.Style = bsSolid;
        c.Brush.Color = clWhite;
    }
    // Places the marker line, `laenge` pixels long in `farbe`, centred at (qx, qy) along the
    // direction (dX, dY) (y counted upwards); Markerlinie draws it with the pen width as it stands.
    void PlatziereMarkerlinie(int qx, int qy, double dX, double dY, TColor farbe, int laenge)
    {
        if (!Linienmarker)
            return;
        Linienmarker->SetzeZeichnenFlaeche(&c);
        Linienmarker->SetzeZeichnenFarbe(farbe);
        Linienmarker->SetzeLaenge(laenge);
        Linienmarker->NeuWerte(qx, qy, dX, dY);
    }
    // The line of slope m through (qx, qy): one unit right and m units up, in centimetres.
    void PlatziereGerade(int qx, int qy, double m, TColor farbe, int laenge)
    {
        PlatziereMarkerlinie(qx, qy, 1 / g.faktor, m / g.faktory, farbe, laenge);
    }
    void Markerlinie()
    {
        if (Linienmarker)
            Linienmarker->Zeichnen();
    }
};

// Runs a section with the graph window's frame; nothing without the window or its composite.
inline void FuehreAssistentenbildAus(void (*zeichne)(TAssistentenbild &), TVorschaukontext &k)
{
    if (!Graphik || !Bildschirmbitmap || !Zeichenbitmap)
        return;
    TAssistentenbild b{*Graphik, k};
    zeichne(b);
}
