// An off-screen raster picture with its canvas, at a pinned density.
#pragma once

#include "platform/canvas.h"

#include <QImage>

// An off-screen picture in memory with its canvas, white when created or resized.
class TBitmap : public TCanvasTarget
{
public:
    // A picture of width x height pixels at dpi dots per inch (0: DefaultDpi()).
    explicit TBitmap(int width = 0, int height = 0, int dpi = 0);
    ~TBitmap() override;

    TCanvas Canvas;

    // Resizes the picture; the new picture is white.
    void SetSize(int width, int height);
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // The finished picture (ends the canvas's painting session first).
    const QImage &Image();
    // Replaces the picture by a copy of image, converted to the bitmap's format and density.
    void Assign(const QImage &image);

    QPaintDevice *PaintDevice() override;
    QImage *RasterImage() override;

    // The density new pictures get unless told otherwise (96 until set).
    static int DefaultDpi();
    static void SetDefaultDpi(int dpi);
    // An opaque white image of the given size whose dots per metre are pinned to dpi.
    static QImage MakeImage(int width, int height, int dpi);

private:
    QImage image_;
    int dpi_;
};
