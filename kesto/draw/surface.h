// The draw surface of one paint: created for a window's dirty rectangle, aimed at the window and
// then at each element in turn, copied to the window and freed.
#pragma once

#include "kesto/core/records.h"

namespace kesto {

HGUI CreateDrawSurface(HGUI window);
// Copies the surface to `owner` (when it is a window) and frees it; owner 0 frees without a copy.
void ReleaseDrawSurface(HGUI owner, HGUI draw);
int SelectDrawTarget(HGUI target, HGUI draw);

}  // namespace kesto
