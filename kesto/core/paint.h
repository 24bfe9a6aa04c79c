// The paint pipeline's internal steps: collecting the elements under a window's dirty rectangle
// and painting them, and the window skin drawn over everything.
#pragma once

#include "kesto/core/records.h"

namespace kesto {

// The TIMER_PAINT_COLLECT tick: collects and paints what is pending. 0 while a paint is busy.
int CollectAndPaint(WindowRecord* window, HGUI self);
// Caption buttons and frame, on a surface aimed at the window.
void DrawWindowSkin(WindowRecord* window, HGUI self, HGUI draw);

}  // namespace kesto
