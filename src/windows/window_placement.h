// Placement rules of the main window, the graph window and the docked tables, as plain
// functions of the work area, the screen resolution and the window sizes.
#pragma once

#include "platform/window_frame.h"

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

// Where the main window starts, and whether the screen is wide enough for the enlarged
// panels (vergroessert).
struct THauptfensterplatz
{
    QPoint ecke;
    bool vergroessert = false;
};

// The main window's start corner by the work area, the screen's dots per inch and the main
// window's height; the rules apply in order, a later one overriding an earlier one.
THauptfensterplatz BerechneHauptfensterplatz(const QRect &arbeitsflaeche, int dpi,
                                             int fensterhoehe);

// 96 / dpi, or 1 when that is above 1.3, below 0.1 or cannot be computed.
double BerechneDPIKorrektur(int dpi);

// dpi / 96, or 1 when that is below 0.6 or above 2.6.
double BerechneDPIFaktor(int dpi);

// The graph window's start width: its design width, or the enlarged width when the main
// window is enlarged; 608 on work areas below 1100 pixels, 545 below 1000; on screens above
// 105 dpi the enlarged width limited by the room right of the main window minus 10 pixels.
int BerechneGrafikfensterbreite(int entwurfsbreite, int troupbox1Breite, bool vergroessert,
                                int arbeitsbreite, int dpi, const QRect &hauptfenster);

// The graph window's docked left edge right of the main window: d is 2 under Wine,
// -4 on Windows 10 and later, 2 otherwise.
QPoint BerechneAndockplatz(const QRect &hauptfenster, int korrekturX, int korrekturY,
                           bool wine, bool windows10);

// The room a docked table keeps free below its frame at the work area's bottom.
constexpr int kTabellenabstandUnten = 30;

// The top edge of a docked table's frame (`tabellenhoehe` high with its frame): just below the
// main window's frame, pulled up as far as keeping `kTabellenabstandUnten` pixels free above
// the work area's bottom needs, never above the work area's top.
int BerechneTabellenoben(const QRect &hauptfenster, int korrekturX, const QRect &arbeitsflaeche, int tabellenhoehe);

// Whether `fenster` is one of the tables docked below the main window (the value table, the
// geometry and the fractal info tables): their place is the docking's.
bool IstAngedockteTabelle(const QWidget *fenster);

// Whether the 125 % interface may be chosen: the work area is at least 1270 pixels wide, or
// at least 1367 on screens above 105 dpi.
bool IstVergroesserungMoeglich(int arbeitsbreite, int dpi);

// Whether the window system lets the program place top-level windows (not under Wayland).
bool KannFensterPlatzieren();

// Takes the window's frame away or gives it back while the window stays shown: the window
// system redraws it without its frame. (Qt's own flag change hides the window and shows it
// anew, and a window system that meets the new window before it has let go of the old one may
// keep the old size and forget a maximised state asked for meanwhile.)
void SetzeRahmenlos(QWidget *fenster, bool randlos);

