/*
 * Checks the conversion between long double and the ten-byte x87 extended format, least
 * significant byte first: eight mantissa bytes with an explicit integer bit at the top, then two
 * bytes with the sign bit above 15 exponent bits. Known patterns are compared in both directions,
 * random valid ones go from bytes to value and back, and irregular ones are only decoded. The
 * expected bytes need a long double with a 64-bit mantissa.
 */
#include "platform/core/extended_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using L = std::numeric_limits<long double>;

// Bytes the list leaves out stay zero; the index is not checked, so a list must not be longer than
// the array.
ExtendedBytes Bytes(std::initializer_list<int> list)
{
    ExtendedBytes b{};
    int i = 0;
    for (int v : list)
        b[i++] = std::uint8_t(v);
    return b;
}

// Comparing with == alone would take 0.0 and -0.0 for equal and a NaN for unequal to itself, hence
// the encoding, the sign and the NaN case.
bool SameBits(long double a, long double b)
{
    return EncodeExtended(a) == EncodeExtended(b) && std::signbit(a) == std::signbit(b)
           && (a == b || (std::isnan(a) && std::isnan(b)));
}

} // namespace

TEST(ExtendedCodec, KnownValuesHaveTheirBytes)
{
    struct Case { long double value; ExtendedBytes bytes; };
    // For example -2.5 is -1.25 * 2^1: 1.25 gives the top mantissa byte 0xA0, and exponent 16383 +
    // 1 = 0x4000 with the sign bit is 0xC000, stored as 0x00, 0xC0.
    const Case cases[] = {
        {1.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {-2.5L, Bytes({0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0})},
        {0.1L, Bytes({0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F})},
        {0.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {-0.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80})},
        {L::max(), Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F})},
        {L::min(), Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x00})},
        {-L::min(), Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x80})},
        {L::denorm_min(), Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {L::min() - L::denorm_min(),
         Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00})},
        {L::infinity(), Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F})},
        {-L::infinity(), Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF})},
        {L::quiet_NaN(), Bytes({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F})},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(EncodeExtended(c.value), c.bytes) << double(c.value);
        EXPECT_TRUE(SameBits(DecodeExtended(c.bytes), c.value)) << double(c.value);
    }
    // Values a double cannot hold survive: the bytes carry all 64 mantissa bits.
    const long double third = 1.0L / 3.0L;
    EXPECT_EQ(DecodeExtended(EncodeExtended(third)), third);
    EXPECT_NE(double(third), third);
}

TEST(ExtendedCodec, EveryValidEncodingRoundTripsBitExactly)
{
    // The fixed seed gives the same sequence in each run, so the n printed on failure finds the
    // pattern again.
    std::mt19937_64 random(20261212);
    for (int n = 0; n < 200000; ++n) {
        std::uint64_t mantissa = random();
        int exponent = int(random() % 0x7FFF); // 0 .. 0x7FFE: denormals and normals
        if (n % 7 == 0)
            exponent = int(random() % 4); // near the denormal border
        // The integer bit has to fit the exponent, clear for 0 and set above it; a set bit with
        // exponent 0 would come back with exponent 1.
        if (exponent == 0)
            mantissa &= ~(std::uint64_t(1) << 63);
        else
            mantissa |= std::uint64_t(1) << 63;
        ExtendedBytes b{};
        for (int i = 0; i < 8; ++i)
            b[i] = std::uint8_t(mantissa >> (8 * i));
        b[8] = std::uint8_t(exponent);
        b[9] = std::uint8_t((exponent >> 8) | ((random() & 1) ? 0x80 : 0));
        ASSERT_EQ(EncodeExtended(DecodeExtended(b)), b) << n;
    }
}

TEST(ExtendedCodec, EncodingsTheProcessorRefusesReadAsNaN)
{
    // Unnormal (exponent set, integer bit clear), pseudo-infinity and pseudo-NaN.
    EXPECT_TRUE(std::isnan(DecodeExtended(Bytes({0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}))));
    EXPECT_TRUE(std::isnan(DecodeExtended(Bytes({0, 0, 0, 0, 0, 0, 0, 0x00, 0xFF, 0x7F}))));
    EXPECT_TRUE(std::isnan(DecodeExtended(Bytes({1, 0, 0, 0, 0, 0, 0, 0x00, 0xFF, 0x7F}))));
    // A signalling NaN stays a NaN, with its sign.
    const long double n = DecodeExtended(Bytes({1, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF}));
    EXPECT_TRUE(std::isnan(n));
    EXPECT_TRUE(std::signbit(n));
    // A pseudo-denormal (exponent 0, integer bit set) reads as its value: the smallest normal.
    EXPECT_EQ(DecodeExtended(Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0})), L::min());
}
