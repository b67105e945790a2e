// The ring of the last twenty fractal pictures (Fraktalaenderungen): every picture marked as
// drawn pushes its settings, the graph window's step-back button restores them one by one.
// Also the module's two small menu commands: the picture to the clipboard and the info table.
#pragma once

#include <array>

struct TMerkRecord;

// The slot after `gespeichert` (1..20, wrapping) and the one before it (a result of 0 means 20,
// a negative one is raised by 20).
int GibNaechstenRingplatz(int gespeichert);
int GibVorigenRingplatz(int gespeichert);

// Pushes records 41..49, the type and the item indices of the graph window's size combos
// (ComboBox5, ComboBox6, ComboBox7, ComboBox8) into the next slot.
void LegeInRingAb(TMerkRecord &ring, int typ, const std::array<int, 4> &groessen);

// TForm1.aenderungspeichern: pushes the current settings.
void aenderungspeichern();
// TForm1.aenderungsetzen: steps back one slot, restores it and redraws.
void aenderungsetzen();
// TGraphik.SpeedButton16Click: the step back, or disables the button when the previous slot
// holds nothing.
void SpeedButton16Click();

// TForm1.FraktalbildalsBitmap1Click: switches to "Fraktale" when needed, then the picture to the
// clipboard through the export's copy command.
void FraktalbildalsBitmap1Click();
// TForm1.Fraktale1Click: shows or hides the info table.
void Fraktale1Click();
