/*
 * Converts between numbers and text in both directions, with the decimal separator passed in or
 * taken from DecimalSeparator(). The float writers first divert NaN and infinities to
 * SpecialValueText, then have ToDecimalDigits round the value once into a digit string and a power
 * of ten, and lay out those digits as text. Layout therefore never rounds again. Reading goes the
 * other way: TextToFloat checks the grammar itself, builds an ASCII copy with a point, and leaves
 * the arithmetic to strtold_l.
 */
#include "platform/core/number_text.h"

#include "platform/core/numbers.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

// A value as decimal digits: value = 0 when `digits` is empty, otherwise
// d1.d2d3... x 10^exponent with d1 != '0' and no trailing zeros.
struct DecimalDigits {
    // Stays set for negative zero and for negative values that round to nothing, so a writer must
    // look at `digits` before it shows a sign.
    bool negative = false;
    std::string digits;
    // Is 0 whenever `digits` is empty; FixedNotation relies on that to write a single "0".
    int exponent = 0;
};

// The value as 18 significant decimal digits (enough for every extended value), rounded to
// `precision` significant digits and, when `decimals` is given, to that many decimals too.
// Halves round away from zero on the 18-digit text.
DecimalDigits ToDecimalDigits(long double value, int precision, std::optional<int> decimals)
{
    DecimalDigits r;
    r.negative = std::signbit(value);
    if (value == 0)
        return r;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    // buffer: d.ddddddddddddddddde[+-]xx
    std::string mantissa;
    // Picking out digits alone skips the decimal point, whichever character the C locale prints
    // for it.
    const char *p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            mantissa += *p;
    int exponent = std::atoi(p + 1);

    // The number of leading digits that survive. With 2 decimals, 123.456 (exponent 2) keeps at
    // most 5, while 0.005 (exponent -3) keeps 0.
    int keep = precision;
    if (decimals)
        keep = std::min(keep, exponent + 1 + *decimals);
    // Even the first digit lies beyond the place that decides rounding: 0.0009 with 2 decimals
    // gives -1, so the value is zero. A keep of 0 must go on, as the first digit may still round
    // up.
    if (keep < 0) {
        r.digits.clear();
        return r;
    }
    bool roundUp = keep < int(mantissa.size()) && mantissa[std::size_t(keep)] >= '5';
    mantissa.resize(std::size_t(std::min<int>(keep, int(mantissa.size()))));
    // Carries through trailing nines: 999.5 at precision 3 keeps "999", which becomes "1" with
    // exponent 3. With nothing kept, 0.005 at 2 decimals becomes "1" with exponent -2, that is
    // 0.01.
    if (roundUp) {
        int i = int(mantissa.size()) - 1;
        while (i >= 0 && mantissa[std::size_t(i)] == '9') {
            mantissa[std::size_t(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++mantissa[std::size_t(i)];
        } else {
            // Every kept digit was a nine, or none was kept: one unit of the next place up.
            mantissa.assign(1, '1');
            ++exponent;
        }
    }
    while (!mantissa.empty() && mantissa.back() == '0')
        mantissa.pop_back();
    r.digits = mantissa;
    r.exponent = mantissa.empty() ? 0 : exponent;
    return r;
}

// Expects a NaN or an infinity; any finite value would come out as an infinity.
QString SpecialValueText(long double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// The digits in fixed notation with at least `minDecimals` decimals.
QString FixedNotation(const DecimalDigits &d, int minDecimals, QChar separator)
{
    QString integerPart;
    QString fraction;
    const int n = int(d.digits.size());
    // Places beyond the stored digits are filled with zeros, since trailing zeros were dropped:
    // "15" with exponent 3 gives "1500". No sign is written here; that is left to the callers.
    if (d.exponent >= 0) {
        for (int i = 0; i <= d.exponent; ++i)
            integerPart += i < n ? QChar::fromLatin1(d.digits[std::size_t(i)]) : QLatin1Char('0');
        for (int i = d.exponent + 1; i < n; ++i)
            fraction += QChar::fromLatin1(d.digits[std::size_t(i)]);
    } else {
        // The first digit stands at decimal place -exponent, so "5" with exponent -3 needs two
        // zeros before it: 0.005.
        integerPart = QStringLiteral("0");
        if (n > 0)
            fraction = QString(-d.exponent - 1, QLatin1Char('0')) + QString::fromLatin1(d.digits.c_str());
    }
    while (fraction.size() < minDecimals)
        fraction += QLatin1Char('0');
    QString text = integerPart;
    if (!fraction.isEmpty())
        text += separator + fraction;
    return text;
}

int Clamp(int v, int lo, int hi)
{
    return std::max(lo, std::min(hi, v));
}

} // namespace

std::optional<long double> TextToFloat(const QString &text, QChar separator)
{
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && text[i] == QLatin1Char(' '))
        ++i;
    // Stopping at i keeps a text of blanks from crossing over; it ends up empty and fails the
    // digit count below.
    while (end > i && text[end - 1] == QLatin1Char(' '))
        --end;

    // Build a plain ASCII copy "[-]digits[.digits][e[-]digits]" while checking the grammar.
    std::string ascii;
    auto isDigit = [&](qsizetype k) { return k < end && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9'); };
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        ascii += char(text[i].unicode());
        ++i;
    }
    int mantissaDigits = 0;
    while (isDigit(i)) {
        ascii += char(text[i++].unicode());
        ++mantissaDigits;
    }
    if (i < end && text[i] == separator) {
        ascii += '.';
        ++i;
        while (isDigit(i)) {
            ascii += char(text[i++].unicode());
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ascii += char(text[i++].unicode());
        if (!isDigit(i))
            return std::nullopt;
        while (isDigit(i))
            ascii += char(text[i++].unicode());
    }
    // Whatever the grammar did not consume, such as a second separator or an inner blank, rejects
    // the whole text.
    if (i != end)
        return std::nullopt;

    // Created once and kept for the life of the process. The fixed "C" numeric locale makes
    // strtold_l accept the '.' written above, whatever locale the process runs in.
    static locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    errno = 0;
    const long double v = strtold_l(ascii.c_str(), nullptr, cLocale);
    if (std::isinf(v))
        return std::nullopt;
    // ERANGE also reports overflow, but that has already returned as an infinity. What remains is
    // underflow, which gives a zero with the sign of the text.
    if (errno == ERANGE && std::fabs(v) < 1)
        return std::copysign(0.0L, v); // below the extended range
    return v;
}

std::optional<long double> TextToFloat(const QString &text)
{
    return TextToFloat(text, DecimalSeparator());
}

QString FloatToTextGeneral(long double value, int precision, int exponentDigits, QChar separator)
{
    if (!std::isfinite(value))
        return SpecialValueText(value);
    precision = Clamp(precision, 1, 18);
    exponentDigits = Clamp(exponentDigits, 0, 4);
    const DecimalDigits d = ToDecimalDigits(value, precision, std::nullopt);
    // Tested before the sign is written, so negative zero also reads "0".
    if (d.digits.empty())
        return QStringLiteral("0");
    QString text = d.negative ? QStringLiteral("-") : QString();
    // Uses the exponent after rounding: 99999.5 at precision 5 rounds to 1 x 10^5 and is written
    // "1E5", not "100000".
    if (d.exponent >= -5 && d.exponent < precision) {
        text += FixedNotation(d, 0, separator);
    } else {
        text += QChar::fromLatin1(d.digits[0]);
        if (d.digits.size() > 1)
            text += separator + QString::fromLatin1(d.digits.c_str() + 1);
        text += QLatin1Char('E');
        if (d.exponent < 0)
            text += QLatin1Char('-');
        text += QStringLiteral("%1").arg(std::abs(d.exponent), exponentDigits, 10, QLatin1Char('0'));
    }
    return text;
}

QString FloatToTextGeneral(long double value, int precision, int exponentDigits)
{
    return FloatToTextGeneral(value, precision, exponentDigits, DecimalSeparator());
}

QString FloatToTextFixed(long double value, int precision, int decimals, QChar separator)
{
    if (!std::isfinite(value))
        return SpecialValueText(value);
    precision = Clamp(precision, 1, 18);
    decimals = Clamp(decimals, 0, 18);
    // Rounds by precision alone to see whether the integer part fits. 123456 at precision 4 has
    // exponent 5, so with 2 decimals it goes to the general format as "1,235E05".
    const DecimalDigits bySignificance = ToDecimalDigits(value, precision, std::nullopt);
    if (!bySignificance.digits.empty() && bySignificance.exponent >= precision)
        return FloatToTextGeneral(value, precision, std::min(decimals, 4), separator);
    // Starts again from the value, not from the digits above, so nothing is rounded twice.
    const DecimalDigits d = ToDecimalDigits(value, precision, decimals);
    QString text = FixedNotation(d, decimals, separator);
    if (d.negative && !d.digits.empty())
        text.prepend(QLatin1Char('-'));
    return text;
}

QString FloatToTextFixed(long double value, int precision, int decimals)
{
    return FloatToTextFixed(value, precision, decimals, DecimalSeparator());
}

QString FloatToText(long double value)
{
    return FloatToTextGeneral(value, 15, 0, DecimalSeparator());
}

QString FloatToTextExponentPattern(long double value, QChar separator)
{
    if (!std::isfinite(value))
        return SpecialValueText(value);
    // Two digits are all the pattern shows. A carry moves the exponent: 9.96 becomes "1" with
    // exponent 1, and the missing second digit is written as 0, giving "1,0E+1".
    const DecimalDigits d = ToDecimalDigits(value, 2, std::nullopt);
    QString text;
    if (d.digits.empty())
        return QStringLiteral("0") + separator + QStringLiteral("0E+0");
    if (d.negative)
        text += QLatin1Char('-');
    text += QChar::fromLatin1(d.digits[0]);
    text += separator;
    text += d.digits.size() > 1 ? QChar::fromLatin1(d.digits[1]) : QLatin1Char('0');
    text += QLatin1Char('E');
    text += d.exponent < 0 ? QLatin1Char('-') : QLatin1Char('+');
    text += QString::number(std::abs(d.exponent));
    return text;
}

QString FloatToTextExponentPattern(long double value)
{
    return FloatToTextExponentPattern(value, DecimalSeparator());
}

QString FormatiereDauer(qint64 Millisekunden)
{
    // Part seconds are dropped and negative durations count as 0. 90061000 ms is 90061 s, which
    // wraps to 3661 s and reads "01:01:01".
    const qint64 sekunden = std::max<qint64>(0, Millisekunden / 1000) % 86400;
    return QStringLiteral("%1:%2:%3")
        .arg(sekunden / 3600, 2, 10, QLatin1Char('0'))
        .arg(sekunden / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(sekunden % 60, 2, 10, QLatin1Char('0'));
}
