// Number texts by the program's own rules (not printf, not QLocale): one decimal separator
// (',' German, '.' English), optional blanks, sign, digits, optional exponent; no thousands
// separator. Every text-to-number and number-to-text conversion of the program goes through here.
#pragma once

#include <QChar>
#include <QString>
#include <optional>

// Parses a number text. Leading and trailing blanks are allowed; the decimal separator is
// `separator`; anything else is a conversion error (nothing returned).
std::optional<long double> TextToFloat(const QString &text, QChar separator);

// Parses with the program-wide decimal separator.
std::optional<long double> TextToFloat(const QString &text);
