#include "stochastics/stochastics_services.h"

#include "shell/services.h"
#include "stochastics/axis_fitting.h"
#include "stochastics/distribution_pages.h"

void InstalliereStochastikDienste()
{
    TDienste &d = Dienste();
    d.SetzeZurueckBinomial = [] { SetzeZurueckBinomial(0); };
    d.AktualisiereBinomial = [] { AktualisiereBinomial(); };
    d.BerechneBinomial = [] { BerechneBinomial(); };
    d.AktualisiereAchsen = [] { AktualisiereAchsen(); };
    d.SetzeZurueckVerteilungsseiten = [] { SetzeZurueckVerteilungsseiten(); };
}
