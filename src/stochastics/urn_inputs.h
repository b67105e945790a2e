// What the urn page and the urn dialog share about their number edits: the check of a typed
// count and the two background colours of an accepted and a rejected text.
#pragma once

#include "platform/core/color.h"

#include <QString>

#include <optional>

class QWidget;

inline constexpr TColor kUrneGueltig = 0xC8FFE6;   // light green
inline constexpr TColor kUrneUngueltig = 0xC8E6FF; // pink

// A whole number typed into an edit, within [von, bis]; nothing for any other text.
std::optional<qint32> LiesUrnenzahl(const QString &text, qint32 von, qint32 bis);
// The background (base colour) of an edit.
void SetzeEditgrund(QWidget *w, TColor farbe);
