/*
 * Draws a flat two-coloured rectangle and makes clickable colour fields from it.
 */
#include "windows/form_shape.h"

#include "platform/control_kit.h"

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
    // A one-pixel outline reaches one pixel past the rectangle's size; shrinking by one keeps the
    // right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TFormShape *NeuesFarbfeld(QWidget *eltern, const QString &name, const QRect &platz)
{
    auto *feld = NeuesElement<TFormShape>(eltern, name, platz);
    feld->setCursor(Qt::PointingHandCursor);
    return feld;
}
