// A caret's blink repaints its text field alone. A line edit with a frame is opaque: before the
// style draws its frame and face it fills its rectangle with its window's colour (what showed
// through its rounded corners before; a field a style sheet colours fills them in its colour),
// so the repaint of the caret's place reaches no control under it (the window's face, a panel,
// a group box: three more paints at every blink). One application filter makes every such edit
// so at its first show and after every style sheet given to it; an edit without a frame (the
// field of a spin box or an editable combo box) shows the face of its control and stays as it is.
#pragma once

// Installs the rule once for the application (later calls do nothing).
void InstalliereOpakeTextfelder();
