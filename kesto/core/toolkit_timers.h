// Toolkit timers on the window's 20 ms tick, and the ticks of element animation timers.
#pragma once

#include "kesto/core/records.h"

namespace kesto {

// TIMER_TOOLKIT_TICK: fires every timer of the window whose interval has passed.
void RunToolkitTimers(HGUI window);
// The animation timer of an element (a platform timer of its window whose id is the element):
// the delayed redraw, or the tick of a kind's code, run as its descriptor says.
void ElementAnimationTick(WindowRecord* window, HGUI element);

// The core's own element animation code: one redraw with the stored reason, then the timer
// stops. The kinds' codes are in their descriptors (ElementKind::ticks).
inline constexpr int kTickDelayedRedraw = 0x83E9;

}  // namespace kesto
