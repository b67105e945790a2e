// The current function row's colours on the controls that show the row.
#pragma once

class TForm1;

// The current row's colours on every control that shows the row, in both windows: its first
// colour as the font colour of the inputs, the row combos and "Farbe", its second on `SFarbe2`
// (the row switch, a Reset and the start show them so).
void FaerbeZeilenfelder(TForm1 &f);
