#include "windows/window_services.h"

#include "shell/services.h"
#include "windows/graph_window.h"

void InstalliereFensterdienste()
{
    Dienste().Graphik_Statusanzeige = [] {
        if (Graphik)
            Graphik->Statusanzeige();
    };
}
