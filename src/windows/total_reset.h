// The per-user files that the total reset removes.
#pragma once

#include <QString>

// The per-user folder of the program: the application-data folder + "/schulmathe"; empty
// when there is no application-data folder.
QString GibBenutzerordner();

// Deletes "schulmathe70.dat", "schulmathe70b.dat" and "schulmathe80.dat" in the per-user
// folder, creating the folder when missing; "schulmathe1.dat" stays. Returns false (having
// deleted nothing further) as soon as the folder cannot be made; a file that cannot be
// deleted is skipped.
bool LoescheBenutzerdateien();
