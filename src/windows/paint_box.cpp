#include "windows/paint_box.h"

#include <QPainter>

TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::Kopiere(const QImage &bild)
{
    angezeigt_ = bild;
    if (!imMalereignis_)
        update();
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    imMalereignis_ = true;
    if (OnPaint)
        OnPaint();
    imMalereignis_ = false;
    QPainter p(this);
    if (angezeigt_.isNull()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    p.drawImage(0, 0, angezeigt_);
}
