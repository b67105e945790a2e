// Key codes as the program's key tables know them: the 16-bit virtual-key codes of the
// classic Windows keyboard (letters 0x41..0x5A, digits 0x30..0x39, keypad 0x60..0x6F, function
// keys 0x70..0x87, arrows 0x25..0x28, ...), translated from Qt's key events in one place.
#pragma once

#include <Qt>

class QKeyEvent;

namespace VK {
constexpr int Back = 0x08, Tab = 0x09, Return = 0x0D, Escape = 0x1B, Space = 0x20;
constexpr int Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24;
constexpr int Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28;
constexpr int Insert = 0x2D, Delete = 0x2E;
constexpr int Numpad0 = 0x60, Multiply = 0x6A, Add = 0x6B, Separator = 0x6C, Subtract = 0x6D;
constexpr int Decimal = 0x6E, Divide = 0x6F;
constexpr int F1 = 0x70, F5 = 0x74, F6 = 0x75, F11 = 0x7A;
} // namespace VK

// The held modifiers; the key tables test Ctrl and Alt only.
struct TUmschaltung
{
    bool Shift = false, Ctrl = false, Alt = false;
};

TUmschaltung GibUmschaltung(Qt::KeyboardModifiers modifier);

// The virtual-key code of a Qt key: keypad keys (Qt::KeypadModifier) become their own codes
// (digits 0x60..0x69, "*" 0x6A, "+" 0x6B, "-" 0x6D, "/" 0x6F, and the decimal key 0x6E whether it
// types a point or a comma); 0 for keys without a code.
int VirtuellerTastencode(int qtTaste, Qt::KeyboardModifiers modifier);
// The same for a key event.
int VirtuellerTastencode(const QKeyEvent &ereignis);
