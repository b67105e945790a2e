// Buttons of a panel in rows of three cells: a shown button takes one cell, or two or three when
// its caption needs them. The rows are laid out again whenever a button is added, shown, hidden
// or relabelled, so every module and language gets rows without gaps.
#pragma once

#include <functional>

class QWidget;

// Arranges the direct child buttons of `flaeche` from `oben` down, `links` in from its sides,
// and makes `flaeche` as tall as its rows plus `unten` (lengths of the 100 % interface scale;
// the arrangement follows the scale of the width). Buttons whose property "zuletzt" is set
// close the rows. `danach` runs after each arrangement with the old and the new height.
void OrdneKnopfreihen(QWidget *flaeche, int oben, int links, int unten,
                      std::function<void(int alt, int neu)> danach = {});
