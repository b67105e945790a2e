// Drawing elements that every preview section of the construction tools shares: pixel lengths
// of centimetres, the figure pen, the place of a point's label, the red mark at the mouse, the
// flag and pen pictures that stand on the clicked and the moving point, and arcs and pies
// given by two points on their rays. Each section draws with these, so the figures under
// construction look alike in every tool.
//
// A preview pen width W(k) = Round(k * Schriftgroesse * zollfaktor) div 10 is `Vorschaustift`
// (preview_tick.h); Stiftbreite below is W(1.8).
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <utility>

class TCanvas;
class TMassstab;

// L(c): the pixel length of c centimetres of the axis system, Round(c * rechts / (u2 - u1))
// with halves to even; 0 while the extent is empty or the value does not fit.
int PixelLaenge(const TMassstab &m, double cm);

// The pen width of a figure under construction: W(1.8) for the label size S.
int Stiftbreite(int schriftgroesse, double zollfaktor);

// Where a one-line label of pixel point (qx, qy) starts: 12 pixels right of the point and
// about centred on its row, (qx + 12, qy - (H + 6) div 2) with H the character height of the
// canvas font in pixels (its size times the canvas's pixels per inch / 72, rounded).
QPoint Textversatz(const TCanvas &c, int qx, int qy);
// H: the character height in pixels of the canvas font, its size times the canvas's pixels
// per inch / 72, rounded.
int Zeichenhoehe(const TCanvas &c);
// Writes text at the Textversatz of (qx, qy) with the canvas as it stands (font, brush).
void SchreibeBeiPunkt(TCanvas &c, int qx, int qy, const QString &text);

// The red mark at the mouse pixel (px, py): pen red of width Round(S * 1.35) div 10, the
// ellipse from (px - r1, py - r1) to (px + r2, py + r2), r1 = Round(S * 2.8) div 9,
// r2 = Round(S * 3.6) div 10. A dot is filled red (brush left solid red); a ring leaves the
// inside as it is (brush left clear), as the vector tool marks its tip.
enum class TMausmarke { Punkt, Ring };
// The corners of that ellipse, for marks at the mouse in other colours.
std::pair<QPoint, QPoint> Mausmarkenrahmen(int px, int py, int schriftgroesse);
void Mauspunkt(TCanvas &c, int px, int py, int schriftgroesse, TMausmarke art = TMausmarke::Punkt);

// The flag (12 x 37 pixels) that stands on a clicked point and the pen (12 x 58 pixels) that
// touches the moving one, coloured or grey (behind a plane in the 3D views). White around the
// drawing is transparent.
const QImage &Fahnenbild(bool grau = false);
const QImage &Stiftbild(bool grau = false);
// Draws the flag with its pole on pixel (px, py): its top-left corner at (px - 4, py - 33).
void ZeichneFahne(TCanvas &c, int px, int py, bool grau = false);
// Draws the pen with its tip on pixel (px, py): its top-left corner at (px - 4, py - 57).
void ZeichneStift(TCanvas &c, int px, int py, bool grau = false);

// Arc and pie of the circle of pixel radius r about `mitte`, counter-clockwise on the screen
// from the ray through `start` to the ray through `ende`, with the canvas's pen (and brush for
// the pie). Equal rays give the whole circle.
void ZeichneBogen(TCanvas &c, QPoint mitte, int r, QPoint start, QPoint ende);
void ZeichneTorte(TCanvas &c, QPoint mitte, int r, QPoint start, QPoint ende);
