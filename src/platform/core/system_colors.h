// System colours: a TColor with its top bit set names a colour of the desktop scheme
// (0x80000000 | index) instead of an RGB value. The program resolves them with the classic
// scheme's defaults so that stored documents look the same everywhere.
#pragma once

#include "platform/core/color.h"

// The system colours used by the program's controls.
constexpr TColor clBtnFace = TColor(0x8000000F);
constexpr TColor clWindow = TColor(0x80000005);
constexpr TColor clWindowText = TColor(0x80000008);
constexpr TColor clHighlight = TColor(0x8000000D);

// The plain RGB value ($00BBGGRR) of a colour: a system colour resolved, an RGB colour with its
// top byte cleared. An unknown system colour index gives black.
TColor ColorToRGB(TColor color);
