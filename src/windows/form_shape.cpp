#include "windows/form_shape.h"

#include <QPainter>

TFormShape::TFormShape(QWidget *parent) : QWidget(parent) {}

void TFormShape::setzeStift(const QColor &farbe)
{
    stift_ = farbe;
    update();
}

void TFormShape::setzePinsel(const QColor &farbe)
{
    pinsel_ = farbe;
    update();
}

void TFormShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), pinsel_);
    p.setPen(stift_);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
