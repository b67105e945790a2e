// "Achsen anpassen" of the module "Daten": a readable unit per centimetre for each axis, the
// origin placed so the current data set fills the graph window, room for histogram bars and,
// on logarithmic axes, the start decade and the decade height. The arithmetic works on plain
// values; `achsenanpassen` applies it to the graph window.
#pragma once

#include <optional>

// One axis: `achse` 'x' or 'y'; [low, high] the data range; `einheit` the units per cm; `erste`
// and `zweite` the edges in whole cm (u1, u2 or v1, v2; their difference gives the length and
// direction). `faktory` is the y unit, which the x axis reads for the room of the y labels.
void AchseAnpassen(char achse, double low, double high, double &einheit, int &erste, int &zweite,
                   double faktory = 1);

// The readable unit for a raw unit (1, 2, 2.5, 5 times a power of ten).
double LesbareEinheit(double roh);

// Position 0..7 of a decade-height slider for `cmProDekade` cm of room per decade.
int DekadenPosition(double cmProDekade);

// The start exponent and the slider position of a logarithmic axis for data from `min` to
// `max` (> 0) on an axis of `laenge` cm; nothing when min <= 0.
struct TLogAchse {
    int exponent = 0;
    int position = 0;
    double cmProDekade = 0;
};
std::optional<TLogAchse> BerechneLogAchse(double min, double max, int laenge);

// The histogram margin of the data for histogram form 0..4 (`faktor` the current x unit,
// `breite` the bar width in cm).
double Histogrammrand(int form, double faktor, double breite, double minX, double maxX, int paare);

// Fits both axes of the graph window to the current data set and redraws. The set's fit object
// must hold its pairs.
void achsenanpassen();
