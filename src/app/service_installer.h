// Installs the services (shell/services.h) of every subsystem that provides some. Runs once at
// start, before the first window is created; tests run it to start as the program does.
#pragma once

void InstalliereDienste();
