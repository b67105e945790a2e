#include "functions/line_style_items.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Item `index` drawn into a 100 x 14 picture in pure red.
QImage Zeichne(int index, bool kurve)
{
    QImage bild(100, 14, QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    ZeichneStrichstilEintrag(p, QRect(0, 0, 100, 14), index, QColor(255, 0, 0), kurve);
    return bild;
}

bool Rot(const QImage &bild, int x, int y)
{
    return (bild.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
}

// Height of the red stroke in column x.
int Dicke(const QImage &bild, int x)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        n += Rot(bild, x, y);
    return n;
}

TEST(LineStyleItems, WidthsAndGapsOfTheStrokes)
{
    struct Fall
    {
        int index, dicke;
    } faelle[] = {{0, 1}, {1, 3}, {2, 5}};
    for (const Fall &f : faelle) {
        const QImage bild = Zeichne(f.index, false);
        EXPECT_EQ(Dicke(bild, 50), f.dicke) << f.index;
        EXPECT_EQ(Dicke(bild, 2), 0) << f.index;
        EXPECT_EQ(bild.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu) << "white ground";
    }
    // "6.": strokes from L+5 to L+9, gap until L+13.
    const QImage punkte = Zeichne(5, false);
    EXPECT_EQ(Dicke(punkte, 7), 3);
    EXPECT_EQ(Dicke(punkte, 11), 0);
    EXPECT_EQ(Dicke(punkte, 14), 3);
    // "7.": dashes of 17 every 24, the last one reaching R-5.
    const QImage striche = Zeichne(6, false);
    EXPECT_EQ(Dicke(striche, 15), 3);
    EXPECT_EQ(Dicke(striche, 25), 0);
    EXPECT_EQ(Dicke(striche, 90), 3);
}

TEST(LineStyleItems, ItemsTenAndElevenFollowTheKind)
{
    // Functions: three discs (a black rim around the row colour).
    const QImage scheiben = Zeichne(9, false);
    EXPECT_TRUE(Rot(scheiben, 7, 7));
    EXPECT_TRUE(Rot(scheiben, 50, 7));
    EXPECT_TRUE(Rot(scheiben, 93, 7));
    EXPECT_EQ(scheiben.pixel(7, 3) & 0xFFFFFF, 0u);
    EXPECT_FALSE(Rot(scheiben, 30, 7));
    const QImage mitLinie = Zeichne(10, false);
    EXPECT_TRUE(Rot(mitLinie, 30, 7));
    // Curves: a gapped line, no discs.
    const QImage kurve = Zeichne(9, true);
    EXPECT_TRUE(Rot(kurve, 30, 7));
    EXPECT_FALSE(Rot(kurve, 49, 7));
    EXPECT_EQ(kurve.pixel(7, 2) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(Dicke(Zeichne(10, true), 30), 3);
}

} // namespace
