// The colour swatches of the distribution pages, the tab set "mit Binomialverteilung"/"mit
// Näherung" (`TabSet6`) and the test-direction buttons of the page "Test". They act on every
// active distribution. The controls are made hidden in the stochastics panel; each page puts
// those it shows in their places when it is built (`SetzeFarbfeld`, the "Test" page adopts
// its own by name).
#pragma once

#include "platform/core/color.h"

struct TBerDatenRecord;

class QFrame;
class QObject;
class QPoint;
class QWidget;

// Which colour slot a swatch writes.
enum class TFarbfeldArt { Histogramm, FlaecheNorm, SenkrechteNorm };

// Creates the swatches, `TabSet6`, the three direction buttons and their panels and labels
// (hidden) in `panel` and connects them.
void ErzeugeTestseitenelemente(QWidget *panel);

// Puts the swatch `name` on `eltern` with its top left corner at `ort` and shows it, unless its
// page keeps it hidden for now (property "gezeigt" false). Null when there is no such swatch.
QFrame *SetzeFarbfeld(QWidget *eltern, const char *name, QPoint ort);

// TForm1.ShapeKu1MouseDown, Shape27MouseDown, Shape35MouseDown: the swatch `Sender` (its name
// gives the slot and the tag, or its property "farbfeld" the name of the main window's swatch
// of that slot) opens the colour dialog once per active distribution.
void FarbfeldMouseDown(QObject *Sender);
// Every swatch of the main window takes the colour of the slot it edits, from record r.
void ZeigeFarbfelder(const TBerDatenRecord &r);
// The swatch's fill colour.
TColor Farbfeldfarbe(const QWidget *feld);

// TForm1.TabSet6Click: index 0 tests with the binomial distribution, 1 with the approximation.
void TabSet6Click(int t);
// The panels of the test's tab `t` (the rows of the binomial distribution or of the
// approximation, the mean's box and swatch): after a click on a tab, and wherever a record
// sets the tab from code (a reset, a document, an example).
void ZeigeTestgenauigkeit(int t);

// TForm1.RadioButton5Click: the direction checked among "linksseitig", "rechtsseitig",
// "beidseitig" sets the region panels, labels and every active distribution's `testart`.
void RadioButton5Click(QObject *Sender);
