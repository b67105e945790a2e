/*
 * Checks stand-alone routines of the shell: a parabola through three points, help addresses taken
 * from button hints, the information dialog, window opacity and stacking, waiting, the reset of
 * the 3D chart, folder lookup and stretched drawing. These tests do not use ShellTest, so those
 * that change the address opener, InformationDlg or the decimal separator put them back
 * themselves.
 */
#include "document/document_globals.h"
#include "platform/bitmap.h"
#include "support/ink_bounds.h"
#include "platform/core/numbers.h"
#include "shell/help_link.h"
#include "shell/information_dialog.h"
#include "shell/shell_routines.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

TEST(BerechneParabel, ParabolaLineAndEqualX)
{
    struct TFall
    {
        double x1, y1, x2, y2, x3, y3;
        bool ergebnis, gerade, gleicheX;
        double a, b, c, xS, yS, w;
    };
    // The second row has three points on y = 2x + 1: the call still succeeds, with a = 0, gerade
    // set and xS and yS at 0.
    const TFall faelle[] = {
        {0, 0, 1, 1, 2, 4, true, false, false, 1, 0, 0, 0, 0, 0},
        {0, 1, 1, 3, 2, 5, true, true, false, 0, 2, 1, 0, 0, 1},
        // y = -(x-1)^2 + 3 = -x^2 + 2x + 2, vertex (1, 3)
        {0, 2, 2, 2, 3, -1, true, false, false, -1, 2, 2, 1, 3, 3},
    };
    for (const TFall &f : faelle) {
        // The outputs start at values that no row expects, and both flags start true, so a result
        // that is not written or a flag that is not cleared is noticed.
        double a = 99, b = 99, c = 99, xS = 99, w = 99, yS = 99;
        bool gerade = true, gleicheX = true;
        // The call takes w between xS and yS, whereas the table lists it last.
        EXPECT_EQ(BerechneParabel(a, b, c, f.x1, f.y1, f.x2, f.y2, f.x3, f.y3, xS, w, yS, gerade,
                                  gleicheX),
                  f.ergebnis);
        EXPECT_EQ(gerade, f.gerade);
        EXPECT_EQ(gleicheX, f.gleicheX);
        EXPECT_NEAR(a, f.a, 1e-12);
        EXPECT_NEAR(b, f.b, 1e-12);
        EXPECT_NEAR(c, f.c, 1e-12);
        EXPECT_NEAR(xS, f.xS, 1e-12);
        EXPECT_NEAR(yS, f.yS, 1e-12);
        EXPECT_NEAR(w, f.w, 1e-12);
    }
}

TEST(BerechneParabel, EqualXGivesNoParabolaAndLeavesOutputs)
{
    double a = 5, b = 6, c = 7, xS = 8, w = 9, yS = 10;
    bool gerade = false, gleicheX = false;
    // The first two points share x = 1, so no function of x passes through both. The call returns
    // false, sets both flags and leaves a, xS and yS as they were.
    EXPECT_FALSE(BerechneParabel(a, b, c, 1, 0, 1, 2, 3, 4, xS, w, yS, gerade, gleicheX));
    EXPECT_TRUE(gerade);
    EXPECT_TRUE(gleicheX);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(xS, 8);
    EXPECT_EQ(yS, 10);
}

// Collects the addresses handed on instead of starting a browser.
class Hilfeadressen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler holds a pointer to this fixture, so TearDown has to remove it before the
        // object goes.
        SetzeAdressOeffner([this](const QUrl &url) { adressen.append(url); });
    }
    void TearDown() override { SetzeAdressOeffner({}); }
    QList<QUrl> adressen;
};

TEST_F(Hilfeadressen, OpenersTakeOnlyTheirKindOfButtonAndOnlyWebAddresses)
{
    QPushButton shell;
    // The button is of the right kind, so only the file scheme can be the reason why nothing
    // opens.
    shell.setToolTip(QStringLiteral("file:///usr/bin/xterm"));
    OeffneBitBtnHinweis(&shell);
    EXPECT_TRUE(adressen.isEmpty());

    QPushButton bitBtn;
    bitBtn.setToolTip(QStringLiteral("https://hilfe.example.org/b.html"));
    QToolButton speedBtn;
    speedBtn.setToolTip(QStringLiteral("https://hilfe.example.org/s.html"));

    // Both addresses are web addresses, but each button goes to the opener for the other kind.
    OeffneSpeedButtonHinweis(&bitBtn);
    OeffneBitBtnHinweis(&speedBtn);
    EXPECT_TRUE(adressen.isEmpty());

    OeffneBitBtnHinweis(&bitBtn);
    OeffneSpeedButtonHinweis(&speedBtn);
    ASSERT_EQ(adressen.size(), 2);
    EXPECT_EQ(adressen[0].path(), QStringLiteral("/b.html"));
    EXPECT_EQ(adressen[1].path(), QStringLiteral("/s.html"));
}

TEST(ZeigeInfo, ShowsCaptionAndTextUntilClosed)
{
    TInformationDlg dialog;
    InformationDlg = &dialog;
    QString titel, text;
    // Must be queued before ZeigeInfo, which returns only after the dialog is closed. The timer
    // fires in the dialog's own event loop, reads the texts and clicks OK; without it the test
    // would hang.
    QTimer::singleShot(0, [&] {
        titel = dialog.windowTitle();
        text = dialog.Label1->text();
        dialog.OKBtn->click();
    });
    ZeigeInfo(QStringLiteral("Hinweis"), QStringLiteral("Datei nicht lesbar"));
    // The dialog lives on the stack, so the global pointer must not outlast it.
    InformationDlg = nullptr;
    EXPECT_EQ(titel, QStringLiteral("Hinweis"));
    EXPECT_EQ(text, QStringLiteral("Datei nicht lesbar"));
}

TEST(Fenster, AlphaAndStayOnTop)
{
    QWidget fenster;
    SetzeTransparenz(&fenster, 255);
    EXPECT_DOUBLE_EQ(fenster.windowOpacity(), 1.0);
    SetzeTransparenz(&fenster, 240);
    EXPECT_NEAR(fenster.windowOpacity(), 240 / 255.0, 1e-2);
    EXPECT_TRUE(SetzeVordergrund(&fenster, true));
    EXPECT_TRUE(fenster.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(SetzeVordergrund(&fenster, false));
    EXPECT_FALSE(fenster.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(Warte, ZeroAndNegativeReturnAndEventsRunWhileWaiting)
{
    Warte(0);
    Warte(-5);

    bool gelaufen = false;
    // The timer falls due within the 60 ms and can run only if Warte handles events meanwhile.
    QTimer::singleShot(10, [&] { gelaufen = true; });
    Warte(60);
    EXPECT_TRUE(gelaufen);
}

TEST(SetzeZurueckPlot3D, WritesTheChartDefaultsAndKeepsTheOtherFields)
{
    Plot3dSpeicher = TPlot3DSpeicher();
    Plot3dSpeicher.Width = 321;
    Plot3dSpeicher.Rot3DBdown = true;
    const QChar vorher = DecimalSeparator();
    // The reset also fills text fields, formatted with the current separator: -3.5 becomes "-3,5".
    SetDecimalSeparator(QLatin1Char(','));
    SetzeZurueckPlot3D();
    SetDecimalSeparator(vorher);
    const TPlot3DSpeicher &p = Plot3dSpeicher;
    EXPECT_EQ(p.Width, 321);
    EXPECT_FALSE(p.Rot3DBdown);
    EXPECT_EQ(p.CaptionZ, QStringLiteral("f(x,y)"));
    EXPECT_EQ(p.ColorMesh, 0x000080);
    // The x range is stored the other way round from its names: the High field holds the lower end
    // -3.5. RangezHigh does hold the upper end.
    EXPECT_EQ(p.RangeXHigh, -3.5);
    EXPECT_EQ(p.RangeXlow, 3.5);
    EXPECT_EQ(p.RangezHigh, 11.5);
    EXPECT_EQ(p.RangeXHighS, QStringLiteral("-3,5"));
    EXPECT_EQ(p.RangezlowS, QStringLiteral("-11,5"));
    EXPECT_EQ(p.Trackbarvposition, 201);
    EXPECT_TRUE(p.GrossesGitter3ddown);
    EXPECT_TRUE(p.würfel3Dchecked);
    EXPECT_FALSE(p.Vorhang3Dchecked);
}

TEST(Ordner, OnlyTheApplicationDataFolderIsKnown)
{
    EXPECT_FALSE(GibSpezialordner(CSIDL_APPDATA).isEmpty());
    EXPECT_TRUE(GibSpezialordner(0x05).isEmpty());
    EXPECT_FALSE(IstWindows10());
    EXPECT_GT(GibBildschirmDPI(), 0);
}

TEST(ZeichneBitmapGestreckt, FillsTheTargetRectangle)
{
    QImage rot(2, 2, QImage::Format_RGB32);
    rot.fill(Qt::red);
    TBitmap ziel(50, 50);
    // The four numbers are edges, not a size: 30 - 10 gives the width 20 and 45 - 5 the height 40
    // expected below.
    ZeichneBitmapGestreckt(&ziel.Canvas, 10, 5, 30, 45, rot);
    EXPECT_EQ(Tinte(ziel.Image()), QRect(10, 5, 20, 40));
}

} // namespace

