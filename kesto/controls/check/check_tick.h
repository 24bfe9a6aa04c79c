// The check mark: a 13 x 13 ARGB picture of grey levels, drawn at its natural size.
#pragma once

#include "kesto/kesto.h"

namespace kesto {

inline constexpr int kTickSize = 13;

// The pixel of the tick at (x, y): 0x00FFFFFF where it is transparent, else opaque grey.
KCOLOR TickPixel(int x, int y);

// Draws the tick with its top-left corner at (x, y) of the surface's current target, blended
// over what lies below; the surface's world transform does not apply. Only on draw surfaces.
void DrawTick(HGUI draw, int x, int y);

}  // namespace kesto
