// The mouse on the drawing: the press that clicks a construction tool (PaintBox1MouseDown),
// the moves that feed the preview and pan the coordinate system, the release, the touch
// panel, and the preview timer's tick that runs the active tool's preview section.
#pragma once

#include <QString>
#include <Qt>

class QObject;
class TGraphik;

// Where the mouse is and where a drag started, in paint-box pixels; the tree node under the
// pointer (-1: none).
struct TMauszustand
{
    int movex = 0, movey = 0;
    int xKlick = 0, yKlick = 0;
    int ZeigStufK = -1, ZeigKnotK = -1;
    bool ziehen = false; // a drag of the coordinate system runs (pressed on the drawing at 1)
};
extern TMauszustand Mauszustand;

// The preview timer's tick (preview_tick.cpp): auto-rotation of the 3D views, or the active
// tool's preview sections from the tool registry.
void AnimatorTimer();

// The tick stops by itself once the pointer rests over a waiting tool and nothing changed; this
// starts it again (the user's input anywhere in the program, a new picture of the drawing).
void WeckeVorschautakt();

// A press on the drawing. Sender is the paint box, or SpeicherButton / ZurückButton of the
// touch panel; `gehalten` holds the buttons down during the press (for the touch redirect).
void PaintBox1MouseDown(QObject *Sender, Qt::MouseButton Button, Qt::MouseButtons gehalten, int X, int Y);
void PaintBox1MouseMove(QObject *Sender, Qt::MouseButtons gehalten, int X, int Y);
// `beruehrung`: the release came from a touch screen or a pen.
void PaintBox1MouseUp(QObject *Sender, Qt::MouseButton Button, int X, int Y, bool beruehrung = false);

// The touch panel: a committing click and an undo at the crosshair.
void SpeicherButtonClick(QObject *Sender);
void ZurueckButtonClick(QObject *Sender);

// The right click: the undo of point-like tools (values below 1001 and from 5000) and of
// figure tools; each asks the tool registry for the active family's undo.
void PaintBoxClick_Rechts(QObject *Sender, int X, int Y);
void PaintBoxClick_Rechts_1000(QObject *Sender, int X, int Y);

// The coordinates of mode 1 at world point (x, y) (on a logarithmic axis in effect, 10 to the
// power): the texts of x and y and the status text "P(x|y)", for polar rows followed by radius
// and angle over the full circle.
struct TMauskoordinaten
{
    QString L, R, Anzeige;
};
TMauskoordinaten Mauskoordinaten(double x, double y, bool logX, bool logY, bool polar);

// Creates the touch panel's buttons and routes the paint box's mouse events here.
void ErzeugeMauseingabe(TGraphik &g);
