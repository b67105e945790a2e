// Installs the services of the stochastics subsystem (called once from the program's start).
#pragma once

void InstalliereStochastikDienste();
