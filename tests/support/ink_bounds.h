// Bounds of the non-white pixels of a picture: where a drawing put its ink.
#pragma once

#include <QImage>
#include <QRect>

inline QRect Tinte(const QImage &bild)
{
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != qRgb(255, 255, 255))
                r = r.united(QRect(x, y, 1, 1));
    return r;
}
