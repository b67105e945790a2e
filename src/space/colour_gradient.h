// The colour gradients of the module "Raummodul": a table of 18 colours interpolated through two,
// three or four colours of an object's record pair, the order in which those colours enter it,
// and the twelve colour options that set the four colours of a pair at once.
#pragma once

#include "document/record_types.h"
#include "platform/core/color.h"

#include <array>
#include <span>
#include <vector>

// Number of entries of a gradient.
constexpr int RaumfarbverlaufGroesse = 18;

// The gradient of the current drawing: entry 0 for the lowest value of the measure, entry 17 for
// the highest. Built by the drawing routines with ErzeugeFarbverlauf.
extern std::array<TColor, RaumfarbverlaufGroesse> Raumfarbverlauf;

// Interpolates linearly through Farben (n colours, system colours resolved first) into the m
// entries of Ziel (m = Ziel.size()), colour k at entry k*Round(m/(n-1)) and the last colour at
// entry m-1. Each channel is c_k + (c_k+1 - c_k)*t with t = r/L held as a double and the product
// taken exactly in extended precision, then cut to its integer part, so an entry that would be
// whole in exact arithmetic may come out one lower. Raises EMathError ("Es müssen mindestens
// zwei Farben angegeben werden.") for fewer than two colours and leaves Ziel untouched then.
// Supported are m = 18 with two to four colours; other counts write no entry outside Ziel.
void ErzeugeFarbverlauf(std::span<const TColor> Farben, std::span<TColor> Ziel);

// The gradient colours of a curve, point sequence or attractor (pair r1, r2): by r2.id two
// (Farbe, Farbe3), three (Farbe, Farbe2, Farbe3) or four (Farbe, Farbe2, r2.Farbe, Farbe3)
// colours; reversed when exactly one of r1.TrackbarFposition > 3 and r2.Staerke = 2 holds.
// An id other than 3 and 4 counts as two colours.
std::vector<TColor> RaumkurvenFarben(const TFunktionSpeicher &r1, const TFunktionSpeicher &r2);
// The gradient colours of a surface: the same choice by r2.id, always in normal order.
std::vector<TColor> RaumflaechenFarben(const TFunktionSpeicher &r1, const TFunktionSpeicher &r2);

// One colour option: record 1 Farbe, Farbe2, Farbe3 and record 2 Farbe.
struct TFarboption
{
    TColor Farbe, Farbe2, Farbe3, Farbe4;
};

// The twelve colour options ("Farboption" 1 to 12, entry 0 is option 1).
extern const std::array<TFarboption, 12> Farboptionen;

// Writes option n (1..12) into r1.Farbe, r1.Farbe2, r1.Farbe3 and r2.Farbe; any other n changes
// nothing.
void SetzeFarboption(int n, TFunktionSpeicher &r1, TFunktionSpeicher &r2);
