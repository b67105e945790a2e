// The settings and language steps of the program start.
#pragma once

// Reads the settings file into `Einstellungen` (telling the user once when it is unreadable),
// fills the text table for the stored language with its decimal separator and refreshes the
// template indicator of the settings dialog. The labelling of the windows follows.
void LadeEinstellungenUndSprache();
