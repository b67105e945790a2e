// What kind of pointer produced an input event: the one place that tells a touch or pen from a
// mouse.
#pragma once

class QInputEvent;

// True when the event came from a touch screen or a pen (also a mouse event that the system
// made from a touch).
bool IstBeruehrungOderStift(const QInputEvent *ereignis);
