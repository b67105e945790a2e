// The escape-time kernel of the built-in formulas ("1." .. "7.") for a run of points in
// double vectors: eight lanes with AVX-512, four with AVX2 where the processor has them, else
// the same code in SSE2 pairs. Point by point the result is the scalar kernel's
// (IteriereFraktalpunkt) bit for bit: each lane does the scalar formula's operations in the
// same order, and the kernel files are compiled without contraction into fused multiply-adds.
#pragma once

enum class TKernPfad { Sse2, Avx2, Avx512 };

// The widest path the processor has; asked once.
TKernPfad GibKernPfad();

// Formula 0 .. 6 for the `anzahl` points j with start value (zx[j], zy[j]) and constant
// (cx[j], cy[j]). Zaehler and Betrag2 as with IteriereFraktalpunkt; Betrag2[j] is written only
// for a point that stays (blieb[j]). A path the processor lacks falls back to the widest it
// has.
void IteriereFraktalReihe(int anzahl, const double zx[], const double zy[], const double cx[],
                          const double cy[], int nmax, int R, int Formel, double d,
                          double Zaehler[], double Betrag2[], bool blieb[],
                          TKernPfad pfad = GibKernPfad());
