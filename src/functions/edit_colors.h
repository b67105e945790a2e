// Background and font colours of the function panel's controls, kept in their palettes.
#pragma once

#include "platform/core/color.h"

class QWidget;

// Sets the background (the palette's base) of an edit or combo box.
void SetzeHintergrund(QWidget *w, TColor farbe);
// The background set with SetzeHintergrund.
TColor GibHintergrund(const QWidget *w);
// Sets the font colour of a control: the text of edits and lists, of buttons and of labels.
void SetzeSchriftfarbe(QWidget *w, TColor farbe);
TColor GibSchriftfarbe(const QWidget *w);
