#include "platform/core/large_pages.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define GROSSE_SEITEN 1
#endif

namespace {

constexpr std::uintptr_t kGrosseSeite = std::uintptr_t(2) << 20;

} // namespace

void RateGrosseSeiten(void *anfang, std::size_t laenge)
{
#ifdef GROSSE_SEITEN
    const auto a = reinterpret_cast<std::uintptr_t>(anfang);
    const std::uintptr_t von = (a + kGrosseSeite - 1) & ~(kGrosseSeite - 1);
    const std::uintptr_t bis = (a + laenge) & ~(kGrosseSeite - 1);
    if (bis > von)
        madvise(reinterpret_cast<void *>(von), bis - von, MADV_HUGEPAGE);
#else
    (void)anfang;
    (void)laenge;
#endif
}

void RateGrosseSeitenFuerHeap(std::size_t vorrat)
{
#ifdef GROSSE_SEITEN
    static bool erledigt = false;
    if (erledigt)
        return;
    erledigt = true;
    // The heap grows by `vorrat` at its next growth and keeps that much when blocks at its top
    // are freed (so the advised part stays); blocks below the size malloc maps on its own bring
    // the growth about.
    mallopt(M_TOP_PAD, int(vorrat));
    // Setting the pad ends malloc's own raising of the size from which it maps blocks apart;
    // set that size to the top of its range, where the raising would end, so the pictures of
    // each redraw keep coming from the heap instead of from fresh pages.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    const auto oben = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void *bloecke[64] = {};
    int n = 0;
    while (n < 64 && reinterpret_cast<std::uintptr_t>(sbrk(0)) - oben < vorrat)
        bloecke[n++] = std::malloc(64 * 1024);
    const auto neu = reinterpret_cast<std::uintptr_t>(sbrk(0));
    for (int i = 0; i < n; ++i)
        std::free(bloecke[i]);
    if (neu > oben)
        RateGrosseSeiten(reinterpret_cast<void *>(oben), neu - oben);
#else
    (void)vorrat;
#endif
}
