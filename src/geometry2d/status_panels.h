// The graph window's status-bar panels as a way back to the objects: a press on a function
// panel makes that row the current function row (the right button offers to clear it), a
// press on an object panel of the geometry modules brings the object up in its dialog on its
// own tab, with the caret at the end of its name.
#pragma once

#include <Qt>

#include <vector>

class QObject;
class TGraphik;

// The panel under client x: adding the widths of panels 0, 1, ... the first whose right edge
// lies beyond x (x < sum); only panels 0..letzter count. -1 when x lies right of them all.
int TreffePanel(const std::vector<int> &breiten, int x, int letzter);

// The name edit of row r (1..10) of the plane and the 3D points dialog: Edit3, Edit6, ...,
// Edit30; null for any other row.
const char *Namensedit(int r);

// Shows the object of a recall code (the codes of StatusbarS) in its dialog: points, circles,
// segments, lines, rays, vectors, arcs, angles, quadrilaterals, polygons, triangles and the 3D
// objects. False, and nothing done, for a code that no object range holds (such as -1).
bool ZeigeStatusobjekt(int code, QObject *Sender);

// A press on the graph window's status bar at client x (TGraphik.StatusBar1MouseDown).
void StatusBar1MouseDown(QObject *Sender, Qt::MouseButton Button, int x);

// Routes the presses on the graph window's status bar here.
void ErzeugeStatusklick(TGraphik &g);
