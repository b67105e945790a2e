// The screen redraw of the graph window in its simplest form: a cleared picture. The
// document painter replaces this file with the full redraw (passes, axes, captions).
#include "windows/graph_window.h"

#include "platform/bitmap.h"
#include "windows/paint_box.h"

void TGraphik::ZeichneBildschirm()
{
    if (!ZeichnenErlaubt || !Zeichenbitmap || !Bildschirmbitmap || PaintBox1->width() < 25
        || PaintBox1->height() < 25)
        return;
    TCanvas &zeichnung = Zeichenbitmap->Canvas;
    zeichnung.Brush.Color = clWhite;
    zeichnung.Brush.Style = bsSolid;
    zeichnung.FillRect({0, 0, Zeichenbitmap->Width(), Zeichenbitmap->Height()});
    Bildschirmbitmap->Canvas.Draw(0, 0, Zeichenbitmap->Image());
    PaintBox1->update();
}
