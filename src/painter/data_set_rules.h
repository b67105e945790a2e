// What the data-set sections of the painter share: which sets take part, how a row's numbers
// are read (decimal separator, logarithmic axes), the horizontal acceptance tests that keep
// data clear of the axis strip at the edge of the view, and the marker shapes of data rows
// and distribution bars.
#pragma once

#include "document/record_types.h"
#include "painter/drawing_context.h"

#include <QPointF>

#include <optional>

// Logarithmic x axis, logarithmic y axis and the option "Rand 2cm" as the document stores
// them (whether or not the module lets them take effect).
bool IstLogX();
bool IstLogY();
bool IstRand2cm();

// Stored values are drawn as logarithms only in "Funktionen" on a kind tab divisible by 4
// and in "Daten".
bool LogAchsenModus(const TZeichenkontext &k);

// The tree pages of the stochastics module draw no data set and no distribution.
bool DatenGesperrt(const TZeichenkontext &k);

// The row's numbers (x, y) in world units; log10 of each on a logarithmic axis while
// LogAchsenModus holds. Nothing for a text that is no number or a value that is not positive
// under a logarithm. The stored texts are left as they are.
std::optional<QPointF> LiesDatenzeile(const TZeichenkontext &k, const TPunkte &zeile);

// The first foreign decimal separator of xStr and of yStr becomes the current one; the fix
// is stored in the row.
void Trennzeichenkorrektur(TPunkte &zeile);

// Reads a row as the connecting line and the markers do: a text of a logarithmic axis is
// checked before the separator fix (so a foreign separator leaves the row out there), then
// the row is fixed and read.
std::optional<QPointF> LiesKorrigierteDatenzeile(const TZeichenkontext &k, TPunkte &zeile);

// Width of the axis strip at the left edge, in cm: 2.2 with "Rand 2cm" on a logarithmic axis,
// else 1.2.
double LinkerStreifen();

// Whether a data point at canvas column X lies clear of the axis strips. ohneRand2cm takes
// the strip at the left edge as 1.2 cm whatever "Rand 2cm" says (the points of page 1).
bool PruefeDatenpunktSichtbar(const TZeichenkontext &k, int X, bool ohneRand2cm = false);

// The same test for a column from canvas column XL to XR; also false unless both scales are
// positive.
bool PruefeSaeuleSichtbar(const TZeichenkontext &k, int XL, int XR);

// Marker form 1 cross, 2 ring, 3 disc, 4 larger disc with a thin black rim, 5 square (offset
// 0.01 cm to the right and down), at (x, y) in cm in colour farbe; other forms draw nothing and
// give false. ringOffen draws the ring without fill (distributions), else filled white. The
// pen is set to farbe and 0.04 cm; the brush is white again afterwards.
bool ZeichneMarkenform(TZeichenkontext &k, int form, long double x, long double y, TColor farbe,
                       bool ringOffen);
