// The rules of the function input that do not depend on controls: the family rule, the row
// combo's text, delete-left in an edit, the value table's caption and the colours of the
// equation edits.
#pragma once

#include "platform/core/color.h"

#include <QString>

#include <optional>

// The two state texts of an equation.
inline const QString ZustandFunktion = QStringLiteral(" Funktion ");
inline const QString ZustandSchar = QStringLiteral(" Funktionenschar ");

// Background of an edit with a valid text, with an invalid one, and of a disabled edit.
inline constexpr TColor FarbeGueltig = 0xC8FFE6;
inline constexpr TColor FarbeUngueltig = 0xC8E6FF;
inline constexpr TColor FarbeGesperrt = 0xF4F4F4;

// A family when the text has a comma before its first closing bracket (f(x,t) = t*x^2).
bool IstFunktionenschar(const QString &gleichung);

// " Funktionenschar " or " Funktion " by the family rule.
QString GibZustand(const QString &gleichung);

// The row named by a row-combo text: "3." or "3" give 3; nothing outside 1..9.
std::optional<int> LiesZeilennummer(const QString &text);

// Delete left of the caret: with a selection (start, length > 0) the selection goes, the caret
// to its start; without one the character left of the caret goes, the caret one back; at
// position 0 nothing changes.
struct TLoeschung
{
    QString Text;
    int Cursor;
};
TLoeschung LoescheLinks(const QString &text, int cursor, int auswahlStart, int auswahlLaenge);

// The value table's caption for the current row: entry 132, ":      ", the row number, ".  ",
// the equation; for curves " | " and the second equation; for a family shown for one
// parameter value "  ", entry 154, "  ", the parameter name, "=" and the value text.
QString GibWertetabellentitel(int zeile, const QString &gleichung, const QString &zweitgleichung,
                              bool kurve, const QString &parameter, const QString &wert);
// The value table's caption for a formula row: entry 132, ":      ", the row number, ".  ",
// the equation, a blank and the row's parameter values as the overview lists them.
QString GibFormeltabellentitel(int zeile, const QString &gleichung, const QString &parameter);

// The title of the equation box (framed by blanks) for the row kind and state.
QString GibGleichungsboxTitel(int art, bool schar);
