// Texts of the number labels on logarithmic axes, in the number styles of the graph window's
// style list (plain numbers, E notation with one or two exponent digits, powers of ten with
// superscript digits; each also as a decade-only style).
#pragma once

#include <QString>
#include <array>

// Superscript digits 0-9 (entries 0-9), the superscript minus (10) and the multiplication
// dot (11). Refilled at every call of FormatiereAchsenzahl, which may empty entry 11.
extern std::array<QString, 12> Hochzahlen;

// The label text of the positive value `Wert` in number style `Modus` (the item index of the
// style list): 0/4/8 plain numbers inside [9.5e-4, 9999] and E notation (2E4, 2E04, 2∙10⁴)
// outside; 1/5/9 always E notation; 2/6/10 E notation for powers of ten and an empty text for
// every other value; 3, 7 and any other mode give an empty text, and so does a value that is
// not finite.
QString FormatiereAchsenzahl(int Modus, double Wert);
