// The scale of the plane drawing: visible extents in world units (centimetres), units per
// centimetre, and the pixel size of the drawing area. The graph window inherits these fields;
// the axis painter and the document painter read them through a const reference, so they can
// draw without a window.
#pragma once

class TMassstab
{
public:
    // Visible extents in whole world units: left and right edge, top and bottom edge (v1 > v2).
    int u1 = -5;
    int u2 = 6;
    int v1 = 7;
    int v2 = -2;
    // Units per centimetre along x and y.
    double faktor = 1.0;
    double faktory = 1.0;
    // Client width and height of the drawing area minus 1, in pixels.
    int rechts = 0;
    int unten = 0;
    // 1 in centimetre mode, 1.27 in inch mode (one grid unit is half an inch).
    double zollfaktor = 1.0;
    // The extents kept for the plane modules and for the space-geometry view.
    int u12D = -5, u22D = 6, v12D = 7, v22D = -2;
    int u13D = -3, u23D = 8, v13D = 6, v23D = -3;

    // Makes the extents usable for the layout: when the top and bottom edge are equal the
    // vertical extents become 7 and -2; when the horizontal or vertical extents are reversed
    // or empty (as a damaged document may hold) they fall back to the start extents
    // (-5..6, or -6..7 with the enlarged main window; 7..-2). Returns whether anything changed.
    bool KorrigiereAusdehnung(bool vergroessert);

    // Width divided by height of the visible extents; positive after KorrigiereAusdehnung.
    double Seitenverhaeltnis() const;
};
