/*
 * Wraps a section's drawing in the common start and end of a preview frame and gives it shorthands
 * for the canvas. All the shorthands work on the one shared canvas, so a pen or font setting lasts
 * from call to call until it is set again.
 */
#include "geometry2d/preview_section_kit.h"

#include "document/document_globals.h"
#include "geometry2d/preview_context.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_readout.h"
#include "geometry2d/preview_tick.h"
#include "geometry2d/tool_selector.h"
#include "platform/bitmap.h"
#include "platform/core/numbers.h"
#include "shell/settings_record.h"
#include "windows/graph_window.h"
#include "windows/module.h"

QPoint TVorschaubild::P(double x, double y) const
{
    return {GibPixelX(g, x), GibPixelY(g, y)};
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
    // The shape of the red mouse mark: from (px - r1, py - r1) to (px + r2, py + r2).
    const int r1 = int(Round(2.8 * S)) / 9, r2 = int(Round(3.6 * S)) / 10;
    // Integer division cuts the fractions: S = 12 gives r1 = 34 / 9 = 3 and r2 = 43 / 10 = 4.
    c.Ellipse(p.x() - r1, p.y() - r1, p.x() + r2, p.y() + r2);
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
    return GeometrieIGezeigt();
}

void Vorschaubild(TVorschaukontext &k, void (*zeichne)(TVorschaubild &))
{
    // Nothing without the graph window or a composite to draw on.
    TGraphik *g = Graphik;
    if (!g || !Bildschirmbitmap)
        return;
    // Must run before the bundle is built, because S and W are taken from the label size it sets.
    // The bundle holds references and lives only for this call, so a section must not keep it.
    BeginneVorschaubild(*g, k);
    TVorschaubild b{*g, k, Flagge, Bildschirmbitmap->Canvas, k.Schriftgroesse,
                    Stiftbreite(k.Schriftgroesse, g->zollfaktor)};
    zeichne(b);
    ZeigeVorschaubild(*g);
}

void Infokasten(TVorschaubild &b)
{
    // Neither setting is put back, so anything drawn afterwards would inherit them.
    b.c.Pen.Width = 1;
    b.c.Font.Size = 10;
    ZeichneVorschauInfokasten(b.g, b.k);
}
