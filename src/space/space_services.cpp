#include "space/space_services.h"

#include "shell/services.h"
#include "space/space_view.h"

void InstalliereRaumdienste()
{
    TDienste &d = Dienste();
    d.SetzeZurueckRaumansicht = [] { SetzeZurueckRaumansicht(); };
}
