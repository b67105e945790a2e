// The axis settings the document holds: the records of the two axis captions and of the two
// rows of numbers, and the places and switches kept in the reserve records.
#pragma once

#include "axes/axis_settings.h"

// Copies the axis records of the document into the painter's settings: captions and numbers
// (Achsenbeschriftungen 1 .. 4), their places (Ellipsen 15 and 16) and the switches of
// Achsenreserve 13 .. 16 ("Mitte", two decimals, "hoch", logarithmic axes, "Rand 2cm", style),
// and the caption texts of records 1 and 2.
void LiesAchsenRecords(TAchsenEinstellungen &e);

// Writes the defaults of the four axis records (Tahoma 10 black, opaque, shown, "0" written)
// and puts numbers and captions back in their default places. `mitTexten` also sets the texts
// "x", "y", "y", "y" (as at program start); otherwise the texts stay.
void SetzeAchsenRecordsZurueck(bool mitTexten);
