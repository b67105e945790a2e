/*
 * Draws outlined point marks and the compass needle. Ring and square share one thin pen setup and
 * leave it on the canvas, whereas the needle is a picture painted once and then copied.
 */
#include "geometry2d/preview_marks.h"

#include "geometry2d/preview_elements.h"

#include "platform/canvas.h"
#include "platform/core/numbers.h"

#include <QPainter>
#include <QPolygon>

namespace {

void Duenn(TCanvas &canvas, TColor farbe, int S)
{
    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = farbe;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = DuennerStift(S);
}

} // namespace

int DuennerStift(int S)
{
    // S = 20 gives 27 / 10 = 2 pixels.
    return int(Round(S * 1.35)) / 10;
}

void Punktring(TCanvas &canvas, int qx, int qy, TColor farbe, int S)
{
    Duenn(canvas, farbe, S);
    const auto [a, b] = Mausmarkenrahmen(qx, qy, S);
    canvas.Ellipse(a.x(), a.y(), b.x(), b.y());
}

void Punktquadrat(TCanvas &canvas, int qx, int qy, TColor farbe, int S)
{
    Duenn(canvas, farbe, S);
    // The integer divisions make the square reach further right and down: S = 20 gives 6 pixels
    // there and 4 left and up.
    canvas.Rectangle(qx + (3 * S) / 10, qy + (3 * S) / 10, qx - (2 * S) / 9, qy - (2 * S) / 9);
}

const QImage &Nagelbild()
{
    static const QImage bild = [] {
        QImage b(14, 11, QImage::Format_ARGB32);
        b.fill(Qt::transparent);
        QPainter p(&b);
        // The head of the compass leg, then the needle down to the centre.
        p.setPen(QColor(60, 60, 60));
        p.setBrush(QColor(150, 150, 160));
        p.drawRect(2, 0, 9, 4);
        p.setBrush(QColor(90, 90, 100));
        p.drawPolygon(QPolygon({QPoint(4, 5), QPoint(8, 5), QPoint(6, 9)}));
        return b;
    }();
    return bild;
}

void ZeichneNagel(TCanvas &canvas, int px, int py)
{
    // The offsets match the lowest corner of the needle polygon, (6, 9), so moving that corner
    // means changing them too.
    canvas.Draw(px - 6, py - 9, Nagelbild());
}
