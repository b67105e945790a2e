#include "windows/paint_box.h"

#include "windows/graph_window.h"

#include <QPainter>

TPaintBox::TPaintBox(QWidget *parent, const QImage *bild) : QWidget(parent), bild_(bild)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    // While a document is being replaced the previous picture stays on screen.
    if (!ZeichnenErlaubt)
        return;
    QPainter p(this);
    if (!bild_ || bild_->isNull()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    p.drawImage(0, 0, *bild_);
}
