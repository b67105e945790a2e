// The per-user files that the total reset removes.
#pragma once

#include <functional>

// Deletes the resume document, the settings file and the user template in the per-user
// folder, creating the folder when missing; the first-run document stays. Returns false
// (having deleted nothing further) as soon as the folder cannot be made; a file that cannot
// be deleted is skipped.
bool LoescheBenutzerdateien();

// The reset of all modules (`TForm1.SpeedButton3Click`). Tests replace it.
extern std::function<void()> ResetAllerModule;
