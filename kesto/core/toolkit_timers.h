// Toolkit timers on the window's 20 ms tick, and the ticks of element animation timers.
#pragma once

#include "kesto/core/records.h"

namespace kesto {

// TIMER_TOOLKIT_TICK: fires every timer of the window whose interval has passed.
void RunToolkitTimers(HGUI window);
// The animation timer of an element (a platform timer of its window whose id is the element).
void ElementAnimationTick(WindowRecord* window, HGUI element);

// Element animation codes.
inline constexpr int kTickDelayedRedraw = 0x83E9;
inline constexpr int kTickSliderDrag = 0x83EA;
inline constexpr int kTickListSelect = 0x83EB, kTickListResize = 0x83EC, kTickListMove = 0x83ED;
inline constexpr int kTickEditSelect = 0x83EE;
inline constexpr int kTickFreeBoxDrag = 0x83EF, kTickFreeBoxRepeat = 0x83F0,
                     kTickFreeBoxFlash = 0x83F1;
inline constexpr int kTickSliderBarDrag = 0x83F2;

}  // namespace kesto
