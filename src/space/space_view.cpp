/*
 * Fills the view record Plot3dSpeicher2 and turns the viewer's angles into label texts and sides
 * for the tick numbers. The reset clears the ranges, chooses a colour scheme and then goes through
 * the same setter that other callers use. Nothing here touches the viewer except to read its
 * angles. The angle display is a callback kept in a function-local static, so showing angles has
 * no effect until one is registered.
 */
#include "space/space_view.h"

#include "document/document_globals.h"
#include "platform/core/color.h"
#include "platform/core/numbers.h"
#include "space/space_functions.h"

#include <array>
#include <cstdlib>

namespace {

// The six colours of a box scheme.
struct TWuerfelschema
{
    // The schemes below fill these fields by position, and all six have the same type, so a
    // changed order would swap colours without a compile error.
    TColor Hintergrund, FlaecheHell, FlaecheDunkel, Rahmen, Verdeckt, Linien;
};

// Position counts: scheme n is element n - 1.
constexpr std::array<TWuerfelschema, 5> kWuerfelschemata = {{
    {RGBColor(255, 255, 255), RGBColor(238, 238, 238), RGBColor(192, 192, 192),
     RGBColor(64, 64, 64), RGBColor(176, 176, 176), RGBColor(128, 128, 128)}, // grey
    {RGBColor(0, 25, 0), RGBColor(0, 60, 0), RGBColor(0, 39, 0), RGBColor(0, 75, 0),
     RGBColor(0, 55, 0), RGBColor(0, 128, 0)}, // green
    {RGBColor(0, 0, 34), RGBColor(0, 0, 89), RGBColor(0, 0, 43), RGBColor(0, 0, 108),
     RGBColor(0, 0, 81), RGBColor(0, 0, 196)}, // blue
    {RGBColor(20, 0, 20), RGBColor(66, 0, 66), RGBColor(28, 0, 28), RGBColor(90, 0, 90),
     RGBColor(70, 0, 70), RGBColor(150, 0, 150)}, // purple
    {RGBColor(255, 255, 255), RGBColor(255, 255, 255), RGBColor(255, 255, 255),
     RGBColor(0, 0, 0), RGBColor(0, 0, 0), RGBColor(0, 0, 0)}, // white
}};

// The static is created on first use, so a display can be registered at any time, whatever the
// order of initialisation.
TBlickwinkelAnzeige &Anzeige()
{
    static TBlickwinkelAnzeige anzeige;
    return anzeige;
}

} // namespace

void SetzeRaumansicht(int art, const QString &achseX, const QString &achseY, const QString &achseZ,
                      bool gitterXZ, bool gitterYZ, bool gitterXY, bool achsen, bool zahlen,
                      bool wuerfel, bool flaechen, bool farbigeLinien, double blickwinkelX,
                      double blickwinkelZ, int lupenposition, bool rotiert, int drehrichtung)
{
    TPlot3DSpeicher &p = Plot3dSpeicher2;
    p.reserv[0] = art;
    p.AxNamex = achseX;
    p.AxNamey = achseY;
    p.Axnamez = achseZ;
    p.GrossesGitter3ddown = gitterXZ;
    p.KleinesGitter3Ddown = gitterYZ;
    p.NormalesGitter3Ddown = gitterXY;
    p.Skaliert3Dchecked = achsen;
    p.OhneGitter3Ddown = zahlen;
    p.würfel3Dchecked = wuerfel;
    p.farbig3dchecked = flaechen;
    p.Isometric = farbigeLinien;
    p.ViewAngleX = blickwinkelX;
    p.ViewAngleZ = blickwinkelZ;
    p.Trackbarvposition = lupenposition;
    p.Rot3DBdown = rotiert;
    p.rotzahl = drehrichtung;
    // Without the box the style is 0 even when faces are on; farbig3dchecked above still keeps the
    // face switch.
    p.Boundboxstyle = wuerfel ? (flaechen ? 1 : 2) : 0;
    p.Vorhang3Dchecked = false;
}

void SetzeZurueckRaumansicht()
{
    // The ranges of the last scene go with it: a view not drawn yet has none (as at start).
    TPlot3DSpeicher &p = Plot3dSpeicher2;
    p.RangeXHigh = p.RangeXlow = p.RangeyHigh = p.Rangeylow = p.RangezHigh = p.Rangezlow = 0;
    // SetzeRaumansicht writes no colours, so the scheme has to be set separately.
    SetzeWuerfelfarben(1);
    SetzeRaumansicht(raParameter, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"),
                     false, false, true, true, true, true, true, true, 294.0, 45.0, 409, false, 1);
}

void SetzeWuerfelfarben(int schema)
{
    // Checked before the index is formed, since schema - 1 would otherwise reach outside the
    // array.
    if (schema < 1 || schema > static_cast<int>(kWuerfelschemata.size()))
        return;
    const TWuerfelschema &s = kWuerfelschemata[std::size_t(schema - 1)];
    TPlot3DSpeicher &p = Plot3dSpeicher2;
    p.ColorBakGnd = s.Hintergrund;
    p.ColorCubeFacehigh = s.FlaecheHell;
    p.ColorCubeFaceLow = s.FlaecheDunkel;
    p.ColorCubeFrame = s.Rahmen;
    p.ColorCubeHidLin = s.Verdeckt;
    p.ColorMesh = s.Linien;
}

int NormierterWinkel(double winkel)
{
    const auto gerundet = TryRound(winkel);
    if (!gerundet)
        return 0;
    // The remainder takes the sign of the angle, hence the added 360: -30 gives 330, 360 gives 0
    // and 725 gives 5.
    return static_cast<int>(((*gerundet % 360) + 360) % 360);
}

TAchsenseiten BerechneAchsenseiten(const TBlickwinkelQuelle &viewer)
{
    TAchsenseiten seiten;
    const int za = NormierterWinkel(viewer.GetViewAngleZ());
    // Both ends of each half circle count as +1. The default Z of 45 gives sA 1 and sB -1; 200
    // gives sA -1 and sB 1.
    seiten.sA = (za >= 0 && za <= 180) ? 1 : -1;
    seiten.sB = (za >= 90 && za <= 270) ? 1 : -1;
    seiten.sC = seiten.sB;
    const auto x = TryRound(viewer.GetViewAngleX());
    // Adding 450 is a shift by 90, the same as subtracting 270, plus a full turn that keeps
    // negative remainders positive. For X 294 r is 24 and dX 24; for X -30 r is 60 and dX 60.
    const long long r = (((x ? *x : 0) % 360) + 450) % 360;
    seiten.dX = static_cast<int>(std::llabs(180 - std::llabs(180 - r)));
    return seiten;
}

void ZeigeBlickwinkel(const TBlickwinkelQuelle &viewer)
{
    // Z goes first, as the callback's parameters expect; both are strings, so a swap would go
    // unnoticed by the compiler.
    if (const auto &anzeige = Anzeige())
        anzeige(QString::number(NormierterWinkel(viewer.GetViewAngleZ())),
                QString::number(NormierterWinkel(viewer.GetViewAngleX())));
}

void SetzeBlickwinkelAnzeige(TBlickwinkelAnzeige anzeige)
{
    // Replaces the earlier display; an empty function turns the display off again.
    Anzeige() = std::move(anzeige);
}
