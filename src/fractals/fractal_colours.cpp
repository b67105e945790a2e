#include "fractals/fractal_colours.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

#include <immintrin.h>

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

namespace {

// Trunc in extended precision; a product beyond the 64-bit range has no position.
constexpr long double kRestGrenze = 9.2e18L;

// Trunc(1000 P), 0 when P has no divisor.
std::int64_t RestTeiler(double P)
{
    const long double b = 1000.0L * P;
    return std::isfinite(P) && std::fabs(b) < kRestGrenze ? GanzerTeil(b) : 0;
}

// Trunc(1000 X) mod ib, in thousandths of the cycle position of X for the divisor
// ib = Trunc(1000 P) (not 0).
std::optional<std::int64_t> RestGanz(double X, std::int64_t ib)
{
    if (!std::isfinite(X))
        return std::nullopt;
    const long double a = 1000.0L * X;
    if (!(std::fabs(a) < kRestGrenze))
        return std::nullopt;
    return GanzerTeil(a) % ib;
}

// The cycle position of X for the divisor Trunc(1000 P) (not 0).
std::optional<double> RestTausendstel(double X, std::int64_t ib)
{
    if (const auto r = RestGanz(X, ib))
        return double(*r) / 1000.0;
    return std::nullopt;
}

} // namespace

std::optional<double> GibRestTausendstel(double X, double P)
{
    const std::int64_t ib = RestTeiler(P);
    if (ib == 0)
        return std::nullopt;
    return RestTausendstel(X, ib);
}

bool PruefeIntervall(double x, double lo, double hi) { return lo <= x && x < hi; }

namespace {

// Slope and intercept of a channel from y0 at x0 to y1 at x1.
long double KanalSteigung(int x0, int y0, int x1, int y1)
{
    return (long double)(y1 - y0) / (long double)(x1 - x0);
}

long double KanalAbschnitt(int x0, int y0, long double e) { return y0 - e * x0; }

int KanalWert(long double e, double x, long double c)
{
    const long double wert = e * x + c;
    return std::fabs(wert) < 2e9L ? int(GanzerTeil(wert)) : 0;
}

} // namespace

int InterpoliereKanal(int x0, int y0, int x1, double x, int y1)
{
    const long double e = KanalSteigung(x0, y0, x1, y1);
    return KanalWert(e, x, KanalAbschnitt(x0, y0, e));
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
std::uint32_t Verlauf(const TFarbschema &s, int P, double x, const std::array<TSegment, N> &seg)
{
    if (P <= 0)
        return s.farben[seg[0].farbeStart];
    x = Wickle(x, P);
    for (const TSegment &g : seg)
        if (g.start < g.ende && PruefeIntervall(x, g.start, g.ende))
            return Mische(s.farben[g.farbeStart], g.start, s.farben[g.farbeEnde], g.ende, x);
    return s.farben[seg[0].farbeStart];
}

std::array<TSegment, 4> VierSegmente(int P, int b, double f1, double f2, double f3)
{
    // Round, halves to even (the default rounding mode).
    const int p1 = int(std::nearbyint(f1 * P)), p2 = int(std::nearbyint(f2 * P)),
              p3 = int(std::nearbyint(f3 * P));
    return {{{0, b, p1, b + 1}, {p1, b + 1, p2, b + 2}, {p2, b + 2, p3, b + 3}, {p3, b + 3, P, b}}};
}

std::array<TSegment, 2> ZweiSegmente(int P, int b, double f)
{
    const int p = int(std::nearbyint(f * P));
    return {{{0, b + 4, p, b + 5}, {p, b + 5, P, b + 4}}};
}

std::uint32_t Vier(const TFarbschema &s, int P, int b, double x, double f1, double f2, double f3)
{
    return Verlauf(s, P, x, VierSegmente(P, b, f1, f2, f3));
}

std::uint32_t Zwei(const TFarbschema &s, int P, int b, double x, double f)
{
    return Verlauf(s, P, x, ZweiSegmente(P, b, f));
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

using TZyklus = TFarbtafel::TZyklus;

// A cycle of period P over the segments `seg` (a gradient), its colours taken from s.
TZyklus Verlaufszyklus(const TFarbschema &s, int P, std::span<const TSegment> seg)
{
    TZyklus z;
    z.P = P;
    z.teiler = RestTeiler(P);
    // x mod teiler = (((kehrwert * x) mod 2^64) * teiler) / 2^64 for every 32-bit x.
    if (z.teiler > 0 && z.teiler <= INT64_C(0xFFFFFFFF))
        z.kehrwert = UINT64_MAX / std::uint64_t(z.teiler) + 1;
    z.farbe = s.farben[seg[0].farbeStart];
    z.einfarbig = P <= 0;
    for (const TSegment &g : seg) {
        if (!(g.start < g.ende))
            continue;
        TZyklus::TSegment &t = z.segment[z.segmente++];
        t.start = g.start;
        t.ende = g.ende;
        for (int k = 0; k < 3; ++k) {
            const int y0 = Kanal(s.farben[g.farbeStart], k), y1 = Kanal(s.farben[g.farbeEnde], k);
            t.e[k] = KanalSteigung(g.start, y0, g.ende, y1);
            t.c[k] = KanalAbschnitt(g.start, y0, t.e[k]);
            t.ed[k] = double(t.e[k]);
            t.cd[k] = double(t.c[k]);
        }
    }
    return z;
}

TZyklus Einfarbig(std::uint32_t farbe)
{
    TZyklus z;
    z.farbe = farbe;
    return z;
}

// The cycle of the four- or two-colour gradient from palette base b, or of the single colour
// `einzeln` in mode 1; `zweiAlsRampe` takes the ramp for the non-linear two colours.
TZyklus Zyklus(const TFarbschema &s, int modus, bool linear, int P, int b, int einzeln,
               bool zweiAlsRampe = false)
{
    if (modus == 1)
        return Einfarbig(s.farben[std::size_t(einzeln)]);
    if (modus == 2) {
        if (zweiAlsRampe && !linear) {
            const TSegment rampe[] = {{0, b + 4, P, b + 5}};
            return Verlaufszyklus(s, P, rampe);
        }
        return Verlaufszyklus(s, P, ZweiSegmente(P, b, linear ? 0.5 : 0.6));
    }
    return Verlaufszyklus(s, P, linear ? VierSegmente(P, b, 0.25, 0.5, 0.75)
                                       : VierSegmente(P, b, 0.6, 0.65, 0.9));
}

} // namespace

namespace {

// The quick paths below give the extended-precision results in doubles, and fall back to the
// extended precision where a double cannot tell.
constexpr double kGanzGrenze = 0x1p52; // below it, every whole number and half is a double

// Trunc(1000 X) as GanzerTeil(1000.0L * X) gives it (the product is exact in extended
// precision). The double product p is 1000 X rounded; its rounding error, exact by Dekker's
// splitting of X, decides only where p is whole: then the exact product may lie just below p
// (X > 0) or just above (X < 0). A p that is not whole has no whole number between it and the
// exact product.
std::optional<std::int64_t> TausendfachGanz(double X)
{
    const double p = X * 1000.0;
    if (!(std::fabs(p) < kGanzGrenze))
        return std::nullopt;
    std::int64_t t = std::int64_t(p); // truncates
    if (double(t) == p) {
        const double teil = X * 134217729.0; // 2^27 + 1
        const double hoch = teil - (teil - X), tief = X - hoch;
        const double fehler = (hoch * 1000.0 - p) + tief * 1000.0;
        if (X > 0 && fehler < 0)
            --t;
        else if (X < 0 && fehler > 0)
            ++t;
    }
    return t;
}

// A modulus in 32 bits where both numbers fit (the same remainder, a cheaper division).
std::int64_t Rest(std::int64_t a, std::int64_t b)
{
    if (a >= INT32_MIN && a <= INT32_MAX && b >= INT32_MIN && b <= INT32_MAX && b != -1)
        return std::int32_t(a) % std::int32_t(b);
    return a % b;
}

// KanalWert(e, x, c): in doubles where the truncation of every value within the rounding
// bound of the double result is the same, else in extended precision.
int SchnellerKanalWert(const TFarbtafel::TZyklus::TSegment &g, int k, double x)
{
    const double ex = g.ed[k] * x;
    const double w = ex + g.cd[k];
    const double schranke = 0x1p-50 * (std::fabs(ex) + std::fabs(g.cd[k]) + std::fabs(w));
    if (std::fabs(w) < 1e9) {
        const std::int64_t unten = std::int64_t(w - schranke), oben = std::int64_t(w + schranke);
        if (unten == oben)
            return int(unten);
    }
    return KanalWert(g.e[k], x, g.c[k]);
}

} // namespace

namespace {

// TZyklus::Rest, inlined where a column is coloured.
inline __attribute__((always_inline)) std::int64_t SchnellerRest(const TZyklus &z, double X)
{
    // Quick path: |1000 X| below 2^31 and not whole, so Trunc is the truncated double (as
    // TausendfachGanz finds), and the remainder by the multiplier, exact for 32-bit numbers.
    const double p = X * 1000.0;
    if (z.kehrwert != 0 && std::fabs(p) < 2147483648.0) {
        const auto t = std::int32_t(p);
        if (double(t) != p) {
            const std::uint32_t u = t < 0 ? 0u - std::uint32_t(t) : std::uint32_t(t);
            const std::uint64_t tief = z.kehrwert * u;
            const auto r = std::int64_t(std::uint64_t((unsigned __int128)tief * std::uint64_t(z.teiler) >> 64));
            return t < 0 ? -r : r;
        }
    }
    return z.LangsamerRest(X);
}

} // namespace

std::int64_t TFarbtafel::TZyklus::Rest(double X) const { return SchnellerRest(*this, X); }

std::int64_t TFarbtafel::TZyklus::LangsamerRest(double X) const
{
    // 0 where X has no position (its colour is position 0's).
    if (teiler == 0 || !std::isfinite(X))
        return 0;
    if (const auto ganz = TausendfachGanz(X))
        return ::Rest(*ganz, teiler);
    return RestGanz(X, teiler).value_or(0);
}

std::uint32_t TFarbtafel::TZyklus::Farbe(double X) const
{
    if (einfarbig)
        return farbe;
    return behalten ? GemerkteFarbe(Rest(X)) : FarbeBeiRest(Rest(X));
}

std::uint32_t TFarbtafel::TZyklus::GemerkteFarbe(std::int64_t rest) const
{
    // A kept colour carries the bit kBehalten; 0 is a position not yet worked out. Workers
    // may fill the same position at once: both write the same colour.
    std::atomic_ref<std::uint32_t> eintrag(behalten.get()[rest + teiler]);
    const std::uint32_t gemerkt = eintrag.load(std::memory_order_relaxed);
    if (gemerkt)
        return gemerkt & ~kBehalten;
    const std::uint32_t neu = FarbeBeiRest(rest);
    if (!(neu & kBehalten))
        eintrag.store(neu | kBehalten, std::memory_order_relaxed);
    return neu;
}

std::uint32_t TFarbtafel::TZyklus::FarbeBeiRest(std::int64_t rest) const
{
    const double x = Wickle(double(rest) / 1000.0, P);
    for (int i = 0; i < segmente; ++i) {
        const TSegment &g = segment[i];
        if (PruefeIntervall(x, g.start, g.ende)) {
            std::uint32_t r = 0;
            for (int k = 0; k < 3; ++k)
                r |= std::uint32_t(SchnellerKanalWert(g, k, x) & 0xFF) << (8 * k);
            return r;
        }
    }
    return farbe;
}

namespace {

// Two cycles give the same colour at every position when their period, their colour outside
// the segments and their segments agree.
bool GleicheFarben(const TZyklus &a, const TZyklus &b)
{
    if (a.P != b.P || a.teiler != b.teiler || a.farbe != b.farbe || a.segmente != b.segmente)
        return false;
    for (int i = 0; i < a.segmente; ++i) {
        const TZyklus::TSegment &g = a.segment[i], &h = b.segment[i];
        if (g.start != h.start || g.ende != h.ende)
            return false;
        for (int k = 0; k < 3; ++k)
            if (g.e[k] != h.e[k] || g.c[k] != h.c[k])
                return false;
    }
    return true;
}

// The kept colours of the cycles coloured last, newest first: the next picture with the same
// colours (a zoom, the preview and the picture, a poster) finds the positions worked out
// already instead of filling a zeroed store again. At most kVorratBytes are kept.
class TFarbvorrat
{
public:
    static std::shared_ptr<std::uint32_t> Gib(const TZyklus &z)
    {
        static TFarbvorrat vorrat;
        std::lock_guard<std::mutex> sperre(vorrat.mutex);
        auto &e = vorrat.eintraege;
        for (auto i = e.begin(); i != e.end(); ++i)
            if (GleicheFarben(*i, z)) {
                std::rotate(e.begin(), i, i + 1);
                return e.front().behalten;
            }
        // Zeroed pages from the system: a position is only touched when a pixel meets it.
        auto *feld = static_cast<std::uint32_t *>(std::calloc(std::size_t(2 * z.teiler), sizeof(std::uint32_t)));
        if (!feld)
            return {};
        TZyklus neu = z;
        neu.behalten = std::shared_ptr<std::uint32_t>(feld, [](std::uint32_t *f) { std::free(f); });
        e.insert(e.begin(), neu);
        std::size_t bytes = 0;
        for (auto i = e.begin(); i != e.end(); ++i) {
            bytes += std::size_t(2 * i->teiler) * sizeof(std::uint32_t);
            if (bytes > kVorratBytes && i != e.begin()) {
                e.erase(i, e.end());
                break;
            }
        }
        return neu.behalten;
    }

private:
    static constexpr std::size_t kVorratBytes = std::size_t(16) << 20;
    std::mutex mutex;
    std::vector<TZyklus> eintraege;
};

} // namespace

void TFarbtafel::TZyklus::Behalte(std::int64_t bildpunkte)
{
    behalten.reset();
    if (einfarbig || teiler <= 0 || teiler > kBehaltenGrenze || 2 * teiler > bildpunkte)
        return;
    behalten = TFarbvorrat::Gib(*this);
}

TFarbtafel TFarbtafel::Fraktal(const TFarbschema &s, int nmax, int Po, int Oo, int Pi, int Oi)
{
    TFarbtafel t;
    t.aussen = Zyklus(s, s.modusAussen, s.linearAussen, Po, 0, 6);
    t.innen = Zyklus(s, s.modusInnen, s.linearInnen, Pi, 7, 13);
    t.nmax = nmax;
    t.Oo = Oo;
    t.Oi = Oi;
    return t;
}

void TFarbtafel::BehalteFarben(std::int64_t bildpunkte)
{
    aussen.Behalte(bildpunkte);
    innen.Behalte(bildpunkte);
}

TFarbtafel TFarbtafel::Ljapunow(const TFarbschema &s, int Pn, int On, int Pp, int Op)
{
    TFarbtafel t;
    t.aussen = Zyklus(s, s.modusAussen, s.linearAussen, Pn, 0, 6);
    t.innen = Zyklus(s, s.modusInnen, s.linearInnen, Pp, 7, 13, true);
    t.On = On;
    t.Op = Op;
    t.linearAussen = s.linearAussen;
    t.lambda0 = s.lambda0;
    return t;
}

std::uint32_t TFarbtafel::Fraktalfarbe(double Zaehler, double Betrag2) const
{
    if (!(Zaehler >= nmax))
        return aussen.Farbe(Zaehler + Oo);
    return innen.Farbe(Betrag2 * 100 + Oi);
}

namespace {

// Fraktalfarben for eight pixels at a time where both cycles keep their colours and the
// processor has AVX-512: the same operations as Fraktalfarbe in each lane (the cycle position,
// its remainder, the kept colour). The remainder divides in doubles: for |t| < 2^31 and a
// divisor d the rounded quotient t / d lies within 2^-22 / d of the exact one, so its floor is
// the exact quotient, and t - floor * d is exact. A block with a lane off the quick path (a
// whole thousandth, a position beyond 2^31 thousandths, one not a number) is coloured pixel by
// pixel; a position not yet kept is worked out and kept. Returns the pixels done (a multiple
// of eight).
__attribute__((target("avx512f"))) int FraktalfarbenAcht(const TZyklus &aussen, const TZyklus &innen,
                                                         int nmax, int Oo, int Oi, int anzahl,
                                                         const double Zaehler[], const double Betrag2[],
                                                         std::uint32_t farben[],
                                                         const std::function<std::uint32_t(int)> &einzeln)
{
    const __m512d grenze = _mm512_set1_pd(nmax), oo = _mm512_set1_pd(Oo), oi = _mm512_set1_pd(Oi);
    const __m512d hundert = _mm512_set1_pd(100), tausend = _mm512_set1_pd(1000.0);
    const __m512d weit = _mm512_set1_pd(2147483648.0), null = _mm512_setzero_pd();
    const __m512d teilerAussen = _mm512_set1_pd(double(aussen.teiler));
    const __m512d teilerInnen = _mm512_set1_pd(double(innen.teiler));
    const __m256i ohneMarke = _mm256_set1_epi32(int(~TZyklus::kBehalten));
    // The masked forms name every lane (GCC warns about the start the plain ones leave open).
    const __mmask8 alle = 0xFF;
    const std::uint32_t *feldAussen = aussen.behalten.get(), *feldInnen = innen.behalten.get();
    int i = 0;
    for (; i + 8 <= anzahl; i += 8) {
        const __m512d Z = _mm512_loadu_pd(Zaehler + i), B = _mm512_loadu_pd(Betrag2 + i);
        const __mmask8 aus = _mm512_cmp_pd_mask(Z, grenze, _CMP_NGE_UQ); // !(Z >= nmax)
        const __m512d X = _mm512_mask_blend_pd(aus, _mm512_add_pd(_mm512_mul_pd(B, hundert), oi),
                                               _mm512_add_pd(Z, oo));
        const __m512d p = _mm512_mul_pd(X, tausend);
        const __m256i t = _mm512_mask_cvttpd_epi32(_mm256_setzero_si256(), alle, p);
        const __m512d td = _mm512_mask_cvtepi32_pd(null, alle, t);
        const __mmask8 schnell = _mm512_cmp_pd_mask(_mm512_abs_pd(p), weit, _CMP_LT_OQ)
                                 & _mm512_cmp_pd_mask(td, p, _CMP_NEQ_UQ);
        if (schnell != 0xFF) {
            for (int k = i; k < i + 8; ++k)
                farben[k] = einzeln(k);
            continue;
        }
        const __m512d teiler = _mm512_mask_blend_pd(aus, teilerInnen, teilerAussen);
        const __m512d u = _mm512_abs_pd(td);
        const __m512d q = _mm512_mask_roundscale_pd(null, alle, _mm512_div_pd(u, teiler),
                                                    _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
        __m512d rest = _mm512_sub_pd(u, _mm512_mul_pd(q, teiler));
        rest = _mm512_mask_sub_pd(rest, _mm512_cmp_pd_mask(td, null, _CMP_LT_OQ), null, rest);
        const __m256i stelle = _mm512_mask_cvttpd_epi32(_mm256_setzero_si256(), alle, _mm512_add_pd(rest, teiler));
        const __m512i stelle64 = _mm512_maskz_cvtepi32_epi64(alle, stelle);
        __m256i farbe = _mm512_mask_i64gather_epi32(_mm256_setzero_si256(), aus, stelle64, feldAussen, 4);
        farbe = _mm512_mask_i64gather_epi32(farbe, __mmask8(~aus), stelle64, feldInnen, 4);
        const unsigned offen =
            unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(farbe, _mm256_setzero_si256()))));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(farben + i), _mm256_and_si256(farbe, ohneMarke));
        if (offen) {
            alignas(32) std::int32_t stellen[8];
            _mm256_store_si256(reinterpret_cast<__m256i *>(stellen), stelle);
            for (int k = 0; k < 8; ++k)
                if (offen & (1u << k)) {
                    const TZyklus &z = (aus & (1u << k)) ? aussen : innen;
                    farben[i + k] = z.GemerkteFarbe(stellen[k] - z.teiler);
                }
        }
    }
    return i;
}

bool HatAvx512()
{
    static const bool hat = __builtin_cpu_supports("avx512f");
    return hat;
}

} // namespace

void TFarbtafel::Fraktalfarben(int anzahl, const double Zaehler[], const double Betrag2[],
                               std::uint32_t farben[]) const
{
    if (aussen.behalten && innen.behalten && HatAvx512()) {
        const int fertig = FraktalfarbenAcht(aussen, innen, nmax, Oo, Oi, anzahl, Zaehler, Betrag2, farben,
                                             [&](int k) { return Fraktalfarbe(Zaehler[k], Betrag2[k]); });
        Zaehler += fertig;
        Betrag2 += fertig;
        farben += fertig;
        anzahl -= fertig;
    }
    // First every pixel's position, with its kept colour asked from memory ahead; then the
    // colours, whose entries have arrived by then.
    thread_local std::vector<std::int64_t> reste;
    if (reste.size() < std::size_t(anzahl))
        reste.resize(std::size_t(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        const bool aussenPunkt = !(Zaehler[i] >= nmax);
        const TZyklus &z = aussenPunkt ? aussen : innen;
        const double X = aussenPunkt ? Zaehler[i] + Oo : Betrag2[i] * 100 + Oi;
        if (z.einfarbig || !z.behalten) {
            farben[i] = z.Farbe(X);
            reste[std::size_t(i)] = -1;
            continue;
        }
        const std::int64_t rest = SchnellerRest(z, X);
        reste[std::size_t(i)] = rest + z.teiler;
        __builtin_prefetch(z.behalten.get() + rest + z.teiler);
    }
    for (int i = 0; i < anzahl; ++i) {
        const std::int64_t stelle = reste[std::size_t(i)];
        if (stelle >= 0) {
            const TZyklus &z = !(Zaehler[i] >= nmax) ? aussen : innen;
            const std::uint32_t gemerkt =
                std::atomic_ref<std::uint32_t>(z.behalten.get()[stelle]).load(std::memory_order_relaxed);
            farben[i] = gemerkt ? gemerkt & ~TZyklus::kBehalten : z.GemerkteFarbe(stelle - z.teiler);
        }
    }
}

std::uint32_t TFarbtafel::Ljapunowfarbe(double lambda) const
{
    if (lambda == LjapunowDivergiert)
        return LjapunowDivergiertFarbe;
    double v = lambda - lambda0;
    if (v <= 0) {
        if (lambda0 < 0)
            v = lambda;
        return aussen.Farbe(linearAussen ? -v * 40 + On : -v * 70 + On);
    }
    if (lambda0 > 0)
        v = lambda;
    return innen.Farbe(v * 180 + Op);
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
