// The screen redraw of the graph window in its simplest form: a cleared picture. The
// document painter replaces this file with the full redraw (passes, axes, captions).
#include "windows/graph_window.h"

#include "windows/paint_box.h"

void TGraphik::ZeichneBildschirm()
{
    if (!ZeichnenErlaubt || PaintBox1->width() < 25 || PaintBox1->height() < 25)
        return;
    Zeichenbitmap.fill(Qt::white);
    Bildschirmbitmap = Zeichenbitmap.copy();
    PaintBox1->update();
}
