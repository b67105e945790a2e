/*
 * Converts between drawing centimetres and pixels. Forward, a coordinate is rounded and replaced
 * by the caller's error value if that fails; backward, a pixel is interpolated between the two
 * edges, multiplied by the units per centimetre and snapped by Raste. Seitenverhaeltnis divides by
 * v1 - v2, so it relies on KorrigiereAusdehnung having run.
 */
#include "axes/scale.h"

#include "platform/core/numbers.h"

#include <cstdint>

namespace {

// Pixel p of a span of `pixel` pixels showing `von` .. `bis`.
double CmVonPixel(int p, int von, int bis, int pixel)
{
    if (pixel == 0)
        return von;
    // For rows, bis lies below von, so the difference is negative: with 7, -2 and 450 pixels, row
    // 50 gives -450 / 450 + 7 = 6.
    const int produkt = TMassstab::NiedrigeBits(std::int64_t(p) * std::int64_t(bis - von));
    return double(produkt) / double(pixel) + von;
}

} // namespace

bool TMassstab::KorrigiereAusdehnung(bool vergroessert)
{
    bool geaendert = false;
    if (v1 <= v2) {
        v1 = 7;
        v2 = -2;
        geaendert = true;
    }
    if (u2 <= u1) {
        u1 = vergroessert ? -6 : -5;
        u2 = vergroessert ? 7 : 6;
        geaendert = true;
    }
    return geaendert;
}

double TMassstab::Seitenverhaeltnis() const
{
    return (double(u2) - double(u1)) / (double(v1) - double(v2));
}

TBildMassstab TMassstab::BildschirmMassstab() const
{
    TBildMassstab m;
    m.xFaktor = u2 != u1 ? double(rechts) / double(u2 - u1) : 0.0;
    m.yFaktor = v1 != v2 ? double(unten) / double(v1 - v2) : 0.0;
    return m;
}

int TMassstab::BildkoordinateAllgemein(long double wert, int fehler)
{
    const std::optional<std::int64_t> gerundet = TryRound(wert);
    return gerundet ? NiedrigeBits(*gerundet) : fehler;
}

double TMassstab::GibCmXVonPixel(int px) const
{
    return CmVonPixel(px, u1, u2, rechts);
}

double TMassstab::GibCmYVonPixel(int py) const
{
    return CmVonPixel(py, v1, v2, unten);
}

double TMassstab::GibMausXGerastet(int px, int raste, int dekade) const
{
    return Raste(GibCmXVonPixel(px) * faktor, raste, dekade);
}

double TMassstab::GibMausYGerastet(int py, int raste, int dekade) const
{
    return Raste(GibCmYVonPixel(py) * faktory, raste, dekade);
}

double Raste(double w, int raste, int dekade)
{
    static const int teiler[] = {1, 2, 10, 100, 1000};
    // Position 2 on a linear axis gives p = 10, turning 3.14 into 31 / 10 = 3.1; positions outside
    // 0..4 also use 10.
    const double p = double(dekade) * teiler[raste >= 0 && raste <= 4 ? raste : 2];
    const std::optional<std::int64_t> gerundet = TryRound(static_cast<long double>(p) * w);
    return gerundet ? double(*gerundet) / p : w;
}
