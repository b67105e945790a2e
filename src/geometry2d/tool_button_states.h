// The pressed state of every tool button, the check marks of the "Interaktiv" menu, the raised
// dialog launchers and the "interactive" buttons of the object dialogs, all following
// `Modusnummer`. Computed as a list of writes from the tables in tool_button_states.cpp and
// applied to the controls by their names (controls that do not exist are skipped).
#pragma once

#include <functional>
#include <string>
#include <vector>

enum class TZustandsart {
    Unten, // a speed button pressed (true) or released
    Haken, // a menu item checked
    Flach, // a launcher flat (true) or raised
};

struct TKnopfzustand
{
    std::string formular; // "Graphik", "Form1" or a dialog's reference name
    std::string name;
    TZustandsart art;
    bool wert;
    bool operator==(const TKnopfzustand &) const = default;
};

struct TKnopflage
{
    int modus = 1;
    int modul = 0; // main window's module index
    bool tangentenModus = true;
    bool streckenzugmode = false;
    int tab = 0; // the graph window's own module tabs
};

// SetzeWerkzeugknoepfe followed by the selector's own checks of the trace and tangent items:
// the writes in order (a later write of the same control wins).
std::vector<TKnopfzustand> Werkzeugknoepfe(const TKnopflage &lage);

// The dialog mirror at the end of the selector: the "interactive" buttons of the object
// dialogs. `unten` reads the pressed state of a control of the two windows after the writes
// above were applied.
std::vector<TKnopfzustand> Dialogspiegel(const TKnopflage &lage,
                                         const std::function<bool(const char *formular, const char *name)> &unten);

// The last state a list of writes gives a control; -1 when it is not written.
int Endzustand(const std::vector<TKnopfzustand> &schreiben, const char *formular, const char *name,
               TZustandsart art);

// The main window's tool buttons: one group, of which the button of the tool in force is down.
const std::vector<const char *> &HauptfensterWerkzeuggruppe();
