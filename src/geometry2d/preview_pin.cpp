/*
 * Paints the pin once, on the first request, and draws that same image for each later call.
 */
#include "geometry2d/preview_pin.h"

#include "platform/canvas.h"

#include <QPainter>

namespace {

QImage MaleNagel()
{
    QImage bild(14, 11, QImage::Format_ARGB32);
    // A new QImage starts with undefined pixels, so this must come before any drawing.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    // The point, slanting down to (6, 9); the head above it.
    p.setPen(QColor(120, 70, 20));
    p.drawLine(9, 4, 6, 9);
    p.drawLine(10, 4, 7, 9);
    p.setPen(QColor(140, 0, 0));
    p.setBrush(QColor(230, 20, 20));
    p.drawEllipse(7, 0, 6, 5);
    return bild;
}

} // namespace

const QImage &Nagelbild()
{
    static const QImage bild = MaleNagel();
    return bild;
}

void ZeichneNagel(TCanvas &c, int px, int py)
{
    c.Draw(px - 6, py - 9, Nagelbild());
}
