// How a line-style combo draws its eleven items "1." .. "11." in the row's colour.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Draws item `index` (0..10) into `rect` on a white ground: solid, dotted and dashed strokes
// of widths 1, 3 and 5; items "10." and "11." show three discs for functions and formulas
// (`kurve` false) and a gapped line for curves and surfaces (`kurve` true).
void ZeichneStrichstilEintrag(QPainter &p, const QRect &rect, int index, const QColor &farbe,
                              bool kurve);
