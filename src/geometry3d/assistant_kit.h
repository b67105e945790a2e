// What the assistants of space geometry share when they write planar slots (81..100 of
// Figuren3D) and when they come and go: the corner entries, the label size, the auxiliary
// lines, the corner colour, the record-0 flags of a written figure, showing a written figure
// in the plane dialog, and the window's placement, hiding and "edit faces" button.
// Records are counted as in Figuren3D: slot[1] is the figure (its record 0), slot[2..4] its
// further edges, slot[5] the assistants' spare record.
#pragma once

#include "document/record_types.h"
#include "geometry3d/vector_arithmetic.h"

#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

// Corner entry `p` := point v named `name`: coordinate texts in the general format with
// `stellen` significant digits (current separator), the values, the name, Anzeige3D 0.
void SetzeEcke3D(TPunkte3D &p, const TVektor &v, const QString &name, int stellen);

// The label size of entries 1, 2, 9, 10, 11 of the figure and its three edge records.
void SetzeFlaechenschrift3D(int s, int groesse);

// The record-0 flags of a figure an assistant wrote: shown, finished and in use (so it is
// saved), outline and fill as the plane dialog starts them (Art 0, Mode 1, Gestrichelt 1,
// gefuellt 1, AussenGestrichelt 0), computed with piercing points.
void MarkiereFlaecheGeschrieben3D(int s);

// Colours of the outline (the figure and its edge records) and of the corners (entries 1, 2,
// 10, 11 of the figure, 1 and 2 of the edge records).
void SetzeRandfarbe3D(int s, TColor farbe);
void SetzeEckfarbe3D(int s, TColor farbe);

// "3D-Darstellung mit Hilfslinien": Anzeige3D of entries 1, 2, 9, 10, 11 of the figure and of
// entries 1, 2 of the first two edge records.
void SetzeHilfslinien3D(int s, bool an);

// Switches the plane dialog to figure n (1..20, slot 80 + n) and computes and shows it there;
// without the dialog the figure is computed alone.
void ZeigeFlaechenfigur3D(int n);

// A coordinate edit of an assistant after the user changed it: the other language's separator
// replaced, the edit light green or pink by LiesZahl.
void NimmAssistentenkoordinateAn(QLineEdit *edit);

// "Flächen bearbeiten": closes the plane dialog when it shows, else opens it for the user with
// the caret at the end of its first name edit.
void SchalteFlaechendialog3D();

// Hiding an assistant ends its tool: the origin tool of the graph window, and the plane
// dialog's toggle `knopfname` of that assistant up.
void BeendeAssistent3D(const char *knopfname);

// Where an assistant opens the first time: beside the graph window's left edge, on screen.
void PlatziereAssistent3D(QWidget *fenster);
