// The glyphs of the main window's buttons: toolbar, function panel and the module panels.
#pragma once

// Registers the main window's glyph table, so each button named there shows its glyph from
// its first appearance on, including the buttons of module panels built later.
void RegistriereHauptfensterGlyphen();
