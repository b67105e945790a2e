// Wide polylines drawn again unchanged are filled in from kept runs: the pixels must be the
// ones Qt's stroke gives, on the first drawing, the second (when the runs are taken) and later.
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/stroke_runs.h"

#include <QPainter>
#include <QPen>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kBreite = 420, kHoehe = 300;

// Qt's own stroke of the polyline on white: round caps and joins, no antialiasing.
QImage Vorlage(const QList<QPoint> &punkte, int breite, QColor farbe, const QRect &clip,
               QSize groesse = {kBreite, kHoehe})
{
    QImage bild = TBitmap::MakeImage(groesse.width(), groesse.height(), 96);
    QPainter p(&bild);
    // Antialiasing would give the edges mixed colours, and the exact comparison with the canvas
    // would fail.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (!clip.isEmpty())
        p.setClipRect(clip);
    QPen stift(farbe);
    stift.setWidth(breite);
    stift.setCapStyle(Qt::RoundCap);
    stift.setJoinStyle(Qt::RoundJoin);
    p.setPen(stift);
    QPolygonF linie;
    for (const QPoint &q : punkte)
        linie << QPointF(q);
    p.drawPolyline(linie);
    p.end();
    // Both pictures are converted to the same format, so that the comparison sees colours and not
    // a difference in storage.
    return bild.convertToFormat(QImage::Format_RGB32);
}

QImage Gezeichnet(const QList<QPoint> &punkte, int breite, TColor farbe, const QRect &clip)
{
    // Each call draws on a new bitmap, so a repeat can only profit from runs that are kept outside
    // the bitmap and outlive it.
    TBitmap b(kBreite, kHoehe, 96);
    if (!clip.isEmpty())
        b.Canvas.SetClipRect(clip);
    b.Canvas.Pen.Width = breite;
    b.Canvas.Pen.Color = farbe;
    b.Canvas.Polyline(punkte);
    return b.Image().convertToFormat(QImage::Format_RGB32);
}

struct Fall {
    const char *name;
    QList<QPoint> punkte;
};

std::vector<Fall> Faelle()
{
    QList<QPoint> welle, steil, hinaus;
    for (int x = 0; x < kBreite; ++x)
        welle << QPoint(x, 150 + int(std::lround(60 * std::sin(x / 17.0))));
    // The points alternate between y = 280 and y = 20 in steps of 10 pixels, so neighbouring
    // strokes run into each other at the turns.
    for (int i = 0; i < 40; ++i)
        steil << QPoint(10 + 10 * i, i % 2 ? 20 : 280);
    // From inside the picture far beyond its top and its right edge.
    hinaus << QPoint(30, 200) << QPoint(60, 150) << QPoint(90, -20000) << QPoint(120, 100) << QPoint(50000, 120);
    return {{"wave", welle}, {"zigzag", steil}, {"beyond", hinaus}, {"short", {QPoint(5, 5), QPoint(6, 7)}}};
}

// Kept strokes outlive the bitmaps. They are dropped before and after each test, or the first
// drawing of a test could already be served from an earlier one.
class StrokeRunsTest : public ::testing::Test {
protected:
    void SetUp() override { VergissGespeicherteStriche(); }
    void TearDown() override { VergissGespeicherteStriche(); }
};

} // namespace

TEST_F(StrokeRunsTest, FirstSecondAndLaterDrawingsGiveQtsStroke)
{
    for (const Fall &f : Faelle()) {
        for (const int breite : {2, 3, 6}) {
            // The unclipped drawings come first, so the clipped ones can meet runs kept for the
            // same points and width; the clip must still hold then.
            for (const QRect &clip : {QRect(), QRect(40, 60, 200, 120)}) {
                const QImage soll = Vorlage(f.punkte, breite, Qt::red, clip);
                for (int mal = 1; mal <= 3; ++mal) {
                    EXPECT_EQ(Gezeichnet(f.punkte, breite, clRed, clip), soll)
                        << f.name << ", width " << breite << (clip.isEmpty() ? "" : ", clipped") << ", drawing "
                        << mal;
                }
            }
        }
    }
}

TEST_F(StrokeRunsTest, KeptRunsTakeTheColourOfEachDrawing)
{
    // The points are copied, since the vector that Faelle returns is gone at the end of this
    // statement.
    const QList<QPoint> punkte = Faelle().front().punkte;
    // Two red drawings come first so that the runs are already taken when the blue one asks for
    // the same line.
    Gezeichnet(punkte, 3, clRed, {});
    Gezeichnet(punkte, 3, clRed, {});
    EXPECT_EQ(Gezeichnet(punkte, 3, clBlue, {}), Vorlage(punkte, 3, Qt::blue, {}));
}

TEST_F(StrokeRunsTest, AnotherPictureSizeOrWidthIsNotTakenForTheKeptOne)
{
    const QList<QPoint> punkte = Faelle().front().punkte;
    for (int i = 0; i < 3; ++i)
        Gezeichnet(punkte, 3, clRed, {});
    EXPECT_EQ(Gezeichnet(punkte, 2, clRed, {}), Vorlage(punkte, 2, Qt::red, {}));
    TBitmap klein(200, 100, 96);
    klein.Canvas.Pen.Width = 3;
    klein.Canvas.Pen.Color = clRed;
    // Drawing three times over the same picture changes nothing after the first time, because the
    // colour is opaque and the edges are not blended. One single stroke can therefore serve as the
    // model.
    for (int i = 0; i < 3; ++i)
        klein.Canvas.Polyline(punkte);
    EXPECT_EQ(klein.Image().convertToFormat(QImage::Format_RGB32), Vorlage(punkte, 3, Qt::red, {}, {200, 100}));
}

TEST_F(StrokeRunsTest, APictureSharedWithACopyIsDrawnByThePainter)
{
    const QList<QPoint> punkte = Faelle().front().punkte;
    TBitmap b(kBreite, kHoehe, 96);
    b.Canvas.Pen.Width = 3;
    b.Canvas.Pen.Color = clRed;
    b.Canvas.Polyline(punkte);
    const QImage vorher = b.Image(); // shares the picture
    // QImage copies share their pixels until one of them is written to through a detaching call.
    // Filling runs straight into the shared memory would change vorher too, which has to stay red
    // while b turns blue.
    b.Canvas.Polyline(punkte);
    b.Canvas.Pen.Color = clBlue;
    b.Canvas.Polyline(punkte);
    EXPECT_EQ(b.Image().convertToFormat(QImage::Format_RGB32), Vorlage(punkte, 3, Qt::blue, {}));
    EXPECT_EQ(vorher.convertToFormat(QImage::Format_RGB32), Vorlage(punkte, 3, Qt::red, {}));
}
