#include "platform/view3d/projection3d.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TProjektion3D Sicht(double x, double y, double z)
{
    return TProjektion3D(x, y, z, 1, {}, QPointF(500, 400));
}

double Abstand(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QColor Farbe(TColor c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

} // namespace

TEST(Projektion3D, ViewButtonsLookAlongTheAxisTheirHintsName)
{
    const struct {
        const char *name;
        double x, z;
        TPunkt3D richtung; // a line along this direction projects to one point
    } faelle[] = {
        {"von oben", 0, 270, {0, 0, 1000}},
        {"von vorn", 270, 0, {1000, 0, 0}},
        {"xz", 270, 270, {0, 1000, 0}},
        {"yx (von unten)", 180, 0, {0, 0, 1000}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const TProjektion3D p = Sicht(f.x, 0, f.z);
        EXPECT_LT(Abstand(p.Bild({0, 0, 0}), p.Bild(f.richtung)), 1e-9);
        // The other two axes stay visible as lines.
        for (const TPunkt3D &q : {TPunkt3D{1000, 0, 0}, TPunkt3D{0, 1000, 0}, TPunkt3D{0, 0, 1000}})
            if (q.x != f.richtung.x || q.y != f.richtung.y || q.z != f.richtung.z) {
                EXPECT_NEAR(Abstand(p.Bild({0, 0, 0}), p.Bild(q)), 250, 1e-6);
            }
    }
}

TEST(Projektion3D, StartViewShowsModelZUpXTowardTheLowerLeftAndYToTheRight)
{
    const TProjektion3D p = Sicht(294, 0, 45);
    const QPointF o = p.Bild({0, 0, 0});
    // Scene z is model -z: the model's z axis points up on screen.
    EXPECT_LT(p.Bild({0, 0, -1000}).y(), o.y() - 100);
    EXPECT_NEAR(p.Bild({0, 0, -1000}).x(), o.x(), 1e-9);
    EXPECT_GT(p.Bild({0, 1000, 0}).x(), o.x() + 100);
    EXPECT_LT(p.Bild({1000, 0, 0}).x(), o.x() - 100);
    EXPECT_GT(p.Bild({1000, 0, 0}).y(), o.y());
    // Seen from slightly above, the x-y plane's point nearest the eye is the +x+y corner.
    EXPECT_GT(p.Tiefe({1000, 1000, 0}), p.Tiefe({-1000, -1000, 0}));
    // From above the x axis runs to the right and y up.
    const TProjektion3D oben = Sicht(0, 0, 270);
    EXPECT_GT(oben.Bild({1000, 0, 0}).x(), 600);
    EXPECT_LT(oben.Bild({0, 1000, 0}).y(), 300);
    // Angle Y turns the picture about the line of sight.
    const TProjektion3D gedreht = Sicht(294, 90, 45);
    EXPECT_NEAR(Abstand(gedreht.Bild({0, 0, -1000}), o), Abstand(p.Bild({0, 0, -1000}), o), 1e-9);
    EXPECT_GT(std::abs(gedreht.Bild({0, 0, -1000}).x() - o.x()), 100);
}

TEST(Projektion3D, MagnificationAndOriginPlaceTheScene)
{
    const TProjektion3D p(294, 0, 45, 2, {100, 200, 300}, QPointF(50, 60));
    EXPECT_EQ(p.Bild({100, 200, 300}), QPointF(50, 60));
    const TProjektion3D q(294, 0, 45, 1, {100, 200, 300}, QPointF(50, 60));
    EXPECT_NEAR(Abstand(p.Bild({100, 1200, 300}), QPointF(50, 60)),
                2 * Abstand(q.Bild({100, 1200, 300}), QPointF(50, 60)), 1e-9);
}

TEST(Quader, ThreeFacesTurnAwayAndThreeEdgesHideInAnObliqueView)
{
    const TQuaderSicht sicht = BerechneQuaderSicht(Sicht(294, 0, 45));
    int hinten = 0, verdeckt = 0;
    for (bool b : sicht.hinten)
        hinten += b;
    for (bool b : sicht.kanteVerdeckt)
        verdeckt += b;
    EXPECT_EQ(hinten, 3);
    EXPECT_EQ(verdeckt, 3);
    // The eye is on the +x, +y side and above the model's x-y plane (scene -z): the rear faces
    // are -x, -y and scene +z (the floor).
    EXPECT_TRUE(sicht.hinten[0] && sicht.hinten[2] && sicht.hinten[5]);
    // Straight from the front only the far face turns away; no edge joins two rear faces.
    const TQuaderSicht vorn = BerechneQuaderSicht(Sicht(270, 0, 0));
    EXPECT_TRUE(vorn.hinten[0]);
    EXPECT_FALSE(vorn.hinten[2] || vorn.hinten[3] || vorn.hinten[4] || vorn.hinten[5]);
    for (bool b : vorn.kanteVerdeckt)
        EXPECT_FALSE(b);
}

TEST(Quader, StylesDrawFacesFrameOrNothing)
{
    const TProjektion3D p = Sicht(294, 0, 45);
    const TQuader quader({0, 0, 0}, 2000);
    const TQuaderFarben farben{0x00EEEE, 0x00C0C0, 0x0000FF, 0xFF0000};
    const QColor weiss(Qt::white);
    auto Male = [&](TBoundBoxStyle stil) {
        QImage bild(1000, 800, QImage::Format_RGB32);
        bild.fill(weiss);
        QPainter painter(&bild);
        ZeichneQuaderHinten(painter, p, quader, stil, farben);
        ZeichneQuaderVorn(painter, p, quader, stil, farben);
        return bild;
    };
    const QImage keiner = Male(bbNone), rahmen = Male(bbFrame), flaechen = Male(bbFaces);
    // A point inside the rear -x face: filled only with faces.
    const QPoint innen = p.Bild({-1000, 300, -200}).toPoint();
    const QColor mitte = flaechen.pixelColor(innen);
    EXPECT_NE(mitte, weiss);
    const QColor hell = Farbe(farben.FlaecheHell), dunkel = Farbe(farben.FlaecheDunkel);
    EXPECT_GE(mitte.red(), std::min(hell.red(), dunkel.red()));
    EXPECT_LE(mitte.green(), std::max(hell.green(), dunkel.green()));
    EXPECT_EQ(rahmen.pixelColor(innen), weiss);
    // The top corner nearest the eye has visible edges: frame colour there.
    const QPoint ecke = p.Bild({1000, 1000, -1000}).toPoint();
    int rahmenpunkte = 0;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            rahmenpunkte += rahmen.pixelColor(ecke + QPoint(dx, dy)) == Farbe(farben.Rahmen);
    EXPECT_GT(rahmenpunkte, 0);
    EXPECT_EQ(keiner, [&] {
        QImage leer(1000, 800, QImage::Format_RGB32);
        leer.fill(weiss);
        return leer;
    }());
}

TEST(Tiefenordnung, FarthestPolygonComesFirstAndTiesKeepTheirOrder)
{
    const TProjektion3D p = Sicht(294, 0, 45);
    const std::vector<std::vector<TPunkt3D>> polygone = {
        {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}},          // middle
        {{1000, 1000, 0}, {1010, 1000, 0}},           // nearest (toward the eye)
        {{-1000, -1000, 0}, {-990, -1000, 0}},        // farthest
        {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}},          // same depth as the first
    };
    EXPECT_EQ(Tiefenordnung(polygone, p), (std::vector<int>{2, 0, 3, 1}));
}
