// The fonts the drawing code names that the system does not provide by itself.
#pragma once

// Registers the bundled Windows fonts (Tahoma, Symbol, MS Sans Serif) with Qt, once.
// Call at program start before anything measures text; tests call it too.
void LoadApplicationFonts();

// Counts the registrations of LoadApplicationFonts so far (0 before, 1 after): what is measured
// in a font may change with it, so stores of measured text keep it with their keys.
int ApplicationFontsGeneration();
