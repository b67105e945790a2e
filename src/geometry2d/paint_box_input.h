// The mouse on the drawing: the press that clicks a construction tool (PaintBox1MouseDown),
// the moves that feed the preview and pan the coordinate system, the release, the touch
// panel, and the preview timer's tick that runs the active tool's preview section.
#pragma once

class QObject;

// The preview timer's tick: the active tool's preview section (from the tool registry), when
// the mouse moved since the last frame or the tool redraws on every tick.
void AnimatorTimer();
