// The escape-time kernel of the built-in formulas ("1." .. "7.") for eight points at once in
// double vectors: four lanes with AVX2 where the processor has it, else the same code in SSE2
// pairs. Lane by lane the result is the scalar kernel's (IteriereFraktalpunkt) bit for bit:
// each lane does the scalar formula's operations in the same order, and the kernel files are
// compiled without contraction into fused multiply-adds.
#pragma once

#include "formula/complex.h"

constexpr int kKernSpuren = 8;

enum class TKernPfad { Sse2, Avx2 };

// Avx2 when the processor has AVX2, else Sse2; asked once.
TKernPfad GibKernPfad();

// Formula 0 .. 6 for the points z0[k], c[k] (k < kKernSpuren). Zaehler and Betrag2 as with
// IteriereFraktalpunkt; Betrag2[k] is written only for a point that stays (blieb[k]).
void IteriereFraktalAcht(const TComplex z0[kKernSpuren], const TComplex c[kKernSpuren], int nmax,
                         int R, int Formel, double d, double Zaehler[kKernSpuren],
                         double Betrag2[kKernSpuren], bool blieb[kKernSpuren],
                         TKernPfad pfad = GibKernPfad());
