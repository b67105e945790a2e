// The German/English switch of the main window (TForm1::deutsch1Click, english1Click): the
// rewrite of the data-set texts and the routines of other parts of the program it runs,
// registered with SetzeStartdienst (shell/startup_completion.h).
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

// Routines the switch runs after relabelling, in this order, when they are registered: the
// fractal information table and the data grid read back into the current data set.
inline constexpr const char *SprachwechselFraktalinfo = "TForm36.beschriftung";
inline constexpr const char *SprachwechselDatengitter = "TForm1.StringGrid1KeyUp";
