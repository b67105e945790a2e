// The fonts the drawing code names that the system does not provide by itself.
#pragma once

// Registers the bundled Windows fonts (Tahoma, Symbol, MS Sans Serif) with Qt, once.
// Call at program start before anything measures text; tests call it too.
void LoadApplicationFonts();
