// Helpers of the drawing tests: a screen-like scale, a bitmap at a pinned density and counts of
// drawn pixels in regions of the picture.
#pragma once

#include "axes/scale.h"
#include "platform/bitmap.h"
#include "platform/fonts.h"

#include <QColor>
#include <QImage>
#include <QRect>

// The scale of a paint box of (rechts + 1) x (unten + 1) pixels showing u1..u2 by v2..v1.
inline TMassstab Massstab(int u1, int u2, int v1, int v2, int rechts, int unten)
{
    TMassstab m;
    m.u1 = u1;
    m.u2 = u2;
    m.v1 = v1;
    m.v2 = v2;
    m.rechts = rechts;
    m.unten = unten;
    return m;
}

// Pixels in r (clipped to the picture) that are darker than mid-grey.
inline int Dunkel(const QImage &bild, const QRect &r)
{
    const QRect c = r.intersected(bild.rect());
    int n = 0;
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x <= c.right(); ++x)
            if (qGray(bild.pixel(x, y)) < 128)
                ++n;
    return n;
}

// Pixels in r that are not white.
inline int Gezeichnet(const QImage &bild, const QRect &r)
{
    const QRect c = r.intersected(bild.rect());
    int n = 0;
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x <= c.right(); ++x)
            if ((bild.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                ++n;
    return n;
}

// The bounding box of the dark pixels in r; empty when there are none.
inline QRect DunklerBereich(const QImage &bild, const QRect &r)
{
    const QRect c = r.intersected(bild.rect());
    QRect box;
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x <= c.right(); ++x)
            if (qGray(bild.pixel(x, y)) < 128)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// Loads the program's fonts once and pins the density of new bitmaps to 96 dots per inch.
inline void BereiteZeichnenVor()
{
    LoadApplicationFonts();
    TBitmap::SetDefaultDpi(96);
}
