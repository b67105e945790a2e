/*
 * Checks the view functions without any window: what they write into Plot3dSpeicher2, the colour
 * schemes, the sides on which the axis numbers stand and the angles as shown. Winkel hands chosen
 * angles to the functions that would otherwise ask the viewer. RaumTest puts the document back
 * afterwards, while the service table and the angle display are reset by the tests that change
 * them.
 */
#include "space_test_support.h"

#include "shell/services.h"
#include "space/space_services.h"
#include "space/space_view.h"

#include <cmath>

namespace {

// A viewer that only holds its angles.
struct Winkel : TBlickwinkelQuelle
{
    double x = 0, y = 0, z = 0;
    Winkel(double wx, double wz) : x(wx), z(wz) {}
    double GetViewAngleX() const override { return x; }
    double GetViewAngleY() const override { return y; }
    double GetViewAngleZ() const override { return z; }
};

} // namespace

using RaumAnsicht = RaumTest;

TEST_F(RaumAnsicht, BoxStyleFollowsBoxAndFaces)
{
    const struct {
        bool box, faces;
        int style;
    } faelle[] = {{true, true, 1}, {true, false, 2}, {false, true, 0}, {false, false, 0}};
    for (const auto &f : faelle) {
        // The curtain is put on before each call, so the check below shows that the call takes it
        // off.
        Plot3dSpeicher2.Vorhang3Dchecked = true;
        // The five switches after the axis names alternate between true and false, so two
        // neighbours mixed up would fail one of the checks further down.
        SetzeRaumansicht(2, "u", "v", "w", true, false, true, false, true, f.box, f.faces, false,
                         10.5, 20.25, 300, true, 3);
        EXPECT_EQ(Plot3dSpeicher2.Boundboxstyle, f.style) << f.box << f.faces;
        EXPECT_FALSE(Plot3dSpeicher2.Vorhang3Dchecked);
    }
    const TPlot3DSpeicher &p = Plot3dSpeicher2;
    EXPECT_EQ(p.reserv[0], 2);
    EXPECT_EQ(p.AxNamex + p.AxNamey + p.Axnamez, QStringLiteral("uvw"));
    EXPECT_TRUE(p.GrossesGitter3ddown);
    EXPECT_FALSE(p.KleinesGitter3Ddown);
    EXPECT_TRUE(p.NormalesGitter3Ddown);
    EXPECT_FALSE(p.Skaliert3Dchecked);
    EXPECT_TRUE(p.OhneGitter3Ddown);
    EXPECT_FALSE(p.Isometric);
    EXPECT_EQ(p.ViewAngleX, 10.5);
    EXPECT_EQ(p.ViewAngleZ, 20.25);
    EXPECT_EQ(p.Trackbarvposition, 300);
    EXPECT_TRUE(p.Rot3DBdown);
    EXPECT_EQ(p.rotzahl, 3);
}

TEST_F(RaumAnsicht, DefaultViewAndItsNumberSides)
{
    Plot3dSpeicher2 = TPlot3DSpeicher{};
    // A red frame beforehand shows that the reset paints the box too and does not just leave the
    // colours alone.
    Plot3dSpeicher2.ColorCubeFrame = clRed;
    SetzeZurueckRaumansicht();
    const TPlot3DSpeicher &p = Plot3dSpeicher2;
    EXPECT_EQ(p.reserv[0], 0);
    EXPECT_EQ(p.AxNamex + p.AxNamey + p.Axnamez, QStringLiteral("xyz"));
    EXPECT_TRUE(p.NormalesGitter3Ddown && !p.GrossesGitter3ddown && !p.KleinesGitter3Ddown);
    EXPECT_TRUE(p.Skaliert3Dchecked && p.OhneGitter3Ddown && p.würfel3Dchecked
                && p.farbig3dchecked && p.Isometric);
    EXPECT_EQ(p.Boundboxstyle, 1);
    EXPECT_EQ(p.ViewAngleX, 294.0);
    EXPECT_EQ(p.ViewAngleZ, 45.0);
    EXPECT_EQ(p.Trackbarvposition, 409);
    EXPECT_FALSE(p.Rot3DBdown);
    EXPECT_EQ(p.rotzahl, 1);
    EXPECT_EQ(p.ColorCubeFrame, RGBColor(64, 64, 64)); // scheme 1
    const TAchsenseiten s = BerechneAchsenseiten(Winkel(p.ViewAngleX, p.ViewAngleZ));
    EXPECT_EQ(s.sA, 1);
    EXPECT_EQ(s.sB, -1);
    EXPECT_EQ(s.sC, -1);
    // The X angle 294 lies 24 degrees from 270.
    EXPECT_EQ(s.dX, 24);
}

TEST_F(RaumAnsicht, BoxSchemesWriteSixColoursAndOthersNothing)
{
    SetzeWuerfelfarben(3);
    const TPlot3DSpeicher &p = Plot3dSpeicher2;
    EXPECT_EQ((std::array{p.ColorBakGnd, p.ColorCubeFacehigh, p.ColorCubeFaceLow, p.ColorCubeFrame,
                          p.ColorCubeHidLin, p.ColorMesh}),
              (std::array{RGBColor(0, 0, 34), RGBColor(0, 0, 89), RGBColor(0, 0, 43),
                          RGBColor(0, 0, 108), RGBColor(0, 0, 81), RGBColor(0, 0, 196)}));
    SetzeWuerfelfarben(5);
    EXPECT_EQ(p.ColorCubeFacehigh, clWhite);
    EXPECT_EQ(p.ColorMesh, clBlack);
    SetzeWuerfelfarben(4);
    const TPlot3DSpeicher vorher = p;
    // Numbers outside 1 to 5 must leave the whole record as scheme 4 left it.
    for (int schema : {0, 6, -1})
        SetzeWuerfelfarben(schema);
    EXPECT_EQ(p, vorher);
}

TEST_F(RaumAnsicht, NumberSidesFollowTheNormalisedAngles)
{
    // In these rows sA is 1 for Z up to 180 and -1 above, and sB is 1 for Z from 90 to 270 and -1
    // elsewhere. dX is the distance of X from 270, the shorter way round: 1000 is 280 and gives
    // 10, while 0 gives 90.
    const struct {
        double x, z;
        int sA, sB, dX;
    } faelle[] = {
        {270, 270, -1, 1, 0},  {270, 271, -1, -1, 0}, {90, 180, 1, 1, 180},
        {270, 181, -1, 1, 0},  {270, 90, 1, 1, 0},    {270, 89, 1, -1, 0},
        {270, -90, -1, 1, 0},  {270, 725, 1, -1, 0},  {0, 0, 1, -1, 90},
        {-90, 0.5, 1, -1, 0},  // 0.5 rounds to 0, -90 is 270
        {270, 89.5, 1, 1, 0},  // 89.5 rounds to 90 (halves to even)
        {270, 90.5, 1, 1, 0},  {1000, 360, 1, -1, 10},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(testing::Message() << "X " << f.x << " Z " << f.z);
        const TAchsenseiten s = BerechneAchsenseiten(Winkel(f.x, f.z));
        EXPECT_EQ(s.sA, f.sA);
        EXPECT_EQ(s.sB, f.sB);
        EXPECT_EQ(s.sC, f.sB);
        EXPECT_EQ(s.dX, f.dX);
    }
    // An angle that is no number counts as 0 and converts to no integer on the way.
    const TAchsenseiten s = BerechneAchsenseiten(Winkel(std::nan(""), INFINITY));
    // The result is that of the row with both angles 0.
    EXPECT_EQ(s.sA, 1);
    EXPECT_EQ(s.dX, 90);
}

TEST_F(RaumAnsicht, ViewAnglesShowAsWholeDegrees)
{
    QString z = "-", x = "-";
    SetzeBlickwinkelAnzeige([&](const QString &wz, const QString &wx) {
        z = wz;
        x = wx;
    });
    // -90.4 rounds to -90 and shows as 270; 725 is two full turns and 5. The display receives Z
    // first, then X.
    ZeigeBlickwinkel(Winkel(-90.4, 725));
    EXPECT_EQ(z, QStringLiteral("5"));
    EXPECT_EQ(x, QStringLiteral("270"));
    // The callback refers to the local strings, so it is removed while they still exist.
    SetzeBlickwinkelAnzeige({});
    ZeigeBlickwinkel(Winkel(1, 2)); // nothing registered: nothing shown, no fault
    EXPECT_EQ(z, QStringLiteral("5"));
}

TEST_F(RaumAnsicht, ResetServiceWritesTheDefaultView)
{
    TDienste vorher = Dienste();
    InstalliereRaumdienste();
    // An emptied record makes sure that 294 and 1 can only come from the service.
    Plot3dSpeicher2 = TPlot3DSpeicher{};
    EXPECT_TRUE(Rufe(Dienste().SetzeZurueckRaumansicht));
    EXPECT_EQ(Plot3dSpeicher2.ViewAngleX, 294.0);
    EXPECT_EQ(Plot3dSpeicher2.Boundboxstyle, 1);
    Dienste() = std::move(vorher);
}
