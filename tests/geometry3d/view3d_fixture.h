// A picture of the 3D geometry view at 40 pixels per cm, one unit per cm, with the tool state
// restored afterwards.
#pragma once

#include "painter/painter_fixture.h"

class Raumansichtstest : public PainterTest
{
protected:
    void SetUp() override
    {
        PainterTest::SetUp();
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

    // The drawing context of one pass with coordinate-system type `typ`.
    TZeichenkontext &Typ(int typ, bool durchgang)
    {
        TZeichenkontext &k = Kontext(durchgang);
        k.ks3D = k.merkks3d = typ;
        return k;
    }

private:
    TFlagge vorherFlagge_;
};
