// The pixels of wide polylines kept as runs of rows, so that a graph drawn again unchanged (the
// same device points, the same pen width) is filled in from its runs instead of being stroked
// once more: a redraw that changes a colour, a caption or another object finds most graphs as
// they were. The runs come from Qt's own stroke of the polyline, so the pixels are the same.
#pragma once

#include <QImage>
#include <QPolygonF>
#include <QRect>

// Fills the pixels of `punkte` stroked with a solid pen of `breite` device pixels (round caps,
// round joins, no antialiasing) in the opaque colour `farbe` into `bild`, within `clip` (empty:
// no clip), when the store holds that polyline's runs; a polyline met for the second time is
// learned then. Returns false where the caller must stroke the polyline itself: its first
// time, a picture format other than 32-bit RGB, or a polyline reaching beyond the picture.
bool FuelleGespeichertenStrich(QImage &bild, const QPolygonF &punkte, int breite, QRgb farbe, const QRect &clip);

// Empties the store (for tests, and when the fonts or the screen change nothing: the runs
// depend on nothing but the points and the width).
void VergissGespeicherteStriche();
