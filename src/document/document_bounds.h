// What a document may ask for: no more than the program's own controls can produce. A file
// from elsewhere (another program's, a damaged copy) may hold any number in a count that sizes
// an array, a loop or the graph window once the document is shown; every reader brings such
// values into the range their control accepts, as the control itself would, before the
// windows see them. The controls take their ranges from here too.
#pragma once

#include "document/document_globals.h"

#include <array>

// n of the binomial pages (the n edits accept 0 .. this).
inline constexpr qint32 kHoechstesN = 1000000;
// Trials of the urn simulation (the trials edit accepts 1 .. this).
inline constexpr qint32 kHoechsteSimulationsversuche = 1000001;
// Balls of one kind in the urn (the count edits accept 0 .. this).
inline constexpr qint32 kMaxKugelnJeSorte = 10001;
// Draws of the urn (the list "Ziehungen" offers 1 .. this).
inline constexpr qint32 kMaxZiehungen = 6;

// The sizes the list "Paare" offers for the rows of a data set, item 0..4.
inline constexpr std::array<int, 5> kDatengroessen{20, 50, 70, 100, 500};

// Number of function rows offered to the user ("1." .. "9."): the current row of a document.
inline constexpr int SichtbareFunktionszeilen = 9;

// Width and height of the graph window's drawing in cm (the size combos offer 3 .. 30).
inline constexpr qint32 kKleinsteAusdehnung = 3;
inline constexpr qint32 kGroessteAusdehnung = 30;

// The fractal step counts as their edits take them: the iteration limit nmax of the
// Mandelbrot-type and Julia sets, the bailout radius, and the Lyapunov passes n1 (warm-up)
// and n2 (summed).
inline constexpr int kKleinsteIterationen = 1, kHoechsteIterationen = 6001;
inline constexpr int kKleinsterFluchtradius = 2, kGroessterFluchtradius = 1001;
inline constexpr int kKleinsteVorlaeufe = 2, kHoechsteVorlaeufe = 1001;
inline constexpr int kKleinsteSummenlaeufe = 1, kHoechsteSummenlaeufe = 6001;

// The u and v steps of a 3D-module surface (the step edits take 1 .. this): the grid of
// (steps + 1) x (steps + 1) points stays within the most the drawing takes.
inline constexpr qint32 kHoechsteFlaechenschritte = 999;
// The steps of a 3D-module curve, sequence or attractor (the step edits take 1 .. this): the
// most steps the drawing takes of one, its leading steps counted in.
inline constexpr qint32 kHoechsteKurvenschritte = 1000000;
// The leading steps of a 3D-module sequence or attractor (the pre-step edits take 0 .. this):
// they count in the steps above, so that at least one step is left to draw.
inline constexpr qint32 kHoechsteVorschritte = kHoechsteKurvenschritte - 1;

// The corners of a polygon (records 30..39 of Vielecke; the dialogs offer 3 .. 8).
inline constexpr qint32 kKleinsteEcken = 3, kGroessteEcken = 8;

// The surface chart's sliders: the magnification, the z window's width and its shift, and its
// colour density (the gauge takes -100 .. 100).
inline constexpr qint32 kKleinsteLupe = 1, kGroessteLupe = 485;
inline constexpr qint32 kKleinsteZBreite = 20, kGroessteZBreite = 300;
inline constexpr qint32 kKleinsteZVerschiebung = -80, kGroessteZVerschiebung = 80;
inline constexpr double kGroessteFarbdichte = 100;
// The z range the chart starts with: -this .. this.
inline constexpr double kStartZBereich = 11.5;

// The histogram colour numbers of a data set: the start colour and the colour after which the
// colours repeat (the edits take 1 .. 20).
inline constexpr qint32 kKleinsteFarbnummer = 1, kGroessteFarbnummer = 20;

// The most positions the slider of a family parameter offers, and the step a row starts with.
inline constexpr int MaxSchieberpositionen = 100000;
inline constexpr double kStandardParameterschritt = 0.2;

// The current row a document may name: 1 .. SichtbareFunktionszeilen; another row (the reader
// refuses a number that names none of the twelve) gives row 1, the row the Reset before every
// open leaves chosen (the row list keeps its row when it is given a number it does not offer).
int GibAktiveZeile(int aktivSp);

// Every bounded value of d brought into its control's range: n of the six distributions
// (0 .. kHoechstesN; beyond it a distribution would take gigabytes and minutes), the urn
// simulation's trials (0 .. kHoechsteSimulationsversuche; 0 runs none, as any count below the
// edit's 1 would), the urn's balls per kind and its draws (1 .. kMaxZiehungen in an urn with
// balls, so that the sheet draws and the document saves the number the list shows), the
// fractal step counts of a document with fractal settings (a number that is none takes the
// edit's smallest), the polygons' corners, the surface chart's sliders and typed z range (the
// start range for one that is no number) and the colour density of every function row (a
// density that is no number is 0, as the gauge shows it), the histogram colour numbers of the
// four data sets, the family parameters' ranges of every function row (a bound that is no
// number, or a width beyond every number, gives the start range) and steps (positive, and no
// finer than the slider's positions allow over the parameter's range; one that is no positive
// number takes the start step, or the finest allowed where that is finer) and its t step (one
// that is no number is 0, as the step edit shows it), the 3D module's step counts (none
// negative: the step edits refuse that with a message, which an open does not ask; a
// surface's steps at most kHoechsteFlaechenschritte, a curve's at most kHoechsteKurvenschritte)
// and pre-steps (none negative, at most kHoechsteVorschritte), the width
// and height of the graph window's drawing (kept at its left and bottom edge, as the size
// combos change them) and the current row (row 1 when it names none; the stored current row
// then comes from row 1's record, so that no row's content moves into another).
// Returns whether it changed n of a distribution the document shows (`aktuell`): the axes the
// document holds were made for a distribution the program does not show.
bool BegrenzeAufSteuerelemente(TDokument &d);
