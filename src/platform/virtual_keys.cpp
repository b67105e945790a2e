/*
 * Translates a Qt key and its modifiers into a virtual-key code by ranges first, then keypad
 * operators, then a table of single keys. The result depends on the arguments alone, and the key
 * event overload only unpacks its event for the other one.
 */
#include "platform/virtual_keys.h"

#include <QKeyEvent>

TUmschaltung GibUmschaltung(Qt::KeyboardModifiers modifier)
{
    TUmschaltung u;
    u.Shift = modifier.testFlag(Qt::ShiftModifier);
    u.Ctrl = modifier.testFlag(Qt::ControlModifier);
    u.Alt = modifier.testFlag(Qt::AltModifier);
    return u;
}

int VirtuellerTastencode(int qtTaste, Qt::KeyboardModifiers modifier)
{
    const bool ziffernblock = modifier.testFlag(Qt::KeypadModifier);
    if (qtTaste >= Qt::Key_A && qtTaste <= Qt::Key_Z)
        return 0x41 + (qtTaste - Qt::Key_A);
    // The keypad flag alone separates the two digit rows: 5 gives 0x35 on the main row and 0x65 on
    // the keypad.
    if (qtTaste >= Qt::Key_0 && qtTaste <= Qt::Key_9)
        return (ziffernblock ? VK::Numpad0 : 0x30) + (qtTaste - Qt::Key_0);
    if (qtTaste >= Qt::Key_F1 && qtTaste <= Qt::Key_F24)
        return VK::F1 + (qtTaste - Qt::Key_F1);
    // Only operators are settled here. Other keypad keys, such as Enter or the arrows, fall
    // through to the common table, while "+" without the keypad flag ends there as 0.
    if (ziffernblock) {
        switch (qtTaste) {
        case Qt::Key_Asterisk: return VK::Multiply;
        case Qt::Key_Plus: return VK::Add;
        case Qt::Key_Minus: return VK::Subtract;
        case Qt::Key_Period:
        case Qt::Key_Comma: return VK::Decimal;
        case Qt::Key_Slash: return VK::Divide;
        default: break;
        }
    }
    switch (qtTaste) {
    case Qt::Key_Backspace: return VK::Back;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; both give the Tab code, and Shift is read from the
    // modifiers.
    case Qt::Key_Backtab: return VK::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK::Return;
    case Qt::Key_Escape: return VK::Escape;
    case Qt::Key_Space: return VK::Space;
    case Qt::Key_PageUp: return VK::Prior;
    case Qt::Key_PageDown: return VK::Next;
    case Qt::Key_End: return VK::End;
    case Qt::Key_Home: return VK::Home;
    case Qt::Key_Left: return VK::Left;
    case Qt::Key_Up: return VK::Up;
    case Qt::Key_Right: return VK::Right;
    case Qt::Key_Down: return VK::Down;
    case Qt::Key_Insert: return VK::Insert;
    case Qt::Key_Delete: return VK::Delete;
    default: return 0;
    }
}

int VirtuellerTastencode(const QKeyEvent &ereignis)
{
    return VirtuellerTastencode(ereignis.key(), ereignis.modifiers());
}
