// Mapping from centimetres on the drawing to canvas units, and the line primitives every
// painter section draws with: patterned lines, the straight line across the visible frame,
// shortened lines, arrow heads, end strokes, crosses and point circles. All of them draw on
// the canvas of the drawing context with its current pen and brush.
#pragma once

#include "painter/drawing_context.h"

// Line-style codes 0..8 of vertical lines and figures, 0..10 of function rows: width in
// thousandths of a centimetre (15, 40 or 60).
int GibLinienbreite(int Art);
// Whether code Art is dotted (3, 5, 7) or dashed (4, 6, 8).
bool IstGepunktet(int Art);
bool IstGestrichelt(int Art);

// Pen width in canvas units for a line of t thousandths of a centimetre: Round(t * xFaktor / 1000).
int GibStiftbreite(const TZeichenkontext &k, int t);

// Canvas x of x centimetres: Round((x - u1 + xVersatz) * xFaktor). Throws TZeichenfehler when
// the value cannot be rounded, so the calling section skips the object.
int GibBildX(const TZeichenkontext &k, long double x);

// Canvas y of y centimetres: Round(-(y - v1 - yVersatz) * yFaktor); -1 when that fails.
int GibBildY(const TZeichenkontext &k, long double y);

// Line from (x1, y1) to (x2, y2) in world units with style Art (0..2 solid with the current
// pen; 3, 5, 7 dotted; 4, 6, 8 dashed, the pattern stretched so that whole periods fit).
// Sets Gezeichnet when it drew; leaves it as it was otherwise.
void ZeichneLinie(TZeichenkontext &k, int Art, bool &Gezeichnet, long double x1, long double y1,
                  long double x2, long double y2);

// The straight line through two world points, solid, across the whole visible frame; nothing
// when it misses the frame.
void ZeichneGeradeImFenster(TZeichenkontext &k, long double x1, long double y1, long double x2,
                            long double y2);

// As ZeichneLinie, shortened by 0.1 cm at the start (AmAnfang) and/or at the end (AmEnde);
// nothing when the two points coincide within 1e-6. Gezeichnet is a copy.
void ZeichneLinieGekuerzt(TZeichenkontext &k, int Art, bool Gezeichnet, bool AmAnfang,
                          long double x1, long double y1, long double x2, long double y2,
                          bool AmEnde);

// Filled arrow head 0.25 cm long and 0.2 cm wide on the segment (x1, y1)-(x2, y2) in cm: the
// tip on the second point for Art 2, else on the first.
void ZeichnePfeilspitze(TZeichenkontext &k, int Art, long double x1, long double y1,
                        long double x2, long double y2);

// Stroke of 0.18 cm across the segment (x1, y1)-(x2, y2) in cm, centred on the first point for
// Art 1, else on the second.
void ZeichneEndstrich(TZeichenkontext &k, int Art, long double x1, long double y1,
                      long double x2, long double y2);

// X-shaped cross of half size 0.07 cm at (x, y) in cm.
void ZeichneKreuz(TZeichenkontext &k, long double x, long double y);

// Ellipse with the radii rx + 0.07 and ry + 0.07 cm around (x, y) in cm.
void ZeichnePunktkreis(TZeichenkontext &k, long double x, long double y, long double rx,
                       long double ry);

// Pen steps of the graph sweeps: move to or draw a line to (X, Y) in canvas units, noted in
// the context's pen record when one is attached. Lines are collected into one polyline while
// the pen stays the same; StiftZeichneAus draws what is collected.
void StiftGeheZu(TZeichenkontext &k, int X, int Y);
void StiftLinieZu(TZeichenkontext &k, int X, int Y);
void StiftZeichneAus(TZeichenkontext &k);
