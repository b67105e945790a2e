// A short straight marker of fixed pixel length, centred at a point along a direction,
// drawn on a canvas and erased by drawing it again in the background colour.
#pragma once

#include "platform/canvas.h"

class TLinie
{
public:
    // A new marker: length 0, all end points 0, no surface.
    TLinie() = default;
    virtual ~TLinie() = default;

    // Draws the line between the end points in the erase colour, with the surface's pen
    // width and mode as they stand.
    virtual void Loeschen();
    // New end points: the marker centred at (X, Y) pixels, along the direction (dX, dY)
    // whose y axis points up. A zero direction puts both end points at the centre.
    virtual void NeuWerte(double X, double Y, double dX, double dY);
    // The current end points.
    virtual void GibWerte(int &pX1, int &pY1, int &pX2, int &pY2) const;
    virtual void SetzeLaenge(int L);
    virtual void SetzeLoeschFarbe(TColor Farbe);
    virtual void SetzeZeichnenFarbe(TColor Farbe);
    // The canvas to draw on (not owned).
    virtual void SetzeZeichnenFlaeche(TCanvas *WoZeichnen);
    // As Loeschen, in the drawing colour.
    virtual void Zeichnen();

protected:
    int Laenge = 0;
    int X1 = 0;
    int X2 = 0;
    int Y1 = 0;
    int Y2 = 0;
    TCanvas *ZeichnenFlaeche = nullptr;
    TColor Loeschfarbe = 0;
    TColor ZeichnenFarbe = 0;

private:
    void ZieheLinie(TColor Farbe);
};
