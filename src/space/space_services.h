// Installs the services (shell/services.h) that the module "Raummodul" provides.
#pragma once

void InstalliereRaumdienste();
