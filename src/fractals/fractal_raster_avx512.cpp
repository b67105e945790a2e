// The vector escape-time kernel compiled for AVX-512 (this file alone gets -mavx512f; the
// program stays built for plain x86-64 and calls it only when the processor has AVX-512).
#define KERN_VEKTORBYTES 64
#define KERN_GRUPPEN 4
#include "fractals/fractal_raster_kern_spuren.h"

bool IteriereFraktalReiheAvx512(int Formel, int anzahl, const double zx[], const double zy[],
                                const double cx[], const double cy[], int nmax, double grenze,
                                long long wer[], long long schritte[], double s[])
{
    const kern_spuren::TStrom p{anzahl, zx, zy, cx, cy, wer, schritte, s};
    return kern_spuren::IteriereFormel(Formel, p, nmax, grenze);
}

void GlaetteAvx512(int anzahl, long long wer[], long long schritte[], double s[], int nmax, double lnR,
                 double lnd, double Zaehler[], double Betrag2[], bool blieb[], int aussen[], double w[])
{
    const kern_spuren::TStrom p{anzahl, nullptr, nullptr, nullptr, nullptr, wer, schritte, s};
    kern_spuren::Glaette(p, nmax, lnR, lnd, Zaehler, Betrag2, blieb, aussen, w);
}
