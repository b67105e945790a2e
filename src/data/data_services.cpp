#include "data/data_services.h"

#include "data/data_set_stats.h"

void InstalliereDatendienste()
{
    RegistriereDatensatzkurven();
}
