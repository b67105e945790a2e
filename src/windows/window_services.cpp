#include "windows/window_services.h"

#include "shell/services.h"
#include "windows/graph_window.h"

void InstalliereFensterdienste()
{
    Dienste().Graphik_Statusanzeige = [] {
        if (Graphik)
            Graphik->Statusanzeige();
    };
    Dienste().Graphik_Tonyes = [] {
        if (Graphik)
            Graphik->Tonyes();
    };
    Dienste().Graphik_Tonno = [] {
        if (Graphik)
            Graphik->Tonno();
    };
}
