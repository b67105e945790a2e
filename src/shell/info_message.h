// The one place where the settings and language code tells the user something: an
// information box with a caption and a text. Tests replace the box with a recorder.
#pragma once

#include <QString>
#include <functional>

// Shows the program's information box (caption, text) modally.
void MeldeInfo(const QString &caption, const QString &text);

// Shows a plain message box with the program's name as caption.
void MeldeNachricht(const QString &text);

// Shows the box only the first time `anlass` is reported in this run.
void MeldeInfoEinmal(const QString &anlass, const QString &caption, const QString &text);

// Replaces the box (an empty function restores it) and forgets which reports were shown.
void SetzeInfoAnzeige(std::function<void(const QString &caption, const QString &text)> anzeige);
