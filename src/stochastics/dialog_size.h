// The floating dialogs of the stochastics pages grow to hold their pages when the controls on
// them have grown (larger fonts, the larger interface).
#pragma once

#include <QSize>

class QTabWidget;

// The window size that shows every control of every page of `seiten`, with `unten` pixels
// below the page control for the dialog's own buttons.
QSize NoetigeDialoggroesse(const QTabWidget *seiten, int unten);
