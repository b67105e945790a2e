#include "windows/paint_box.h"

#include <QPainter>

#include <cstring>

namespace {

// The number of the last picture copied to any box (boxes live in the user-interface thread).
quint64 letzteBildnummer = 0;

} // namespace

TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::ZeigeFertig(const QImage &bild)
{
    Kopiere(bild);
    fertig_ = !imMalereignis_;
}

void TPaintBox::Kopiere(const QImage &bild)
{
    fertig_ = false;
    bildnummer_ = ++letzteBildnummer;
    // The box keeps a picture of its own and fills it in place. Sharing the bitmap's pixels
    // instead would make the next redraw allocate and copy the whole bitmap before drawing.
    if (!bild.isNull() && angezeigt_.size() == bild.size() && angezeigt_.format() == bild.format()
        && angezeigt_.bytesPerLine() == bild.bytesPerLine()) {
        std::memcpy(angezeigt_.bits(), bild.constBits(), std::size_t(bild.sizeInBytes()));
        angezeigt_.setDotsPerMeterX(bild.dotsPerMeterX());
        angezeigt_.setDotsPerMeterY(bild.dotsPerMeterY());
    } else {
        angezeigt_ = bild.copy();
    }
    if (!imMalereignis_)
        update();
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    imMalereignis_ = true;
    if (OnPaint && !fertig_)
        OnPaint();
    fertig_ = false;
    imMalereignis_ = false;
    QPainter p(this);
    if (angezeigt_.isNull()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    p.drawImage(0, 0, angezeigt_);
}
