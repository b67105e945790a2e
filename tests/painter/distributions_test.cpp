#include "document/document_globals.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "painter_fixture.h"

#include "platform/canvas.h"

namespace {

// Distributions drawn into a picture of 20 pixels per centimetre, one unit per cm.
class Distributions : public PainterTest
{
protected:
    void SetUp() override
    {
        PainterTest::SetUp();
        Fenster(-2, 14, 10, -2, 320, 240);
        einstellungen_.Modul = 2;
    }

    // Distribution i shown with these values, form and one colour for all bars.
    TBerDatenRecord &Verteilung(int i, QList<double> werte, int form, TColor farbe)
    {
        TBerDatenRecord &r = BerDaten[i];
        r.BerPunkte = werte;
        r.PunktZeigeDat = true;
        r.HistoForm = form;
        r.HistoFarbe[1] = farbe;
        r.HistoFarbArray = THistoFarbArray(werte.size(), 1);
        return r;
    }

    TColor Farbe(double x, double y)
    {
        return bild_->Canvas.Pixels(GibBildX(*kontext_, x), GibBildY(*kontext_, y));
    }
};

TEST_F(Distributions, PageDecidesWhichOfTheSixAreDrawn)
{
    // Distribution i has one stick, bar k = 2i - 1, at x = 2i - 1.
    const TColor farben[] = {0x0000C0, 0x00C000, 0xC00000, 0xC0C000, 0xC000C0, 0x00C0C0};
    for (int i = 1; i <= 6; ++i) {
        QList<double> werte(2 * i, 0.0);
        werte[2 * i - 1] = 3;
        Verteilung(i, werte, 1, farben[i - 1]);
    }
    const struct
    {
        int seite;
        int gezeichnet; // distributions 1 .. gezeichnet appear
    } faelle[] = {{4, 6}, {3, 3}, {2, 3}, {5, 3}, {0, 0}, {1, 0}};
    for (const auto &f : faelle) {
        Fenster(-2, 14, 10, -2, 320, 240);
        einstellungen_.StochastikSeite = f.seite;
        ZeichneVerteilungen(Kontext(false));
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(Farbe(2 * i - 1, 1.5), i <= f.gezeichnet ? farben[i - 1] : clWhite)
                << "page " << f.seite << " distribution " << i;
    }
    // Another module: the stochastics page still decides.
    Fenster(-2, 14, 10, -2, 320, 240);
    einstellungen_.Modul = 0;
    einstellungen_.StochastikSeite = 3;
    ZeichneVerteilungen(Kontext(false));
    EXPECT_EQ(Farbe(5, 1.5), farben[2]);
    EXPECT_EQ(Farbe(7, 1.5), clWhite);
}

TEST_F(Distributions, CumulativeColumnsCoverTheUnitToTheRight)
{
    einstellungen_.StochastikSeite = 3;
    TBerDatenRecord &r = Verteilung(1, {1, 2, 3}, 3, clBlue);
    r.summiert = true;
    ZeichneVerteilungen(Kontext(false));
    EXPECT_EQ(Farbe(0.2, 0.5), clBlue);
    EXPECT_EQ(Farbe(2.8, 2.5), clBlue);
    EXPECT_EQ(Farbe(-0.2, 0.5), clWhite);
    EXPECT_EQ(Farbe(3.2, 0.5), clWhite);
}

TEST_F(Distributions, StandardisedBarsAndAZeroSpread)
{
    einstellungen_.StochastikSeite = 3;
    QList<double> werte(13, 0.0);
    werte[12] = 2;
    TBerDatenRecord &r = Verteilung(1, werte, 3, clBlue);
    r.normiert = true;
    r.mue = 10;
    r.Sigma = 2;
    ZeichneVerteilungen(Kontext(false));
    // Bar 12 at (12 - 10) / 2 = 1 with half width 0.25.
    EXPECT_EQ(Farbe(1.2, 1), clBlue);
    EXPECT_EQ(Farbe(1.35, 1), clWhite);

    // A spread of 0 gives no positions: nothing is drawn, neither bars nor markers.
    Fenster(-2, 14, 10, -2, 320, 240);
    r.Sigma = 0;
    r.PunktForm = 3;
    TZeichenkontext &k = Kontext(false);
    ZeichneVerteilungen(k);
    ZeichneVerteilungspunkte(k);
    EXPECT_EQ(Gezeichnet(Bild(), Bild().rect()), 0);
}

TEST_F(Distributions, ColourIndicesOutsideThePaletteUseItsFirstColour)
{
    einstellungen_.StochastikSeite = 3;
    TBerDatenRecord &r = Verteilung(1, {2, 2, 2, 2}, 3, clBlue);
    r.HistoFarbe[2] = clRed;
    r.HistoFarbArray = {2, 0, 9}; // one entry short, two out of range
    ZeichneVerteilungen(Kontext(false));
    EXPECT_EQ(Farbe(0, 1), clRed);
    EXPECT_EQ(Farbe(1, 1), clBlue);
    EXPECT_EQ(Farbe(2, 1), clBlue);
    EXPECT_EQ(Farbe(3, 1), clBlue);
}

TEST_F(Distributions, StepOutlineRisesFromAndFallsBackToTheAxis)
{
    einstellungen_.StochastikSeite = 3;
    Verteilung(1, {1, 3, 2}, 4, clRed);
    ZeichneVerteilungen(Kontext(false));
    EXPECT_EQ(Farbe(-0.5, 0.5), clRed); // riser of bar 0 from the axis
    EXPECT_EQ(Farbe(0, 1), clRed);     // tread of bar 0
    EXPECT_EQ(Farbe(0.5, 2), clRed);   // riser of bar 1
    EXPECT_EQ(Farbe(2.5, 1), clRed);   // the closing line down to the axis
    EXPECT_EQ(Farbe(1, 1.5), clWhite); // no fill
}

TEST_F(Distributions, TransparentColumnsFillInPassOneAndOutlineInPassZero)
{
    einstellungen_.StochastikSeite = 3;
    TBerDatenRecord &r = Verteilung(1, {3}, 3, clBlue);
    r.HistoTransparent = true;
    ZeichneVerteilungen(Kontext(false));
    EXPECT_EQ(Farbe(0, 1.5), clWhite);
    EXPECT_EQ(Farbe(-0.5, 1.5), clBlack);
    Fenster(-2, 14, 10, -2, 320, 240);
    ZeichneVerteilungen(Kontext(true));
    EXPECT_EQ(Farbe(0, 1.5), clBlue);
}

TEST_F(Distributions, ThreeDBoxesRecedeByHalfTheirWidth)
{
    einstellungen_.StochastikSeite = 3;
    TBerDatenRecord &r = Verteilung(1, {4}, 3, 0x3366CC);
    r.DreiD = 1;
    TZeichenkontext &k = Kontext(false);
    ZeichneVerteilungen(k);
    // Front 20 px wide: the back is 10 px higher and starts at the bar's centre.
    EXPECT_EQ(Farbe(0, 2), 0x3366CCu);
    EXPECT_EQ(bild_->Canvas.Pixels(GibBildX(k, 0.1), GibBildY(k, 4) - 5), 0x5E85D7u);
    EXPECT_EQ(bild_->Canvas.Pixels(GibBildX(k, 0.5) + 5, GibBildY(k, 2)), 0x2D58B3u);
    EXPECT_EQ(bild_->Canvas.Pixels(GibBildX(k, 0.5) + 5, GibBildY(k, 4) - 12), clWhite);

    // Black and white: all faces white with black edges.
    Fenster(-2, 14, 10, -2, 320, 240);
    einstellungen_.farbig = false;
    TZeichenkontext &k2 = Kontext(false);
    ZeichneVerteilungen(k2);
    EXPECT_EQ(Farbe(0, 2), clWhite);
    EXPECT_EQ(bild_->Canvas.Pixels(GibBildX(k2, 0.1), GibBildY(k2, 4) - 5), clWhite);
    EXPECT_EQ(bild_->Canvas.Pixels(GibBildX(k2, -0.5), GibBildY(k2, 2)), clBlack);
}

TEST_F(Distributions, MarkersShiftByHalfOnlyWithTheCorrection)
{
    einstellungen_.StochastikSeite = 3;
    TBerDatenRecord &r = Verteilung(1, {2, 2}, 0, clBlue);
    r.PunktForm = 3;
    r.PunktFarbe[1] = clRed;
    r.summiert = true;
    ZeichneVerteilungspunkte(Kontext(false));
    EXPECT_EQ(Farbe(1, 2), clRed);
    EXPECT_EQ(Farbe(1.5, 2), clWhite);
    Fenster(-2, 14, 10, -2, 320, 240);
    r.korrektur = true;
    ZeichneVerteilungspunkte(Kontext(false));
    EXPECT_EQ(Farbe(1.5, 2), clRed);
}

} // namespace
