// Default values of the six distributions and the page examples of "Norm.", "Bin." and "Test",
// and the axis captions that fit the shown distribution; no widgets.
#pragma once

#include "document/record_types.h"
#include "stochastics/distribution_arrays.h"

#include <QString>

#include <optional>
#include <utility>

// Mode 0: the defaults of all six records. Modes 2, 3 and 4: the starting example of that page
// in record 1, only when the stochastics module shows exactly that page. Returns whether
// anything was written.
bool SetzeZurueckVerteilungen(TBerDatenarray &d, int modus, const TVerteilungsLage &lage);

// The x and y axis captions for a current record on the given page, or nothing when the
// captions stay (other module, other page, or coming back from "Histogr.", altertab 5).
std::optional<std::pair<QString, QString>> Achsentexte(const TBerDatenRecord &r,
                                                       const TVerteilungsLage &lage, int altertab);
