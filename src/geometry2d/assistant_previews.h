// The preview sections of the line and parabola assistants and of the tools that work on the
// graph of the current row (vertical line, tangent and normal, trace point), plugged into the
// animator tick's dispatch table (tool_modes.h):
//   27-30 the line assistants: 38 intercept b, 381 slope m through a second point,
//         8 slope of a line through the origin, 81 that line moved parallel;
//   31-34 the parabola assistants: 93 stretch a, 91 vertical shift e, 9 horizontal shift d,
//         109 the standard parabola with its vertex at the mouse;
//   35-37 the vertical line (5), tangent or normal (4) and trace point (3) on graphs y = f(x);
//   38-39 tangent or normal and trace point on curves with a parameter, whose parameter is
//         chosen on a scale near the bottom edge (curve_parameter.h).
// The sections keep the assistants' choices in the graph window (Abschnittb, Steigungm,
// mein_b, mein_c, mein_d), decide mOK and offer the term of the line or parabola in AusgabeFunk
// for the closing click.
#pragma once

#include "geometry2d/preview_equations.h"

#include <QList>
#include <QPoint>

#include <functional>
#include <optional>

class TMassstab;

// The columns of the parabola y = a (x - d)² + e between which it lies below the world height
// `yRand` (a > 0) or above it (a < 0): px(d - q) .. px(d + q), q = sqrt((yRand - e) / a). Empty
// where no point is visible (the root of a negative number) or a is 0. With `klemmen` a start
// at column 0 or left of it becomes -1 and an end at column `breite` or right of it becomes
// breite + 1; in any case the columns stay within -1 .. breite + 1, as nothing beyond shows.
struct TSpaltenbereich
{
    int von = 0, bis = -1;
};
std::optional<TSpaltenbereich> Parabelspalten(const TMassstab &m, const TParabel &p, double yRand, int breite,
                                              bool klemmen);

// The polyline of y = f(x) over the columns von .. bis, one point a column at the world x of
// the column; rows that do not fit a pixel are held far outside the paint box.
QList<QPoint> Kurvenzug(const TMassstab &m, int von, int bis, const std::function<double(double x)> &f);

// The parabola whose term the assistant offers at step `modus` with the snapped mouse (x, y):
// 9 the standard parabola moved to d = x, 91 moved on to e = y, 93 the fields as they stand,
// 109 the vertex at (x, y).
TParabel ParabelDesSchritts(int modus, double x, double y, const TParabel &felder);

// The shift labels' heads: "d = " and "e = " in German, "h = " and "k = " otherwise.
QString Verschiebungskopf(bool waagrecht, bool deutsch);

// Fills the sections 27 to 39 of the animator tick.
void InstalliereAssistentenvorschau();
// Fills the sections 35 to 39 (graph_tool_previews.cpp).
void InstalliereGraphwerkzeugvorschau();
