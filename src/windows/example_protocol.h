// The protocol every example loader follows, and the routines of the main window behind it:
// the one-time confirmation (TForm1::Meldung), the blinking hint arrows (TForm1::timestart,
// TForm1::Timer1Timer) and the closing synchronisation (TForm1::beispiele). A loader runs
//
//     if (!Form1->BeginneBeispiel(&TGraphik::merktagx, nummer, mFunktionen, Sender))
//         return;                 // declined: nothing has changed
//     ... write the document ...
//     Form1->beispiele();
//
// BeginneBeispiel covers the confirmation, the example number, the drawing lock, the module
// and the reset of all modules; the hint arrows are started by the loader before it, with
// timestart, when the example points at buttons.
//
// `TForm1::BeginneBeispiel` asks once (`AntwortJa` stays true after the first "Ja"), records the
// number in its family's field of the graph window, locks the drawing, selects the module and
// resets all modules; the loader writes the document and ends with `TForm1::beispiele`, a table of
// small finishing steps (`kAbschlussschritte`) run in order under one guard, then the flags
// restored in any case, then focus and extents only when every step ran.
#pragma once

#include <QString>

#include <array>

class QWidget;

// The example family fields of the graph window.
class TGraphik;
using TBeispielMerker = int TGraphik::*;

// The texts of the size combo boxes for the extents (in the closing synchronisation):
// half-size texts ("6", "6.5") and the item indexes of the width and height combos (items
// "3" .. "30"), -1 where the size lies outside 3 .. 30 cm and the index stays as it is.
struct TGroessenAuswahl
{
    QString halbeBreite, halbeHoehe;
    int breiteIndex = -1, hoeheIndex = -1;
};
TGroessenAuswahl GibGroessenAuswahl(int u1, int v1, int u2, int v2);

// The confirmation text of TForm1::Meldung in the current language.
QString GibBeispielfrage();

// The hint arrow k (1 .. 6) of a window, created on first use (14 x 14, hidden).
QWidget *GibHinweispfeil(QWidget *fenster, int k);
