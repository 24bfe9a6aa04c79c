// The animation timer of a window or element: one platform timer of the hosting window whose id
// is the object's own handle; the object's timerCode says what each tick does.
#pragma once

#include "kesto/kesto.h"

namespace kesto {

// Stores code and reason in the object and (re)starts its timer with the period; the platform's
// answer, or 0 for an object that is neither a window nor an element.
int StartObjectTimer(HGUI object, unsigned period, int code, int redrawReason);
// Stops the object's timer and clears its window's trackingMode; the platform's answer, or 0.
int StopObjectTimer(HGUI object);

}  // namespace kesto
