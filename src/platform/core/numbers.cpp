#include "platform/core/numbers.h"

#include "platform/core/quick_round.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace {

// 2^63 as long double: the first value beyond the signed 64-bit range.
constexpr long double kTwoPow63 = 9223372036854775808.0L;

bool InInt64Range(long double x)
{
    return x >= -kTwoPow63 && x < kTwoPow63;
}

std::int64_t Saturate(std::optional<std::int64_t> v, long double x)
{
    if (v)
        return *v;
    if (std::isnan(x))
        return 0;
    return x < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

QChar g_decimalSeparator = QLatin1Char(',');

} // namespace

std::optional<std::int64_t> TryRound(long double x)
{
    if (std::isnan(x))
        return std::nullopt;
    // rint uses the current rounding mode; the program never changes it from
    // round-to-nearest-even, but make sure of it here. (rint, unlike nearbyint, may set the
    // inexact flag, which nothing reads; it is many times faster, and every pixel of a
    // drawing is rounded here.)
    // Well inside the range, one conversion in the current mode rounds and converts at once,
    // without switching the x87 control word to truncation and back for the conversion.
    if (std::int64_t n = 0; RundeSchnell(x, n))
        return n;
    long double r;
    if (std::fegetround() == FE_TONEAREST) {
        r = std::rintl(x);
    } else {
        const int saved = std::fegetround();
        std::fesetround(FE_TONEAREST);
        r = std::rintl(x);
        std::fesetround(saved);
    }
    if (!InInt64Range(r))
        return std::nullopt;
    return static_cast<std::int64_t>(r);
}

std::optional<std::int64_t> TryTrunc(long double x)
{
    if (std::isnan(x))
        return std::nullopt;
    const long double t = std::truncl(x);
    if (!InInt64Range(t))
        return std::nullopt;
    return static_cast<std::int64_t>(t);
}

std::int64_t Round(long double x)
{
    return Saturate(TryRound(x), x);
}

std::int64_t Trunc(long double x)
{
    return Saturate(TryTrunc(x), x);
}

QChar DecimalSeparator()
{
    return g_decimalSeparator;
}

void SetDecimalSeparator(QChar separator)
{
    g_decimalSeparator = separator;
}

QString WandleDezimaltrenner(const QString &text, QChar von, QChar nach)
{
    QString aus = text;
    int klammern = 0;
    for (qsizetype i = 0; i < aus.size(); ++i) {
        const QChar c = aus.at(i);
        if (c == QLatin1Char('{'))
            ++klammern;
        else if (c == QLatin1Char('}') && klammern > 0)
            --klammern;
        else if (c == von && klammern == 0 && i > 0 && i + 1 < aus.size() && aus.at(i - 1).isDigit()
                 && aus.at(i + 1).isDigit())
            aus[i] = nach;
    }
    return aus;
}
