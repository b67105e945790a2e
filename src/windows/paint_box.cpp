#include "windows/paint_box.h"

#include "platform/bitmap.h"
#include "windows/graph_window.h"

#include <QPainter>

TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    // While a document is being replaced the previous picture stays on screen.
    if (!ZeichnenErlaubt)
        return;
    QPainter p(this);
    if (!bild_ || bild_->Width() == 0) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    p.drawImage(0, 0, bild_->Image());
}
