/*
 * Keeps a raster image and the canvas that paints into it in step: the painting session is ended
 * before the image is replaced, handed out or destroyed, and each new image gets the bitmap's own
 * density.
 */
#include "platform/bitmap.h"

#include "platform/core/numbers.h"

namespace {

int defaultDpi = 96;

} // namespace

TBitmap::TBitmap(int width, int height, int dpi)
    : Canvas(this), dpi_(dpi > 0 ? dpi : defaultDpi)
{
    image_ = MakeImage(width, height, dpi_);
}

// Members are destroyed in reverse order, image_ before Canvas, so the session must end here while
// its image still exists.
TBitmap::~TBitmap() { Canvas.EndPaint(); }

void TBitmap::SetSize(int width, int height)
{
    Canvas.EndPaint();
    image_ = MakeImage(width, height, dpi_);
}

const QImage &TBitmap::Image()
{
    Canvas.EndPaint();
    return image_;
}

void TBitmap::Assign(const QImage &image)
{
    Canvas.EndPaint();
    image_ = image.convertToFormat(QImage::Format_RGB32);
    // For example, 96 dpi / 0.0254 is about 3779.5, stored as 3780 dots per metre.
    const int dpm = int(Round(dpi_ / 0.0254L));
    image_.setDotsPerMeterX(dpm);
    image_.setDotsPerMeterY(dpm);
}

QPaintDevice *TBitmap::PaintDevice() { return image_.isNull() ? nullptr : &image_; }

QImage *TBitmap::RasterImage() { return image_.isNull() ? nullptr : &image_; }

int TBitmap::DefaultDpi() { return defaultDpi; }

void TBitmap::SetDefaultDpi(int dpi)
{
    if (dpi > 0)
        defaultDpi = dpi;
}

// An empty size gives a null image, for which PaintDevice and RasterImage return null.
QImage TBitmap::MakeImage(int width, int height, int dpi)
{
    if (width <= 0 || height <= 0)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dpm = int(Round(dpi / 0.0254L));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    return image;
}
