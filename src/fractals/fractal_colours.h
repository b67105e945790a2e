// Colouring of fractal pixels: the cycle position of a count, the two- and four-colour
// gradients over the fourteen-colour palette, the colour of a Mandelbrot or Julia pixel and
// of a Lyapunov exponent, and the eleven colour presets. Pure maths; no widget.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

// Everything the colouring reads besides the numbers of one pixel.
struct TFarbschema
{
    // $00BBGGRR; 0..3 outer four-colour gradient, 4, 5 outer two colours, 6 outer single
    // colour; 7..13 the same for the inner points.
    std::array<std::uint32_t, 14> farben{};
    int modusAussen = 3; // 1 one colour, 2 two colours, 3 four colours
    int modusInnen = 2;
    bool linearAussen = false;
    bool linearInnen = false;
    // The exponent limit that splits the Lyapunov colouring.
    double lambda0 = 0.0;
    bool operator==(const TFarbschema &) const = default;
};

// The cycle position (Trunc(1000 X) mod Trunc(1000 P)) / 1000, with the sign of X. Nothing
// when X or P is not finite, a product leaves the 64-bit range, or Trunc(1000 P) is 0.
std::optional<double> GibRestTausendstel(double X, double P);

// lo <= x < hi.
bool PruefeIntervall(double x, double lo, double hi);

// Trunc(e x + (y0 - e x0)) with e = (y1 - y0) / (x1 - x0); the caller keeps the low 8 bits.
int InterpoliereKanal(int x0, int y0, int x1, double x, int y1);

// The gradients of period P from palette base b (0 outer, 7 inner) at position x. A position
// below 0 is wrapped into [0, P); for P <= 0 the colour is the first segment's start colour.
std::uint32_t GibFarbeVierVerlauf(const TFarbschema &s, int P, int b, double x);
std::uint32_t GibFarbeVierLinear(const TFarbschema &s, int P, int b, double x);
std::uint32_t GibFarbeZweiVerlauf(const TFarbschema &s, int P, int b, double x);
std::uint32_t GibFarbeZweiLinear(const TFarbschema &s, int P, int b, double x);
std::uint32_t GibFarbeRampe(const TFarbschema &s, int P, int b, double x);

// The colour of a Mandelbrot or Julia pixel: an escaped point (Zaehler below nmax) by its
// count on the outer cycle (Po, Oo), a point that stays by Betrag2 * 100 on the inner cycle
// (Pi, Oi). A count that is not a number or infinite takes position 0.
std::uint32_t GibFraktalfarbe(const TFarbschema &s, int nmax, int Po, int Oo, double Zaehler,
                              double Betrag2, int Pi, int Oi);

// The exponent of a diverged Lyapunov orbit and its colour ($FFE6E6).
inline constexpr double LjapunowDivergiert = -100000.0;
inline constexpr std::uint32_t LjapunowDivergiertFarbe = 16770790;

// The colour of a Lyapunov exponent: negative side (below lambda0) on the outer cycle
// (Pn, On), positive side on the inner cycle (Pp, Op).
std::uint32_t GibLjapunowFarbe(const TFarbschema &s, int Pn, int On, int Pp, int Op,
                               double lambda);

// The colouring of one picture with what depends only on the scheme and its cycles worked out
// once: each cycle's divisor, breakpoints and every channel's slope and intercept. Its colours
// are GibFraktalfarbe's and GibLjapunowFarbe's bit for bit (the same operations on the same
// numbers, only fewer of them per pixel).
class TFarbtafel
{
public:
    // The colours of GibFraktalfarbe(s, nmax, Po, Oo, Zaehler, Betrag2, Pi, Oi).
    static TFarbtafel Fraktal(const TFarbschema &s, int nmax, int Po, int Oo, int Pi, int Oi);
    // The colours of GibLjapunowFarbe(s, Pn, On, Pp, Op, lambda).
    static TFarbtafel Ljapunow(const TFarbschema &s, int Pn, int On, int Pp, int Op);

    std::uint32_t Fraktalfarbe(double Zaehler, double Betrag2) const;
    std::uint32_t Ljapunowfarbe(double lambda) const;
    // farben[i] := Fraktalfarbe(Zaehler[i], Betrag2[i]) for i < anzahl.
    void Fraktalfarben(int anzahl, const double Zaehler[], const double Betrag2[],
                       std::uint32_t farben[]) const;

    // From now on keeps the colour of each cycle position (in whole thousandths) once worked
    // out, for a picture of `bildpunkte` pixels; safe to colour from several threads at once.
    // Only for a cycle with at most 2^20 positions and at most half as many as the picture has
    // pixels (else working them out again costs less than the store). Copies share the store,
    // and so do later tables with the same colours (the stores of the last few are kept).
    void BehalteFarben(std::int64_t bildpunkte);

    // One cycle of period P: a single colour or a gradient of up to four segments.
    struct TZyklus
    {
        struct TSegment
        {
            int start, ende;
            long double e[3], c[3]; // channel k = Trunc(e[k] x + c[k])
            double ed[3], cd[3];     // the same rounded to doubles (for the quick path)
        };
        int P = 0;
        std::int64_t teiler = 0;    // Trunc(1000 P); 0: no position
        std::uint64_t kehrwert = 0; // for the quick remainder by teiler (0: none)
        bool einfarbig = true;      // mode 1, or a period <= 0
        std::uint32_t farbe = 0;    // the colour then, and where no segment holds the position
        int segmente = 0;
        TSegment segment[4];

        // The kept colours by remainder + teiler (see BehalteFarben), or none.
        std::shared_ptr<std::uint32_t> behalten;
        static constexpr std::int64_t kBehaltenGrenze = std::int64_t(1) << 20;
        static constexpr std::uint32_t kBehalten = 0x80000000u;

        // The colour at cycle position X (before GibRestTausendstel).
        std::uint32_t Farbe(double X) const;
        // Trunc(1000 X) mod teiler: the position of X in thousandths (0 where it has none).
        std::int64_t Rest(double X) const;
        std::int64_t LangsamerRest(double X) const;
        // The colour at the position of remainder `rest`, worked out, or kept (GemerkteFarbe,
        // only with `behalten`).
        std::uint32_t FarbeBeiRest(std::int64_t rest) const;
        std::uint32_t GemerkteFarbe(std::int64_t rest) const;
        void Behalte(std::int64_t bildpunkte);
    };

private:
    TZyklus aussen, innen;
    int nmax = 0, Oo = 0, Oi = 0, On = 0, Op = 0;
    bool linearAussen = false;
    double lambda0 = 0;
};

// Preset `nummer` (1..11): palette entries 0..13 in order.
const std::array<std::uint32_t, 14> &GibFarbpreset(int nummer);

// One row of the twelve preset buttons Stern1 .. Stern12 (by Tag 1..12).
struct TSternzeile
{
    bool linear;
    double bvon, bbis, cvon, cbis;
    int preset;
};
// Nothing for a Tag outside 1..12.
std::optional<TSternzeile> GibSternzeile(int tag);
