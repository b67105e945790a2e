// Laying a construction kit's figure down: the corners it gets when its corner A is put at a
// point, the record of its dialog's range it goes to, the record written and shown.
#pragma once

#include "geometry2d/tool_modes.h"

#include <QPointF>

#include <array>
#include <span>

struct TFlagge;
struct TVieleck;

// The corners of the kit's triangle with corner A at `a`: solution 1, or solution 2 of an
// ambiguous case (which shares corner A). The kits keep their corners as offsets from A in
// `f` (x5, y5 .. x7, y7; x52 .. y62 for solution 2); the preview overwrites A itself.
std::array<QPointF, 3> Dreiecksecken(const TFlagge &f, int loesung, QPointF a);
// The corners A, B, C, D of the kit's quadrilateral with A at `a`.
std::array<QPointF, 4> Vierecksecken(const TFlagge &f, QPointF a);

// The record of the range erster..letzter of `Vielecke` that a tool fills next: the first one
// neither marked as made by a tool (`marken`, indexed by record) nor holding a first corner;
// the last one when all are taken (it is overwritten).
int FreierVieleckplatz(int erster, int letzter, std::span<const int> marken);

// "Foto mit" of the graph window: the names of new figures stay (on unless it exists and is off).
bool FotoMit();

// Clears the names of a record's first n corners (their markers hidden too), of its angle marks
// (`zweiteWinkel`: the second marks' as well), of its sides and of the figure.
void LoescheFigurnamen(TVieleck &r, int n, bool zweiteWinkel);

// Writes the corners into a record as texts (general format, 4 significant digits, the
// current separator). Without "Foto mit" the names go: the figure's, the corners' (their
// markers hidden too), the angle marks' (`zweiteWinkel`: the second marks' as well) and the
// sides'.
void SchreibeBaukastenfigur(TVieleck &r, std::span<const QPointF> ecken, bool fotoMit, bool zweiteWinkel);

// Writes one figure of a kit (3 or 4 corners) into the next free record of its dialog's range,
// marks it as made by a tool and shows it in the dialog (tab, `tsIndex`, `geklickt`, `zeige`).
// Returns the record, or -1 without a graph window. The storing click of the kit tools can
// lay down the corners the preview hung at the mouse with it.
int LegeKitfigurAb(TBaukasten art, std::span<const QPointF> ecken);

// Lays the triangle kit's figure (both triangles of an ambiguous case) or the quadrilateral
// kit's figure down with corner A at `a`: each into the next free record of its dialog's
// range, marked as made by a tool, then shown in the dialog and drawn. Returns the last record
// written, or -1 when the kit holds no figure.
int LegeDreieckAb(QPointF a);
int LegeViereckAb(QPointF a);
