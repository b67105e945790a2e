// Small routines every part of the program uses: the information box, window alpha and
// stay-on-top, folders, the screen resolution, a responsive wait, the parabola through three
// points and the openers of help addresses kept in a button's hint.
#pragma once

#include <QRect>

#include <QString>

#include <functional>

class QImage;
class QSlider;
class QObject;
class TCanvas;
class QWidget;

// Folder number of the per-user application-data folder.
constexpr int CSIDL_APPDATA = 0x1A;

// Shows the modal information box with the given caption and message; returns when the user
// has closed it. Every message the user can cause goes through here.
void ZeigeInfo(const QString &caption, const QString &text);

// Shows the information box only the first time `anlass` is reported in this run.
void ZeigeInfoEinmal(const QString &anlass, const QString &caption, const QString &text);

// Shows a plain message box with the program's name as caption, each line of `text` whole.
void ZeigeNachricht(const QString &text);

// While held (`halten` true) information boxes and messages wait instead of showing: the start
// holds back what opening its documents reports until the main window shows. Releasing shows
// what waited, in order.
void HalteMeldungenZurueck(bool halten);

// Replaces the information box (tests record the messages instead of showing a modal box);
// an empty function restores the box. Also forgets which one-time reports were shown.
void SetzeInfoAnzeige(std::function<void(const QString &caption, const QString &text)> anzeige);

// Sets the window's alpha (0 transparent .. 255 opaque); without a compositor nothing shows.
void SetzeTransparenz(QWidget *window, int alpha);
// Sets up the transparency slider of a tool window: horizontal, from the faintest opacity a
// window may get (120 of 255) to opaque, starting opaque.
void RichteTransparenzreglerEin(QSlider *regler);

// Keeps the window above all other windows (true) or puts it back among them (false),
// without moving or activating it. Returns whether the window took the new state.
bool SetzeVordergrund(QWidget *form, bool oben);

// The path of a special folder; only the per-user application-data folder (CSIDL_APPDATA)
// is known, every other number yields empty text.
QString GibSpezialordner(int ordner);

// Whether the system is a Windows 10 or later; never on this platform.
bool IstWindows10();

// Vertical resolution of the primary screen in dots per inch (96 when there is no screen).
int GibBildschirmDPI();

// The work area the program places its windows in and chooses its interface scale by: the
// available area of the screen `fenster` is on (the primary screen without one; 1280 x 800
// without a screen), or the one a test set with `SetzeArbeitsflaeche` (an empty rectangle goes
// back to the screen's).
QRect GibArbeitsflaeche(const QWidget *fenster = nullptr);
void SetzeArbeitsflaeche(const QRect &flaeche);

// Waits the given milliseconds while the user interface keeps working; returns early when
// the application is quitting. Zero or less returns at once.
void Warte(int millisekunden);

// Copies the whole picture into the rectangle (left, top, right, bottom), stretched to fit.
void ZeichneBitmapGestreckt(TCanvas *canvas, int links, int oben, int rechts, int unten,
                            const QImage &bild);

// Writes the defaults of the surface chart's settings record Plot3dSpeicher; fields without a
// default keep their values.
void SetzeZurueckPlot3D();

// Writes the range texts of the three surface chart records (Plot3dSpeicher, ...2, ...3) with
// the current decimal separator: after a language switch, and at a start in a language whose
// separator is not the one the records' defaults were written with.
void WandleFlaechenbereichstexte();

// The parabola y = a*x^2 + b*x + c through (x1,y1), (x2,y2), (x3,y3) with its vertex (xS, yS)
// and w = c - a*xS^2. GleicheX tells that two x values are equal. When the points give no
// parabola the result is false, Gerade is true and the outputs are not written; when they lie
// on a straight line, b and c describe it, xS = yS = 0 and Gerade is true.
bool BerechneParabel(double &a, double &b, double &c, double x1, double y1, double x2,
                     double y2, double x3, double y3, double &xS, double &w, double &yS,
                     bool &Gerade, bool &GleicheX);

// Opens the help address in the hint (tooltip) of a push button (the program's bit buttons)
// in the browser, when it is an http or https address; other senders are ignored.
void OeffneBitBtnHinweis(QObject *sender);

// The same for a tool button (the program's speed buttons).
void OeffneSpeedButtonHinweis(QObject *sender);
