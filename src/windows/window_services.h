// Services that the two main windows provide to the other parts of the program.
#pragma once

// Installs the graph window's status prompt (Graphik_Statusanzeige).
void InstalliereFensterdienste();
