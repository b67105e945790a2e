/*
 * Sorts an input event into touch or pen against everything else, first by how a mouse event
 * arose, then by its device.
 */
#include "platform/pointer_input.h"

#include <QInputDevice>
#include <QMouseEvent>
#include <QPointingDevice>

bool IstBeruehrungOderStift(const QInputEvent *ereignis)
{
    if (!ereignis)
        return false;
    if (const auto *maus = dynamic_cast<const QMouseEvent *>(ereignis))
        if (maus->source() == Qt::MouseEventSynthesizedBySystem
            || maus->source() == Qt::MouseEventSynthesizedByQt)
            return true;
    const QInputDevice *geraet = ereignis->device();
    // Without a device the event counts as a mouse event.
    if (!geraet)
        return false;
    switch (geraet->type()) {
    case QInputDevice::DeviceType::TouchScreen:
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
    // A puck belongs to a drawing tablet and counts as a pen.
    case QInputDevice::DeviceType::Puck:
        return true;
    default:
        return false;
    }
}
