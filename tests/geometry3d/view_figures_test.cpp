// The segments, lines, rays and vectors of the 3D geometry view on a picture.
#include "geometry3d/piercing_points.h"
#include "geometry3d/view_figures.h"
#include "geometry3d/view_mapping.h"
#include "geometry3d/view_objects.h"
#include "platform/colors.h"

#include "view3d_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor kRot = 0x0000FF, kSilber = 0xC0C0C0;

class RaumfigurenTest : public Raumansichtstest
{
protected:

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

TEST_F(RaumfigurenTest, HalbgeradenDerGeradeReichenBisZumFensterrand)
{
    // The line through the origin along (1|1|1) runs at 45 degrees in the view: it leaves the
    // window at the top (x3 = 5 in the view) and at the bottom (-4).
    TFigur3D g = Figur(1, 1, 1, 1, 2, 2, 2);
    Leeren();
    ZeichneFigur3D(Typ(0, false), g, 21, 0, true);
    EXPECT_EQ(Farbe(Bild(9.8L, 9.8L, 9.8L)), kRot);
    Leeren();
    ZeichneFigur3D(Typ(0, true), g, 21, 0, true);
    EXPECT_EQ(Farbe(Bild(-7.8L, -7.8L, -7.8L)), kSilber);
}

TEST_F(RaumfigurenTest, VektorUndMarkierteStreckeEndenKurzVorIhrenPunkten)
{
    // Horizontal in the view: from X 0.25 to 3.25 cm at height 0.75 cm, 40 pixels per cm.
    const auto zeichne = [this](TFigur3D f) {
        for (int i : {1, 2})
            f.Punkt[i].ausblenden = true; // the line alone, without markers or arrowhead
        Leeren();
        ZeichneFigur3D(Typ(0, false), f, f.Art == 13 ? 61 : 1, 0, true);
    };
    const auto bei = [this](double x) { return Farbe(GibBild3D(*kontext_, x, 0.75)); };
    const auto staerke = [this](double x) {
        const QPoint p = GibBild3D(*kontext_, x, 0.75);
        int n = 0;
        for (int dy = -4; dy <= 4; ++dy)
            n += Farbe(p + QPoint(0, dy)) == kRot;
        return n;
    };
    // A thick vector stops 0.1 cm short of its end point, under the arrowhead.
    TFigur3D v = Figur(13, 0.5L, 0.5L, 1, 0.5L, 3.5L, 1);
    v.Gestrichelt = 2;
    zeichne(v);
    EXPECT_EQ(bei(0.3), kRot);
    EXPECT_EQ(bei(3.1), kRot);
    EXPECT_EQ(bei(3.2), clWhite);
    EXPECT_GE(staerke(2), 2);
    v.Gestrichelt = 0;
    zeichne(v);
    EXPECT_EQ(staerke(2), 1) << "style 0 is the thin line";
    // A segment whose first point carries marker 5 is shortened at both ends; without it at none.
    TFigur3D s = Figur(0, 0.5L, 0.5L, 1, 0.5L, 3.5L, 1);
    s.Punkt[1].fuell = 5;
    zeichne(s);
    EXPECT_EQ(bei(0.3), clWhite);
    EXPECT_EQ(bei(3.2), clWhite);
    EXPECT_EQ(bei(1.5), kRot);
    s.Punkt[1].fuell = 3;
    s.Punkt[2].fuell = 5; // only the first point's marker counts
    zeichne(s);
    EXPECT_EQ(bei(0.3), kRot);
    EXPECT_EQ(bei(3.2), kRot);
}

TEST_F(RaumfigurenTest, LinienartenNullBisAcht)
{
    // A segment 3 cm long, horizontal in the view at 0.75 cm; 40 pixels per cm, so the widths
    // 15, 40 and 60 thousandths of a cm give 1, 2 and 2 pixels.
    // Thick dotted strokes of 0.05 cm close up under the pen's caps at this density, so their
    // gaps are not counted.
    enum TMuster { Durchgehend, Luecken, Offen };
    struct TArt
    {
        int code, staerke;
        TMuster muster;
    };
    const TArt arten[] = {{0, 1, Durchgehend}, {1, 2, Durchgehend}, {2, 2, Durchgehend},
                          {3, 1, Luecken},     {4, 1, Luecken},     {5, 2, Offen},
                          {6, 2, Luecken},     {7, 2, Offen},       {8, 2, Luecken}};
    for (const TArt &a : arten) {
        TFigur3D s = Figur(0, 0.5L, 0.5L, 1, 0.5L, 3.5L, 1);
        s.Gestrichelt = a.code;
        for (int i : {1, 2})
            s.Punkt[i].ausblenden = true;
        Leeren();
        ZeichneFigur3D(Typ(0, false), s, 1, 0, true);
        const QPoint von = GibBild3D(*kontext_, 0.5, 0.75), bis = GibBild3D(*kontext_, 3.0, 0.75);
        int gesetzt = 0, breiteste = 0;
        for (int x = von.x(); x <= bis.x(); ++x) {
            int spalte = 0;
            for (int dy = -4; dy <= 4; ++dy)
                spalte += Farbe(QPoint(x, von.y() + dy)) == kRot;
            gesetzt += spalte > 0;
            breiteste = std::max(breiteste, spalte);
        }
        const int laenge = bis.x() - von.x() + 1;
        EXPECT_EQ(breiteste, a.staerke) << a.code;
        if (a.muster == Durchgehend)
            EXPECT_EQ(gesetzt, laenge) << a.code;
        else if (a.muster == Luecken)
            EXPECT_LT(gesetzt, laenge * 9 / 10) << a.code << ": dotted or dashed";
    }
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

TEST_F(RaumfigurenTest, BeschriftungAmMittelpunktUnterOderUeberDerStrecke)
{
    TFigur3D s = Figur(0, 0, 1, 1, 0, 3, 1.1L); // nearly horizontal in the view
    s.Beschrift = QStringLiteral("s");
    std::vector<std::pair<QPoint, QString>> texte;
    TZeichenkontext &k = Typ(0, false);
    k.Textprotokoll = &texte;
    const QPointF m = Projiziere3D(0, 2, 1.05, 1, 1);
    // The other side: centred below the midpoint; the normal side: above it.
    s.Punkt[7].Ort = 1;
    ZeichneFigur3D(k, s, 1, 0, true);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].second, QStringLiteral("s"));
    EXPECT_EQ(texte[0].first, GibBild3D(k, m.x(), m.y() - 0.13));
    s.Punkt[7].Ort = 0;
    ZeichneFigur3D(k, s, 1, 0, true);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_LT(texte[1].first.y(), GibBild3D(k, m.x(), m.y()).y()) << "above the midpoint";
    // No caption text: nothing in either pass.
    texte.clear();
    s.Beschrift.clear();
    ZeichneFigur3D(k, s, 1, 0, true);
    TZeichenkontext &vorher = Typ(0, true);
    vorher.Textprotokoll = &texte;
    ZeichneFigur3D(vorher, s, 1, 0, true);
    EXPECT_TRUE(texte.empty());
}
