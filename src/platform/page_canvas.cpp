#include "platform/page_canvas.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

TDruckseite::TDruckseite(QPagedPaintDevice *geraet) : Canvas(this), geraet_(geraet)
{
    Canvas.SetMapMode(MM_HIMETRIC);
    // Font sizes in points: page units are 2540 per inch.
    Canvas.SetPixelsPerInch(2540);
}

TDruckseite::TDruckseite(QImage *bild, std::function<void(const QImage &)> neueSeite)
    : Canvas(this), bild_(bild), neueSeite_(std::move(neueSeite))
{
    Canvas.SetMapMode(MM_HIMETRIC);
    Canvas.SetPixelsPerInch(2540);
}

TDruckseite::~TDruckseite()
{
    Canvas.EndPaint();
}

QPaintDevice *TDruckseite::PaintDevice()
{
    if (geraet_)
        return geraet_;
    return bild_ && !bild_->isNull() ? bild_ : nullptr;
}

void TDruckseite::NeueSeite()
{
    if (geraet_) {
        Canvas.PaintDirect([](QPainter &) {}); // the document must be open
        geraet_->newPage();
    } else if (bild_) {
        Canvas.EndPaint();
        if (neueSeite_)
            neueSeite_(*bild_);
        bild_->fill(Qt::white);
    }
    ++seiten_;
}

QPoint TDruckseite::PhysischerVersatz() const
{
    if (!geraet_)
        return QPoint();
    return geraet_->pageLayout().paintRectPixels(geraet_->logicalDpiX()).topLeft();
}

QRect TDruckseite::Geraeterechteck(QPoint ecke1, QPoint ecke2) const
{
    return QRect(Canvas.LPtoDP(ecke1), Canvas.LPtoDP(ecke2)).normalized();
}

void TDruckseite::SetzeClip(QPoint ecke1, QPoint ecke2)
{
    // One pixel more to the right and two more below, so the last lines of the graph show.
    Canvas.SetClipRect(Geraeterechteck(ecke1, ecke2).adjusted(0, 0, 1, 2));
}

void TDruckseite::OhneClip()
{
    Canvas.SetClipRect(QRect());
}

void TDruckseite::ZeichneGestreckt(QPoint ecke1, QPoint ecke2, const QImage &bild)
{
    const QRect ziel = Geraeterechteck(ecke1, ecke2);
    Canvas.PaintDirect([&](QPainter &maler) {
        maler.setRenderHint(QPainter::SmoothPixmapTransform, true);
        maler.drawImage(ziel, bild);
    });
}

void TDruckseite::ZeichneVektor(QPoint ecke1, QPoint ecke2,
                                const std::function<void(QPainter &, const QRectF &)> &maler)
{
    const QRectF ziel = Geraeterechteck(ecke1, ecke2);
    Canvas.PaintDirect([&](QPainter &p) {
        // The picture ends at its rectangle, as it does on the screen and in a picture file.
        p.setClipRect(ziel, Qt::IntersectClip);
        maler(p, ziel);
    });
}

void TDruckseite::Beende()
{
    Canvas.EndPaint();
}

void TDruckseite::Abbrechen()
{
    if (auto *drucker = dynamic_cast<QPrinter *>(geraet_))
        drucker->abort();
    Canvas.EndPaint();
}
