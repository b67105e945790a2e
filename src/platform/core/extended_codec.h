// The 10-byte little-endian x87 extended format of document files, converted by value
// (sign, 15-bit biased exponent, 64-bit mantissa with explicit integer bit), so the file
// format never depends on how the host lays out a long double in memory.
#pragma once

#include <array>
#include <cstdint>

using ExtendedBytes = std::array<std::uint8_t, 10>;

// Encodes x bit-exactly: normal and denormal values, signed zeros and infinities keep their
// bits; every NaN is written as the quiet NaN with x's sign.
ExtendedBytes EncodeExtended(long double x);

// Decodes 10 bytes. Encodings the x87 refuses as operands (unnormals, pseudo-infinities,
// pseudo-NaNs) read as a quiet NaN; a pseudo-denormal reads as its value.
long double DecodeExtended(const ExtendedBytes &bytes);
