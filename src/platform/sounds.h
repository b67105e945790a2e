// The program's sounds: eight short WAVE files of its own, compiled into the resources and
// played asynchronously with Qt Multimedia. This is the one place that plays; everything else
// asks for a sound by name through SpieleKlang.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

enum class TKlang { Keiner, Klick, Klick2, Blop, Weg, Schreib, Schlag, Ok, Nein };

// The resource name of a sound ("klick", "klick2", "blop", "weg", "schreib", "schlag", "ok",
// "no"); empty
// for Keiner.
QString Klangname(TKlang klang);

// Plays a sound by name. The default plays the WAVE resource of that name and silently does
// nothing without an audio device or for an unknown name; tests replace it to record.
extern std::function<void(const QString &name)> Klangausgabe;

// The sound switch (the main window's "Sound" item); while it is empty or false, nothing plays.
extern std::function<bool()> KlangAn;

// Plays the sound when the switch is on.
void SpieleKlang(const QString &name);
void SpieleKlang(TKlang klang);

// Plays the sound whatever the switch says (the signals that the user asked for by a key).
void SpieleKlangImmer(TKlang klang);

// A sound as the player plays it: its samples and their format.
struct TKlangdaten
{
    QAudioFormat format;
    QByteArray pcm;
};

// The samples of a WAVE file of plain PCM (8, 16 or 32 bits); none for anything else or a
// damaged file.
std::optional<TKlangdaten> LeseWave(const QByteArray &datei);
