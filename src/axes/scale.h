// The scale of the plane drawing: visible extents in world units (centimetres), units per
// centimetre, and the pixel size of the drawing area. The graph window inherits these fields;
// the axis painter and the document painter read them through a const reference, so they can
// draw without a window.
#pragma once

#include "platform/core/quick_round.h"

#include <cstdint>

// The scale at which a painter maps axis centimetres onto its canvas: canvas units per
// centimetre along x and y, and offsets in centimetres added before scaling.
struct TBildMassstab
{
    double xFaktor = 1.0;
    double yFaktor = 1.0;
    double xVersatz = 0.0;
    double yVersatz = 0.0;
};

// What a mapped coordinate becomes when it cannot be rounded to an integer (not a number, or
// beyond the 64-bit range): -1 for the document painter, far outside any canvas for the axis
// painter and the caption layer.
inline constexpr int BildFehlerZeile = -1;
inline constexpr int AchsenBildFehler = 1000000;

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
    // The x factor at the moment the stochastics markers last placed the mean caption; the
    // printed labels use it to recognise the caption of a vertical line drawn outside.
    double faktorvorher = 0.0;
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

    // The screen scale: rechts / (u2 - u1) and unten / (v1 - v2) canvas units per centimetre,
    // no offsets. A factor is 0 while its extent is empty, so nothing divides by zero.
    TBildMassstab BildschirmMassstab() const;

    // Canvas column of x_cm: Round((x_cm - u1 + xVersatz) * xFaktor), halves to even, the low
    // 32 bits of the 64-bit result; `fehler` when the value cannot be rounded.
    int GibBildX(long double x_cm, const TBildMassstab &m, int fehler = BildFehlerZeile) const
    {
        return Bildkoordinate((x_cm - u1 + m.xVersatz) * m.xFaktor, fehler);
    }

    // Canvas row of y_cm: Round((v1 + yVersatz - y_cm) * yFaktor) (rows grow downwards), as
    // GibBildX. The axis painter and the caption layer pass AchsenBildFehler as `fehler`.
    int GibBildY(long double y_cm, const TBildMassstab &m, int fehler = BildFehlerZeile) const
    {
        return Bildkoordinate((v1 + m.yVersatz - y_cm) * m.yFaktor, fehler);
    }

    // Axis centimetres of paint-box column px: px * (u2 - u1) / rechts + u1 (the product in
    // 32-bit integer arithmetic). Column 0 gives u1, column rechts gives u2; u1 while rechts is 0.
    double GibCmXVonPixel(int px) const;

    // Axis centimetres of paint-box row py: py * (v2 - v1) / unten + v1; v1 while unten is 0.
    double GibCmYVonPixel(int py) const;

    // World x of column px snapped to the step of snap position `raste` (0..4: steps 1, 1/2,
    // 1/10, 1/100, 1/1000 units); `dekade` is the decade size in cm on a logarithmic axis in
    // effect and 1 otherwise.
    double GibMausXGerastet(int px, int raste, int dekade = 1) const;

    // World y of row py snapped like GibMausXGerastet.
    double GibMausYGerastet(int py, int raste, int dekade = 1) const;

private:
    // A canvas coordinate: `wert` rounded (halves to even), the low 32 bits of the 64-bit
    // result, or `fehler` when it cannot be rounded. Inline for the common case: every sample
    // of a graph is mapped here twice.
    static int Bildkoordinate(long double wert, int fehler)
    {
        if (std::int64_t n = 0; RundeSchnell(wert, n))
            return NiedrigeBits(n);
        return BildkoordinateAllgemein(wert, fehler);
    }
    static int BildkoordinateAllgemein(long double wert, int fehler);

public:
    // A rounded coordinate keeps the low 32 bits of its 64-bit value.
    static int NiedrigeBits(std::int64_t wert) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(wert)); }
};

// Rounds the world value w to the snap step of position `raste` (0..4) and decade size
// `dekade` (1 on a linear axis): Round(p * w) / p with p = dekade * (1, 2, 10, 100, 1000).
// A value that cannot be rounded is returned as it is.
double Raste(double w, int raste, int dekade);
