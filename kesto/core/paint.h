// The paint pipeline's internal steps: collecting the elements under a window's dirty rectangle
// and painting them, and the window skin drawn over everything.
#pragma once

#include "kesto/core/records.h"

namespace kesto {

// The TIMER_PAINT_COLLECT tick: collects and paints what is pending. 0 while a paint is busy.
int CollectAndPaint(WindowRecord* window, HGUI self);
// Shows a hidden window with `command` (ShowWindow's) already painted: its whole client area is
// collected and painted off screen first, and that picture goes on the screen as soon as the
// window shows, so that it never shows unpainted. The window's first WM_PAINT then asks for a
// repaint as always (what changed in between shows then). The paint's callbacks may destroy the
// window; it is then not shown.
void ShowWindowPainted(WindowRecord* window, HGUI self, int command);
// Caption buttons and frame, on a surface aimed at the window.
void DrawWindowSkin(WindowRecord* window, HGUI self, HGUI draw);

}  // namespace kesto
