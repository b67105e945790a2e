// The start screen: shown first, advanced 34 times while the forms are created, then faded
// out on its own timer once the message loop runs.
#pragma once

#include "shell/start_state.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class QLabel;
class QTimer;
class TFormShape;

class Tsplashscreen : public QWidget
{
    Q_OBJECT
public:
    explicit Tsplashscreen(QWidget *parent = nullptr);
    ~Tsplashscreen() override;

    // The creation handler: placement by the screen's density, the rounded window shape, the
    // empty progress, the start-up globals, alpha 250, and the form made visible.
    void FormCreate(QObject *Sender = nullptr);

    // One progress step: the bar grows by 290/24 pixels, the column by 85/24 pixels; both are
    // repainted at once.
    void position();

    // The 15 ms tick: docks the graph window's size on tick 1, fades from tick 2 and frees the
    // start screen on tick 120.
    void Timer1Timer(QObject *Sender = nullptr);

    // The end of the start screen, on its last tick or earlier: the graph window's size docked
    // (when the first tick has not come yet), the screen hidden and freed, SplashBeendet set.
    void Beende();

    QLabel *Image1 = nullptr, *Label1 = nullptr, *Label10 = nullptr, *LabelWine = nullptr;
    TFormShape *Shapeg = nullptr, *Shapeh = nullptr;
    QTimer *Timer1 = nullptr;

    // Timer ticks and progress steps so far.
    int i = 0;
    int startshape = 0;

private:
    // The graph window's stored width, docked to the main window's height.
    void DockeGrafikgroesse();
};

// The start screen while it exists.
extern Tsplashscreen *splashscreen;

// The program's windows are shown: the start screen, which stays on top of every window, goes
// at once, so that it covers none of their controls (the "Stopp" of a drawing the start
// document begins among them). Nothing happens when there is none.
void BeendeStartbildschirm();

// Client size of the start screen.
inline constexpr int SplashBreite = 481;
inline constexpr int SplashHoehe = 283;

// Density factor of the placement: 1 above 136 and below 182 dots per inch, 2 from 182 on,
// else 0.
int SplashDichtefaktor(int dpi);

// A design coordinate scaled for the density factor: times 1.5 rounded (halves to even) for
// factor 1, times 2 for factor 2, unchanged otherwise.
int DpiScale(int v, int faktor);

// Top-left corner of the start screen: the scaled design position (330, 205), each
// coordinate replaced by the centred one of the work area when that is smaller.
QPoint BerechneSplashEcke(int dpi, const QRect &arbeitsflaeche, const QSize &groesse);

// Width of the progress bar and height of the column after n steps.
int SplashBalkenbreite(int n);
int SplashSaeulenhoehe(int n);

// Alpha of the start screen on timer tick `tick` (from tick 2 on: 257 - 2 * tick).
int SplashAlpha(int tick);
