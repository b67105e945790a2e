// The colour dialog of the row's colour buttons, replaceable so tests answer it without a
// modal dialog.
#pragma once

#include "platform/core/color.h"

#include <functional>
#include <optional>

class QWidget;

// The colour dialog preset with `vorgabe`; nothing when cancelled.
extern std::function<std::optional<TColor>(QWidget *eltern, TColor vorgabe)> WaehleZeilenfarbe;
