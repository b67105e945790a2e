// The German/English switch of the main window (TForm1::deutsch1Click, english1Click): the
// rewrite of the data-set texts. The routines of other parts of the program it runs after
// relabelling (the fractal information table, the data grid) are services (shell/services.h).
#pragma once

#include "shell/text_table.h"

// Rewrites the x and y texts of every data point of one data set (from index 1; index 0 is
// not used) to the current decimal separator: the first foreign separator of each text.
template <class Punktliste>
void WandleDatenpunkte(Punktliste &punkte)
{
    for (qsizetype i = 1; i < punkte.size(); ++i) {
        SwapDecimalSeparator(punkte[i].xStr);
        SwapDecimalSeparator(punkte[i].yStr);
    }
}
