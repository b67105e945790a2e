/*
 * Registers KnotenBeiPunkt as a service, so callers need not include the designer.
 */
#include "stochastics/designer_node_service.h"

#include "shell/services.h"
#include "stochastics/designer_graph.h"

#include <QPoint>

void InstalliereBaumknotendienst()
{
    Dienste().BaumknotenBeiPunkt = [](const QPoint &punkt) { return KnotenBeiPunkt(punkt); };
}
