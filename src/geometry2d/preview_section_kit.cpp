#include "geometry2d/preview_section_kit.h"

#include "document/document_globals.h"
#include "geometry2d/info_box.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_readout.h"
#include "geometry2d/preview_tick.h"
#include "platform/bitmap.h"
#include "platform/core/numbers.h"
#include "windows/graph_window.h"

QPoint TVorschaubild::P(double x, double y) const
{
    int px = 0, py = 0;
    GibPixelpunkt(g, px, py, x, y);
    return {px, py};
}

void TVorschaubild::Schrift(TColor farbe, int groesse)
{
    c.Font.Color = farbe;
    c.Font.Style = 0;
    c.Font.Size = groesse;
}

void TVorschaubild::Stift(TColor farbe, int breite, TPenStyle stil)
{
    c.Pen.Color = farbe;
    c.Pen.Width = breite;
    c.Pen.Style = stil;
}

void TVorschaubild::Linie(QPoint a, QPoint b)
{
    c.MoveTo(a.x(), a.y());
    c.LineTo(b.x(), b.y());
}

void TVorschaubild::Text(QPoint p, const QString &text)
{
    SchreibeBeiPunkt(c, p.x(), p.y(), text);
}

void TVorschaubild::Ring(QPoint p)
{
    const int a = int(Round(2.8 * S)) / 9, b = int(Round(3.6 * S)) / 10;
    c.Ellipse(p.x() - a, p.y() - a, p.x() + b, p.y() + b);
}

bool TVorschaubild::Instrumente() const
{
    return g.Geodreieckein;
}

bool TVorschaubild::GeometrieII() const
{
    const TInfolage l = GibInfolage(g);
    return l.geometrie && l.varianteII;
}

bool TVorschaubild::GeometrieI() const
{
    const TInfolage l = GibInfolage(g);
    return l.geometrie && !l.varianteII;
}

void Vorschaubild(TVorschaukontext &k, void (*zeichne)(TVorschaubild &))
{
    TGraphik *g = Graphik;
    if (!g || !Bildschirmbitmap)
        return;
    BeginneVorschaubild(*g, k);
    TVorschaubild b{*g, k, Flagge, Bildschirmbitmap->Canvas, k.Schriftgroesse,
                    Stiftbreite(k.Schriftgroesse, g->zollfaktor)};
    zeichne(b);
    ZeigeVorschaubild(*g);
}

void Infokasten(TVorschaubild &b)
{
    b.c.Pen.Width = 1;
    b.c.Font.Size = 10;
    ZeichneVorschauInfokasten(b.g, b.k);
}
