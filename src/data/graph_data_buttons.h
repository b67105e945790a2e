// The graph window's data page (its frame `PageControl1`, shown in the module "Daten" while the
// graph window is maximised): "1. Daten eingeben" (`SplineBButt1`), "2. Regression"
// (`SplineBButt3`) and "3. Histogramm" (`SplineBButt2`) open the data dialog on that page,
// "Beispiele" (`SpeedButton126`) opens the main window's menu of data examples below itself.
// "Zeige Daten an" (`CheckBox65`) is kept hidden like the main window's box it follows.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Creates the buttons (once per graph window; nothing without one).
void ErzeugeGrafikDatenknoepfe();

// TGraphik.SplineBButt1Click: places the data dialog 3 pixels below the graph window's
// function edit and 10 pixels from the right edge of the work area, selects its page `seite`
// (0..2) and the same page of the main window's data pages, and shows it.
void SplineBButt1Click(int seite);

// The place of a dialog of `groesse` 3 pixels below `bezugUnten` (the lower edge of the
// function edit, screen pixels) with its right edge 10 pixels inside `bereich`.
QPoint DatendialogPlatz(int bezugUnten, const QSize &groesse, const QRect &bereich);
