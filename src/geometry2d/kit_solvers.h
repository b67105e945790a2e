// The solvers of the two construction kits, without windows: the triangle kit solves a
// triangle from three of its six parts, the quadrilateral kit builds one of seven special
// quadrilaterals from its measures. Both write their figure into the construction state
// `Flagge` (corner A at the origin, the other corners as offsets from it), which the tools'
// preview hangs at the mouse and the storing click lays down.
#pragma once

#include "platform/core/color.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

struct TFlagge;

// --- triangle kit ---

// The six parts of a triangle by index: sides a, b, c, then the angles α, β, γ (degrees).
inline constexpr int kDreiecksteile = 6;

// Colours of the rows 1..3 (text and given parts' lines), the fills of the given parts, and
// the grey of the parts not given.
inline constexpr std::array<TColor, 3> kKitZeilenfarben = {0x0000FF, 0x008000, 0xFF0000};
inline constexpr std::array<TColor, 3> kZeilenfuellungen = {0xD5D5FF, 0xD5FFD5, 0xFFD5D5};
inline constexpr TColor kTeilNichtGegeben = 0xD7D7D7;
inline constexpr TColor kFuellungNichtGegeben = 0xFAFAFA;

// How a run of the triangle solver ended.
enum class TDreiecksstatus {
    Satz,         // one triangle; the congruence theorem is named
    Zweideutig,   // two triangles ("SsW" with the shorter side opposite the given angle)
    Wiederholung, // two rows name the same part
    Fehler,       // an unreadable value, an invalid angle, a failed arcsin or division
    DreiWinkel,   // three angles given
    Ungleichung,  // the sides form no triangle
};

struct TDreiecksergebnis
{
    TDreiecksstatus status = TDreiecksstatus::Fehler;
    int satz = 0;  // text-table entry of the theorem (785 SSS .. 788 SsW), 0 when none
    int ampel = 1; // 1 red, 2 amber, 3 green
};

// One run of the triangle kit: `teile` are the part indices chosen in rows 1..3, `werte` the
// values typed there (nothing where a text is no plain decimal number). Writes `dreieckOK`,
// `fall`, the part colours, the sides a, b, c and the corners of one or two triangles into
// `f`; a run that ends early keeps the sides and corners of the last complete run.
TDreiecksergebnis LoeseDreieck(const std::array<int, 3> &teile,
                               const std::array<std::optional<double>, 3> &werte, TFlagge &f);

// The status line of a run: its text (from the text table) and its background.
// `geometrieEinfach`: the module "Geometrie" shows variant I, where a solved triangle reads
// "Dreieck OK" instead of the theorem.
QString Dreiecksstatustext(const TDreiecksergebnis &e, bool geometrieEinfach);
TColor Dreiecksstatusfarbe(TDreiecksstatus s);

// Whether a typed value is acceptable for a part: above 0, and below 180 for an angle.
bool TeilwertGueltig(int teil, double wert);

// --- quadrilateral kit ---

// The shapes of the kit's list, by item index.
enum TViereckform { Quadrat, Rechteck, Raute, Parallelogramm, Trapez, GleichschenkligesTrapez,
                    Drachenviereck, Viereckformen };

// The measures, in the order of the kit's edits Edit1 .. Edit7.
enum TViereckmass { MassA, MassB, MassAlpha, MassH, MassC, MassE, MassF, Viereckmasse };

// The measures a shape uses (its visible edits).
std::span<const int> MasseDerForm(int form);

// Whether a measure's value is acceptable: above 0; the angle of the rhombus and the
// parallelogram also below 180.
bool MasswertGueltig(int form, int mass, double wert);

// One run of the quadrilateral kit for shape `form` (`werte` by measure, nothing where a text
// is no plain decimal number; only the shape's measures are read). `spitz`: the trapezoid's
// check box, C left of the perpendicular through B. Every measure of the shape is checked on
// every run. Returns `viereckOK` (1 valid, 0 not) and writes it; the corners and side colours
// are written unless a measure of the shape cannot be read.
int BerechneViereck(int form, const std::array<std::optional<double>, Viereckmasse> &werte, bool spitz,
                    TFlagge &f);
