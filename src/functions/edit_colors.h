// Background and font colours of the function panel's controls, kept in their palettes. The
// background is the one way a field shows whether its text reads (light green or pink): it is
// painted whatever style sheet the field keeps.
#pragma once

#include "platform/core/color.h"

class QWidget;

// Sets the background (the palette's base) of an edit or combo box. A control whose own style
// sheet would paint over it (a frame of its own) or that paints its field as a button (a combo
// box that is no edit) gets it as the last rule of its sheet too.
void SetzeHintergrund(QWidget *w, TColor farbe);
// The background set with SetzeHintergrund.
TColor GibHintergrund(const QWidget *w);
// Sets the font colour of a control: the text of edits and lists, of buttons and of labels.
void SetzeSchriftfarbe(QWidget *w, TColor farbe);
TColor GibSchriftfarbe(const QWidget *w);
