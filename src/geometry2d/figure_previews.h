// The frame the figure previews of the polygon, quadrilateral, kit and construction-line tools
// share, and the installer that plugs their sections into the animator tick (ranks 4 to 11
// and 17 to 22 of its dispatch table).
#pragma once

#include <QPoint>

#include <functional>

class TCanvas;
class TGraphik;
struct TVorschaukontext;

// Runs `zeichne` within the frame of a preview section (BeginneVorschaubild, the drawing on
// Bildschirmbitmap, ZeigeVorschaubild); nothing without the graph window or its bitmap.
void ImVorschaurahmen(TVorschaukontext &k, const std::function<void(TGraphik &, TCanvas &)> &zeichne);

// The graph window shows the "Geometrie" module in "Geometrie II (mit Gitterlinien)".
bool GeometrieIIGezeigt();

// The pixel of a world point.
QPoint Vorschaupixel(const TGraphik &g, double x, double y);

// The slope of the segment from A (Flagge.x, y) to (x, y) into the window's Steigungm where
// the segment is not vertical; returns the preview's slope, 1e10 for a vertical segment.
double SteigungVonA(TGraphik &g, double x, double y);

// The dot of a preview point with the canvas's pen and brush: the ellipse from (px - r1, py - r1)
// to (px + r2, py + r2), r1 = Round(2.8 S) div 9, r2 = Round(3.6 S) div 10 (the shape of the
// red mouse mark, here in other colours: the polygon's moving corner, the parallel's foot).
void Punktmarke(TCanvas &c, int px, int py, int schriftgroesse);

// Plugs the sections of the polygon (2503 .. 2507), the quadrilateral (2403), the kits (3200,
// 3300), the perpendicular (1051, 1052), the parallel (1056, 1057), the perpendicular
// bisector (1061) and the midpoint (1071) into the tick.
void InstalliereFigurenvorschau();
