// The preview of the polygon and polyline tool with three to seven corners placed (2503 to
// 2507) and of the quadrilateral tool's last corner (2403). One procedure serves the five
// polygon values, by the number n of placed corners: the sides in one colour per corner, the
// letters, the moving corner's coordinates, in Geometrie II a sector at each corner, and near
// the first corner the rings that show that the next click closes the polygon (Flagge.drin).
#pragma once

#include "platform/core/color.h"

#include <QPoint>
#include <QPointF>
#include <QString>

#include <vector>

struct TFlagge;
struct TViereckbild;
struct TVorschaubild;
struct TVorschaukontext;

// Corner i (1 to 8, the letters A to H) of Flagge: x/y, x2/y2 .. x8/y8, its angle winkel<i>
// and the angle's text winkel<i>s.
QPointF GibEcke(const TFlagge &f, int i);
void SetzeEcke(TFlagge &f, int i, QPointF p);
double &Eckwinkel(TFlagge &f, int i);
QString &Eckwinkeltext(TFlagge &f, int i);

// The colours of corner i (1 to 8): its side, letter and sector outline, and the sector fill.
TColor Eckfarbe(int i);
TColor Sektorfuellung(int i);

// Whether pixel `maus` lies within d pixels of pixel `ecke`, both ways strict (never for d 0).
bool ImFangquadrat(QPoint maus, QPoint ecke, int d);

// What one tick of the polygon preview reads.
struct TVielecklage
{
    int n = 3;                 // placed corners (value - 2500)
    QPointF maus;              // snapped world mouse point
    QPoint pixelMaus, pixelA;  // pixels of the mouse point and of A
    int S = 0;                 // Schriftgroesse: the capture distance
    bool geometrieII = false;  // "Geometrie" tab shown in Geometrie II
    bool streckenzug = false;  // the polyline option
};

// What it decided: the capture rings, the corners that get a sector (in drawing order; the
// 0.6 degree rule is the drawing's), and whether the figure closes on A.
struct TVielecktakt
{
    bool ringGross = false, ringKlein = false; // within 2S and within S, polygon mode only
    std::vector<int> sektoren;
    int drin = 0;
};

// The values of one tick into `f`: the moving corner n + 1 (the mouse, or A while the mouse
// is within S of A), the angles at the placed corners (Geometrie II; in 2507 also at A and
// H), the texts of the last placed corner's angle (and H's in 2507), and `drin` (n while the
// mouse captures A in polygon mode, else 0).
TVielecktakt BerechneVielecktakt(TFlagge &f, const TVielecklage &l);

// The corners A .. D of Flagge with their pixels in the frame's window.
TViereckbild Viereckbild(const TVorschaubild &b);

// The preview sections at 2503 .. 2507 (ranks 6 to 10 of the tick) and at 2403 (rank 11).
void ZeichneVieleckvorschau(TVorschaukontext &k);
void ZeichneViereckvorschau(TVorschaukontext &k);
