/*
 * Checks the mapping between picture pixels and points of the plane, then the mouse, edit and
 * colour controls that change a fractal's window and palette. The first two tests call the mapping
 * functions directly; the others drive both windows through the fixture Fraktalinteraktion. There
 * a step goes in through a widget or a handler such as Image1MouseUp and is read back from the
 * records in Funktionsspeicher, from Bildfenster or from another widget. Records and widgets are
 * shared state that one step leaves to the next, so the order of steps within a test matters.
 */
#include "fractals/fractal_colour_panel.h"
#include "fractals/fractal_colour_window.h"
#include "fractals/fractal_info_table.h"
#include "fractals/fractal_interaction.h"
#include "fractals/fractal_mapping.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "fractals/fractal_settings.h"

#include "document/document_globals.h"
#include "formula/complex_parser.h"
#include "platform/colors.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "platform/status_bar.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/splash_screen.h"
#include "shell/text_table.h"
#include "fractal_test_globals.h"
#include "support/both_windows.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The background an edit takes while its text is refused; the record behind it then keeps its old
// value.
constexpr TColor kRosa = 13166335;

TColor Hintergrund(const QWidget *w) { return QColorToColor(w->palette().color(QPalette::Base)); }

TEST(Fraktalabbildung, StartfensterMassstabUndZoomAus)
{
    // The start window on 400 x 300 pixels: the x step is the larger, so y is widened.
    const TFenster f = GleicheMassstabAn(GibStartfenster(41), 400, 300);
    // The width 4.64 over 400 pixels is 0.0116 per pixel; 150 pixels on either side of the middle
    // then reach 0.0116 * 150 = 1.74.
    EXPECT_DOUBLE_EQ(f.xvon, -2.32);
    EXPECT_DOUBLE_EQ(f.xbis, 2.32);
    EXPECT_NEAR(f.yvon, 1.74, 1e-12);
    EXPECT_NEAR(f.ybis, -1.74, 1e-12);
    // Equal steps go through the x branch and stay as they are.
    const TFenster gleich{-2, 2, 1.5, -1.5};
    // 4 / 400 and 3 / 300 are both 0.01. The comparison is exact, so not even a rounding error may
    // creep in.
    EXPECT_EQ(GleicheMassstabAn(gleich, 400, 300), gleich);

    // The zoom out: twice the extents about the same centre.
    TBildabbildung a{400, 300, -1, 3, 2, -1, 0};
    // The two pixels lie half a picture beyond the corners. One pixel is 0.01 wide, so -200 gives
    // -1 - 2 = -3, and because y falls downwards, 450 gives 2 - 4.5 = -2.5.
    const QPointF von = GibEbenenpunkt(a, -200, -150), bis = GibEbenenpunkt(a, 600, 450);
    EXPECT_DOUBLE_EQ(von.x(), -3);
    EXPECT_DOUBLE_EQ(bis.x(), 5);
    EXPECT_DOUBLE_EQ(von.y(), 3.5);
    EXPECT_DOUBLE_EQ(bis.y(), -2.5);
    // The far corner of the window maps to (400, 300), one past the last pixel (399, 299), so a
    // result can lie just outside the picture.
    EXPECT_EQ(GibBildpunkt(a, 3, -1), QPoint(400, 300));
    EXPECT_EQ(GibBildpunkt(a, 1, 0.5), QPoint(200, 150));

    // In a turned view pixel (0, 0) is not the corner of the window.
    a.drehung = 1;
    EXPECT_NE(GibEbenenpunkt(a, 0, 0), QPointF(-1, 2));
    EXPECT_EQ(GibEbenenpunktOhneDrehung(a, 0, 0), QPointF(-1, 2));
    // A zoom rectangle is fitted towards a square: the window has equal scales.
    const TFenster z = GibGedrehtesZoomfenster(a, 100, 100, 140, 200);
    EXPECT_TRUE(IstFensterGueltig(z));

    // One pair of equal edges is enough to refuse a window: it would have no width or no height,
    // and the step per pixel would be 0.
    EXPECT_FALSE(IstFensterGueltig({1, 1, 2, 0}));
    EXPECT_FALSE(IstFensterGueltig({0, 1, 2, 2}));
}

TEST(Fraktalabbildung, Punkttext)
{
    // The separator is global, so it is kept here and put back at the end. The EXPECT checks in
    // between do not leave the test early, so the last line is reached even after a failure.
    const QChar trenner = DecimalSeparator();
    SetDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(GibPunkttext(41, {-2.45, 1.2}), QStringLiteral("c( -2,45000000000000 | 1,20000000000000 )"));
    EXPECT_EQ(GibPunkttext(42, {0.5, 0}), QStringLiteral("z0( 0,50000000000000 | 0,00000000000000 )"));
    EXPECT_TRUE(GibPunkttext(43, {2, 4}).startsWith(QStringLiteral("P(b|a) = P( 2,0")));
    SetDecimalSeparator(trenner);
}

// Both windows in the module "Fraktale" with the colour window, German texts, the settings in a
// folder of their own.
class Fraktalinteraktion : public FraktalFenstertest
{
protected:
    void SetUp() override
    {
        FraktalFenstertest::SetUp();
        // Lets events that building the windows has queued run now, so that they do not arrive in
        // the middle of a test.
        QCoreApplication::processEvents();
    }
    void ErzeugeZusatzfenster() override { ErzeugeForm37(); }
    void LoescheZusatzfenster() override
    {
        // The chooser a test installs may hold references to that test's local variables, so it is
        // replaced by an empty one before the window goes.
        SetzeFraktalFarbwahl({});
        delete Form37;
    }
    static QLineEdit *Fensteredit(const char *name)
    {
        return Graphik->troupbox6->findChild<QLineEdit *>(QLatin1String(name));
    }
    // Reads the record of the current type, so the same call gives another window after a change
    // of the type tab.
    static TFenster Fenster()
    {
        const TFunktionSpeicher &s = Funktionsspeicher[Modusnummer];
        return {s.Xvon, s.Xbis, s.yvon, s.ybis};
    }
};

TEST_F(Fraktalinteraktion, KlickOhneBewegungUndGespiegeltesRechteck)
{
    auto *sofort = Graphik->findChild<QCheckBox *>(QStringLiteral("CheckBox3"));
    ASSERT_TRUE(sofort);
    sofort->setChecked(false);
    // Bildfenster is set to the window of the record and the picture is marked as drawn, so
    // picture and settings agree before the click.
    Bildfenster = {Funktionsspeicher[41].Xvon, Funktionsspeicher[41].Xbis, Funktionsspeicher[41].yvon,
                   Funktionsspeicher[41].ybis};
    Graphik->Gezeichnet(Graphik);
    const TFenster vorher = Fenster();
    // Press and release on the same pixel span no rectangle, so the window must stay as it was.
    Image1MouseDown(50, 40);
    Image1MouseUp(50, 40);
    EXPECT_EQ(Fenster(), vorher);
    // The double negation holds when the arrow is hidden; further down the same expression is
    // expected to be true, so there the arrow must show.
    EXPECT_FALSE(Graphik->RotPfeil->isHidden() == false) << "an up-to-date picture stays marked as drawn";

    // From the lower right to the upper left: a mirrored window.
    const int W = Graphik->Image1->width(), H = Graphik->Image1->height();
    // The pressed corner supplies xvon and yvon, the released one xbis and ybis. Dragging towards
    // the upper left therefore swaps both orders, and such a window is accepted.
    Image1MouseDown(W - 10, H - 10);
    Image1MouseMove(W / 2, H / 3, true);
    Image1MouseUp(10, 10);
    EXPECT_GT(Fenster().xvon, Fenster().xbis);
    EXPECT_LT(Fenster().yvon, Fenster().ybis);
    EXPECT_EQ(Bildfenster.xvon, Fenster().xvon) << "the picture window follows the zoom";
    EXPECT_TRUE(Graphik->RotPfeil->isHidden() == false);

    // The status text of pixel (0, 0).
    Image1MouseMove(0, 0, false);
    // The expected numbers come from Bildfenster, so pixel (0, 0) shows xvon and yvon even when
    // the window is mirrored.
    EXPECT_EQ(Graphik->StatusBar1->Text(0),
              QStringLiteral(" c( ") + FloatToTextFixed(Bildfenster.xvon, 16, 14) + QStringLiteral(" | ")
                  + FloatToTextFixed(Bildfenster.yvon, 16, 14) + QStringLiteral(" )"));
}

TEST_F(Fraktalinteraktion, FenstereditsWeisenGleicheRaenderAb)
{
    // The right edge goes to 1 first, so that typing 1 as the left edge would leave a window
    // without width.
    Fensteredit("Edit5")->setText(QStringLiteral("1"));
    ASSERT_EQ(Funktionsspeicher[41].Xbis, 1.0);
    Fensteredit("Edit4")->setText(QStringLiteral("1"));
    EXPECT_EQ(Hintergrund(Fensteredit("Edit4")), kRosa);
    EXPECT_NE(Funktionsspeicher[41].Xvon, 1.0);
    Fensteredit("Edit4")->setText(QStringLiteral("0.5"));
    // The point typed is rewritten as the comma in use, while the record gets the number 0.5.
    EXPECT_EQ(Fensteredit("Edit4")->text(), QStringLiteral("0,5"));
    EXPECT_EQ(Funktionsspeicher[41].Xvon, 0.5);
    EXPECT_EQ(Form36->Zelle(1, 3), QStringLiteral("x1 = 0,5"));
    Fensteredit("Edit6")->setText(Fensteredit("Edit7")->text());
    EXPECT_EQ(Hintergrund(Fensteredit("Edit6")), kRosa);

    // The start window and the zoom out.
    ResetButtonClick();
    const TFenster start = Fenster();
    EXPECT_DOUBLE_EQ(start.xvon, -2.32);
    SpeedButton23Click();
    // The rectangle's pixels are rounded halves to even: the centre may move by half a pixel.
    const double pixel = (start.xbis - start.xvon) / Graphik->Image1->width();
    EXPECT_NEAR((Fenster().xvon + Fenster().xbis) / 2, (start.xvon + start.xbis) / 2, pixel);
    // Both edges are rounded to pixels, hence the tolerance of two pixels. The x pixel also serves
    // for y, since the start window has equal scales.
    EXPECT_NEAR(Fenster().xbis - Fenster().xvon, 2 * (start.xbis - start.xvon), 2 * pixel);
    EXPECT_NEAR(Fenster().yvon - Fenster().ybis, 2 * (start.yvon - start.ybis), 2 * pixel);
}

TEST_F(Fraktalinteraktion, LjapunowReiterUndFarbzeilen)
{
    Reiter()->setCurrentIndex(2);
    EXPECT_EQ(Modusnummer, 43);
    QWidget *panel = Form1->Panel4;
    // isVisibleTo asks whether the element would show if the panel did, so the checks do not
    // depend on the window being on the screen.
    EXPECT_TRUE(Fraktalelement("GroupBox8")->isVisibleTo(panel));
    EXPECT_FALSE(Fraktalelement("GroupBox9")->isVisibleTo(panel));
    EXPECT_FALSE(Fraktalelement("GroupBox6")->isVisibleTo(panel));
    EXPECT_TRUE(Haupt("EditLambda")->isVisibleTo(panel));
    EXPECT_FALSE(Haupt("Edit10")->isVisibleTo(panel));
    EXPECT_EQ(Graphik->StatusBar1->Text(0), QStringLiteral(" P(b|a)"));
    EXPECT_FALSE(Graphik->findChild<QWidget *>(QStringLiteral("SpeedButton26"))->isVisibleTo(Graphik));

    Haupt("EditLambda")->setText(QStringLiteral("-0,1"));
    EXPECT_EQ(Funktionsspeicher[47].Takut, -0.1);
    // -0,2 is below the accepted range, so the -0.1 stored just before must survive.
    Haupt("EditLambda")->setText(QStringLiteral("-0,2"));
    EXPECT_EQ(Funktionsspeicher[47].Takut, -0.1);
    EXPECT_EQ(Hintergrund(Haupt("EditLambda")), kRosa);

    Reiter()->setCurrentIndex(0);
    EXPECT_TRUE(Haupt("Edit10")->isVisibleTo(panel));
    EXPECT_FALSE(Haupt("EditLambda")->isVisibleTo(panel));
    // The inner colours show neither row.
    Fraktalelement("TabControl2")->findChild<QTabBar *>()->setCurrentIndex(1);
    EXPECT_FALSE(Haupt("Edit10")->isVisibleTo(panel));
    EXPECT_FALSE(Haupt("EditLambda")->isVisibleTo(panel));
}

TEST_F(Fraktalinteraktion, DichteRaenderUndFarbanzahl)
{
    Haupt("Edit2")->setText(QStringLiteral("100"));
    // Density 100 is stored as the period 7 and density 0 as 240: the denser the colours, the
    // shorter the period.
    EXPECT_EQ(Funktionsspeicher[41].bvon, 7);
    Haupt("Edit2")->setText(QStringLiteral("0"));
    EXPECT_EQ(Funktionsspeicher[41].bvon, 240);
    // Switching the colour tab there and back shows the density again.
    auto *farbreiter = Fraktalelement("TabControl2")->findChild<QTabBar *>();
    farbreiter->setCurrentIndex(1);
    farbreiter->setCurrentIndex(0);
    EXPECT_EQ(Haupt("Edit2")->text(), QStringLiteral("0"));

    struct Fall
    {
        const char *text;
        bool gueltig;
    };
    // The valid text stands between two refused ones, so the 6.0 checked after the loop also shows
    // that 6,01 did not overwrite it.
    for (const Fall &f : {Fall{"1,00", false}, Fall{"6", true}, Fall{"6,01", false}}) {
        Haupt("Edit10")->setText(QString::fromLatin1(f.text));
        EXPECT_EQ(Hintergrund(Haupt("Edit10")) == kRosa, !f.gueltig) << f.text;
    }
    EXPECT_EQ(Funktionsspeicher[41].Takut, 6.0);

    // One colour: only the single swatch, no density rows.
    RadioButton1Click(1);
    EXPECT_EQ(Funktionsspeicher[44].Modus, 1);
    EXPECT_TRUE(Fraktalelement("Shape18")->isVisibleTo(Form1->Panel4));
    EXPECT_FALSE(Fraktalelement("Shape1")->isVisibleTo(Form1->Panel4));
    EXPECT_FALSE(Haupt("Edit2")->isVisibleTo(Form1->Panel4));
}

TEST_F(Fraktalinteraktion, AbgebrochenerFarbdialogZeichnetDieVorschauTrotzdem)
{
    int gefragt = 0;
    // Returning no value stands for a cancelled dialog; the counter proves that the user was asked
    // at all.
    SetzeFraktalFarbwahl([&](unsigned) -> std::optional<unsigned> {
        ++gefragt;
        return std::nullopt;
    });
    const auto farben = Fraktalfarben;
    // The preview is emptied and the picture marked as drawn, so a filled preview and a visible
    // arrow afterwards can only come from the click.
    Form1->Box->setPixmap(QPixmap());
    Form1->boxzeichnen = false;
    Graphik->Gezeichnet(Graphik);
    Shape1MouseDown(2);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(Fraktalfarben, farben);
    EXPECT_FALSE(Form1->Box->pixmap().isNull());
    EXPECT_TRUE(Graphik->RotPfeil->isHidden() == false);
    EXPECT_FALSE(Form1->farbwahl);

    // A chosen colour goes into the palette and the records.
    SetzeFraktalFarbwahl([](unsigned) -> std::optional<unsigned> { return 0x123456u; });
    Shape1MouseDown(2);
    // The handler counts the colours from 1, so argument 2 changes palette entry 1, which record
    // 41 holds as Farbe2.
    EXPECT_EQ(Fraktalfarben[1], 0x123456u);
    EXPECT_EQ(Funktionsspeicher[41].Farbe2, 0x123456);
}

TEST_F(Fraktalinteraktion, FarbfensterHalltNichtZurueck)
{
    Funktionsspeicher[41].bvon = 123.5; // no density writes this period
    Form37->show();
    Form37->updaten();
    EXPECT_EQ(Funktionsspeicher[41].bvon, 123.5) << "copying the state back changes no record";
    EXPECT_FALSE(Form37->updatemode);

    // The window's edits hand their values on.
    GibElement<QLineEdit>(Form37, "Edit2")->setText(QStringLiteral("101"));
    EXPECT_EQ(Haupt("Edit2")->text(), QStringLiteral("101"));
    // The edit takes 101, but the slider stops at 100. The next text, 102, is refused, so the main
    // window keeps 101.
    EXPECT_EQ(GibElement<QSlider>(Form37, "TrackBar1")->value(), 100);
    GibElement<QLineEdit>(Form37, "Edit2")->setText(QStringLiteral("102"));
    EXPECT_EQ(Haupt("Edit2")->text(), QStringLiteral("101"));
    GibElement<QSlider>(Form37, "TrackBar4")->setValue(693);
    EXPECT_EQ(GibElement<QLineEdit>(Form37, "Edit10")->text(), QStringLiteral("1,01"));
    EXPECT_EQ(Haupt("Edit10")->text(), QStringLiteral("1,01"));
    GibElement<QSlider>(Form37, "TrackBar5")->setValue(0);
    EXPECT_EQ(GibElement<QLineEdit>(Form37, "EditLambda")->text(), QStringLiteral("-0,10"));
    // The window has been open since show() above, so this click has something to close.
    GBoxClick();
    EXPECT_FALSE(Form37->isVisible()) << "the preview click closes the open window";
}

} // namespace
