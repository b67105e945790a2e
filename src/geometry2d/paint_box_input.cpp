#include "geometry2d/paint_box_input.h"

#include "geometry2d/tool_modes.h"
#include "windows/graph_window.h"

void AnimatorTimer()
{
    TGraphik *g = Graphik;
    TWerkzeug *w = GibWerkzeug(Modusnummer);
    if (!g || !w || !w->Vorschau)
        return;
    w->Vorschau();
}
