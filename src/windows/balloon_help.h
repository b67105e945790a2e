// The balloon-help switch: while it is off no control of any window shows its tooltip.
#pragma once

// Switches every balloon hint off (true) or on (false).
void SetzeSprechblasen(bool aus);
bool SprechblasenAus();

// Applies the stored option (settings byte 129) to the hints and to the switches showing it.
void WendeSprechblasenEinstellungAn();

// Installs the windows' services of the function kinds, the family animation and the
// balloon help.
void InstalliereDarstellungsdienste();
