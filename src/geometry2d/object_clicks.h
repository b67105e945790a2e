// The one-click objects of the vertical-line tool (5) and the second click of the circle tool
// (71): each writes its object into the first free place of its family, appends the place's
// digit to its history (SenkrechteS, KreiseS) for the undo and shows it in its dialog.
#pragma once

#include "document/record_types.h"

#include <QString>

struct TKlickaufruf;

// The vertical line at x text `x` on page `seite` (0 or 1, eight rows each) of the
// vertical-lines dialog: the first of rows 1..7 without a position, else row 8 (replaced).
// Returns the row.
int SetzeSenkrechte(TGeradeArray &senkrechten, QString &verlauf, int seite, const QString &x);

// The circle of the circle tool: the first of 1..9 whose centre (Punkte[10 + k]) has no
// coordinates, else 10.
int FreierKreis(const TPunkteArray &punkte);

void PaintBoxClick_Links_5(const TKlickaufruf &a);
// The centre and radius texts come from Flagge (xs, ys from the first click, radiuss from
// the preview's info box, computed for the circle it drew).
void PaintBoxClick_Links_71(const TKlickaufruf &a);
