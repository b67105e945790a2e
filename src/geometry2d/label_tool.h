// The label tool (value 6) and the two click animations of the graph window: the camera that
// flashes at every accepted tool click and the typewriter that types while a free text label
// is placed. Their pictures are drawn in code; Timer1 and Timer2 tick every 30 ms.
#pragma once

#include "document/document_globals.h" // Beschriftungsnummer, set by the label dialog's move mode

class QObject;
class TGraphik;

// Creates the label edit, the three camera frames, the two typewriter frames and both timers.
void ErzeugeAnimationen(TGraphik &g);

// The camera flash at the snapped click column (AnzeigeL) and the clicked row Y; "klick".
void StarteKamerablitz(int Y);
// The graph window's animation timers (the main window has timers of the same names).
namespace Graphikanimation {
void Timer1Timer();
void Timer2Timer();
} // namespace Graphikanimation
// The typewriter at the pixel (X, Y); "schreib".
void StarteSchreibmaschine(int X, int Y);

// The label edit follows the pointer at (X, Y).
void BeschriftungFolgtMaus(int X, int Y);
void BeschrEditChange(QObject *Sender);
// A committing press in mode 6 with a text in the label edit: a new label, or the label of
// the dialog's move mode moved. Nothing without a text.
void PlatziereBeschriftung(int X, int Y);
// The right click in mode 6: the last label placed with the tool is removed ("weg"); nothing
// when none was placed.
void EntferneBeschriftung();
