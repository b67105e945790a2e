/*
 * Computes window positions and sizes from plain numbers and rectangles, and switches a live
 * window's frame. The Berechne functions keep no state and need no call order. Inside them,
 * however, a later assignment replaces an earlier one, so reordering the tests changes the result.
 */
#include "windows/window_placement.h"

#include "platform/core/numbers.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

THauptfensterplatz BerechneHauptfensterplatz(const QRect &arbeitsflaeche, int dpi,
                                             int fensterhoehe)
{
    const int L = arbeitsflaeche.left();
    const int T = arbeitsflaeche.top();
    const int W = arbeitsflaeche.width();
    const int H = arbeitsflaeche.height();
    THauptfensterplatz platz;
    platz.ecke = QPoint(L, T);
    // A 1280 x 800 work area at 96 dpi gets (L + 20, T + 50) here, then (L + 20, T + 20) from the
    // H <= 801 rule; a window higher than 800 ends at T + 1, with x unchanged.
    if (W > 1200 && W <= 1300)
        platz.ecke = QPoint(L + 20, T + 50);
    if (W <= 1024 || H <= 720)
        platz.ecke = QPoint(L + 1, T + 1);
    if (H <= 650)
        platz.ecke.setY(T);
    if (W > 1200 && H <= 801)
        platz.ecke = QPoint(L + 20, T + 20);
    if (dpi > 105 && H < 790)
        platz.ecke = QPoint(L + 5, T - 7);
    platz.vergroessert = W > 1200;
    if (H < fensterhoehe)
        platz.ecke.setY(T + 1);
    return platz;
}

double BerechneDPIKorrektur(int dpi)
{
    if (dpi <= 0)
        return 1.0;
    const double korrektur = 96.0 / dpi;
    // 72 dpi gives 1.33 and falls back to 1; 120 dpi gives 0.8 and is kept.
    if (korrektur > 1.3 || korrektur < 0.1)
        return 1.0;
    return korrektur;
}

double BerechneDPIFaktor(int dpi)
{
    const double faktor = dpi / 96.0;
    // A dpi of 0 gives 0 and lands in this fallback too.
    if (faktor < 0.6 || faktor > 2.6)
        return 1.0;
    return faktor;
}

int BerechneGrafikfensterbreite(int entwurfsbreite, int troupbox1Breite, bool vergroessert,
                                int arbeitsbreite, int dpi, const QRect &hauptfenster)
{
    const double vergroessertBreite = troupbox1Breite / 290.0 * 707.0;
    int breite = entwurfsbreite;
    if (vergroessert)
        breite = int(Round(vergroessertBreite));
    if (arbeitsbreite < 1100)
        breite = 608;
    if (arbeitsbreite < 1000)
        breite = 545;
    // Replaces the narrow-screen widths above as well, whatever vergroessert says.
    if (dpi > 105) {
        const double platz = arbeitsbreite - hauptfenster.left() - hauptfenster.width() - 10;
        breite = int(Round(std::min(vergroessertBreite, platz)));
    }
    return breite;
}

QPoint BerechneAndockplatz(const QRect &hauptfenster, int korrekturX, int korrekturY,
                           bool wine, bool windows10)
{
    const int d = wine ? 2 : (windows10 ? -4 : 2);
    return QPoint(hauptfenster.left() + hauptfenster.width() + korrekturX + d,
                  hauptfenster.top() + korrekturY);
}

int BerechneTabellenoben(const QRect &hauptfenster, int korrekturX, const QRect &arbeitsflaeche, int tabellenhoehe)
{
    const int darunter = hauptfenster.top() + hauptfenster.height() + korrekturX + 2;
    // bottom() is the last row inside the rectangle, hence the + 1: with rows 0 to 999 and a table
    // 200 high the limit is 1000 - 30 - 200 = 770.
    const int hoechstens = arbeitsflaeche.bottom() + 1 - kTabellenabstandUnten - tabellenhoehe;
    // The top bound comes last, so a table too high for the work area starts at its top.
    return std::max(std::min(darunter, hoechstens), arbeitsflaeche.top());
}

bool IstAngedockteTabelle(const QWidget *fenster)
{
    if (!fenster)
        return false;
    for (const char *name : {"Form2", "Form23", "Form36"})
        if (fenster->objectName() == QLatin1String(name))
            return true;
    return false;
}

bool IstVergroesserungMoeglich(int arbeitsbreite, int dpi)
{
    if (arbeitsbreite < 1270)
        return false;
    if (dpi > 105 && arbeitsbreite < 1367)
        return false;
    return true;
}

bool KannFensterPlatzieren()
{
    // The prefix also matches platform names such as wayland-egl.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void SetzeRahmenlos(QWidget *fenster, bool randlos)
{
    if (!fenster || fenster->windowFlags().testFlag(Qt::FramelessWindowHint) == randlos)
        return;
    Qt::WindowFlags flaggen = fenster->windowFlags();
    flaggen.setFlag(Qt::FramelessWindowHint, randlos);
    // This only records the flags in the widget, so a native window that already exists must be
    // given them separately.
    fenster->overrideWindowFlags(flaggen);
    if (QWindow *fensterchen = fenster->windowHandle())
        fensterchen->setFlags(flaggen);
}
