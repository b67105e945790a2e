// The common case of rounding to an integer, inline: every pixel of a drawing is rounded, and
// a call that returns a std::optional through memory costs more than the rounding itself.
#pragma once

#include <cmath>
#include <cstdint>

// Rounds x to the nearest integer, halves to even, into n and returns true, when |x| < 2^62
// and the rounding mode is the default round-to-nearest; returns false otherwise (NaN
// included), and the caller takes the general way (TryRound in platform/core/numbers.h).
inline bool RundeSchnell(long double x, std::int64_t &n)
{
    if (!(std::fabs(x) < 0x1p62L))
        return false;
#if defined(__x86_64__) || defined(__i386__)
    // One conversion in the current mode rounds and converts at once; the x87 control word
    // tells that the mode is round-to-nearest (rounding control bits 00).
    unsigned short steuerwort = 0;
    asm volatile("fnstcw %0" : "=m"(steuerwort));
    if ((steuerwort & 0x0C00) != 0)
        return false;
    long long wert = 0;
    asm("fistpll %0" : "=m"(wert) : "t"(x) : "st");
    n = std::int64_t(wert);
    return true;
#else
    return false;
#endif
}
