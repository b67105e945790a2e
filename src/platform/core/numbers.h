// Numeric helpers shared by the whole program: rounding and float-to-integer conversion
// with the semantics the program's arithmetic relies on, and the program-wide decimal separator.
#pragma once

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

// Rounds to the nearest integer, halves to even (Round(2.5) = 2, Round(3.5) = 4).
// Returns nothing when the value is NaN or outside the 64-bit integer range.
std::optional<std::int64_t> TryRound(long double x);

// Truncates toward zero. Returns nothing when the value is NaN or outside the 64-bit range.
std::optional<std::int64_t> TryTrunc(long double x);

// Round/Trunc for values known to be in range; out-of-range values saturate at the
// 64-bit limits and NaN gives 0, so a caller that must tell failure uses TryRound/TryTrunc.
std::int64_t Round(long double x);
std::int64_t Trunc(long double x);

// The program-wide decimal separator: ',' in German, '.' in English.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);

// A text that holds numbers among other characters (a result such as "(-1,64)" or
// "P = 0,25 (25 %)") with each decimal separator `von` that stands between two digits written
// as `nach`. Inside braces `von` separates the elements of a set ("{0,1,2}") and stays.
QString WandleDezimaltrenner(const QString &text, QChar von, QChar nach);

// The name of the property that marks an edit whose text holds numbers among other
// characters, so a language switch gives its numbers the new separator.
inline constexpr char kZahlentext[] = "Zahlentext";
