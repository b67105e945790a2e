// The glyphs of the main window's buttons: toolbar, function panel and the module panels.
#pragma once

#include "platform/glyphs.h"

#include <span>

// Registers the main window's glyph table, so each button named there shows its glyph from
// its first appearance on, including the buttons of module panels built later.
void RegistriereHauptfensterGlyphen();

// The table itself: which button of the main window shows which glyph.
std::span<const TKnopfglyphe> HauptfensterGlyphen();
