#include "fractals/fractal_colours.h"


#include <cmath>

namespace {

// static_cast<std::int64_t>(v) for |v| < 2^63, without the switch of the x87 rounding mode
// that the cast makes (it stalls the pipeline, and the colouring truncates several times per
// pixel): the integer llrint rounds to (exact in every rounding mode), stepped toward zero
// where it lies beyond v.
std::int64_t GanzerTeil(long double v)
{
    std::int64_t r = std::llrint(v);
    if (v >= 0 ? (long double)r > v : (long double)r < v)
        r += v >= 0 ? -1 : 1;
    return r;
}

} // namespace

std::optional<double> GibRestTausendstel(double X, double P)
{
    if (!std::isfinite(X) || !std::isfinite(P))
        return std::nullopt;
    // Trunc in extended precision; a product beyond the 64-bit range has no position.
    constexpr long double kGrenze = 9.2e18L;
    const long double a = 1000.0L * X, b = 1000.0L * P;
    if (!(std::fabs(a) < kGrenze) || !(std::fabs(b) < kGrenze))
        return std::nullopt;
    const std::int64_t ia = GanzerTeil(a), ib = GanzerTeil(b);
    if (ib == 0)
        return std::nullopt;
    return double(ia % ib) / 1000.0;
}

bool PruefeIntervall(double x, double lo, double hi) { return lo <= x && x < hi; }

int InterpoliereKanal(int x0, int y0, int x1, double x, int y1)
{
    const long double e = (long double)(y1 - y0) / (long double)(x1 - x0);
    const long double wert = e * x + (y0 - e * x0);
    return std::fabs(wert) < 2e9L ? int(GanzerTeil(wert)) : 0;
}

namespace {

int Kanal(std::uint32_t farbe, int k) { return int((farbe >> (8 * k)) & 0xFF); }

// Interpolates each channel between colour a at position p0 and colour b at p1.
std::uint32_t Mische(std::uint32_t a, int p0, std::uint32_t b, int p1, double x)
{
    std::uint32_t r = 0;
    for (int k = 0; k < 3; ++k)
        r |= std::uint32_t(InterpoliereKanal(p0, Kanal(a, k), p1, x, Kanal(b, k)) & 0xFF)
             << (8 * k);
    return r;
}

// Brings a position into [0, P) (P > 0).
double Wickle(double x, int P)
{
    if (x >= 0 && x < P)
        return x;
    x = std::fmod(x, double(P));
    if (x < 0)
        x += P;
    return x >= 0 && x < P ? x : 0.0;
}

struct TSegment
{
    int start;
    int farbeStart;
    int ende;
    int farbeEnde;
};

template <std::size_t N>
std::uint32_t Verlauf(const TFarbschema &s, int P, double x, const TSegment (&seg)[N])
{
    if (P <= 0)
        return s.farben[seg[0].farbeStart];
    x = Wickle(x, P);
    for (const TSegment &g : seg)
        if (g.start < g.ende && PruefeIntervall(x, g.start, g.ende))
            return Mische(s.farben[g.farbeStart], g.start, s.farben[g.farbeEnde], g.ende, x);
    return s.farben[seg[0].farbeStart];
}

std::uint32_t Vier(const TFarbschema &s, int P, int b, double x, double f1, double f2, double f3)
{
    // Round, halves to even (the default rounding mode).
    const int p1 = int(std::nearbyint(f1 * P)), p2 = int(std::nearbyint(f2 * P)),
              p3 = int(std::nearbyint(f3 * P));
    const TSegment seg[] = {
        {0, b, p1, b + 1}, {p1, b + 1, p2, b + 2}, {p2, b + 2, p3, b + 3}, {p3, b + 3, P, b}};
    return Verlauf(s, P, x, seg);
}

std::uint32_t Zwei(const TFarbschema &s, int P, int b, double x, double f)
{
    const int p = int(std::nearbyint(f * P));
    const TSegment seg[] = {{0, b + 4, p, b + 5}, {p, b + 5, P, b + 4}};
    return Verlauf(s, P, x, seg);
}

} // namespace

std::uint32_t GibFarbeVierVerlauf(const TFarbschema &s, int P, int b, double x)
{
    return Vier(s, P, b, x, 0.6, 0.65, 0.9);
}

std::uint32_t GibFarbeVierLinear(const TFarbschema &s, int P, int b, double x)
{
    return Vier(s, P, b, x, 0.25, 0.5, 0.75);
}

std::uint32_t GibFarbeZweiVerlauf(const TFarbschema &s, int P, int b, double x)
{
    return Zwei(s, P, b, x, 0.6);
}

std::uint32_t GibFarbeZweiLinear(const TFarbschema &s, int P, int b, double x)
{
    return Zwei(s, P, b, x, 0.5);
}

std::uint32_t GibFarbeRampe(const TFarbschema &s, int P, int b, double x)
{
    if (P <= 0)
        return s.farben[b + 4];
    return Mische(s.farben[b + 4], 0, s.farben[b + 5], P, Wickle(x, P));
}

namespace {

std::uint32_t Aussenfarbe(const TFarbschema &s, int P, double h)
{
    switch (s.modusAussen) {
    case 1:
        return s.farben[6];
    case 2:
        return s.linearAussen ? GibFarbeZweiLinear(s, P, 0, h) : GibFarbeZweiVerlauf(s, P, 0, h);
    default:
        return s.linearAussen ? GibFarbeVierLinear(s, P, 0, h) : GibFarbeVierVerlauf(s, P, 0, h);
    }
}

} // namespace

std::uint32_t GibFraktalfarbe(const TFarbschema &s, int nmax, int Po, int Oo, double Zaehler,
                              double Betrag2, int Pi, int Oi)
{
    if (!(Zaehler >= nmax)) {
        // Escaped (a count that is not a number counts as escaped and takes position 0).
        const double h = GibRestTausendstel(Zaehler + Oo, Po).value_or(0.0);
        return Aussenfarbe(s, Po, h);
    }
    const double h = GibRestTausendstel(Betrag2 * 100 + Oi, Pi).value_or(0.0);
    switch (s.modusInnen) {
    case 1:
        return s.farben[13];
    case 2:
        return s.linearInnen ? GibFarbeZweiLinear(s, Pi, 7, h) : GibFarbeZweiVerlauf(s, Pi, 7, h);
    default:
        return s.linearInnen ? GibFarbeVierLinear(s, Pi, 7, h) : GibFarbeVierVerlauf(s, Pi, 7, h);
    }
}

std::uint32_t GibLjapunowFarbe(const TFarbschema &s, int Pn, int On, int Pp, int Op,
                               double lambda)
{
    if (lambda == LjapunowDivergiert)
        return LjapunowDivergiertFarbe;
    double v = lambda - s.lambda0;
    if (v <= 0) {
        if (s.lambda0 < 0)
            v = lambda;
        const double X = s.linearAussen ? -v * 40 + On : -v * 70 + On;
        return Aussenfarbe(s, Pn, GibRestTausendstel(X, Pn).value_or(0.0));
    }
    if (s.lambda0 > 0)
        v = lambda;
    const double h = GibRestTausendstel(v * 180 + Op, Pp).value_or(0.0);
    switch (s.modusInnen) {
    case 1:
        return s.farben[13];
    case 2:
        return s.linearInnen ? GibFarbeZweiLinear(s, Pp, 7, h) : GibFarbeRampe(s, Pp, 7, h);
    default:
        return s.linearInnen ? GibFarbeVierLinear(s, Pp, 7, h) : GibFarbeVierVerlauf(s, Pp, 7, h);
    }
}

namespace {

using P14 = std::array<std::uint32_t, 14>;

// TColor values ($00BBGGRR), palette entries 0..13.
const std::array<P14, 11> kPresets = {{
    {0x550000, 0xFFFFFF, 0x00FFFF, 0x0088FF, 0x550000, 0xFFFFFF, 0x642828, 0x000080, 0x0000FF,
     0xCECEFF, 0x2222DD, 0x000000, 0x0000FF, 0x0000FF},
    {0x0000D7, 0xFFFFFF, 0xFFE9B9, 0x000071, 0x000071, 0x0000FF, 0x0000AE, 0x9E5B01, 0xFFFFFF,
     0xFFF8F0, 0xF1B685, 0x9E5B01, 0xFFF8F0, 0x9E5B01},
    {0x0000AC, 0x9AF8FF, 0x5BDCAF, 0x000047, 0x000047, 0x9AF8FF, 0x9AF8FF, 0x2C4554, 0xD6F8FF,
     0x5CD6FE, 0x0000AC, 0x2C4554, 0x86CBF0, 0x53829D},
    {0xFFFFFF, 0x000000, 0x323232, 0xD2D2D2, 0x727272, 0xFFFFFF, 0xFFFFFF, 0x000000, 0xFFFFFF,
     0xC0C0C0, 0x808080, 0x000000, 0xC0C0C0, 0x000000},
    {0xFFFFFF, 0x000000, 0x432B21, 0xE2E9BC, 0x000000, 0xE2E9BC, 0xE2E9BC, 0xFFFFFF, 0x000000,
     0x432B21, 0xE2E9BC, 0x000000, 0xE0CAA0, 0x000000},
    {0x020055, 0x0080FF, 0x00FFFF, 0xFFFFFF, 0x03007D, 0x48BFFF, 0x02548A, 0x000000, 0x6F5B00,
     0xFFDB33, 0xFFEC91, 0x000000, 0xFFDB33, 0xC9BA36},
    {0x55002B, 0xAE7382, 0xB3FBFF, 0xFFFFFF, 0x55002B, 0xB3FBFF, 0xAE7382, 0x000000, 0x0D2D3E,
     0x1A5B7D, 0x34C1FE, 0x000000, 0x34C1FE, 0x41A5E7},
    {0x550000, 0xFFFFFF, 0x00FFFF, 0x0088FF, 0x550000, 0xFFFFFF, 0x642828, 0x000080, 0x0000FF,
     0xCECEFF, 0x2222DD, 0x000000, 0x0000FF, 0x0000FF},
    {0x00FFFF, 0xFFFFFF, 0x000000, 0x0050FF, 0xFFFFFF, 0x3778FF, 0x004080, 0x000000, 0x0046B7,
     0x6AB5FF, 0x0035A4, 0x000000, 0x0046B7, 0x001C48},
    {0x91FFFF, 0xFFFFFF, 0x000000, 0xFF00FF, 0xFFFFFF, 0xFF00FF, 0xFF00FF, 0x000000, 0x780048,
     0xF00091, 0xFF00A0, 0x000000, 0xF00091, 0xF00091},
    {0x00FFFF, 0xFFFFFF, 0x000000, 0x0050FF, 0xFFFFFF, 0x303030, 0x808080, 0x000000, 0x9A8E01,
     0xFEDD6B, 0x938800, 0x000000, 0xA98F01, 0x787001},
}};

const std::array<TSternzeile, 12> kSterne = {{
    {false, 100, 0, 100, 0, 1},
    {false, 72, 62, 100, 0, 2},
    {false, 100, 0, 100, 0, 4},
    {false, 49, 25, 100, 0, 8},
    {false, 72, 62, 100, 0, 3},
    {false, 100, 68, 100, 0, 9},
    {true, 26, 7, 112, 0, 5},
    {true, 72, 2.88, 116, 4.32, 6},
    {true, 100, 24, 100, 0, 11},
    {true, 100, 0, 100, 86, 4},
    {true, 72, 2.88, 116, 4.32, 7},
    {true, 100, 68, 100, 0, 10},
}};

} // namespace

const std::array<std::uint32_t, 14> &GibFarbpreset(int nummer)
{
    return kPresets.at(std::size_t(nummer - 1));
}

std::optional<TSternzeile> GibSternzeile(int tag)
{
    if (tag < 1 || tag > 12)
        return std::nullopt;
    return kSterne[std::size_t(tag - 1)];
}
