// The document side of the reset of all modules: the records that "Reset" gives their
// built-in defaults. The window side (controls, function objects, dialogs) lives with the
// main window's reset.
//
// A document read gives every object entry (figures, polygons, 3D points, 3D figures) that the file
// does not store its start value (document/object_defaults.h), the value `SetzeZurueckObjekte`
// gives it at the start and on a Reset; an entry that holds it already is left alone.
#pragma once

#include "document/document_globals.h"

// The start values of the four data sets: column heads "x" and "y", 20 rows, point form 3,
// histogram form 0, the colours of DatA .. DatD and the histogram palette.
void SetzeDatensatzStandard(TDokument &d);

// The data sets of the reset: the start values, with histogram form 4 on the module tab
// "Stochastik" (2), no 3D columns, not transparent, not histogram only.
void SetzeZurueckDatensaetze(TDokument &d, int modultab);

// Logarithmic axes off with their start exponents, decade sizes 4, margin and number style
// (elements 14 to 16 of Achsenreserve).
void SetzeZurueckLogAchsen(TDokument &d);

// The start values n of Achsenreserve elements 1..4.
void SetzeZurueckAchsenstarts(TDokument &d);

// The number options of the axes: Art, m, n of Achsenreserve element 13, Art of 14, and j, k
// of Ellipsen 15 and 16.
void SetzeZurueckAchsenzahlen(TDokument &d);

// Shows or hides both axis captions (visibility flag id of Achsenbeschriftungen 1 and 2).
void SetzeAchsenSichtbar(TDokument &d, bool sichtbar);

// The function slots 1..9: kind 0, pi range -1..1, second equation "y(t) = t".
void SetzeZurueckFunktionsspeicher(TDokument &d);

// The plane geometry records: vertical lines 1..16, areas 1..14, points 1..10 and 21..40,
// two-point figures 1..80 with their dialogs' defaults (SetzeZweipunktZurueck).
void SetzeZurueckGeometrie(TDokument &d);

// The start values of every object entry (document/object_defaults.h): two-point figures,
// polygon records (the inner angle marks hidden when `geometrieEinfach`), 3D points and 3D
// figures with the defaults their dialogs' resets write, none in use. The start, the reset and
// the reader (for the entries a file does not store) all use them, so no object of one document
// survives into the next and a record a file leaves out is the record a Reset gives.
void SetzeZurueckObjekte(TDokument &d, bool geometrieEinfach);

// The axis captions of the reset by module tab: "x" and "y"; on the tab "Stochastik" (2)
// "x" and "f(x)" on the stochastics page 2 and "k" and "P(X=k)" on pages 3 and above.
void SetzeZurueckAchsentitel(TDokument &d, int modultab, int stochastikseite);

// The label records 1..27: empty, at their default places on the visible area whose top edge
// is `v1` cm (row r of page p at x p + 2.1 cm, y r - 0.6 cm; the caption place at p + 0.6,
// v1 + 0.7 - 0.9 r), "Tahoma" 12 ("Arial" under Wine) in black, in front, movable, Art -1,
// id 0.
// Their frame and colours keep their values.
void SetzeZurueckFreieBeschriftungen(TDokument &d, int v1, bool wine);

// The stochastics flags of the document: sigma width 3, axes adapted.
void SetzeZurueckStochastik(TDokument &d);

// The texts of the logistic-growth window ("---") stored in function slot `zeile`.
void SetzeZurueckLogistiktexte(TDokument &d, int zeile);

// The fit-quality texts ("---" in $9997FF) and data-set tab 0 stored in function slot `zeile`.
void SetzeZurueckGuetetexte(TDokument &d, int zeile);

// The document has no file of its own: a template without name.
void SetzeZurueckDatei(TDatei &datei);
