/*
 * Draws the marks, pictures and arcs of figures under construction and works out their pixel
 * sizes. Sizes that follow the label size are rounded first and then divided in integers, so they
 * grow in whole-pixel steps. The flag and pen pictures are painted once, kept, and placed so that
 * a fixed picture point lands on the wanted pixel. The mouse mark leaves its pen and brush
 * settings on the canvas, while the other routines draw with what they find there.
 */
#include "geometry2d/preview_elements.h"

#include "axes/scale.h"
#include "geometry2d/preview_tick.h"
#include "platform/canvas.h"
#include "platform/core/numbers.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace {

constexpr TColor kRot = 0x0000FF;

// A picture drawn on white, the white then made transparent.
QImage MaleBild(int breite, int hoehe, const std::function<void(QPainter &)> &male)
{
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    {
        // The painter has its own block so that it has finished before the pixels are read and
        // rewritten.
        QPainter p(&bild);
        male(p);
    }
    // Only exact white is cleared; edge pixels that smoothing blended with white stay opaque.
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            if (bild.pixel(x, y) == qRgb(255, 255, 255))
                bild.setPixel(x, y, qRgba(0, 0, 0, 0));
    return bild;
}

// The flag: a pole of two columns (3 and 4) from row 2 to row 34, the cloth at its top.
QImage Fahne(QColor stange, QColor tuch)
{
    return MaleBild(12, 37, [&](QPainter &p) {
        p.fillRect(3, 2, 2, 33, stange);
        p.fillRect(5, 2, 7, 9, tuch);
    });
}

// The pen: a shaft with a cap, the cone and the lead ending at (4, 57).
QImage Stift(QColor schaft, QColor kappe, QColor holz, QColor mine)
{
    return MaleBild(12, 58, [&](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(2, 0, 8, 46, schaft);
        p.fillRect(2, 0, 8, 5, kappe);
        p.setPen(Qt::NoPen);
        p.setBrush(holz);
        p.drawPolygon(QPolygonF({QPointF(2, 46), QPointF(10, 46), QPointF(4.5, 57.5)}));
        p.setBrush(mine);
        p.drawPolygon(QPolygonF({QPointF(3.5, 54), QPointF(5.5, 54), QPointF(4.5, 57.5)}));
    });
}

int Teil(double k, int s, int teiler)
{
    // Rounding comes before the truncating division: k = 2.8, s = 20 and teiler = 9 give 56 / 9 =
    // 6.
    return int(Round(k * s)) / teiler;
}

} // namespace

int PixelLaenge(const TMassstab &m, double cm)
{
    const int breite = m.u2 - m.u1;
    if (breite == 0)
        return 0;
    // With rechts = 800 and an extent of 10, 2 cm gives 160 pixels. The clamp to half the int
    // range leaves callers room to add a pixel coordinate.
    const std::optional<std::int64_t> r = TryRound((long double)cm * m.rechts / breite);
    return r ? int(std::clamp<std::int64_t>(*r, INT32_MIN / 2, INT32_MAX / 2)) : 0;
}

int Stiftbreite(int schriftgroesse, double zollfaktor)
{
    return Vorschaustift(1.8, schriftgroesse, zollfaktor);
}

int Zeichenhoehe(const TCanvas &c)
{
    // Converts points to pixels: size 12 at 96 pixels per inch gives 16.
    return int(Round((long double)c.Font.Size * c.PixelsPerInch() / 72));
}

QPoint Textversatz(const TCanvas &c, int qx, int qy)
{
    return {qx + 12, qy - (Zeichenhoehe(c) + 6) / 2};
}

void SchreibeBeiPunkt(TCanvas &c, int qx, int qy, const QString &text)
{
    const QPoint p = Textversatz(c, qx, qy);
    c.TextOut(p.x(), p.y(), text);
}

void Mauspunkt(TCanvas &c, int px, int py, int schriftgroesse, TMausmarke art)
{
    c.Brush.Color = kRot;
    c.Brush.Style = art == TMausmarke::Ring ? bsClear : bsSolid;
    c.Pen.Color = kRot;
    c.Pen.Style = psSolid;
    c.Pen.Width = Teil(1.35, schriftgroesse, 10);
    const auto [a, b] = Mausmarkenrahmen(px, py, schriftgroesse);
    c.Ellipse(a.x(), a.y(), b.x(), b.y());
}

std::pair<QPoint, QPoint> Mausmarkenrahmen(int px, int py, int schriftgroesse)
{
    // The frame is not symmetric: size 20 reaches 6 pixels left and up, but 7 right and down.
    const int r1 = Teil(2.8, schriftgroesse, 9), r2 = Teil(3.6, schriftgroesse, 10);
    return {QPoint(px - r1, py - r1), QPoint(px + r2, py + r2)};
}

const QImage &Fahnenbild(bool grau)
{
    // Both pictures are built on the first call and kept, so the returned reference stays valid.
    static const QImage bunt = Fahne(QColor(90, 60, 30), QColor(220, 0, 0));
    static const QImage grauBild = Fahne(QColor(110, 110, 110), QColor(160, 160, 160));
    return grau ? grauBild : bunt;
}

const QImage &Stiftbild(bool grau)
{
    static const QImage bunt = Stift(QColor(240, 200, 0), QColor(230, 120, 150), QColor(230, 190, 140), QColor(40, 40, 40));
    static const QImage grauBild =
        Stift(QColor(170, 170, 170), QColor(170, 170, 170), QColor(200, 200, 200), QColor(200, 200, 200));
    return grau ? grauBild : bunt;
}

void ZeichneFahne(TCanvas &c, int px, int py, bool grau)
{
    c.Draw(px - 4, py - 33, Fahnenbild(grau));
}

void ZeichneStift(TCanvas &c, int px, int py, bool grau)
{
    c.Draw(px - 4, py - 57, Stiftbild(grau));
}

void ZeichneBogen(TCanvas &c, QPoint mitte, int r, QPoint start, QPoint ende)
{
    // start and ende only give directions from mitte, so neither has to lie on the circle.
    c.Arc(mitte.x() + r, mitte.y() - r, mitte.x() - r, mitte.y() + r, start.x(), start.y(), ende.x(), ende.y());
}

void ZeichneTorte(TCanvas &c, QPoint mitte, int r, QPoint start, QPoint ende)
{
    c.Pie(mitte.x() + r, mitte.y() - r, mitte.x() - r, mitte.y() + r, start.x(), start.y(), ende.x(), ende.y());
}
