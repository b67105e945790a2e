// The angle marks of the construction preview, shared by the angle, arc, set-square, triangle,
// quadrilateral and polygon sections: the turning sense that follows the mouse (`richtung`),
// the sizes of the marks, the rule that leaves out a mark too thin to see, and the order in
// which a mark's two rays are handed to the counter-clockwise arc and pie of the canvas.
#pragma once

#include <QPoint>
#include <QString>

struct TFlagge;

// The quarter turn of an angle w in [0, 360): 1 below 90, 2 below 180, 3 below 270, else 4.
int Viertel(double w);

// The turning sense after one frame. `richtung` is 0 while no sense is fixed, k (1..4) when
// the mouse turned counter-clockwise from the first leg and now lies in the quarter k, -k when
// it turned clockwise and lies in the k-th quarter counted clockwise. The state follows the
// mouse one quarter at a time: from 0 a first angle below 90 fixes the counter-clockwise sense,
// one of 270 or more the clockwise sense (90 to 270 leaves 0); crossing the first leg switches
// the sense; a jump over a whole quarter between two frames leaves the state as it was.
int NaechsteRichtung(int richtung, double w);

// One frame of the rule on the construction state: f.richtung by NaechsteRichtung and
// f.linksrum := (f.richtung >= 0).
void FolgeDrehsinn(TFlagge &f, double w);

// One frame of a measurement from the first leg: f.winkel1 := w (counter-clockwise, degrees),
// the turning sense by FolgeDrehsinn, and f.winkel1s := the text of the swept angle.
void SchreibeDrehwinkel(TFlagge &f, double w);

// The swept angle for the angle w measured counter-clockwise: w when `linksrum`, else 360 - w.
double GezeigterWinkel(double w, bool linksrum);

// The text of an angle in the preview: fixed point, one decimal, four significant digits,
// the program's decimal separator ("45,0" in German).
QString Vorschauwinkeltext(double grad);

// Whether the mark of angle w (degrees, 0 to 360) is drawn: only when it lies more than 0.6
// degrees away from 0 and from 360, that is ||w - 180| - 180| > 0.6.
bool WinkelmarkeSichtbar(double w);

// The radius in pixels of the angle sectors of the triangle, quadrilateral and polygon
// previews: (19 * Schriftgroesse) div 10.
int Sektorradius(int schriftgroesse);
// The radius in pixels of the angle mark of the angle and set-square tools:
// Round(5.5 * Schriftgroesse).
int Winkelbogenradius(int schriftgroesse);

// The rays of a mark in the order the counter-clockwise arc and pie take them (from `von` to
// `bis`; ZeichneBogen and ZeichneTorte in preview_elements.h). From the first ray to the second
// when `vorwaerts`, else from the second to the first: so a mark covers the angle the mouse
// swept (`vorwaerts` = linksrum), or the inner side of a triangle's corner (`vorwaerts` = the
// angle from the first to the second ray is at most 180).
struct TSektorstrahlen
{
    QPoint von, bis;
};
TSektorstrahlen Sektorstrahlen(bool vorwaerts, QPoint erster, QPoint zweiter);
