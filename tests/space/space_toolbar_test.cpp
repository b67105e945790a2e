/*
 * Works the graph window's 3D toolbar by clicks, edits and mouse signals and checks that each
 * action reaches the viewer, the record Plot3dSpeicher2 and, for ranges and captions,
 * Raumfunktionen[46]. Controls are looked up by object name. The service uebertragePlot3dSpeicher2
 * carries the record into viewer and controls, and ZeichneRaummodul builds the scene; the fixture
 * calls them in this order, so a test starts with a drawn scene in a 700 x 500 viewer. A derived
 * fixture answers the colour chooser and catches messages through callbacks.
 */
#include "space_test_support.h"

#include "platform/core/numbers.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "windows/form_shape.h"
#include "space/space_services.h"
#include "space/space_toolbar.h"
#include "space/space_view.h"
#include "support/both_windows.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"
#include "stochastics/designer_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <numbers>

// The graph window's 3D toolbar in the module "Raummodul", with the scene services installed.
class RaumLeiste : public RaumTest
{
protected:
    // View, kind and ranges are written before the transfer and the drawing at the end, because
    // those two work from them. Kind 0 goes with record 46, which is why the range and caption
    // tests look there.
    void SetUp() override
    {
        RaumTest::SetUp();
        dienste = Dienste();
        trenner = DecimalSeparator();
        InstalliereRaumdienste();
        ErzeugeBeideFenster(false);
        SetzeZurueckRaumansicht();
        Art(0);
        TFunktionSpeicher &r = Raumfunktionen[46];
        r.Xvon = -3, r.Xbis = 3, r.yvon = -3, r.ybis = 3, r.Tvon = -1, r.Tbis = 2;
        {
            // Both tab sets move to the space module with their signals held back, so that no slot
            // runs while the setup is half done. The transfer and the drawing then happen below,
            // after the viewer has its size.
            const QSignalBlocker stumm1(Form1->TabSet1), stumm2(Graphik->TabSet1);
            Form1->TabSet1->setCurrentIndex(1);
            Graphik->TabSet1->setCurrentIndex(1);
        }
        Graphik->Rot3D1->resize(700, 500);
        Rufe(Dienste().uebertragePlot3dSpeicher2);
        Rufe(Dienste().ZeichneRaummodul);
    }
    void TearDown() override
    {
        LoescheBeideFenster();
        // The angle display is registered globally, so a display set up for these windows would
        // outlive them if it were not emptied here.
        SetzeBlickwinkelAnzeige({});
        SetDecimalSeparator(trenner);
        Dienste() = std::move(dienste);
        RaumTest::TearDown();
    }
    template <class T> static T *E(const char *name)
    {
        // Names such as Würfel3D2 hold an umlaut, hence fromUtf8. The check is an EXPECT because
        // gtest's ASSERT macros cannot be used in a function that returns a value; the name in the
        // message tells which control is missing.
        T *w = Graphik->findChild<T *>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void Klick(const char *name) { E<QAbstractButton>(name)->click(); }
    static TRot3D &V() { return *Graphik->Rot3D1; }
    // The text item with code 15 serves as the sign that the axes are drawn: it is there at the
    // start, goes when skaliert3d3 is switched off and comes back with it.
    static bool HatUrsprungsmarke()
    {
        for (const TRot3DEintrag &e : V().Items())
            if (!e.istLinie && e.code == 15)
                return true;
        return false;
    }
    TDienste dienste;
    QChar trenner;
};

TEST_F(RaumLeiste, ViewButtonsLookAlongTheAxisTheirHintsNameAndShowTheAngles)
{
    const struct
    {
        const char *knopf;
        TPunkt3D richtung; // module direction that projects to one point
        const char *z, *x; // Label34, Label35
    } faelle[] = {
        {"SpeedButton44", {0, 0, 1000}, "270", "0"},   // xy: from above
        {"SpeedButton45", {1000, 0, 0}, "0", "270"},   // yz: from the front
        {"SpeedButton41", {0, 1000, 0}, "270", "270"}, // xz
    };
    for (const auto &f : faelle) {
        Klick(f.knopf);
        const TProjektion3D p = V().Projektion(QSize(700, 500));
        // If the view runs along an axis, the origin and a point 1000 units out on that axis fall
        // on the same picture point. This tests the direction itself, while the labels test the
        // angles shown for it.
        const QPointF a = p.Bild({0, 0, 0}), b = p.Bild(f.richtung);
        EXPECT_NEAR(a.x(), b.x(), 1e-6) << f.knopf;
        EXPECT_NEAR(a.y(), b.y(), 1e-6) << f.knopf;
        EXPECT_EQ(E<QLabel>("Label34")->text(), QString::fromUtf8(f.z)) << f.knopf;
        EXPECT_EQ(E<QLabel>("Label35")->text(), QString::fromUtf8(f.x)) << f.knopf;
    }
    // "yx" looks from below.
    Klick("SpeedButton46");
    EXPECT_EQ(V().GetViewAngleX(), 180);
}

TEST_F(RaumLeiste, SliderSetsMagnificationAndFollowsARightDragZoomUntilStart)
{
    QSlider *schieber = E<QSlider>("TrackbarV2");
    const int m = 500; // the smaller side of the viewer
    schieber->setValue(485);
    // The expected values fit smaller side / 585 * (541 - position) / 400. Position 485 gives 500
    // / 585 * 56 / 400 = 0.12, position 1 gives 1.15 and the start position 409 gives 0.28, so a
    // higher position means a smaller picture. The tolerances cover the rounded factors.
    EXPECT_NEAR(V().Magnification, m * 0.00024, m * 1e-6);
    EXPECT_EQ(Plot3dSpeicher2.Magnification, V().Magnification);
    schieber->setValue(1);
    EXPECT_NEAR(V().Magnification, m * 0.00231, m * 1e-5);
    EXPECT_EQ(V().TextMarkSize, RaumTextgroesse(V().Magnification, Graphik->DPIKorrektur));
    Klick("ButtV2");
    EXPECT_EQ(schieber->value(), 409);
    EXPECT_NEAR(V().Magnification, m * 0.000564, m * 1e-6);

    // A right-button zoom leaves the viewer larger; the slider follows on release.
    V().Magnification = RaumLupe(200, m);
    V().SetViewAngles(10, 0, 20);
    // The release handler has to work back from the magnification: RaumLupe(200, 500) was set just
    // before, so the slider must come out at 200.
    emit V().Rot3DMouseUp(Qt::RightButton, QPoint(5, 5));
    EXPECT_EQ(schieber->value(), 200);
    // This button restores the whole default view, the angles 294 and 45 as well as the slider
    // position.
    Klick("SpeedButton42");
    EXPECT_EQ(schieber->value(), 409);
    EXPECT_EQ(V().GetViewAngleX(), 294);
    EXPECT_EQ(V().GetViewAngleZ(), 45);
    EXPECT_EQ(E<QLabel>("Label34")->text(), QStringLiteral("45"));
}

// The text sizes of the marks (axis names and numbers) the viewer holds.
std::vector<int> Markengroessen()
{
    std::vector<int> g;
    for (const TRot3DEintrag &e : Graphik->Rot3D1->Items())
        if (!e.istLinie)
            g.push_back(e.groesse);
    return g;
}

// A viewer that gets another size (a scale switch, a smaller window) shows the scene drawn
// before at its new magnification with the axis names and numbers at that magnification's
// text size, as the scene drawn anew at this size has them.
TEST_F(RaumLeiste, AResizedViewerGivesTheDrawnMarksTheTextSizeOfItsNewMagnification)
{
    const std::vector<int> vorher = Markengroessen();
    ASSERT_FALSE(vorher.empty());
    EXPECT_EQ(vorher.front(), 8); // 500 / 585 * 132 / 400 * 29
    // The viewer is hidden here: the resize event it gets when shown is sent now.
    V().resize(350, 250);
    QResizeEvent groesse(V().size(), QSize(700, 500));
    QApplication::sendEvent(&V(), &groesse);
    EXPECT_EQ(V().TextMarkSize, RaumTextgroesse(V().Magnification, Graphik->DPIKorrektur));
    // The smaller side is now 250, so 250 / 585 * 132 / 400 * 29 = 4.09 gives size 4, where 500
    // gave 8.18 and size 8.
    EXPECT_EQ(Markengroessen(), std::vector<int>(vorher.size(), 4));
    // Drawing anew is the yardstick. The number of items and each text size must equal what the
    // resize left in the old items, so a resize may change sizes but neither add nor drop
    // anything.
    const std::size_t anzahl = V().Items().size();
    Rufe(Dienste().ZeichneRaummodul);
    EXPECT_EQ(V().Items().size(), anzahl);
    EXPECT_EQ(Markengroessen(), std::vector<int>(vorher.size(), 4));
}

// So does the zoom slider: the marks drawn before take the size the scene drawn anew gives them.
TEST_F(RaumLeiste, TheZoomSliderGivesTheDrawnMarksTheTextSizeOfTheNewMagnification)
{
    const std::vector<int> vorher = Markengroessen();
    ASSERT_FALSE(vorher.empty());
    E<QSlider>("TrackbarV2")->setValue(100);
    const int neu = RaumTextgroesse(V().Magnification, Graphik->DPIKorrektur);
    // Position 100 gives 500 / 585 * 441 / 400 * 29 = 27.3, far from the 8 before. Without a real
    // difference the comparison below would hold even if the slider left the marks untouched.
    ASSERT_NE(neu, vorher.front());
    EXPECT_EQ(Markengroessen(), std::vector<int>(vorher.size(), neu));
    Rufe(Dienste().ZeichneRaummodul);
    EXPECT_EQ(Markengroessen(), std::vector<int>(vorher.size(), neu));
}

TEST_F(RaumLeiste, ZoomOnAViewerWithoutAreaLeavesTheSliderAndTheMouseSoundsWhenAsked)
{
    // RaumLupenstellung undoes RaumLupe for the same side. With side 0 no position can be worked
    // out, and the empty optional says so.
    EXPECT_EQ(RaumLupenstellung(RaumLupe(200, 500), 500), 200);
    EXPECT_EQ(RaumLupenstellung(0.5, 0), std::nullopt);
    QSlider *schieber = E<QSlider>("TrackbarV2");
    schieber->setValue(300);
    V().resize(0, 400);
    V().Magnification = 3;
    // The width is 0, so the smaller side is 0 too and the magnification 3 leads to no position;
    // the slider keeps 300.
    emit V().Rot3DMouseUp(Qt::RightButton, QPoint(5, 5));
    EXPECT_EQ(schieber->value(), 300);

    QStringList klaenge;
    const auto ausgabe = Klangausgabe;
    // The recorder refers to the local list, so the former output is put back before the test
    // ends.
    Klangausgabe = [&](const QString &name) { klaenge << name; };
    emit V().Rot3DMouseDown(Qt::LeftButton, QPoint(5, 5));
    emit V().Rot3DMouseUp(Qt::LeftButton, QPoint(5, 5));
    // Toggling instead of setting makes the test independent of the state the switch starts in:
    // one press and release runs with sound and the other without. The second toggle restores the
    // starting state.
    Form1->Sound1->setChecked(!Form1->Sound1->isChecked());
    emit V().Rot3DMouseDown(Qt::LeftButton, QPoint(5, 5));
    emit V().Rot3DMouseUp(Qt::LeftButton, QPoint(5, 5));
    Form1->Sound1->setChecked(!Form1->Sound1->isChecked());
    Klangausgabe = ausgabe;
    // Only one of the two presses had "Sound" checked.
    EXPECT_EQ(klaenge, (QStringList{QStringLiteral("schlag"), QStringLiteral("blop")}));
}

TEST_F(RaumLeiste, BoxSwitchesLieBelowThePanelsTabAndShowTheirWholeCaptions)
{
    // Only direct children are searched, so a tab bar deeper inside the panel cannot be taken for
    // the panel's own.
    auto *reiter = Graphik->TroupBox2_2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(reiter, nullptr);
    // A null rectangle intersects nothing, so the first box passes and each later one is compared
    // with the box before it.
    QRect vorige;
    for (const char *name : {"Würfel3D2", "farbig3d2", "farbeIn3d2", "Vorhang3d2"}) {
        auto *box = E<QCheckBox>(name);
        EXPECT_GE(box->y(), reiter->geometry().bottom() + 1) << name;
        // The size hint is the width the check box asks for with its whole caption; anything
        // narrower would cut the text.
        EXPECT_GE(box->width(), box->sizeHint().width()) << name;
        EXPECT_FALSE(box->geometry().intersects(vorige)) << name;
        vorige = box->geometry();
    }
    EXPECT_LE(E<QLineEdit>("zHigh2")->geometry().bottom(), Graphik->TroupBox2_2->height());
}

TEST_F(RaumLeiste, BoxSwitchesSetViewerStyleAndRecordWhichCountTheOtherWayRound)
{
    const struct
    {
        bool wuerfel, flaechen;
        TBoundBoxStyle stil;
        // Number in the record, checked apart from the viewer's style: 1 is a box with faces, 2
        // the frame alone and 0 no box, whatever the faces switch says.
        int satz;
    } faelle[] = {{true, true, bbFaces, 1}, {true, false, bbFrame, 2}, {false, false, bbNone, 0},
                  {false, true, bbNone, 0}};
    for (const auto &f : faelle) {
        E<QCheckBox>("farbig3d2")->setEnabled(true);
        E<QCheckBox>("farbig3d2")->setChecked(f.flaechen);
        // The click below flips the box, so it is first set to the opposite of the wanted state.
        // The faces switch is enabled at the top of each round because a round without the box
        // leaves it disabled.
        E<QCheckBox>("Würfel3D2")->setChecked(!f.wuerfel);
        Klick("Würfel3D2");
        EXPECT_EQ(V().BoundBoxStyle, f.stil);
        EXPECT_EQ(Plot3dSpeicher2.Boundboxstyle, f.satz);
        EXPECT_EQ(E<QCheckBox>("farbig3d2")->isEnabled(), f.wuerfel);
        EXPECT_EQ(Plot3dSpeicher2.würfel3Dchecked, f.wuerfel);
    }
    // While the view transfer sets the controls nothing is written.
    Graphik->resetmode3D2 = true;
    // The last case left the box off with the faces checked, so a click that counted would write
    // 1. The flag resetmode3D2 keeps the 0 in place.
    Klick("Würfel3D2");
    EXPECT_EQ(Plot3dSpeicher2.Boundboxstyle, 0);
    Graphik->resetmode3D2 = false;
}

TEST_F(RaumLeiste, AxisNumberAndGridSwitchesRedrawTheSceneAsTheyShow)
{
    ASSERT_TRUE(HatUrsprungsmarke());
    Klick("skaliert3d3"); // axes off
    EXPECT_FALSE(Plot3dSpeicher2.Skaliert3Dchecked);
    EXPECT_FALSE(E<QToolButton>("Zahlen3d3")->isEnabled());
    EXPECT_FALSE(HatUrsprungsmarke());
    EXPECT_FALSE(RaumszenenSchalterAusLeiste(*Graphik).Achsen);
    Klick("skaliert3d3");
    EXPECT_TRUE(HatUrsprungsmarke());
    EXPECT_TRUE(E<QToolButton>("Zahlen3d3")->isEnabled());

    // The xy grid is on by default, so its click turns it off, while the click for xz turns that
    // grid on. In the record xz is kept in GrossesGitter3ddown and xy in NormalesGitter3Ddown.
    Klick("xzEb");
    Klick("xyEb");
    EXPECT_TRUE(Plot3dSpeicher2.GrossesGitter3ddown);
    EXPECT_FALSE(Plot3dSpeicher2.NormalesGitter3Ddown);
    // These switches are read from the toolbar, so controls and record are both seen to agree with
    // the clicks.
    const TRaumszenenSchalter s = RaumszenenSchalterAusLeiste(*Graphik);
    EXPECT_TRUE(s.GitterXZ);
    EXPECT_FALSE(s.GitterXY);

    Klick("farbeIn3d2"); // black lines
    EXPECT_FALSE(Plot3dSpeicher2.Isometric);
    for (const TRot3DEintrag &e : V().Items())
        EXPECT_EQ(e.farbe, clBlack);
}

// The separator comes in as an argument, so no window and no global setting is needed.
TEST(RaumBereich, PiFormsAndNumbersAreReadAsAWhole)
{
    const double pi = std::numbers::pi;
    const struct
    {
        const char *text;
        QChar trenner;
        bool gelesen;
        double wert;
    } faelle[] = {
        {"2pi", u',', true, 2 * pi},   {"-PI/2", u',', true, -pi / 2}, {"15*PI", u',', true, 15 * pi},
        {"pi/4", u'.', true, pi / 4},  {"-3,5", u',', true, -3.5},    {"-3.5", u'.', true, -3.5},
        {"16PI", u',', false, 0},      {"2PI/3", u',', false, 0},     {"1PI", u',', false, 0},
        {"", u',', false, 0},          {"-3.5", u',', false, 0},      {"x", u'.', false, 0},
    };
    // The refused rows mark the limits of the format. 15*PI is read but 16PI is not, 2pi is read
    // but 1PI is not, -PI/2 is read but 2PI/3 is not, and a point is refused when the separator is
    // a comma. No readable beginning of a refused text is used, and the result value is compared
    // only after a successful reading.
    for (const auto &f : faelle) {
        double wert = 0;
        EXPECT_EQ(LiesRaumbereich(QString::fromUtf8(f.text), f.trenner, wert), f.gelesen) << f.text;
        if (f.gelesen) {
            EXPECT_DOUBLE_EQ(wert, f.wert) << f.text;
        }
    }
}

TEST_F(RaumLeiste, RangeEditStoresReadableTextAndMarksTheRest)
{
    // With the point as separator the typed comma further down is the foreign sign, so the edit
    // has to turn -3,5 into -3.5 before it is read.
    SetDecimalSeparator(QLatin1Char('.'));
    QLineEdit *hoch = E<QLineEdit>("zHigh2");
    hoch->setText(QStringLiteral("2pi"));
    // QLineEdit sends textEdited for user input but not for setText, so the signal is emitted by
    // hand to reach the handler.
    emit hoch->textEdited(hoch->text());
    EXPECT_DOUBLE_EQ(Raumfunktionen[46].Tbis, 2 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(Plot3dSpeicher2.RangezHigh, 2 * std::numbers::pi); // the scene was redrawn

    QLineEdit *tief = E<QLineEdit>("XLow2");
    tief->setText(QStringLiteral("-3,5"));
    emit tief->textEdited(tief->text());
    EXPECT_EQ(tief->text(), QStringLiteral("-3.5"));
    EXPECT_EQ(Raumfunktionen[46].Xvon, -3.5);

    tief->setText(QStringLiteral("16PI"));
    emit tief->textEdited(tief->text());
    // 16PI cannot be read, so the record keeps the last good value, -3.5, and the edit is marked
    // through its style sheet instead.
    EXPECT_EQ(Raumfunktionen[46].Xvon, -3.5);
    EXPECT_TRUE(tief->styleSheet().contains(QStringLiteral("#ffe6c8")));
}

TEST_F(RaumLeiste, KindWithoutRangesTakesTheEditsRanges)
{
    // The emptied record has no ranges of its own. Drawing must take them from the edits, which
    // still hold -3 and 2 from the setup, and write them into the record.
    Raumfunktionen[46] = TFunktionSpeicher{};
    Raumfunktionen[46].Gleichung = QStringLiteral("t"); // the curve's z term
    Rufe(Dienste().ZeichneRaummodul);
    EXPECT_EQ(Raumfunktionen[46].Xvon, -3);
    EXPECT_EQ(Raumfunktionen[46].Tbis, 2);
    EXPECT_GT(V().ItemCount(), 20);
}

TEST_F(RaumLeiste, CurtainCoversTheDrawnData)
{
    Klick("Vorhang3d2");
    EXPECT_TRUE(Plot3dSpeicher2.Vorhang3Dchecked);
    const QImage bild = V().Bild();
    // (350, 250) is the middle of the 700 x 500 picture, where the curtain's colour shows only
    // while the curtain is on.
    EXPECT_EQ(QColor(bild.pixel(350, 250)), QColor(0xEB, 0xF5, 0xFF));
    Klick("Vorhang3d2");
    EXPECT_NE(QColor(V().Bild().pixel(350, 250)), QColor(0xEB, 0xF5, 0xFF));
}

TEST_F(RaumLeiste, RotationButtonsGiveTheDirectionCodeAndTheAnimatorTurnsTheViewer)
{
    const struct
    {
        const char *richtung;
        bool schnell;
        // Fast turning doubles the code, from 1 to 2 or from -3 to -6, and the step of one tick
        // grows from 0.2 to 0.4 degrees with it.
        int code;
        double dx, dz; // one tick
    } faelle[] = {
        {"rot3dbw2", false, 1, 0, -0.2}, {"rot3dbu2", false, -1, 0.2, 0},
        {"rot3dbd2", false, -3, -0.2, -0.2}, {"rot3dbw2", true, 2, 0, -0.4},
        {"rot3dbd2", true, -6, -0.4, -0.4},
    };
    for (const auto &f : faelle) {
        E<QToolButton>("rot3dbs2")->setChecked(f.schnell);
        Klick(f.richtung);
        EXPECT_EQ(Plot3dSpeicher2.rotzahl, f.code) << f.richtung;
        // Choosing a direction only stores the code; Rot3DB2 starts and stops the timer. The step
        // function is therefore called directly, which gives exactly one tick.
        EXPECT_FALSE(Graphik->Animator->isActive());
        V().SetViewAngles(100, 0, 100);
        RaumleisteDrehschritt(*Graphik);
        EXPECT_NEAR(V().GetViewAngleX(), 100 + f.dx, 1e-9) << f.richtung;
        EXPECT_NEAR(V().GetViewAngleZ(), 100 + f.dz, 1e-9) << f.richtung;
    }
    Klick("Rot3DB2");
    EXPECT_TRUE(Graphik->Animator->isActive());
    EXPECT_TRUE(Plot3dSpeicher2.Rot3DBdown);
    // The angle wraps into 0..360.
    V().SetViewAngles(0.1, 0, 0.1);
    // The last case left the fast code -6, so both angles drop by 0.4: 0.1 - 0.4 = -0.3, which
    // becomes 359.7.
    RaumleisteDrehschritt(*Graphik);
    EXPECT_NEAR(V().GetViewAngleX(), 359.7, 1e-9);
    EXPECT_NEAR(V().GetViewAngleZ(), 359.7, 1e-9);
    EXPECT_NEAR(Plot3dSpeicher2.ViewAngleX, 359.7, 1e-9);
    Klick("Rot3DB2");
    EXPECT_FALSE(Graphik->Animator->isActive());
}

TEST_F(RaumLeiste, ColourSchemesPaintBoxAndSceneAndUncolouredTakesTheWhiteOne)
{
    Klick("SpeedButton69"); // green
    const TColor gruen = Plot3dSpeicher2.ColorBakGnd;
    EXPECT_EQ(V().ColorChart, gruen);
    EXPECT_NE(gruen, TColor(0xFFFFFF));
    ASSERT_FALSE(V().Items().empty());
    EXPECT_EQ(V().Items().front().farbe, Plot3dSpeicher2.ColorMesh); // the scene was redrawn
    Klick("farbeIn3d2"); // uncoloured: scheme 5 whatever is pressed
    // The colours are noted while uncoloured. Pressing SpeedButton70 must leave them as they are,
    // and writing scheme 5 directly must give the same background, which shows that the uncoloured
    // state uses scheme 5.
    const TPlot3DSpeicher weiss = Plot3dSpeicher2;
    Klick("SpeedButton70");
    EXPECT_EQ(Plot3dSpeicher2.ColorBakGnd, weiss.ColorBakGnd);
    EXPECT_EQ(V().ColorCubeFrame, weiss.ColorCubeFrame);
    const TPlot3DSpeicher vorher = Plot3dSpeicher2;
    SetzeWuerfelfarben(5);
    EXPECT_EQ(Plot3dSpeicher2.ColorBakGnd, vorher.ColorBakGnd);
}

TEST_F(RaumLeiste, CaptionTextAndSwitchGoIntoTheKindsRecordAndShowInTheView)
{
    QLineEdit *edit = Graphik->EditBeschrift3D;
    edit->setText(QStringLiteral("WWWWWWWW"));
    emit edit->textEdited(edit->text());
    EXPECT_EQ(Raumfunktionen[46].Zustand, QStringLiteral("WWWWWWWW"));
    // While beispielmode is set the handler must drop the text, so the record keeps its caption.
    Form1->beispielmode = true;
    emit edit->textEdited(QStringLiteral("x"));
    EXPECT_EQ(Raumfunktionen[46].Zustand, QStringLiteral("WWWWWWWW"));
    Form1->beispielmode = false;

    // Counts the pixels darker than grey 160 in the lowest 40 rows and the left 200 columns, where
    // the caption is painted. Comparing counts finds the caption without tying the test to a font,
    // and the wide letters W give a clear difference.
    const auto dunkleZeile = [] {
        const QImage bild = V().Bild();
        int dunkel = 0;
        for (int y = bild.height() - 40; y < bild.height(); ++y)
            for (int x = 0; x < 200; ++x)
                dunkel += qGray(bild.pixel(x, y)) < 160;
        return dunkel;
    };
    if (Graphik->CheckBoxBeschriftRot3D->isChecked()) // the presets show their captions
        Graphik->CheckBoxBeschriftRot3D->click();
    EXPECT_FALSE(Raumfunktionen[46].checked);
    const int ohne = dunkleZeile();
    Graphik->CheckBoxBeschriftRot3D->click();
    EXPECT_TRUE(Raumfunktionen[46].checked);
    EXPECT_GT(dunkleZeile(), ohne + 50);
}

// The box picture and the line colour with a chooser that answers as a user would.
class RaumLeisteFarben : public RaumLeiste
{
protected:
    void SetUp() override
    {
        RaumLeiste::SetUp();
        // An empty answer stands for a cancelled chooser. The colour it was opened with is kept,
        // so a test can check that the chooser starts from the present one.
        SetzeRaumFarbwahl([this](const QColor &start) -> std::optional<QColor> {
            startfarbe = start;
            return antwort;
        });
        SetzeInfoAnzeige([this](const QString &, const QString &text) { meldung = text; });
    }
    void TearDown() override
    {
        // Both callbacks hold a pointer to this fixture and must be gone before it is destroyed.
        SetzeRaumFarbwahl({});
        SetzeInfoAnzeige({});
        RaumLeiste::TearDown();
    }
    static void Druecke(const char *name)
    {
        // A plain QWidget has no click(), so a left press is sent to it; sendEvent returns after
        // the handler has run.
        QWidget *teil = E<QWidget>(name);
        QMouseEvent druck(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(teil, &druck);
    }
    std::optional<QColor> antwort;
    QColor startfarbe;
    QString meldung;
};

TEST_F(RaumLeisteFarben, FrontFaceMayNotBeDarkerThanTheRearFace)
{
    const TColor vorn = Plot3dSpeicher2.ColorCubeFacehigh;
    antwort = QColor(10, 10, 10);
    Druecke("ShapeWvorn");
    // A TColor has red in its lowest byte and blue in the third, so yellow (255, 255, 0) appears
    // as 0x00FFFF and pure blue as 0xFF0000 further down.
    EXPECT_EQ(startfarbe, QColor(vorn & 0xFF, (vorn >> 8) & 0xFF, (vorn >> 16) & 0xFF));
    EXPECT_EQ(meldung, QString::fromUtf8("Die vordere Würfelfarbe darf nicht dunkler als die hintere sein!"));
    EXPECT_EQ(Plot3dSpeicher2.ColorCubeFacehigh, vorn);

    meldung.clear();
    antwort = QColor(255, 255, 0);
    Druecke("ShapeWvorn");
    EXPECT_TRUE(meldung.isEmpty());
    EXPECT_EQ(Plot3dSpeicher2.ColorCubeFacehigh, TColor(0x00FFFF));
    EXPECT_EQ(V().ColorCubeFaceHigh, TColor(0x00FFFF));

    antwort = QColor(0, 0, 255);
    Druecke("ShapeL3"); // any frame edge
    EXPECT_EQ(V().ColorCubeFrame, TColor(0xFF0000));
    // The frame edges share one colour: pressing ShapeL3 also changes the pen of ShapeL1.
    EXPECT_EQ(E<TFormShape>("ShapeL1")->stift(), QColor(0, 0, 255));

    antwort.reset(); // cancelled
    Druecke("ShapeBG");
    EXPECT_EQ(V().ColorChart, Plot3dSpeicher2.ColorBakGnd);
    EXPECT_EQ(Plot3dSpeicher2.ColorBakGnd, TColor(0xFFFFFF));
}

TEST_F(RaumLeisteFarben, NewLineColourRedrawsTheSceneWithOnlyAGridShown)
{
    // These clicks leave the xz grid as the only part switched on, so the redraw cannot depend on
    // the axes or on the xy grid.
    Klick("skaliert3d3");
    Klick("xyEb");
    Klick("xzEb");
    ASSERT_FALSE(Plot3dSpeicher2.Skaliert3Dchecked);
    ASSERT_TRUE(Plot3dSpeicher2.GrossesGitter3ddown);
    antwort = QColor(255, 0, 0);
    Klick("SpeedButton67");
    EXPECT_EQ(Plot3dSpeicher2.ColorMesh, TColor(0x0000FF));
    ASSERT_FALSE(V().Items().empty());
    EXPECT_EQ(V().Items().front().farbe, TColor(0x0000FF));
}

TEST_F(RaumLeiste, BoxPictureShowsThePartsTheSwitchesShow)
{
    E<QCheckBox>("farbig3d2")->setChecked(false);
    Klick("Würfel3D2"); // off
    // The windows stay hidden here, so isVisible would be false for every part; isVisibleTo tells
    // whether the part would show together with the panel.
    EXPECT_FALSE(E<QWidget>("ShapeL1")->isVisibleTo(Graphik->TroupBox2_2));
    EXPECT_TRUE(E<QWidget>("ShapeBG")->isVisibleTo(Graphik->TroupBox2_2));
    Klick("Würfel3D2"); // on, without faces
    EXPECT_TRUE(E<QWidget>("ShapeL1")->isVisibleTo(Graphik->TroupBox2_2));
    EXPECT_TRUE(E<QWidget>("Shapeh2")->isVisibleTo(Graphik->TroupBox2_2));
    EXPECT_FALSE(E<QWidget>("ShapeWvorn")->isVisibleTo(Graphik->TroupBox2_2));
}

// The axis names: the transfer fills the three edits with the names the viewer took over; a
// typed name is one letter and goes into the viewer and the record.
TEST_F(RaumLeiste, AxisNameEditsShowTheViewersNamesAndTakeOneLetter)
{
    Plot3dSpeicher2.AxNamex = QStringLiteral("u");
    Plot3dSpeicher2.AxNamey = QStringLiteral("v");
    Plot3dSpeicher2.Axnamez = QStringLiteral("w");
    Rufe(Dienste().uebertragePlot3dSpeicher2);
    EXPECT_EQ(V().AxNameX, QStringLiteral("u"));
    EXPECT_EQ(E<QLineEdit>("EditX3d2")->text(), QStringLiteral("u"));
    EXPECT_EQ(E<QLineEdit>("Edity3d2")->text(), QStringLiteral("v"));
    EXPECT_EQ(E<QLineEdit>("Editz3d2")->text(), QStringLiteral("w"));

    QStringList meldungen;
    SetzeInfoAnzeige([&meldungen](const QString &, const QString &text) { meldungen << text; });
    auto *x = E<QLineEdit>("EditX3d2");
    // Inserting over the selection replaces the whole name, as a user typing over it would.
    const auto tippe = [x](const QString &text) {
        x->setFocus();
        x->selectAll();
        x->insert(text);
    };
    tippe(QStringLiteral("ab"));
    EXPECT_EQ(x->text(), QStringLiteral("a"));
    EXPECT_EQ(V().AxNameX, QStringLiteral("a"));
    EXPECT_EQ(Plot3dSpeicher2.AxNamex, QStringLiteral("a"));
    tippe(QStringLiteral("1"));
    EXPECT_TRUE(x->text().isEmpty());
    // Digits are not refused as such: 1 has emptied the edit, but 5 is taken over.
    tippe(QStringLiteral("5"));
    EXPECT_EQ(Plot3dSpeicher2.AxNamex, QStringLiteral("5"));
    EXPECT_EQ(meldungen.size(), 2);
    // The callback refers to the local list and must not outlive it.
    SetzeInfoAnzeige(nullptr);
    // The edits lie in the row of the range edits, before the box picture, on none of the
    // panel's other controls.
    QRect vorige = E<QLineEdit>("zHigh2")->geometry();
    for (const char *name : {"EditX3d2", "Edity3d2", "Editz3d2"}) {
        const QRect r = E<QLineEdit>(name)->geometry();
        EXPECT_EQ(r.y(), E<QLineEdit>("zHigh2")->y()) << name;
        // Starting from zHigh2, each edit must begin to the right of the one before.
        EXPECT_GT(r.left(), vorige.right()) << name;
        for (QWidget *w : Graphik->TroupBox2_2->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w != E<QLineEdit>(name) && w->isVisible())
                EXPECT_FALSE(w->geometry().intersects(r)) << name << " on " << w->objectName().toStdString();
        vorige = r;
    }
}
