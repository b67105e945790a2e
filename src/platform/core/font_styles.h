// Font style flags of the program, combined with |: the set a caption font stores in one
// byte of a document (bit 0 bold, 1 italic, 2 underline, 3 strike-out). QtCore-free, so the
// document records can hold them; the canvas applies them.
#pragma once

using TFontStyles = unsigned;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;
