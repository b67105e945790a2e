// Large pages for the memory the start fills. Every 4 KB page a process touches first costs
// the system a page fault; where faults are dear (virtual machines, tens of microseconds each)
// the fifteen thousand of the start make up a third of it. Memory the system may back with
// 2 MB pages takes one fault per 2 MB. Both calls only advise: where the system has no large
// pages they change nothing, and no result depends on them. The program's entry advises them
// first thing, for the heap and, through `Programmstart`, for the document record.
#pragma once

#include <cstddef>

// Advises large pages for the 2 MB-aligned part of [anfang, anfang + laenge), memory that is
// mapped and not yet touched (a large global record before its first use).
void RateGrosseSeiten(void *anfang, std::size_t laenge);

// What the start takes from the heap in small pieces, rounded up.
inline constexpr std::size_t kStartvorrat = std::size_t(64) << 20;

// Grows the heap by `vorrat` bytes at once and advises large pages for it, so the many small
// blocks of the windows built next come out of it. Runs once; later calls do nothing.
void RateGrosseSeitenFuerHeap(std::size_t vorrat);
