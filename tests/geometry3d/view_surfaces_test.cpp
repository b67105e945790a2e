// Planar figures and planes of the 3D geometry view: the view box, section points, outlines
// and fills on a picture.
#include "geometry3d/view_mapping.h"
#include "geometry3d/view_objects.h"
#include "geometry3d/view_surfaces.h"
#include "platform/colors.h"

#include "view3d_fixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr TColor kFuellung = 0x00FF00, kAussen = 0xFF0000;

class RaumflaechenTest : public Raumansichtstest
{
protected:
    void SetUp() override
    {
        Raumansichtstest::SetUp();
        einstellungen_.linemode = QStringLiteral("1");
    }
    static void Setze(TPunkte3D &p, long double x, long double y, long double z)
    {
        p.x = x;
        p.y = y;
        p.z = z;
    }
    static TFigur3D Dreieck()
    {
        TFigur3D f;
        f.linieok = true;
        f.combobox2itemindex = 0;
        f.gefuellt = 2;
        f.Farbe2 = kFuellung;
        Setze(f.Punkt[1], 2, 0, 1);
        Setze(f.Punkt[2], 0, 2, 1);
        Setze(f.Punkt[10], 0, 0, -1);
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

TEST_F(RaumflaechenTest, AnsichtsquaderUndSchnittpunkte)
{
    const TQuader3D q = GibAnsichtsquader3D(Massstab(-8, 8, 6, -6, 100, 100));
    EXPECT_EQ(q.x1u, -6);
    EXPECT_EQ(q.x1o, 6);
    EXPECT_EQ(q.x2u, -5);
    EXPECT_EQ(q.x2o, 5);
    EXPECT_EQ(q.x3u, -3);
    EXPECT_EQ(q.x3o, 3);
    // The window of these tests: x1 -4 .. 4, x2 -4 .. 5, x3 -2 .. 3.
    const TQuader3D w = GibAnsichtsquader3D(massstab_);
    EXPECT_EQ((std::array{w.x1u, w.x1o, w.x2u, w.x2o, w.x3u, w.x3o}), (std::array<long double, 6>{-4, 4, -4, 5, -2, 3}));
    // Odd v2 = -7: h = -3, x1 from -6 to 8.
    const TQuader3D u = GibAnsichtsquader3D(Massstab(-8, 8, 6, -7, 100, 100));
    EXPECT_EQ(u.x1u, -6);
    EXPECT_EQ(u.x1o, 8);
    // The plane x3 = 0: points 1 to 4, nothing else.
    const TQuaderschnitt s = BerechneQuaderschnitt3D(0, 0, 1, 0, q);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(s[std::size_t(i)].punktok, i <= 4) << i;
    EXPECT_EQ(s[2].x, 6);
    EXPECT_EQ(s[2].y, 5);
    // A plane missing the box, and no plane at all.
    for (const TPunkte3D &p : BerechneQuaderschnitt3D(0, 0, 1, 10, q))
        EXPECT_FALSE(p.punktok);
    for (const TPunkte3D &p : BerechneQuaderschnitt3D(0, 0, 0, 0, q))
        EXPECT_FALSE(p.punktok);
}

TEST_F(RaumflaechenTest, DreieckNurImSichtbarenTeilGefuellt)
{
    TFigur3D f = Dreieck();
    // Type 1: the part with x3 >= 0 after the axes.
    Leeren();
    ZeichneFlaeche3D(Typ(1, false), 0, f, 81, 1, true);
    EXPECT_EQ(Farbe(Bild(0.8, 0.8, 0.6)), kFuellung);
    EXPECT_EQ(Farbe(Bild(0.4, 0.2, -0.4)), clWhite);
    // Before the coordinate planes the whole triangle is underlaid, and only in its pass.
    f.gefuellt = 1;
    // The underlay is a shade lighter under the coloured grids.
    for (const auto &[linemode, neutral] : {std::pair{"1", 0xF6F6F6}, {"1a", 0xF8F8F8}, {"1c", 0xF8F8F8},
                                            {"1b", 0xFAFAFA}, {"1e", 0xFAFAFA}}) {
        einstellungen_.linemode = QLatin1String(linemode);
        Leeren();
        ZeichneFlaeche3D(Typ(1, true), 4, f, 81, 1, true);
        EXPECT_EQ(Farbe(Bild(0.4, 0.2, -0.4)), TColor(neutral)) << linemode;
    }
    einstellungen_.linemode = QStringLiteral("1");
    Leeren();
    ZeichneFlaeche3D(Typ(1, false), 4, f, 81, 1, true);
    EXPECT_EQ(Gezeichnet(PainterTest::Bild(), PainterTest::Bild().rect()), 0);
    // A hidden or unfinished figure, without "farbig", or seen edge-on: nothing.
    for (auto verbergen : {+[](TFigur3D &g) { g.komplettweg = true; }, +[](TFigur3D &g) { g.linieok = false; }}) {
        TFigur3D g = Dreieck();
        verbergen(g);
        Leeren();
        ZeichneFlaeche3D(Typ(1, true), 4, g, 81, 1, true);
        ZeichneFlaeche3D(Typ(1, false), 0, g, 81, 1, true);
        EXPECT_EQ(Gezeichnet(PainterTest::Bild(), PainterTest::Bild().rect()), 0);
    }
    einstellungen_.farbig = false;
    Leeren();
    ZeichneFlaeche3D(Typ(1, true), 4, f, 81, 1, true);
    EXPECT_EQ(Gezeichnet(PainterTest::Bild(), PainterTest::Bild().rect()), 0);
    einstellungen_.farbig = true;
    TFigur3D kante = Dreieck();
    Setze(kante.Punkt[10], 1, 1, 1); // on the line through the other two
    Leeren();
    ZeichneFlaeche3D(Typ(1, false), 0, kante, 81, 1, true);
    EXPECT_EQ(Gezeichnet(PainterTest::Bild(), PainterTest::Bild().rect()), 0);
}

TEST_F(RaumflaechenTest, EbeneUmrissUndFuellungImErstenOktanten)
{
    TFigur3D e;
    e.linieok = true;
    e.Mode = 1;
    e.combobox2itemindex = 2;
    e.gefuellt = 2;
    e.Farbe2 = kFuellung;
    e.Farbe3 = kAussen;
    e.AussenGestrichelt = 1;
    e.na = 1; // x1 = 3
    e.nd = 3;
    Setze(e.Punkt[1], 3, 0, 0);
    Setze(e.Punkt[2], 3, 1, 0);
    Setze(e.Punkt[10], 3, 0, 1);
    // Type 0: the rectangle x1 = 3, x2 >= 0, x3 >= 0 is filled, nothing at negative x2.
    Leeren();
    ZeichneFlaeche3D(Typ(0, false), 0, e, 90, 0, true);
    EXPECT_EQ(Farbe(Bild(3, 1, 1)), kFuellung);
    EXPECT_EQ(Farbe(Bild(3, -1, 1)), clWhite);
    // The outline on the front and back faces: both halves give the box's section.
    Leeren();
    for (bool vorn : {true, false})
        ZeichneEbene3D(Typ(4, false), e, 90, 4, true, vorn);
    const TQuader3D q = GibAnsichtsquader3D(massstab_);
    int rot = 0;
    for (int i = 0; i <= 10; ++i)
        rot += Farbe(Bild(3, q.x2u + (q.x2o - q.x2u) * i / 10, q.x3o)) == kAussen;
    EXPECT_GE(rot, 9);
}

TEST_F(RaumflaechenTest, UmrissDerEbeneX3GleichNullVorneUndHinten)
{
    TFigur3D e;
    e.linieok = true;
    e.Mode = 1;
    e.combobox2itemindex = 2;
    e.Farbe3 = kAussen;
    e.AussenGestrichelt = 1;
    e.nc = 1; // x3 = 0
    // Section points 1 (4|-4), 2 (4|5), 3 (-4|5), 4 (-4|-4) at x3 = 0; the midpoints of the four
    // outline edges: (1,2) and (2,3) lie on front faces, (1,4) and (3,4) on back faces.
    const std::pair<std::array<long double, 3>, bool> kanten[] = {
        {{4, 0.5L, 0}, true}, {{0, 5, 0}, true}, {{0, -4, 0}, false}, {{-4, 0.5L, 0}, false}};
    for (bool vorn : {true, false}) {
        Leeren();
        // Type 4, the group behind the x2x3-plane in the pass before the axes: every part.
        ZeichneEbene3D(Typ(4, true), e, 90, 4, false, vorn);
        for (const auto &[m, vorderseite] : kanten) {
            // One pixel inwards, so the point lies on the window.
            const QPoint p = Bild(m[0] - (m[0] > 0) * 0.03L + (m[0] < 0) * 0.03L, m[1] - (m[1] > 4) * 0.03L + (m[1] < -3) * 0.03L, 0);
            bool getroffen = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    getroffen = getroffen || Farbe(p + QPoint(dx, dy)) == kAussen;
            EXPECT_EQ(getroffen, vorderseite == vorn) << m[0] << " " << m[1] << (vorn ? " front" : " back");
        }
    }
    // No plane at all, and a plane missing the box: nothing, outline or fill.
    e.gefuellt = 2;
    e.Farbe2 = kFuellung;
    for (const std::array<double, 4> &ebene : {std::array<double, 4>{1e-6, 1e-6, 1e-6, 0}, {0, 0, 1, 10}}) {
        e.na = ebene[0], e.nb = ebene[1], e.nc = ebene[2], e.nd = ebene[3];
        Leeren();
        for (bool vorn : {true, false})
            ZeichneEbene3D(Typ(4, true), e, 90, 4, false, vorn);
        ZeichneFlaeche3D(Typ(4, false), 0, e, 90, 4, true);
        ZeichneFlaeche3D(Typ(0, true), 4, e, 90, 0, true);
        EXPECT_EQ(Gezeichnet(PainterTest::Bild(), PainterTest::Bild().rect()), 0) << ebene[2] << " " << ebene[3];
    }
}

TEST_F(RaumflaechenTest, TypNullSchneidetAuchAnDenAnderenKoordinatenebenen)
{
    // A triangle across the x2x3-plane, wholly above the floor.
    TFigur3D f = Dreieck();
    Setze(f.Punkt[1], -2, 0, 1);
    Setze(f.Punkt[2], 2, 0, 1);
    Setze(f.Punkt[10], 0, 3, 1);
    Leeren();
    ZeichneFlaeche3D(Typ(1, false), 0, f, 81, 1, true);
    EXPECT_EQ(Farbe(Bild(-0.5L, 1, 1)), kFuellung) << "type 1 fills all above the floor";
    Leeren();
    ZeichneFlaeche3D(Typ(0, false), 0, f, 81, 0, true);
    EXPECT_EQ(Farbe(Bild(0.5L, 1, 1)), kFuellung);
    EXPECT_EQ(Farbe(Bild(-0.5L, 1, 1)), clWhite) << "type 0 keeps only x1 >= 0";
    // The acceptance triangle in type 0: still only its part above the floor.
    TFigur3D g = Dreieck();
    Leeren();
    ZeichneFlaeche3D(Typ(0, false), 0, g, 81, 0, true);
    EXPECT_EQ(Farbe(Bild(0.8L, 0.8L, 0.6L)), kFuellung);
    EXPECT_EQ(Farbe(Bild(0.4L, 0.2L, -0.4L)), clWhite);
    // Seen edge-on: not even the underlay.
    Setze(g.Punkt[10], 1, 1, 1);
    Leeren();
    ZeichneFlaeche3D(Typ(0, true), 4, g, 81, 0, true);
    EXPECT_EQ(Gezeichnet(PainterTest::Bild(), PainterTest::Bild().rect()), 0);
}

TEST_F(RaumflaechenTest, FuellartWaehltDenDurchgangUndOhneFarbeKeineFuellung)
{
    // gefuellt 1 fills before the axes (they are drawn over it), 2 after them (it covers them).
    for (int gefuellt : {1, 2}) {
        TFigur3D f = Dreieck();
        f.gefuellt = gefuellt;
        for (bool durchgang : {true, false}) {
            Leeren();
            ZeichneFlaeche3D(Typ(1, durchgang), 0, f, 81, 1, true);
            EXPECT_EQ(Farbe(Bild(0.8L, 0.8L, 0.6L)) == kFuellung, durchgang == (gefuellt == 1))
                << gefuellt << " " << durchgang;
        }
    }
    // "sichtbar" off: the whole figure in its colour; "farbig" off: nothing in any mode.
    TFigur3D f = Dreieck();
    einstellungen_.Raum.sichtbar = false;
    Leeren();
    ZeichneFlaeche3D(Typ(1, false), 0, f, 81, 1, true);
    EXPECT_EQ(Farbe(Bild(0.4L, 0.2L, -0.4L)), kFuellung);
    einstellungen_.farbig = false;
    for (int modus : {0, 4}) {
        Leeren();
        ZeichneFlaeche3D(Typ(1, false), modus, f, 81, 1, true);
        ZeichneFlaeche3D(Typ(1, true), modus, f, 81, 1, true);
        EXPECT_EQ(Gezeichnet(PainterTest::Bild(), PainterTest::Bild().rect()), 0) << modus;
    }
}

