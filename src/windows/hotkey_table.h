// The key tables of both windows as data: module and page hotkeys (Ctrl+Alt), the commands
// (Alt+T, Ctrl+letters, F1, F5, F6, F11) and the function rows (Ctrl+1..9). A letter entry
// fires on the letter's code and, unless it is marked letter only, on the code 32 higher,
// which is a keypad or function key. Shift is never tested.
//
// `TForm1::ErzeugeHotkeys` installs one application-wide filter (window_hotkeys.cpp) that sees
// every key of both windows before the focused control, turns the Qt key into the virtual-key code
// (platform/virtual_keys.h) and asks these tables what the key does. A key the window takes is
// claimed against the controls' own shortcuts (Ctrl+U in a line edit saves instead of erasing); a
// key that ran a command or was swallowed goes no further. While the main menu bar shows, a key
// of one of its enabled entries that the tables do not take is not left to the control either:
// the entry runs (Ctrl+A in the equation opens "Vektoren"). The graph window then moves its keyboard
// cursor over the drawing and clicks there with synthetic mouse events.
#pragma once

#include "platform/virtual_keys.h"

#include <vector>

enum class TTastenfenster { Haupt, Grafik };

enum class TTastenbefehl {
    Modul,          // module tab, then a page of its page control
    Ton,            // the sound check of the current term
    Neu,
    Oeffnen,
    Speichern,
    SpeichernUnter,
    Drucken,
    Exportieren,
    Reset,
    Hilfe,
    Bitmap,         // copy the graph as a bitmap
    Metadatei,      // copy the graph as a metafile
    Vollbild,       // full screen (graph window: end the presentation when maximised)
    Zeile,          // function row 1..9
};

struct TTastenaktion
{
    TTastenbefehl befehl;
    int modul = -1; // Modul: the module tab
    int seite = -1; // Modul: the page of the window's page control, -1 for none
    int zeile = 0;  // Zeile: 1..9
    bool operator==(const TTastenaktion &) const = default;
};

// The actions of one key stroke in the order the window runs them. hauptmodul is the main
// window's module (Alt+T works in module 0 only).
std::vector<TTastenaktion> GibTastenaktionen(TTastenfenster fenster, int code, TUmschaltung umschaltung,
                                             int hauptmodul);

// The main window's page of module `modul` that the graph window's page `grafikseite` of a
// module key stands for (the graph window's stochastics keys count without "Urne"); the page
// itself where no key says otherwise.
int GibHauptseiteZurGrafikseite(int modul, int grafikseite);

// The main window swallows Ctrl with N, O, S, U, D, I, R, Q and their second codes (the key
// goes no further; where it ran no command, the focus moves on).
bool WirdVerschluckt(int code, TUmschaltung umschaltung);
