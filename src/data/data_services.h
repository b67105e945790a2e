// The services the module "Daten" provides to the rest of the program (shell/services.h).
#pragma once

// Installs the data module's services and hands the data-set curves to the formula engine.
void InstalliereDatendienste();
