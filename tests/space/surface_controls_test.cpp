/*
 * Drives the surface chart's controls with clicks, synthesised mouse events and direct calls, and
 * checks that the places holding the same settings agree: the widgets of both windows, the chart,
 * and the stored data. View and box settings are stored in Plot3dSpeicher; colours, density and
 * caption belong to the function row. User actions run from a widget into chart and storage, while
 * uebertragePlot3dSpeicher and uebertrageFunktion push stored values back to chart and widgets.
 * During such a push the flag resetmode3D keeps the handlers quiet, and SuppressPaint holds off
 * the painting.
 */
#include "surface_fixture.h"

#include "formula/function_object.h"
#include "functions/overview_dialog.h"
#include "platform/colors.h"
#include "platform/core/numbers.h"
#include "platform/plot3d.h"
#include "platform/scale_gauge.h"
#include "platform/status_bar.h"
#include "space/surface_colours.h"
#include "space/surface_panel.h"
#include "space/surface_plot.h"
#include "space/surface_transfer.h"
#include "shell/services.h"
#include "functions/function_rows.h"
#include "support/both_windows.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <vector>

// Both windows with the surface chart's controls on a "Plot" row.
class FlaechenSteuerung : public FlaechenPanel
{
protected:
    // Both steps work on the graph window, so they come before the base class tears down, and a
    // test without that window skips them. A running animator would go on turning the chart from
    // its timer. The call with false takes the mouse off the plot, so no grey cross is carried
    // into the next test.
    void TearDown() override
    {
        if (Graphik) {
            if (Graphik->Animator)
                Graphik->Animator->stop();
            FlaecheMausUeberPlot(*Graphik, false, 0, 0);
        }
        FlaechenPanel::TearDown();
    }
    template <class T> static T *G(const char *name) { return E<T>(name); }
};

TEST_F(FlaechenSteuerung, ThreeColoursShowTheMiddleSwatchesInBothWindows)
{
    // Index 0 is the main window's set of colour controls, index 1 the graph window's; the later
    // tests use the bare index.
    TFarbfeldzwillinge &haupt = Farbfeldzwilling(0), &grafik = Farbfeldzwilling(1);
    ASSERT_TRUE(haupt.DreiFarben && grafik.DreiFarben);
    // The design sizes of the two strips.
    EXPECT_EQ(haupt.ShapeOben->width(), 45);
    EXPECT_EQ(grafik.ShapeOben->height(), 24);

    grafik.DreiFarben->click(); // the graph window's radio forwards to the main window's
    EXPECT_TRUE(haupt.DreiFarben->isChecked());
    EXPECT_FALSE(haupt.ShapeMitte->isHidden());
    EXPECT_FALSE(grafik.ShapeMitte->isHidden());
    // The strip keeps its length when it is divided by three. In the main window 2 x 45 becomes 3
    // x 30, both 90 wide; in the graph window 2 x 24 becomes 3 x 16, both 48 high.
    for (TFormShape *s : {haupt.ShapeOben.data(), haupt.ShapeMitte.data(), haupt.Shapeunten.data()})
        EXPECT_EQ(s->width(), 30);
    for (TFormShape *s : {grafik.ShapeOben.data(), grafik.ShapeMitte.data(), grafik.Shapeunten.data()})
        EXPECT_EQ(s->height(), 16);
    EXPECT_EQ(haupt.Shapeunten->x(), haupt.ShapeMitte->x() + 30);
    EXPECT_EQ(C().ColorCodingMode, ccmThreeColors);
    // The row stores the choice as a two-colour flag, so three colours read as false.
    EXPECT_FALSE(AktuelleFunktion->GibZweifarbenchecked());

    // Now the other direction: a click in the main window must also check the graph window's radio
    // button.
    haupt.ZweiFarben->click();
    EXPECT_TRUE(haupt.ShapeMitte->isHidden());
    EXPECT_TRUE(grafik.ZweiFarben->isChecked());
    EXPECT_EQ(haupt.ShapeOben->width() + haupt.Shapeunten->width(), 90);
    EXPECT_EQ(grafik.ShapeOben->height() + grafik.Shapeunten->height(), 48);
    EXPECT_EQ(C().ColorCodingMode, ccmTwoColors);

    // While stored settings are pushed, the mode handler does nothing.
    Graphik->resetmode3D = true;
    haupt.DreiFarben->click();
    // The flag is shared by the handlers of the window, so it is lowered right after the click;
    // left up, it would silence later actions too.
    Graphik->resetmode3D = false;
    EXPECT_EQ(C().ColorCodingMode, ccmTwoColors);
}

TEST_F(FlaechenSteuerung, PresetsAndChosenSwatchColoursReachBothWindowsChartAndRow)
{
    // One preset sets high, mid and low together. The checks are spread over the holders: the
    // chart for high and mid, the row and the main window's swatch for low.
    G<QToolButton>("SpeedButtonGreen")->click();
    EXPECT_EQ(C().ColorHigh, RGBColor(255, 128, 128));
    EXPECT_EQ(C().ColorMid, RGBColor(128, 255, 128));
    EXPECT_EQ(AktuelleFunktion->GibColorLow(), RGBColor(128, 128, 255));
    EXPECT_EQ(Farbfeldzwilling(0).Shapeunten->pinsel(), QColor(128, 128, 255));
    // A preset that left the painting held off would leave the old colours on the screen.
    EXPECT_FALSE(C().SuppressPaint());

    // The colour dialog is reached through a replaceable static function, so the test can give the
    // answer without opening a window. The checks up to the last line are EXPECTs, which do not
    // return early, so the old function is put back even when one fails.
    const auto alt = TUebersicht_Dlg::WaehleFarbe;
    TUebersicht_Dlg::WaehleFarbe = [](QWidget *, TColor) { return std::optional<TColor>(clRed); };
    // One event object serves both presses: sendEvent delivers at once and does not take
    // ownership, so it may live on the stack.
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The press goes to the graph window's swatch, and the colour is then looked for in the main
    // window's swatch as well as in chart and row.
    QApplication::sendEvent(Farbfeldzwilling(1).ShapeOben, &druck);
    EXPECT_EQ(C().ColorHigh, clRed);
    EXPECT_EQ(AktuelleFunktion->GibColorHigh(), std::int32_t(clRed));
    EXPECT_EQ(Farbfeldzwilling(0).ShapeOben->pinsel(), QColor(Qt::red));
    // Cancelled: nothing changes.
    TUebersicht_Dlg::WaehleFarbe = [](QWidget *, TColor) { return std::optional<TColor>(); };
    QApplication::sendEvent(Farbfeldzwilling(0).Shapeunten, &druck);
    // The low colour is still the one the preset set, since an empty optional stands for a
    // cancelled dialog.
    EXPECT_EQ(C().ColorLow, RGBColor(128, 128, 255));
    TUebersicht_Dlg::WaehleFarbe = alt;
}

TEST_F(FlaechenSteuerung, DraggingTheGaugeSetsTheDensityAndTheColourScale)
{
    SetDecimalSeparator(QLatin1Char(','));
    Plot3dSpeicher.RangezHighAnzeige = 10.5;
    Plot3dSpeicher.RangezlowAnzeige = -10.5;
    TScaleGauge &gauge = *Farbfeldzwilling(1).SGauge1;
    // At a width of 200 one pixel of drag is worth one unit of density, which makes the table
    // below easy to read.
    gauge.resize(200, 22);
    // A move without a button only marks where the drag starts; a move with the left button held
    // sets the value from there. The held button belongs in the last-but-one argument, because a
    // move event has no button that caused it.
    const auto bewege = [&gauge](int x, Qt::MouseButtons knoepfe) {
        QMouseEvent e(QEvent::MouseMove, QPointF(x, 10), QPointF(x, 10), Qt::NoButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(&gauge, &e);
    };
    const struct
    {
        // The value is start minus end, limited to 100 either way: 150 to 50 gives 100, 150 to 40
        // would be 110 and stays at 100, 100 to 150 gives -50. The third drag begins with the
        // gauge at 100 and still ends at 60 - 160 = -100, so the earlier value is not added in.
        int von, bis;
        double wert;
    } faelle[] = {{150, 50, 100}, {150, 40, 100}, {60, 160, -100}, {100, 150, -50}};
    for (const auto &f : faelle) {
        bewege(f.von, Qt::NoButton);
        bewege(f.bis, Qt::LeftButton);
        EXPECT_NEAR(gauge.Value(), f.wert, 1.0) << f.von << " -> " << f.bis;
        EXPECT_EQ(Farbfeldzwilling(0).SGauge1->Value(), gauge.Value());
        EXPECT_EQ(AktuelleFunktion->GibSGauge1value(), gauge.Value());
    }
    // G = -50 widens the colour scale to 155/105 of the z range.
    EXPECT_NEAR(C().ColorScaleHigh, 10.5 * (105 - gauge.Value()) / 105, 1e-9);

    // Density 0 gives the factor 105 / 105, so the colour scale is the z range again.
    Graphik->findChild<QPushButton *>(QStringLiteral("Buttf"))->click();
    EXPECT_EQ(gauge.Value(), 0);
    EXPECT_EQ(Farbfeldzwilling(0).SGauge1->Value(), 0);
    EXPECT_EQ(AktuelleFunktion->GibSGauge1value(), 0);
    EXPECT_DOUBLE_EQ(C().ColorScaleHigh, 10.5);
}

TEST_F(FlaechenSteuerung, BoxSwitchesKeepScalesAndFacesWithTheBox)
{
    auto *wuerfel = G<QCheckBox>("w\u00fcrfel3D");
    auto *farbig = G<QCheckBox>("farbig3D"), *skaliert = G<QCheckBox>("skaliert3D");
    // The box is on at the start, so this click takes it away. Faces and scales depend on it:
    // their check boxes are disabled and the coordinates vanish, with style code 0 in the record.
    wuerfel->click();
    EXPECT_FALSE(farbig->isEnabled());
    EXPECT_FALSE(skaliert->isEnabled());
    EXPECT_EQ(Plot3dSpeicher.Boundboxstyle, 0);
    EXPECT_EQ(C().BoundBoxStyle, bbNone);
    EXPECT_FALSE(C().VisibleZCoords);
    wuerfel->click();
    // Faces were on too, so this click removes them and leaves the bare frame, code 2. The
    // coordinates are back together with the box.
    farbig->click();
    EXPECT_EQ(Plot3dSpeicher.Boundboxstyle, 2);
    EXPECT_EQ(C().BoundBoxStyle, bbFrame);
    EXPECT_TRUE(C().VisibleXCoords);
    EXPECT_FALSE(Plot3dSpeicher.farbig3dchecked);

    G<TFormShape>("Shape4a");
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // A press on a mesh colour cell chooses it. The colour goes to chart and record, and the
    // chosen cell gets a green outline while the neighbouring cell has the grey one.
    QApplication::sendEvent(G<TFormShape>("Shape4a"), &druck);
    EXPECT_EQ(C().ColorMesh, clNavy);
    EXPECT_EQ(Plot3dSpeicher.ColorMesh, clNavy);
    EXPECT_EQ(G<TFormShape>("Shape4a")->stift(), QColor(Qt::green));
    EXPECT_EQ(G<TFormShape>("Shape3a")->stift(), QColor(93, 93, 93));
    // The axis names go to the chart and the record, not while settings are pushed.
    G<QLineEdit>("Editz3d")->setText(QStringLiteral("Höhe"));
    EXPECT_EQ(C().CaptionZ, QStringLiteral("Höhe"));
    EXPECT_EQ(Plot3dSpeicher.CaptionZ, QStringLiteral("Höhe"));
    Graphik->resetmode3D = true;
    // With the flag raised the new text stays in the field and does not reach the chart.
    G<QLineEdit>("Editx3d")->setText(QStringLiteral("u"));
    Graphik->resetmode3D = false;
    EXPECT_NE(C().CaptionX, QStringLiteral("u"));
}

TEST_F(FlaechenSteuerung, CaptionIsDrawnOverTheCurtainInTheFramesColour)
{
    // The caption takes the frame's colour, but two frame colours are swapped for brighter ones:
    // 0x9E0000 and 0x404040, the frames of the schemes behind SpeedButton110 and SpeedButton108.
    // Another colour passes through unchanged.
    EXPECT_EQ(FlaechenBeschriftungsfarbe(0x9E0000), TColor(0xC40000));
    EXPECT_EQ(FlaechenBeschriftungsfarbe(0x404040), clGray);
    EXPECT_EQ(FlaechenBeschriftungsfarbe(0x123456), TColor(0x123456));

    C().ColorCubeFrame = 0x9E0000;
    G<QCheckBox>("Vorhang3D")->click();
    EXPECT_TRUE(Plot3dSpeicher.Vorhang3Dchecked);
    Graphik->CheckBoxBeschriftPlot3D->setChecked(true);
    // Wide letters give enough solidly filled pixels for the count below.
    Graphik->EditBeschriftPlot3D->setText(QStringLiteral("WWWWWWWW"));
    EXPECT_EQ(AktuelleFunktion->GibBeschrift1(), QStringLiteral("WWWWWWWW"));
    const QImage bild = C().Bild();
    int vorhang = 0, schrift = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            // Pixels are counted by exact colour, so blended ones at the edges of the letters drop
            // out. TColor has blue in its high byte and red in its low one, so the caption colour
            // 0xC40000 appears here as qRgb(0, 0, 0xC4).
            const QRgb p = bild.pixel(x, y);
            vorhang += p == qRgb(235, 245, 255);
            schrift += p == qRgb(0, 0, 0xC4);
        }
    EXPECT_GT(vorhang, bild.width() * bild.height() / 2); // the surface is hidden
    EXPECT_GT(schrift, 20);                                // the caption is on top
}

TEST_F(FlaechenSteuerung, MouseShowsTheSampledPointAndAGreyCrossUnlessTheChartTurns)
{
    SetDecimalSeparator(QLatin1Char(','));
    // The grid counts from 1. Marking each point as defined makes the readout independent of the
    // term in the row.
    for (int i = 1; i <= Graphik->XREs; ++i)
        for (int j = 1; j <= Graphik->YRes; ++j)
            OKArray(i, j) = true;
    // x and y: -3.5 .. 3.5 on 25 points; point 1 lies at -3.36, not at the range bound.
    C().RangeXLow = C().RangeYLow = -3.5;
    // A cell is 7 / 25 = 0.28 wide and is sampled at its centre: point 1 at -3.5 + 0.5 * 0.28 =
    // -3.36, point 25 at -3.5 + 24.5 * 0.28 = 3.36.
    C().RangeXHigh = C().RangeYHigh = 3.5;
    C().DecPlaceX = C().DecPlaceY = C().DecPlaceZ = 1;
    C().GridMat(1, 25) = 1.5;
    FlaecheMausUeberPlot(*Graphik, true, 1, 25);
    EXPECT_EQ(Graphik->StatusBar1->Text(0), QStringLiteral(" P(-3,36|3,36|1,50)"));
    // Asks the chart's hook for the colour of one cell. The colour goes in as red, so red coming
    // back means that the hook left the cell alone.
    const auto farbe = [](int cx, int cy) {
        bool erledigt = false;
        TColor f = clRed;
        C().OnBeforeRenderPolygon(cx, cy, erledigt, f);
        return f;
    };
    // The mouse is at (1, 25). The first cell shares its x index and the second its y index, so
    // both lie on the cross; (7, 3) shares neither.
    EXPECT_EQ(farbe(1, 3), clGray);
    EXPECT_EQ(farbe(7, 25), clGray);
    EXPECT_EQ(farbe(7, 3), clRed);

    FlaecheMausUeberPlot(*Graphik, false, 0, 0);
    EXPECT_EQ(Graphik->StatusBar1->Text(0), QStringLiteral(" P(||)"));

    // While the chart turns, the mouse is ignored: the text stays empty and the cell under the
    // pointer keeps its colour.
    Graphik->Animator->start();
    FlaecheMausUeberPlot(*Graphik, true, 7, 3);
    EXPECT_EQ(Graphik->StatusBar1->Text(0), QStringLiteral(" P(||)"));
    EXPECT_EQ(farbe(7, 3), clRed);
    Graphik->Animator->stop();
}

TEST_F(FlaechenSteuerung, MouseReleaseMovesTheMagnificationSliderButNotOnAChartOfNoSize)
{
    // This comes to about 0.566.
    C().SetMagnification(600.0 / 530 * 0.5 / 1.0 * 1.0); // short side 500
    FlaecheMausLos(*Graphik, Qt::RightButton);
    // After the mouse is released the slider is worked out from the chart's magnification, not the
    // other way round.
    EXPECT_EQ(Graphik->TrackBarV->value(), FlaechenLupenposition(600, 500, C().Magnification()));
    FlaecheZoomPan(*Graphik);
    // The label distance grows with the magnification: 0.566 * 42 = 23.8, rounded to 24.
    EXPECT_EQ(C().LabDistX, int(std::lround(C().Magnification() * 42)));

    // A position set beforehand shows whether the slider moves. With width 0 the release must
    // leave it at 201, although the magnification has changed to 2.
    Graphik->TrackBarV->setValue(201);
    C().resize(0, 300);
    C().SetMagnification(2);
    FlaecheMausLos(*Graphik, Qt::LeftButton);
    EXPECT_EQ(Graphik->TrackBarV->value(), 201);
}

TEST_F(FlaechenSteuerung, TransferAppliesTheStoredSettings)
{
    TPlot3DSpeicher &p = Plot3dSpeicher;
    // Scales are stored as on but the box as off, so the transfer has to hide the coordinates all
    // the same.
    p.Boundboxstyle = 0;
    p.Skaliert3Dchecked = true;
    p.ColorBakGnd = 0xFFFFFF;
    p.ColorCubeFrame = 0x123456;
    p.ColorxCoords = 0x00FF00;
    p.meshkind = 4;
    p.XRes = 7;
    p.Yres = 9;
    p.rotzahl = -6;
    p.Rot3DBdown = true;
    p.ViewAngleX = 66;
    p.ViewAngleZ = 135;
    p.RangeXHighS = QStringLiteral("-2,5");
    // Painting is released and "Plot" is up before the call, so the held-off painting found
    // afterwards comes from the transfer itself.
    C().SetSuppressPaint(false);
    Form1->ksid4->setChecked(false);
    uebertragePlot3dSpeicher(*Graphik);

    EXPECT_FALSE(Graphik->resetmode3D);
    EXPECT_TRUE(C().SuppressPaint()); // the caller releases the painting
    EXPECT_EQ(C().BoundBoxStyle, bbNone);
    EXPECT_FALSE(G<QCheckBox>("w\u00fcrfel3D")->isChecked());
    EXPECT_FALSE(G<QCheckBox>("skaliert3D")->isEnabled());
    EXPECT_FALSE(C().VisibleXCoords);
    EXPECT_EQ(C().ColorCubeFrame, TColor(0x404040)); // white background: fixed box colours
    EXPECT_EQ(C().ColorScale, clBlack);
    // Mesh kind 4 brings its own grid of 65 x 25; the stored 7 and 9 are not used.
    EXPECT_EQ(Graphik->XREs, 65);
    EXPECT_EQ(Graphik->YRes, 25);
    EXPECT_EQ(C().MeshKind, mkWaterfallVert);
    EXPECT_TRUE(G<QToolButton>("NormaleLinien3D")->isChecked());
    // Code -6 presses two direction buttons at once. It turns the chart about both angles, as the
    // steps in StoredAnglesMapOntoTheProjection show.
    EXPECT_TRUE(G<QToolButton>("Rot3dbd")->isChecked());
    EXPECT_TRUE(G<QToolButton>("Rot3dbs")->isChecked());
    EXPECT_FALSE(G<QToolButton>("Rot3dbw")->isChecked());
    EXPECT_TRUE(G<QToolButton>("Rot3DB")->isChecked());
    EXPECT_FALSE(Graphik->Animator->isActive()); // "Plot" is not down
    EXPECT_EQ(G<QLineEdit>("XHigh")->text(), QStringLiteral("-2,5"));
    EXPECT_DOUBLE_EQ(C().ViewAngleX(), 66);
    EXPECT_DOUBLE_EQ(C().ViewAngleZ(), 135);

    // The second round takes the other branches: a box with a frame, a dark background, a grid
    // size that is too large, no rotation code, and "Plot" down.
    p.Boundboxstyle = 2;
    p.ColorBakGnd = 0x001900;
    p.meshkind = 9;
    p.XRes = 900;
    p.rotzahl = 0;
    Form1->TabSet1->setCurrentIndex(0);
    Form1->ksid4->setChecked(true);
    uebertragePlot3dSpeicher(*Graphik);
    EXPECT_EQ(C().BoundBoxStyle, bbFrame);
    EXPECT_TRUE(C().VisibleXCoords);
    // On a background other than white the stored frame and coordinate colours are used, where the
    // first round replaced them.
    EXPECT_EQ(C().ColorCubeFrame, TColor(0x123456));
    EXPECT_EQ(C().ColorScale, TColor(0x00FF00));
    EXPECT_EQ(Graphik->XREs, 25); // a stored size beyond 500
    EXPECT_EQ(Graphik->YRes, 25);
    EXPECT_TRUE(G<QToolButton>("Rot3dbd")->isChecked()); // code 0 leaves the buttons
    // The rotation button is still down from the first round, and with "Plot" down as well the
    // animator now runs.
    EXPECT_TRUE(Graphik->Animator->isActive());
}

TEST_F(FlaechenSteuerung, RowTransferShowsColoursDensityAndCaptionAndLowersTheFlags)
{
    // A row of its own, outside the function list, so what the controls show can only come from
    // the argument.
    TFunktion zeile;
    zeile.SetzeZweifarbenchecked(false);
    zeile.SetzeColorHigh(0x0000FF);
    zeile.SetzeColorMid(0x00FF00);
    zeile.SetzeColorLow(0xFF0000);
    zeile.SetzeSGauge1value(40);
    zeile.SetzeCheckBeschrift(false);
    zeile.SetzeBeschrift1(QStringLiteral("Sattel"));
    // Raised on purpose: the transfer must lower the flag at its end even when it was up on entry,
    // or the handlers would stay silent.
    Graphik->resetmode3D = true;
    uebertrageFunktion(zeile);
    EXPECT_FALSE(Graphik->resetmode3D);
    EXPECT_FALSE(Graphik->resetmode3D2);
    EXPECT_TRUE(Farbfeldzwilling(0).DreiFarben->isChecked());
    EXPECT_TRUE(Farbfeldzwilling(1).DreiFarben->isChecked());
    EXPECT_EQ(Farbfeldzwilling(1).ShapeMitte->height(), 16);
    EXPECT_EQ(Farbfeldzwilling(0).ShapeOben->width(), 30);
    EXPECT_EQ(Farbfeldzwilling(1).ShapeMitte->pinsel(), QColor(0, 255, 0));
    EXPECT_EQ(Farbfeldzwilling(0).SGauge1->Value(), 40);
    EXPECT_EQ(Farbdichte(), 40);
    EXPECT_EQ(C().ColorHigh, TColor(0x0000FF));
    EXPECT_EQ(C().ColorCodingMode, ccmThreeColors);
    EXPECT_FALSE(Graphik->CheckBoxBeschriftPlot3D->isChecked());
    // The caption's text is shown even though its tick is off, so it is not lost when the caption
    // is switched off.
    EXPECT_EQ(Graphik->EditBeschriftPlot3D->text(), QStringLiteral("Sattel"));
}

TEST(FlaechenWinkel, StoredAnglesMapOntoTheProjection)
{
    TPlot3D c;
    c.resize(400, 400);
    // "von vorn" of the chart looks along x like the viewer's (270, 0, 0).
    c.SetViewAngles(90, 180);
    const TProjektion3D vorn(270, 0, 0, 1, {}, {200, 200});
    const TProjektion3D p = c.Projektion(QSize(400, 400));
    // The depths of the three unit vectors are compared after division by the depth along x, so
    // scale and size of the two projections do not matter. The lower limit of 1e-9 avoids a
    // division by zero.
    for (const TPunkt3D &q : {TPunkt3D{1, 0, 0}, TPunkt3D{0, 1, 0}, TPunkt3D{0, 0, 1}})
        EXPECT_NEAR(p.Tiefe(q) / std::max(1e-9, std::abs(p.Tiefe({1, 0, 0}))),
                    vorn.Tiefe(q) / std::max(1e-9, std::abs(vorn.Tiefe({1, 0, 0}))), 1e-9);
    // Angles must come back as they were set, also at the ends: 0 must not return as 360.
    for (double x : {0.0, 66.0, 359.5})
        for (double z : {0.0, 135.0, 200.0}) {
            c.SetViewAngles(x, z);
            EXPECT_NEAR(c.ViewAngleX(), x, 1e-9);
            EXPECT_NEAR(c.ViewAngleZ(), z, 1e-9);
        }
    // The animator's steps on the chart itself, brought back into 0 .. 360.
    c.SetViewAngles(0.1, 0.3);
    // Code -2 takes 0.4 off angle X: 0.1 - 0.4 = -0.3, which becomes 359.7.
    DreheFlaechendiagramm(c, -2);
    EXPECT_NEAR(c.ViewAngleX(), 359.7, 1e-9);
    // Code -6 changes both angles by 0.4 in opposite directions: X goes from 359.7 to 360.1 and so
    // to 0.1, Z from 0.3 to -0.1 and so to 359.9.
    DreheFlaechendiagramm(c, -6);
    EXPECT_NEAR(c.ViewAngleX(), 0.1, 1e-9);
    EXPECT_NEAR(c.ViewAngleZ(), 359.9, 1e-9);
    EXPECT_FALSE(c.SuppressPaint());
    // Code 3 turns neither angle.
    DreheFlaechendiagramm(c, 3);
    EXPECT_NEAR(c.ViewAngleX(), 0.1, 1e-9);
    EXPECT_NEAR(c.ViewAngleZ(), 359.9, 1e-9);
}

TEST_F(FlaechenSteuerung, ChoosingAnotherSurfaceRowShowsItsColoursAndDensity)
{
    // The row selection reaches the chart through the services.
    struct TDiensteZurueck
    {
        TDienste alt = Dienste();
        ~TDiensteZurueck() { Dienste() = alt; }
    } wache;
    InstalliereFlaechendienste();
    for (int k : {1, 2})
        SetzeFunktionsart(k, faFlaeche);
    Funktionszeilen[2]->SetzeGleichung(QStringLiteral("f(x,y) = x+y"));
    Funktionszeilen[2]->SetzeColorHigh(0x123456);
    Funktionszeilen[2]->SetzeZweifarbenchecked(false);
    Funktionszeilen[2]->SetzeSGauge1value(-100);
    Plot3dSpeicher.RangezHighAnzeige = 10.5;
    Plot3dSpeicher.RangezlowAnzeige = -10.5;
    Form1->ComboBox1->setCurrentIndex(1);
    // Row 2 is filled in completely before it is chosen, because choosing it is what carries its
    // values to the chart.
    Form1->ComboBox1Change(Form1);
    ASSERT_EQ(Funktionsnummer, 2);
    EXPECT_EQ(C().ColorHigh, 0x123456u);
    EXPECT_EQ(C().ColorCodingMode, ccmThreeColors);
    EXPECT_TRUE(Farbfeldzwilling(0).DreiFarben->isChecked());
    EXPECT_EQ(Farbfeldzwilling(1).SGauge1->Value(), -100);
    // Density -100 widens the scale to 10.5 * 205 / 105 = 20.5.
    EXPECT_DOUBLE_EQ(C().ColorScaleHigh, 20.5);
    // The grid was sampled anew with the chosen row's term: x + y at the centre of the first cell.
    EXPECT_DOUBLE_EQ(C().GridMat(1, 1), C().RangeXLow + 0.5 * (C().RangeXHigh - C().RangeXLow) / Graphik->XREs
                                            + C().RangeYLow + 0.5 * (C().RangeYHigh - C().RangeYLow) / Graphik->YRes);
}

TEST_F(FlaechenSteuerung, SavingTakesTheChartsStateBackIntoTheRecord)
{
    C().SetViewAngles(40, 200);
    C().SetMagnification(1.5);
    // Set on the chart itself, past the check boxes, so the code 2 expected in the record is read
    // from the chart.
    C().BoundBoxStyle = bbFrame;
    G<QToolButton>("KleinesGitter3D")->click();
    G<QLineEdit>("XHigh")->setText(QStringLiteral("2"));
    G<QCheckBox>("Vorhang3D")->click();
    G<QToolButton>("Rot3DB")->click();
    EXPECT_TRUE(Graphik->Animator->isActive());
    // Stopped before saving, because each timer step would change the angles compared below.
    Graphik->Animator->stop(); // the view stays where the test put it
    Plot3dSpeicherAusAnsicht(*Graphik);
    const TPlot3DSpeicher &p = Plot3dSpeicher;
    EXPECT_DOUBLE_EQ(p.ViewAngleX, 40);
    EXPECT_DOUBLE_EQ(p.ViewAngleZ, 200);
    EXPECT_DOUBLE_EQ(p.Magnification, 1.5);
    EXPECT_EQ(p.Boundboxstyle, 2);
    EXPECT_EQ(p.meshkind, 3);
    EXPECT_EQ(p.RangeXHighS, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(p.RangeXHigh, 2);
    EXPECT_TRUE(p.Vorhang3Dchecked);
    EXPECT_TRUE(p.Rot3DBdown);
    // And back: the transfer gives the chart the same view.
    C().SetViewAngles(0, 0);
    uebertragePlot3dSpeicher(*Graphik);
    EXPECT_DOUBLE_EQ(C().ViewAngleX(), 40);
    EXPECT_DOUBLE_EQ(C().ViewAngleZ(), 200);
}

// The view buttons of the chart's panel turn the chart (the graph window does not show the
// module "Raummodul"); the chart paints again afterwards.
TEST_F(FlaechenSteuerung, ViewButtonsTurnTheChart)
{
    ASSERT_NE(Graphik->TabSet1->currentIndex(), 1);
    const struct
    {
        const char *knopf;
        // The table lists Z before X, while SetViewAngles takes X before Z.
        double z, x;
    } faelle[] = {{"Oben3DB", 0, 0}, {"Vorn3DB", 180, 90}, {"Start3DB", 135, 66}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.knopf);
        // A starting view that matches none of the three targets, so a button without effect is
        // noticed.
        C().SetViewAngles(10, 20);
        auto *knopf = G<QToolButton>(f.knopf);
        ASSERT_TRUE(knopf);
        EXPECT_FALSE(knopf->text().isEmpty());
        knopf->click();
        EXPECT_DOUBLE_EQ(C().ViewAngleZ(), f.z);
        EXPECT_DOUBLE_EQ(C().ViewAngleX(), f.x);
        EXPECT_FALSE(C().SuppressPaint());
    }
}

// The four box colour schemes: background, faces, frame, hidden lines and the coordinates'
// colour into the record and the chart, which paints its background in the scheme.
TEST_F(FlaechenSteuerung, ColourSchemeButtonsColourTheChartsBox)
{
    const struct
    {
        const char *knopf;
        // The order is background, upper and lower face colour, frame, hidden lines, coordinates;
        // the two arrays in the loop follow it. The last scheme, with the white background, has
        // the same frame 0x404040 and black coordinates that the transfer uses on white.
        TColor werte[6];
    } faelle[] = {
        {"SpeedButton109", {0x1900, 0x3C00, 0x2700, 0x4B00, 0x3700, 0x4B00}},
        {"SpeedButton110", {0x220000, 0x590000, 0x2B0000, 0x9E0000, 0x510000, 0x9E0000}},
        {"SpeedButton111", {0x140014, 0x420042, 0x1C001C, 0x5A005A, 0x460046, 0x5A005A}},
        {"SpeedButton108", {0xFFFFFF, 0xEEEEEE, 0xC0C0C0, 0x404040, 0xB0B0B0, 0}},
    };
    C().show();
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.knopf);
        G<QToolButton>(f.knopf)->click();
        const TPlot3DSpeicher &p = Plot3dSpeicher;
        const TColor gespeichert[6] = {p.ColorBakGnd,  p.ColorCubeFacehigh, p.ColorCubeFaceLow,
                                       p.ColorCubeFrame, p.ColorCubeHidLin,  p.ColorxCoords};
        const TColor chart[6] = {C().ColorChart,     C().ColorCubeFaceHigh, C().ColorCubeFaceLow,
                                 C().ColorCubeFrame, C().ColorCubeHidLin,   C().ColorScale};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(gespeichert[i], f.werte[i]) << i;
            EXPECT_EQ(chart[i], f.werte[i]) << i;
        }
        EXPECT_EQ(C().ColorCaption, f.werte[5]);
        // A pixel near the corner lies outside the drawn box, so it shows the background as
        // painted and not merely as stored.
        const QImage bild = C().grab().toImage();
        EXPECT_EQ(QColorToColor(bild.pixelColor(4, 4)), f.werte[0]) << "the chart's background";
    }
}

// The new buttons lie in the panel, the view buttons in a row below the axis names with their
// whole captions, the scheme buttons behind the mesh colour cells, on no other control, and
// the panel stays within the chart's height.
TEST_F(FlaechenSteuerung, ViewAndSchemeButtonsHaveTheirOwnPlaceInThePanel)
{
    Graphik->show();
    C().show();
    auto *gruppe = G<QGroupBox>("AktivBox3D");
    ASSERT_TRUE(gruppe->isVisible());
    ASSERT_GE(C().height(), 500) << "the panel has the chart's height";
    // Checks one button against its siblings. Only direct children of the group are compared,
    // because geometry() is relative to the parent and rectangles with different parents would not
    // match up. Hidden siblings may overlap.
    const auto pruefe = [&](QWidget *w) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->parentWidget(), gruppe);
        EXPECT_FALSE(w->isHidden());
        EXPECT_TRUE(gruppe->rect().contains(w->geometry()));
        for (QWidget *andere : gruppe->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (andere != w && !andere->isHidden())
                EXPECT_FALSE(andere->geometry().intersects(w->geometry())) << andere->objectName().toStdString();
    };
    for (const char *name : {"Start3DB", "Vorn3DB", "Oben3DB"}) {
        auto *k = G<QToolButton>(name);
        pruefe(k);
        EXPECT_GT(k->y(), G<QLineEdit>("Editx3d")->geometry().bottom());
        // The caption needs its own width plus 4 pixels, otherwise it would be cut off.
        EXPECT_LE(k->fontMetrics().horizontalAdvance(k->text()) + 4, k->width()) << name;
        EXPECT_EQ(k->y(), G<QToolButton>("Start3DB")->y()) << "one row";
    }
    for (const char *name : {"SpeedButton108", "SpeedButton109", "SpeedButton110", "SpeedButton111"}) {
        auto *k = G<QToolButton>(name);
        pruefe(k);
        EXPECT_EQ(k->y(), G<QWidget>("Shape5a")->y());
        EXPECT_FALSE(k->icon().isNull());
    }
    EXPECT_LE(gruppe->minimumHeight(), 500);
    EXPECT_LE(gruppe->height(), C().height()) << "no longer than the chart";
    Graphik->hide();
}
