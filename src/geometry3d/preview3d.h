// The construction preview of the 3D tools (point, segment, line, ray, vector) in the oblique
// projection of "3D Geometrie". A point takes two mouse steps: its x1 on the x1 axis, then x2
// and x3 in the plane through that axis point; the figures take two such points A and B. The
// four preview sections of the animator tick (ranks 40 to 43 of its dispatch table) show the
// axis point or the coordinate path of the point under construction, and at the last step the
// whole figure cut by the coordinate planes (BerechneDurchstosspunkte). They leave the values
// that the clicks store in Flagge (x1Null, x2, x3, x1NullB, x2B, x3B, x2D .. y22D).
#pragma once

#include "platform/core/color.h"

#include <QPoint>
#include <QPointF>

class TCanvas;
class TMassstab;
struct TAbschnitt;
struct TFlagge;
struct TPunkte3D;

// World point of the drawing plane for space point (x1, x2, x3): (x2 - x1/2,
// x3 - (x1/2) * faktory / faktor).
QPointF Vorschauwelt3D(double x1, double x2, double x3, double faktor, double faktory);

// The snap factor of snap position p: 1, 2, 10, 100, 1000.
int Rastfaktor3D(int raste);
// Rounds d to a multiple of 1 / k.
double Raste3D(double d, int k);

// Which parts of a point (x1, x2, x3) are drawn in front: the x1 and x2 segments of its
// coordinate path, and its x3 segment together with label, marker, arrow head and pencil.
// Coordinate-system types 0 and 3 hide a part once a coordinate met so far along the path
// (x1, then x2, then x3) is negative; the other types only by x3.
struct TSicht3D
{
    bool x1 = true, x2 = true, x3 = true;
    bool operator==(const TSicht3D &) const = default;
};
TSicht3D Sicht3D(int ks3D, double x1, double x2, double x3);

// Colours in front and behind.
inline constexpr TColor kPfadVorn = 0x00FF00, kPfadHinten = 0xC0C0C0;
inline constexpr TColor kMarkeVorn = 0x0000FF, kMarkeHinten = 0x808080;
inline constexpr TColor kPfeilVorn = 0xFF0000, kPfeilHinten = 0x808080;
inline constexpr TColor kAchsentext = 0x00BE00;

// What the drawing routines of the 3D preview work on.
struct TRaumvorschau
{
    TCanvas &Canvas;
    const TMassstab &m; // faktor, faktory, u1, u2, v1, v2, rechts, unten
    TFlagge &f;
    int ks3D = 1;
    int G = 0;          // the preview's font size (Schriftgroesse)
    int modus = 0;
    int breite = 0, hoehe = 0; // the paint box
};

// One point of the figure: numbers 1 and 2 are A and B with their coordinate paths, labels,
// markers, flag and (for B) pencil or, at 5045, arrow head; 3, 4, 5 the piercing points with
// the planes x3 = 0, x1 = 0, x2 = 0 (4 and 5 only with ks3D 0 or 3). Nummer 0 or less: nothing.
void ZeichnePunkt3DVorschau(TRaumvorschau &v, const TPunkte3D &Punkt, int Nummer);
// One section between two points: blue where visible, silver where hidden; Art 0 from P to Q,
// Art 2 from P away from Q to beyond the paint box; other kinds draw nothing.
void ZeichneAbschnitt3DVorschau(TRaumvorschau &v, const TAbschnitt &Abschnitt, int Nummer);

// The four steps, drawing on `v` for the mouse at paint-box pixel `maus` with snap factor k.
// D returns false when B equals A in all three coordinates (nothing is drawn then).
void ZeichneRaumschrittA(TRaumvorschau &v, QPoint maus, int k);
void ZeichneRaumschrittB(TRaumvorschau &v, QPoint maus, int k);
void ZeichneRaumschrittC(TRaumvorschau &v, QPoint maus, int k);
// The figure's values of step D (Flagge.x2B, x3B, x2D .. y22D) for the mouse; true when B
// differs from A.
bool BerechneRaumschrittD(TRaumvorschau &v, QPoint maus, int k);
void ZeichneRaumschrittD(TRaumvorschau &v);

// Fills the sections 40 to 43 of the animator tick's dispatch table.
void InstalliereRaumvorschau();
