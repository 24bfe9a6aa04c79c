// The draw surface of one paint: created for a window's dirty rectangle, aimed at the window and
// then at each element in turn, copied to the window and freed.
#pragma once

#include "kesto/core/records.h"

namespace kesto {

HGUI CreateDrawSurface(HGUI window);
// Copies the surface to `owner` (when it is a window) and frees it; owner 0 frees without a copy.
// A surface for the window a HeldFrame names is handed to it instead (see below).
void ReleaseDrawSurface(HGUI owner, HGUI draw);

// A paint made while its window is still hidden, held to be put on the screen when the window
// shows (ShowWindowPainted, paint.h): while a frame is held, the next surface released for its
// window goes into `surface` (the caller frees it) instead of being copied and freed.
struct HeldFrame {
  HGUI window;
  platform::Surface surface;
};
// Starts holding `frame` (nullptr: none); returns the frame held before, for the caller to hold
// again when it is done (a paint may show another window).
HeldFrame* HoldFrame(HeldFrame* frame);
int SelectDrawTarget(HGUI target, HGUI draw);

}  // namespace kesto
