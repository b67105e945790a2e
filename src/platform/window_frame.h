// The frame a window manager draws around a top-level window, and placing a window by its
// frame: before its first show Qt does not know the frame yet, so a window placed then by its
// inside would sit lower than the same window placed once it is framed.
//
// Every window the program places at a spot (centred on the screen or on a window, below or
// above a control) goes through `PlatziereRahmen`: the spot is a rule of the frame's size, asked
// again whenever the size changes before the window manager has framed the window (the window's
// own show, the interface scale it takes as it shows) and once the window manager has told the
// frame, so that the first opening stands where every later one does. The rule holds until the
// window is framed there, dragged by the user or placed elsewhere by the program; a window shown
// again without a new placement comes back where it stood (`InstalliereFensterplatzregel`).
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

// The frame a window manager draws around the top-level window `fenster`: the one Qt knows, or,
// while the window manager has not framed the window yet (before its first show), the frame
// of a window it has framed (the program's windows share one decoration). No window manager:
// no frame.
QMargins GibFensterrahmen(const QWidget *fenster);

// The window's rectangle on the screen with its frame.
QRect GibRahmenrechteck(const QWidget *fenster);

// Places the window so that its frame's top-left corner lies at `ecke`, also before the
// window manager has framed it (Qt's move() then places the window's inside there).
void SetzeRahmenecke(QWidget *fenster, const QPoint &ecke);

// Where a window's frame goes, by the frame's size: the corner of the frame's top left.
using TRahmenregel = std::function<QPoint(const QSize &rahmen)>;

// Whether a rule reads the controls it places the window at anew at each call (folgt), so that
// the window may follow them later (PlatziereNachRegel), or holds places taken once (fest).
enum class TRegelart { fest, folgt };

// The one placement of a window by its frame: the frame's top-left corner goes where `regel`
// says for the frame's size, also before the window manager has framed it, and stays there
// while the window shows and is framed, whatever its own show and the scale it takes do to its
// size (each size is placed by the rule again). A drag by the user, or a move of the program's
// own, ends the rule's hold; a window shown again is placed anew only by a new call.
void PlatziereRahmen(QWidget *fenster, TRahmenregel regel, TRegelart art = TRegelart::fest);

// A shown window placed by a rule that follows its controls (TRegelart::folgt) and standing
// where that rule put it (neither the user nor the program has placed it elsewhere since; the
// window manager's own moves, such as pushing a window that grew past the screen's edge back
// onto it, leave it the rule's) is placed by the rule again, at the controls' places and the
// window's size now (after a scale switch). Any other window stays where it is.
void PlatziereNachRegel(QWidget *fenster);

// Places the window so that the centre of its frame is the centre of `flaeche` (the screen's
// work area, or the window it belongs to), by `PlatziereRahmen`; with `grenze`, moved as little
// as it takes to keep the frame inside it.
void ZentriereRahmen(QWidget *fenster, const QRect &flaeche, const QRect &grenze = {});

// The corner `ecke` of a frame of the size `aussen`, moved as little as it takes to bring the
// frame into `flaeche` (a frame larger than it starts at its left or top edge).
QPoint EckeInFlaeche(const QPoint &ecke, const QSize &aussen, const QRect &flaeche);

// For tests: every top-level window has the frame `rahmen` (none: the real frames).
void SetzeFensterrahmen(std::optional<QMargins> rahmen);

// A window of its own, which the window manager frames and the user moves: no popup (a menu),
// tool tip, splash screen or the desktop.
bool IstEigenstaendigesFenster(const QWidget *fenster);

// One rule for every top-level window of the program (one application filter): a window shown
// again stands where it stood when it was hidden, unless the program placed it anew meanwhile
// or places it in its own show. Qt on X11 forgets a hidden window's frame and hands the window
// manager the window's inside as the frame's place, so each opening lay a title bar lower than
// the one before, and a place the user had dragged the window to crept down the screen.
void InstalliereFensterplatzregel();
