// The frame a window manager draws around a top-level window, and placing a window by its
// frame: before its first show Qt does not know the frame yet, so a window placed then by its
// inside would sit lower than the same window placed once it is framed.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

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

// Places the window so that the centre of its frame is the centre of `flaeche` (the screen's
// work area), by its frame also before the window manager has framed it.
void ZentriereRahmen(QWidget *fenster, const QRect &flaeche);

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
