#include "platform/core/numbers.h"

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

// x rounded to the nearest integer, halves to even, when the rounding mode is the default
// round-to-nearest; nothing in any other mode. |x| must be below 2^62. On x86 this reads the
// x87 control word and converts with one instruction: every pixel of a drawing is rounded here,
// and the library calls cost more than the rounding.
std::optional<std::int64_t> RundeSchnell(long double x)
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned short steuerwort = 0;
    asm volatile("fnstcw %0" : "=m"(steuerwort));
    if ((steuerwort & 0x0C00) != 0) // rounding control bits: 00 is round-to-nearest
        return std::nullopt;
    long long n = 0;
    asm("fistpll %0" : "=m"(n) : "t"(x) : "st");
    return std::int64_t(n);
#else
    if (std::fegetround() != FE_TONEAREST)
        return std::nullopt;
    return std::int64_t(std::llrint(x));
#endif
}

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
    if (std::fabs(x) < 0x1p62L) {
        if (const std::optional<std::int64_t> n = RundeSchnell(x))
            return n;
    }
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
