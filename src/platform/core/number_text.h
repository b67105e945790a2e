// Number texts by the program's own rules (not printf, not QLocale): one decimal separator
// (',' German, '.' English), optional blanks, sign, digits, optional exponent; no thousands
// separator. Every text-to-number and number-to-text conversion of the program goes through here.
#pragma once

#include <QChar>
#include <QString>
#include <optional>

// Parses a number text: optional leading and trailing blanks, an optional sign, digits with at
// most one decimal separator `separator` (at least one digit before or after it), and an optional
// exponent: "e" or "E", an optional sign and at least one digit. Anything else, and a value beyond
// the extended range, is a conversion error (nothing returned); a value below it reads as 0.
std::optional<long double> TextToFloat(const QString &text, QChar separator);

// Parses with the program-wide decimal separator.
std::optional<long double> TextToFloat(const QString &text);

// General format with `precision` significant digits (1..18): the value rounded to that many
// digits (halves away from zero), trailing zeros dropped. Fixed notation while the integer part
// has at most `precision` digits and the rounded magnitude is at least 0.00001; otherwise the
// mantissa, "E", a minus sign only for negative exponents, and the exponent with at least
// `exponentDigits` (0..4) digits: 1.5e20 with precision 4 is "1,5E20", 1e-6 with 2 exponent
// digits "1E-06". Zero is "0"; NaN "NAN", infinities "INF" and "-INF".
QString FloatToTextGeneral(long double value, int precision, int exponentDigits, QChar separator);
QString FloatToTextGeneral(long double value, int precision, int exponentDigits = 0);

// Fixed format with exactly `decimals` (0..18) decimals, rounded to at most `precision`
// significant digits as well: 123.456 with precision 4 and 2 decimals is "123,50". When the
// integer part has more than `precision` digits, the general format takes over (with
// `decimals`, at most 4, as its exponent digits). A value that rounds to zero shows no sign.
QString FloatToTextFixed(long double value, int precision, int decimals, QChar separator);
QString FloatToTextFixed(long double value, int precision, int decimals);

// The plain conversion of a number to text: general format, 15 significant digits,
// no minimum of exponent digits, program-wide separator.
QString FloatToText(long double value);

// FormatFloat's pattern "0.0E+0": one integer digit, one decimal (rounded, halves away from
// zero), "E", the exponent's sign and at least one digit: 123456 is "1,2E+5", 0.005 "5,0E-3",
// 0 "0,0E+0".
QString FloatToTextExponentPattern(long double value, QChar separator);
QString FloatToTextExponentPattern(long double value);

// A duration as "hh:nn:ss" of the time of day (a day or more wraps): the elapsed and remaining
// times of the drawings' progress.
QString FormatiereDauer(qint64 Millisekunden);
