// The preview of the triangle kit (3200) and the quadrilateral kit (3300): the figure the kit
// computed hangs with its corner A at the mouse (never turned), with its angle marks and
// corner letters, and its corners as texts in Flagge for the click that lays it down. Without
// a valid figure the angle texts are dashes and a crossed-out pencil stands at the mouse.
#pragma once

#include "platform/core/color.h"

#include <QImage>
#include <QPoint>
#include <QPointF>

struct TFlagge;
struct TVorschaukontext;

// The text of an angle the kit cannot give.
inline constexpr const char *kKeinWinkel = "--- ";

// The quadrilateral kit's corners: A := M, B, C, D := A + the offsets (x5, y5), (x6, y6),
// (x7, y7), and their texts xs .. y4s.
void HaengeViereckAn(TFlagge &f, QPointF M);

// The corner A' of the kit's second triangle for its first triangle's A at M: chosen so that
// B' = B for the cases 1, 2 and 4, else A' = A. The preview, a click and "Ablegen" all hang the
// second triangle by it.
QPointF ZweiteEckeA(const TFlagge &f, QPointF M);

// The triangle kit's corners: A := M, B, C by the offsets, and the second solution A', B',
// C' (xZus .. y3Zus) with A' chosen so that B' = B for the cases 1, 2 and 4, else A' = A;
// the texts xs .. y3s of A, B, C and x4s .. y6s of A', B', C'.
void HaengeDreieckAn(TFlagge &f, QPointF M);

// The triangle's angles: winkel1 at A (from AB to AC), winkel2 at C (from CA to CB),
// winkel3 at B (from BC to BA), and their texts.
void BerechneDreieckswinkel(TFlagge &f);

// The second triangle's colour: the luminance raised by 50 on the scale 0..240.
TColor Zweitfarbe(TColor farbe);

// The label of the second solution by the case `fall` ("A'", "B'", "C'" or none) and its
// top-left corner for the pixels of A', B', C' and the character height H.
struct TZweitbeschriftung
{
    const char *text = nullptr;
    int x = 0, y = 0;
};
TZweitbeschriftung GibZweitbeschriftung(int fall, QPoint A2, QPoint B2, QPoint C2, int H);

// The pen of the kits crossed out in red (12 x 58 pixels): the kit has no figure to lay down.
const QImage &DurchgestrichenerStift();

// The sections at 3300 (rank 4) and 3200 (rank 5).
void ZeichneViereckbaukasten(TVorschaukontext &k);
void ZeichneDreiecksbaukasten(TVorschaukontext &k);
