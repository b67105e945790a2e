#include "shell/splash_screen.h"

#include "windows/form_shape.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(Startbildschirm, DensityFactorAndScaledCoordinates)
{
    const std::pair<int, int> faelle[] = {{96, 0}, {136, 0}, {137, 1}, {144, 1}, {181, 1},
                                          {182, 2}, {240, 2}};
    for (const auto &[dpi, faktor] : faelle)
        EXPECT_EQ(SplashDichtefaktor(dpi), faktor) << dpi;
    EXPECT_EQ(DpiScale(205, 1), 308);  // 307.5 rounds to the even neighbour
    EXPECT_EQ(DpiScale(330, 1), 495);
    EXPECT_EQ(DpiScale(330, 2), 660);
    EXPECT_EQ(DpiScale(330, 0), 330);
}

TEST(Startbildschirm, PlacedByDensityUnlessTheCentredPlaceIsSmaller)
{
    const QSize groesse(SplashBreite, SplashHoehe);
    EXPECT_EQ(BerechneSplashEcke(144, QRect(0, 0, 2560, 1400), groesse), QPoint(495, 308));
    EXPECT_EQ(BerechneSplashEcke(96, QRect(0, 0, 1920, 1040), groesse), QPoint(330, 205));
    // Small work area: centred ((800 - 481) div 2, (600 - 283) div 2).
    EXPECT_EQ(BerechneSplashEcke(144, QRect(0, 0, 800, 600), groesse), QPoint(159, 158));
    // Only the coordinate that is smaller is replaced.
    EXPECT_EQ(BerechneSplashEcke(144, QRect(0, 0, 2560, 700), groesse), QPoint(495, 208));
}

TEST(Startbildschirm, ThirtyFourStepsFillTheBarAndTheFadeFreesIt)
{
    QPointer<Tsplashscreen> splash = new Tsplashscreen;
    splash->FormCreate(splash);
    EXPECT_EQ(splash->Shapeg->width(), 0);
    EXPECT_FALSE(SplashBeendet);
    for (int schritt = 0; schritt < 34; ++schritt)
        splash->position();
    EXPECT_EQ(splash->Shapeg->width(), 400);
    EXPECT_EQ(splash->Shapeh->height(), 120);
    EXPECT_EQ(splash->Shapeh->y(), 61);

    EXPECT_EQ(SplashAlpha(2), 253);
    EXPECT_EQ(SplashAlpha(120), 17);
    splash->Timer1->stop();
    for (int tick = 1; tick < 120; ++tick)
        splash->Timer1Timer(splash->Timer1);
    EXPECT_FALSE(SplashBeendet);
    EXPECT_NEAR(splash->windowOpacity(), 19 / 255.0, 0.01);
    splash->Timer1Timer(splash->Timer1);
    EXPECT_TRUE(SplashBeendet);
    EXPECT_FALSE(splash->Timer1->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
    EXPECT_EQ(splashscreen, nullptr);
}

// Once the windows are shown the start screen goes at once, whatever tick its fade has reached:
// it stays on top of every window and would cover their controls for the rest of its fade.
TEST(Startbildschirm, GoesAtOnceWhenTheWindowsAreShown)
{
    const bool beendet = SplashBeendet;
    for (const int ticks : {0, 40}) {
        QPointer<Tsplashscreen> splash = new Tsplashscreen;
        splash->FormCreate(splash);
        splash->Timer1->stop();
        for (int tick = 0; tick < ticks; ++tick)
            splash->Timer1Timer(splash->Timer1);
        ASSERT_TRUE(splash->isVisible());
        ASSERT_FALSE(SplashBeendet);
        BeendeStartbildschirm();
        EXPECT_TRUE(SplashBeendet) << ticks;
        EXPECT_FALSE(splash->isVisible()) << ticks;
        EXPECT_FALSE(splash->Timer1->isActive()) << ticks;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(splash.isNull()) << ticks;
        EXPECT_EQ(splashscreen, nullptr);
    }
    // Without a start screen (it has gone already) nothing happens.
    SplashBeendet = false;
    BeendeStartbildschirm();
    EXPECT_FALSE(SplashBeendet);
    SplashBeendet = beendet;
}

} // namespace
