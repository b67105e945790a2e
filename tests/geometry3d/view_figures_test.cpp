// The segments, lines, rays and vectors of the 3D geometry view on a picture.
#include "geometry3d/piercing_points.h"
#include "geometry3d/view_figures.h"
#include "geometry3d/view_mapping.h"
#include "geometry3d/view_objects.h"
#include "painter/painter_fixture.h"
#include "platform/colors.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor kRot = 0x0000FF, kSilber = 0xC0C0C0;

class RaumfigurenTest : public PainterTest
{
protected:
    void SetUp() override
    {
        PainterTest::SetUp();
        // 40 pixels per cm, one unit per cm.
        Fenster(-6, 7, 5, -4, 520, 360);
        vorherFlagge_ = Flagge;
    }
    void TearDown() override
    {
        Flagge = vorherFlagge_;
        PainterTest::TearDown();
    }

    void Leeren()
    {
        TCanvas &c = bild_->Canvas;
        c.Pen.Color = clWhite;
        c.Brush.Color = clWhite;
        c.Brush.Style = bsSolid;
        c.Rectangle(0, 0, bild_->Width(), bild_->Height());
    }

    TZeichenkontext &Typ(int typ, bool durchgang)
    {
        TZeichenkontext &k = Kontext(durchgang);
        k.ks3D = k.merkks3d = typ;
        return k;
    }

    static TFigur3D Figur(int art, long double x1, long double y1, long double z1, long double x2, long double y2,
                          long double z2)
    {
        TFigur3D f;
        f.Art = art;
        f.Mode = 1;
        f.linieok = true;
        f.Farbe = kRot;
        f.Gestrichelt = 1;
        f.durchstossauto = false;
        for (int i : {1, 2}) {
            f.Punkt[i].fuell = 3;
            f.Punkt[i].Farbe = kRot;
            f.Punkt[i].SchriftReserv = TSchrift{QStringLiteral("Tahoma"), kRot, 10, 0};
        }
        f.Punkt[1].x = x1, f.Punkt[1].y = y1, f.Punkt[1].z = z1;
        f.Punkt[2].x = x2, f.Punkt[2].y = y2, f.Punkt[2].z = z2;
        for (int i = 3; i <= 5; ++i)
            f.Punkt[i].ausblenden = true;
        BerechneDurchstosspunkte(f);
        return f;
    }

    QPoint Bild(long double x, long double y, long double z)
    {
        const QPointF p = Projiziere3D(double(x), double(y), double(z), 1, 1);
        return GibBild3D(*kontext_, p.x(), p.y());
    }
    TColor Farbe(QPoint p) { return QColorToColor(QColor(PainterTest::Bild().pixel(p))); }

    TFlagge vorherFlagge_;
};

} // namespace

TEST_F(RaumfigurenTest, GeradeDurchDenErstenOktanten)
{
    TFigur3D g = Figur(1, 1, 1, 1, 2, 2, 2);
    // After the axes: the part in the first octant and the half-line beyond Q in red.
    Leeren();
    ZeichneFigur3D(Typ(0, false), g, 21, 0, true);
    EXPECT_EQ(Farbe(Bild(1.5, 1.5, 1.5)), kRot);
    EXPECT_EQ(Farbe(Bild(4, 4, 4)), kRot);
    EXPECT_EQ(Farbe(Bild(-1, -1, -1)), clWhite);
    // Before the axes: the part outside the first octant in silver, to the window border.
    Leeren();
    ZeichneFigur3D(Typ(0, true), g, 21, 0, true);
    EXPECT_EQ(Farbe(Bild(-1, -1, -1)), kSilber);
    EXPECT_EQ(Farbe(Bild(-4, -4, -4)), kSilber);
    EXPECT_EQ(Farbe(Bild(1.5, 1.5, 1.5)), clWhite);
    // Type 4 knows no silver; without "farbig" everything is black.
    Leeren();
    ZeichneFigur3D(Typ(4, true), g, 21, 4, false);
    EXPECT_EQ(Farbe(Bild(-1, -1, -1)), kRot);
    einstellungen_.farbig = false;
    Leeren();
    ZeichneFigur3D(Typ(0, false), g, 21, 0, true);
    EXPECT_EQ(Farbe(Bild(1.5, 1.5, 1.5)), clBlack);
}

TEST_F(RaumfigurenTest, StreckeNurZwischenIhrenPunktenStrahlAbDemErsten)
{
    TFigur3D s = Figur(0, 1, 1, 1, 2, 2, 2);
    Leeren();
    ZeichneFigur3D(Typ(0, false), s, 1, 0, true);
    EXPECT_EQ(Farbe(Bild(1.5, 1.5, 1.5)), kRot);
    EXPECT_EQ(Farbe(Bild(3, 3, 3)), clWhite);
    TFigur3D r = Figur(2, 1, 1, 1, 2, 2, 2);
    Leeren();
    ZeichneFigur3D(Typ(0, false), r, 41, 0, true);
    EXPECT_EQ(Farbe(Bild(3, 3, 3)), kRot);
    Leeren();
    ZeichneFigur3D(Typ(0, true), r, 41, 0, true);
    EXPECT_EQ(Farbe(Bild(-1, -1, -1)), clWhite) << "a ray does not run back beyond its start";
    // A hidden figure or one not computed draws nothing.
    s.Mode = 0;
    Leeren();
    ZeichneFigur3D(Typ(0, false), s, 1, 0, true);
    EXPECT_EQ(Gezeichnet(PainterTest::Bild(), PainterTest::Bild().rect()), 0);
}

TEST_F(RaumfigurenTest, HalbgeradeBisZumRand)
{
    TZeichenkontext &k = Typ(0, false);
    const auto stift = [&] {
        k.Canvas.Pen.Color = kRot;
        k.Canvas.Pen.Width = 2;
    };
    // Both points right of the window, running right: nothing.
    Leeren();
    stift();
    ZeichneStrahlBisRand3D(k, 0, 9, 1, 8, 1);
    EXPECT_EQ(Gezeichnet(PainterTest::Bild(), PainterTest::Bild().rect()), 0);
    // From inside to the right border.
    ZeichneStrahlBisRand3D(k, 0, 1, 1, 0, 1);
    EXPECT_EQ(Farbe(GibBild3D(k, 6.5, 1)), kRot);
    EXPECT_EQ(Farbe(GibBild3D(k, 0.5, 1)), clWhite);
    // Upwards along a slope to the top border.
    Leeren();
    stift();
    ZeichneStrahlBisRand3D(k, 0, 0, 0, -1, -1);
    EXPECT_EQ(Farbe(GibBild3D(k, 4, 4)), kRot);
}

TEST_F(RaumfigurenTest, BeschriftungAmMittelpunkt)
{
    TFigur3D s = Figur(0, 0, 1, 1, 0, 3, 1.1L); // nearly horizontal in the view
    s.Beschrift = QStringLiteral("s");
    s.Punkt[7].Ort = 1;
    std::vector<std::pair<QPoint, QString>> texte;
    TZeichenkontext &k = Typ(0, false);
    k.Textprotokoll = &texte;
    ZeichneFigur3D(k, s, 1, 0, true);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].second, QStringLiteral("s"));
    const QPointF m = Projiziere3D(0, 2, 1.05, 1, 1);
    EXPECT_EQ(texte[0].first, GibBild3D(k, m.x(), m.y() - 0.13));
}
