// The printed page as a canvas: a TCanvas in MM_HIMETRIC (page units of 1/1000 cm, y upwards
// from the top-left corner of the printable area; pens in 0.01 mm; fonts in points at the
// device's resolution) on a printer, a PDF writer or, for tests, an image at a fixed
// resolution; with new pages, a clip rectangle and pictures stretched into page rectangles.
#pragma once

#include "platform/canvas.h"

#include <QImage>

#include <functional>

class QPagedPaintDevice;
class QPainter;

class TDruckseite : public TCanvasTarget
{
public:
    // Pages of a printer or PDF writer (not owned); the printable area is the page's origin.
    explicit TDruckseite(QPagedPaintDevice *geraet);
    // Pages drawn onto an image (not owned); each new page is reported to neueSeite, which may
    // read the finished page before the image is cleared white.
    TDruckseite(QImage *bild, std::function<void(const QImage &)> neueSeite);
    ~TDruckseite() override;

    TCanvas Canvas;

    // Starts the next page (the canvas keeps its pen, brush, font and mapping mode).
    void NeueSeite();
    // Device pixels from the sheet's corner to the printable area's (0 on an image).
    QPoint PhysischerVersatz() const;
    // Pages begun so far (1 until the first NeueSeite).
    int Seiten() const { return seiten_; }
    // Limits drawing to the page rectangle between two corners in page units; Ohne removes it.
    void SetzeClip(QPoint ecke1, QPoint ecke2);
    void OhneClip();
    // Draws a picture stretched into the page rectangle between two corners.
    void ZeichneGestreckt(QPoint ecke1, QPoint ecke2, const QImage &bild);
    // Runs maler with the painter and the device rectangle between two page corners, for
    // pictures Qt draws itself (SVG, the 3D views); nothing shows outside that rectangle.
    void ZeichneVektor(QPoint ecke1, QPoint ecke2,
                       const std::function<void(QPainter &, const QRectF &)> &maler);
    // Ends the document (the printer prints, the PDF file is written).
    void Beende();
    // Aborts the job of a printer and ends painting.
    void Abbrechen();

    QPaintDevice *PaintDevice() override;
    QImage *RasterImage() override { return nullptr; }

private:
    QRect Geraeterechteck(QPoint ecke1, QPoint ecke2) const;

    QPagedPaintDevice *geraet_ = nullptr;
    QImage *bild_ = nullptr;
    std::function<void(const QImage &)> neueSeite_;
    int seiten_ = 1;
};
