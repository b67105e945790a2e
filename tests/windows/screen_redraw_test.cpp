/*
 * Drives the main and the graph window through their controls and checks the composed picture by
 * its pixels, mostly by looking for row 1's graph colour. Formulas go in through Edit1 or its twin
 * Edit3, which forward to each other; ZeichneBildschirm, GraphikResize or PaintBox1Paint then
 * brings the picture up to date, and PaintBox1->Angezeigt gives what is shown. The globals
 * Modusnummer and ZeichnenErlaubt steer the redraw and outlive a single call, so the tests that
 * change them set them back.
 */
#include "painter/window_fixture.h"

#include "functions/edit_colors.h"
#include "functions/function_input.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

namespace {

using ScreenRedraw = WindowTest;

// TColor keeps red in its lowest byte, QRgb in its third. The alpha byte is zero here, so a raw
// pixel has to be masked before it is compared.
constexpr QRgb kRot = 0xFF0000; // row 1's colour $0000FF as QRgb

TEST_F(ScreenRedraw, TypedParabolaTurnsGreenAndIsDrawnInRowOnesColour)
{
    Form1->Edit1->setText(QStringLiteral("f(x) = 2x"));
    EXPECT_EQ(GibHintergrund(Form1->Edit1), FarbeUngueltig);
    // With no valid formula not one pixel has this colour, so axes and grid cannot be mistaken for
    // the graph later.
    EXPECT_EQ(Zaehle(kRot), 0);

    Form1->Edit1->setText(QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(GibHintergrund(Form1->Edit1), FarbeGueltig);
    EXPECT_EQ(Graphik->Edit3->text(), QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(GibHintergrund(Graphik->Edit3), FarbeGueltig);
    for (double x : {-2.0, -1.0, 0.5, 1.5, 2.5})
        EXPECT_TRUE(ZeigtBei(x, x * x, kRot)) << x;

    // Going back from a valid to a rejected formula must also remove the parabola already drawn,
    // while the row still keeps the rejected text.
    Form1->Edit1->setText(QStringLiteral("f(x) = 2x"));
    EXPECT_EQ(GibHintergrund(Form1->Edit1), FarbeUngueltig);
    EXPECT_EQ(GibHintergrund(Graphik->Edit3), FarbeUngueltig);
    EXPECT_EQ(Zaehle(kRot), 0);
    EXPECT_EQ(Funktionszeilen[1]->GibGleichung(), QStringLiteral("f(x) = 2x"));
}

TEST_F(ScreenRedraw, GraphWindowTwinForwardsToTheMainWindow)
{
    Graphik->Edit3->setText(QStringLiteral("f(x) = x^3"));
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = x^3"));
    EXPECT_EQ(AktuelleFunktion->GibGleichung(), QStringLiteral("f(x) = x^3"));
    EXPECT_EQ(GibHintergrund(Graphik->Edit3), FarbeGueltig);
    EXPECT_TRUE(ZeigtBei(1.5, 3.375, kRot));
}

TEST_F(ScreenRedraw, TooSmallPaintBoxIsShownButNotDrawn)
{
    // The black pixel is a marker: a redraw that cleared or drew the bitmap would wipe it out.
    Zeichenbitmap->Canvas.SetPixels(5, 5, clBlack);
    const QImage vorher = Graphik->PaintBox1->Angezeigt();
    Graphik->PaintBox1->hide();
    // The height of 100 would do; the width of 24 alone keeps the drawing from being made.
    Graphik->PaintBox1->resize(24, 100);
    Graphik->ZeichneBildschirm();
    EXPECT_TRUE(Graphik->PaintBox1->isVisible());
    EXPECT_EQ(Zeichenbitmap->Canvas.Pixels(5, 5), clBlack);
    EXPECT_EQ(Graphik->PaintBox1->Angezeigt(), vorher);
}

TEST_F(ScreenRedraw, CurtainReplacesTheDrawingUntilItIsUnchecked)
{
    Graphik->Vorhang->setChecked(true);
    Graphik->ZeichneBildschirm();
    const QImage &bild = Graphik->PaintBox1->Angezeigt();
    EXPECT_EQ(bild.pixel(0, 0) & 0xFFFFFF, 0xA0A0A4u);
    // Inside the frame the curtain picture: the red valance at its top.
    EXPECT_GT(qRed(bild.pixel(20, 20)), qGreen(bild.pixel(20, 20)) + 60);
    EXPECT_EQ(Zaehle(kRot), 0);
    Graphik->Vorhang->setChecked(false);
    Graphik->ZeichneBildschirm();
    // Nothing is typed in this test, so (1, 1) lies on the graph that row 1 already has after
    // set-up.
    EXPECT_TRUE(ZeigtBei(1, 1, kRot));
}

TEST_F(ScreenRedraw, WhileDrawingIsHeldTheScreenKeepsThePreviousPicture)
{
    const QImage vorher = Graphik->PaintBox1->Angezeigt();
    // While this is false, neither the new text, the full redraw nor the repaint may change the
    // picture; the resize after the release brings in the new graph.
    ZeichnenErlaubt = false;
    Form1->Edit1->setText(QStringLiteral("f(x) = -x"));
    Graphik->ZeichneBildschirm();
    Graphik->PaintBox1->repaint();
    EXPECT_EQ(Graphik->PaintBox1->Angezeigt(), vorher);
    ZeichnenErlaubt = true;
    Graphik->GraphikResize(Graphik);
    EXPECT_TRUE(ZeigtBei(2, -2, kRot));
}

TEST_F(ScreenRedraw, HiddenGraphWindowComposesTheCurtain)
{
    Graphik->hide();
    Graphik->ZeichneBildschirm();
    const QRgb vorhang = Graphik->PaintBox1->Angezeigt().pixel(20, 20);
    EXPECT_GT(qRed(vorhang), qGreen(vorhang) + 60);
}

TEST_F(ScreenRedraw, SurfaceKindStopsThePaintEventButNotTheFullRedraw)
{
    Form1->ksid4->setChecked(true);
    Form1->Edit1->setText(QStringLiteral("f(x) = -x"));
    // The full redraw draws the new graph ...
    Graphik->ZeichneBildschirm();
    EXPECT_TRUE(ZeigtBei(2, -2, kRot));
    // ... while the paint event leaves the shown picture alone, even a stale one.
    Graphik->PaintBox1->Kopiere(QImage());
    // The null picture is the marker here: had the paint event composed anything, Angezeigt would
    // no longer be null.
    Graphik->PaintBox1Paint(Graphik->PaintBox1);
    EXPECT_TRUE(Graphik->PaintBox1->Angezeigt().isNull());
    Form1->ksid4->setChecked(false);
    Graphik->PaintBox1Paint(Graphik->PaintBox1);
    EXPECT_TRUE(ZeigtBei(2, -2, kRot));
}

TEST_F(ScreenRedraw, GraphWindowEvaluatesTheCurrentRowOnItsAxes)
{
    Form1->Edit1->setText(QStringLiteral("f(x) = x"));
    Achsenreserve[15].Art = 1;
    // As f(x) = x returns its argument, the result shows the axis conversion: 2 is read as an
    // exponent and gives 10^2 = 100. On tab 2 the argument stays 2.
    EXPECT_NEAR(double(Graphik->BerechneFunktionswert(2, 0)), 100.0, 1e-9);
    Form1->TabControl3->setCurrentIndex(2);
    EXPECT_NEAR(double(Graphik->BerechneFunktionswert(2, 0)), 2.0, 1e-9);
    Zweitfunktion->SetzeGleichung(QStringLiteral("y(t,a) = a*t"));
    EXPECT_NEAR(double(Graphik->BerechneZweitfunktionswert(2, 3)), 6.0, 1e-9);
}

TEST_F(ScreenRedraw, FractalDisplayHidesThePaintBox)
{
    Modusnummer = 45;
    Graphik->ZeichneBildschirm();
    EXPECT_FALSE(Graphik->PaintBox1->isVisible());
    EXPECT_TRUE(Graphik->LabelMandel->isVisible());
    Modusnummer = 1;
}

TEST_F(ScreenRedraw, BlackAndWhiteDrawsGraphsBlack)
{
    Graphik->CB2->setChecked(false);
    Graphik->GraphikResize(Graphik);
    EXPECT_EQ(Zaehle(kRot), 0);
    // 1.5^2 = 2.25, a point of the parabola that row 1 starts with.
    EXPECT_TRUE(ZeigtBei(1.5, 2.25, 0x000000u));
}

} // namespace
