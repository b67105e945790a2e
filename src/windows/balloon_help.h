// The balloon-help switch: while it is off no control of any window shows its tooltip.
#pragma once

#include <functional>

class QObject;

// Switches every balloon hint off (true) or on (false) and tells the observers.
void SetzeSprechblasen(bool aus);
// Tells `beobachter` of every switch (true: hints on) while `besitzer` lives: the dialogs whose
// hints follow the switch (their `zeigeHint`).
void MeldeSprechblasenbeobachter(QObject *besitzer, std::function<void(bool an)> beobachter);
bool SprechblasenAus();

// Shows the state on the switches of both windows: the menu items checked while the hints
// are on, the balloon buttons down while they are off.
void ZeigeSprechblasenschalter(bool aus);

// Applies the stored option (settings byte 129) to the hints and to the switches showing it.
void WendeSprechblasenEinstellungAn();

// Installs the windows' services of the function kinds, the family animation and the
// balloon help.
void InstalliereDarstellungsdienste();
