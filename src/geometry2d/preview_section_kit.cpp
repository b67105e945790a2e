#include "geometry2d/preview_section_kit.h"

#include "document/document_globals.h"
#include "geometry2d/figure_previews.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_tick.h"
#include "geometry2d/tool_selector.h"
#include "windows/graph_window.h"
#include "windows/module.h"

QPoint TVorschaubild::P(double x, double y) const
{
    return Vorschaupixel(g, x, y);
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
    Punktmarke(c, p.x(), p.y(), S);
}

bool TVorschaubild::Instrumente() const
{
    return g.Geodreieckein;
}

bool TVorschaubild::GeometrieII() const
{
    return GeometrieIIGezeigt();
}

bool TVorschaubild::GeometrieI() const
{
    return AktuellesModul() == mGeometrie && !GeometrieIIGezeigt();
}

void Vorschaubild(TVorschaukontext &k, void (*zeichne)(TVorschaubild &))
{
    ImVorschaurahmen(k, [&k, zeichne](TGraphik &g, TCanvas &c) {
        TVorschaubild b{g, k, Flagge, c, k.Schriftgroesse, Stiftbreite(k.Schriftgroesse, g.zollfaktor)};
        zeichne(b);
    });
}

void Infokasten(TVorschaubild &b)
{
    b.c.Pen.Width = 1;
    b.c.Font.Size = 10;
    ZeichneVorschauInfokasten(b.g, b.k);
}
