// What the preview sections of the angle, arc, set-square and first-corner steps share while
// they draw one frame on Bildschirmbitmap: the window, the tick's context, the construction
// state, the label size S and the figure pen W, and a few canvas shorthands.
#pragma once

#include "geometry2d/slope_triangle.h"
#include "platform/canvas.h"

#include <QPoint>
#include <QString>

class TGraphik;
struct TFlagge;
struct TVorschaukontext;

// The colours of these previews; their orange is the slope triangle's (kVorschauOrange).
inline constexpr TColor kVorschauGruen = RGBColor(0, 128, 0);
inline constexpr TColor kVorschauBlau = RGBColor(0, 0, 255);
inline constexpr TColor kVorschauRot = RGBColor(255, 0, 0);

struct TVorschaubild
{
    TGraphik &g;
    TVorschaukontext &k;
    TFlagge &f;
    TCanvas &c;
    int S = 0; // Schriftgroesse
    int W = 0; // Stiftbreite

    // The paint-box pixel of a world point.
    QPoint P(double x, double y) const;
    // Font colour and size, plain style.
    void Schrift(TColor farbe, int groesse);
    void Stift(TColor farbe, int breite, TPenStyle stil = psSolid);
    void Linie(QPoint a, QPoint b);
    // A label beside pixel p (Textversatz) with the canvas as it stands.
    void Text(QPoint p, const QString &text);
    // The ring at pixel p with the canvas's pen and brush.
    void Ring(QPoint p);
    // The instruments (set square, ruler, compasses) are on.
    bool Instrumente() const;
    // The module "Geometrie" in its variant with grid lines (II), or without them (I).
    bool GeometrieII() const;
    bool GeometrieI() const;
};

// One frame of a section (nothing without a composite to draw on) with the
// section's drawing on a TVorschaubild.
void Vorschaubild(TVorschaukontext &k, void (*zeichne)(TVorschaubild &));
// Pen width 1, font size 10, the info box: the common last step before the frame's end.
void Infokasten(TVorschaubild &b);

// The sections, each drawn inside Vorschaubild (installed by InstalliereWinkelvorschau).
void ZeichneGeodreieckAnlegen(TVorschaubild &b);       // mdGeodreieck: the ruler at the mouse
void ZeichneGeodreieckSchenkel(TVorschaubild &b);      // mdGeodreieckK1: S to the mouse
void ZeichneGeodreieckMessen(TVorschaubild &b);        // mdGeodreieckK2: the angle swept from ST
void ZeichneWinkelOeffnen(TVorschaubild &b);           // mdWinkelK2
void ZeichneBogenanfang(TVorschaubild &b);             // mdKreisbogenK2: R on the circle
void ZeichneBogenende(TVorschaubild &b);               // mdKreisbogenK3: the arc from R to T
void ZeichneErsteEcke(TVorschaubild &b); // mdWinkelK1, mdKreisbogenK1, mdDreieckK1, mdViereckK1, mdVieleckK1
void ZeichneZweiEcken(TVorschaubild &b);               // mdDreieckK2, mdViereckK2, mdVieleckK2
