// The Lyapunov example library: 26 named diagrams (gallery numbers 24 to 49, one map each),
// the four map-dependent buttons of the main panel (four variants per map) and the four
// examples with the third parameter c. The examples are one table; a loader writes the
// example's settings into records 41 to 49, applies its colour preset and the values after it,
// and redraws. They ask nothing and reset nothing else.
#pragma once

#include "fractals/fractal_raster.h"

#include <QString>

#include <vector>

// One value an example writes after its colour preset.
struct TNachwert
{
    enum Feld
    {
        Farbe,     // `Farbe` of record `satz`
        Farbe2,
        Farbe3,
        Linear,    // `checked` of record `satz` (47 or 48)
        Bvon,      // record 41 bvon
        Bbis,
        BbisProzent, // bbis := bvon * wert / 100
        Cvon,
        Cbis,
        CbisProzent,
    } feld;
    int satz;
    double wert;
};

struct TLjapunowbeispiel
{
    int nummer;         // gallery number; 0 for the map-dependent variants, -1..-4 for c1..c4
    const char *name;   // designed caption
    int text;           // caption entry (0: `name`)
    int abbildung;      // map 0..3
    int knopf;          // map-dependent variant: 1..4 for Bsp1Button..Bsp4Button, else 0
    const char *folge;
    double Xvon, Xbis, yvon, ybis;
    int pre, sum;
    double lambda;
    int rotation;
    int breite, hoehe;  // picture size in cm
    double p[6];        // map 1: factor, x0; map 2: Tbis, Tvon, Takut, Staerke, mode, x0; map 3: x0
    const char *f, *g;  // map 3
    int stern;
    std::vector<TNachwert> nachher;
    // The third-parameter examples: the start and final texts of c (with "." for the
    // separator) and the run-up target.
    const char *cStart = nullptr;
    double cLauf = 0;
    const char *cEnde = nullptr;
};

const std::vector<TLjapunowbeispiel> &GibLjapunowbeispiele();

// The graph window's picture size in cm (width and height combos and their handlers).
void SetzeBeispielgroesse(int breite, int hoehe);

// The colour preset of an example (TForm1.Stern1Click) and the values written after it.
void SchreibeNachwerte(int stern, const std::vector<TNachwert> &nachher);

// The named example of a gallery number (null when there is none).
const TLjapunowbeispiel *GibLjapunowbeispiel(int nummer);
// The variant of a map-dependent button (1..4) for the map.
const TLjapunowbeispiel *GibLjapunowvariante(int knopf, int abbildung);

// The drawing settings of an example without the program's windows: its map, sequence,
// window, passes, rotation, λ0 and start value of c, with the colours of the first preset.
TLjapunowbild GibLjapunowbeispielbild(const TLjapunowbeispiel &beispiel);

// The caption of an example in the current language.
QString GibLjapunowbeispieltext(const TLjapunowbeispiel &beispiel);

// The loaders: a named example, a map-dependent button with the current map, a
// third-parameter example (1..4).
void LadeLjapunowbeispiel(const TLjapunowbeispiel &beispiel);
void LadeLjapunowknopf(int knopf);
void LadeDrittbeispiel(int nummer);

// A gallery number 24..53 of the graph window's fractal show: the named examples, and from 50
// the third-parameter examples after the module and the Lyapunov tab are selected.
void LadeGaleriebeispiel(int nummer);
// Fills those slots of the fractal show.
void TrageLjapunowgalerieEin();

// Registers the loaders behind the Lyapunov editor's example buttons (the editor does it when
// it is created).
void InstalliereLjapunowbeispiele();

// The main panel's buttons Bsp1Button..Bsp4Button and c1..c4 in the Lyapunov group; their
// captions follow the map (TFormOeffne.beschriftenBeispielButtons).
void ErzeugeLjapunowknoepfe();
void BeschrifteLjapunowknoepfe();
