// The vector escape-time kernel compiled for AVX2 (this file alone gets -mavx2; the program
// stays built for plain x86-64 and calls it only when the processor has AVX2).
#define KERN_VEKTORBYTES 32
#include "fractals/fractal_raster_kern_spuren.h"

bool IteriereFraktalAchtAvx2(int Formel, const double zx[8], const double zy[8],
                             const double cx[8], const double cy[8], int nmax, double grenze,
                             long long schritte[8], double s[8], double x[8], double y[8])
{
    kern_spuren::TSpurenErgebnis e;
    if (!kern_spuren::IteriereFormel(Formel, zx, zy, cx, cy, nmax, grenze, e))
        return false;
    for (int k = 0; k < 8; ++k) {
        schritte[k] = e.schritte[k];
        s[k] = e.s[k];
        x[k] = e.x[k];
        y[k] = e.y[k];
    }
    return true;
}
