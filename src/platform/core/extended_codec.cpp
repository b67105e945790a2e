/*
 * Translates a long double to and from its ten stored bytes, independent of how the compiler pads
 * the type. Bytes 0 to 7 hold the mantissa, lowest byte first; bytes 8 and 9 hold the 15-bit
 * exponent with the sign in the top bit. EncodeExtended sorts out the special values before
 * splitting the number, and DecodeExtended tells them apart again by exponent field and mantissa.
 */
#include "platform/core/extended_codec.h"

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64
                  && std::numeric_limits<long double>::max_exponent == 16384,
              "Extended values need the 80-bit x87 long double");

namespace {

constexpr int ExponentBias = 16383;
constexpr int MaxExponent = 0x7FFF;
// This format stores the leading 1 of a normal number explicitly, as the mantissa's top bit.
constexpr std::uint64_t IntegerBit = std::uint64_t(1) << 63;
// A denormal (exponent field 0) is mantissa * 2^DenormalScale.
constexpr int DenormalScale = 1 - ExponentBias - 63;

ExtendedBytes Pack(bool negative, int exponent, std::uint64_t mantissa)
{
    ExtendedBytes b{};
    for (int i = 0; i < 8; ++i)
        b[i] = std::uint8_t(mantissa >> (8 * i));
    b[8] = std::uint8_t(exponent & 0xFF);
    b[9] = std::uint8_t(((exponent >> 8) & 0x7F) | (negative ? 0x80 : 0));
    return b;
}

} // namespace

ExtendedBytes EncodeExtended(long double x)
{
    const bool negative = std::signbit(x);
    // Every NaN is written with the same mantissa; only its sign survives.
    if (std::isnan(x))
        return Pack(negative, MaxExponent, IntegerBit | (IntegerBit >> 1));
    if (std::isinf(x))
        return Pack(negative, MaxExponent, IntegerBit);
    if (x == 0)
        return Pack(negative, 0, 0);
    const long double a = std::fabs(x);
    int e = 0;
    const long double m = std::frexp(a, &e); // a = m * 2^e, 0.5 <= m < 1
    // For 1.0, frexp gives m = 0.5 and e = 1, so the field is 16383 and the mantissa 2^63.
    const int exponent = e - 1 + ExponentBias;
    if (exponent >= 1)
        return Pack(negative, exponent, std::uint64_t(std::ldexp(m, 64)));
    // Below 2^-16382 the field stays 0 and the mantissa counts units of 2^-16445.
    return Pack(negative, 0, std::uint64_t(std::ldexp(a, -DenormalScale)));
}

long double DecodeExtended(const ExtendedBytes &b)
{
    std::uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i)
        mantissa |= std::uint64_t(b[i]) << (8 * i);
    const int exponent = ((b[9] & 0x7F) << 8) | b[8];
    const bool negative = (b[9] & 0x80) != 0;
    long double value;
    if (exponent == MaxExponent) {
        value = mantissa == IntegerBit ? std::numeric_limits<long double>::infinity()
                                       : std::numeric_limits<long double>::quiet_NaN();
    } else if (exponent == 0) {
        value = std::ldexp(static_cast<long double>(mantissa), DenormalScale);
    } else if ((mantissa & IntegerBit) == 0) {
        // A nonzero exponent without the integer bit is no valid number and reads as NaN.
        value = std::numeric_limits<long double>::quiet_NaN();
    } else {
        value = std::ldexp(static_cast<long double>(mantissa), exponent - ExponentBias - 63);
    }
    // Negating instead of multiplying mantissas keeps the sign of -0, which EncodeExtended stores
    // too.
    return negative ? -value : value;
}
