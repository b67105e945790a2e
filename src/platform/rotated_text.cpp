/*
 * Draws one text with the canvas font's orientation, counted in tenths of a degree, changed for
 * that call only.
 */
#include "platform/rotated_text.h"

#include "platform/canvas.h"

void ZeichneGedrehtenText(TCanvas *canvas, int winkel, int x, int y, const QString &text)
{
    if (!canvas)
        return;
    const int vorher = canvas->Font.Orientation;
    canvas->Font.Orientation = winkel > 360 ? 0 : winkel * 10;
    canvas->TextOut(x, y, text);
    canvas->Font.Orientation = vorher;
}
