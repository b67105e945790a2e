// The installer that plugs the figure previews of the polygon, quadrilateral, kit and
// construction-line tools into the animator tick (ranks 4 to 11 and 17 to 22 of its dispatch
// table), and the slope the two-point and construction-line previews keep. The sections draw
// within the frame of preview_section_kit.h (Vorschaubild).
#pragma once

class TGraphik;

// The slope of the segment from A (Flagge.x, y) to (x, y) into the window's Steigungm where
// the segment is not vertical; returns the preview's slope, 1e10 for a vertical segment.
double SteigungVonA(TGraphik &g, double x, double y);

// Plugs the sections of the polygon (2503 .. 2507), the quadrilateral (2403), the kits (3200,
// 3300), the perpendicular (1051, 1052), the parallel (1056, 1057), the perpendicular
// bisector (1061) and the midpoint (1071) into the tick.
void InstalliereFigurenvorschau();
