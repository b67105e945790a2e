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
