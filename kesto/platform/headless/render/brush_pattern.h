// The cairo source of a brush for a canvas: solid colours, and GDI+ linear gradients that tile,
// their colours mixed premultiplied as GDI+ mixes them.
#pragma once

#include <cairo.h>

#include "kesto/platform/rendering.h"

namespace kesto::platform::headless {

// The source that paints `brush` over the device pixels `extents` of a canvas whose world
// transform is `world`, for use with an identity cairo matrix; a gradient is sampled where GDI+
// samples it, at each pixel's integer point. nullptr when the brush paints nothing: a gradient
// over a rectangle of zero width or height, an unknown mode or a world transform that cannot be
// inverted. The caller destroys the pattern before the next call.
cairo_pattern_t* BrushPattern(const Brush& brush, const cairo_matrix_t& world,
                              const cairo_rectangle_int_t& extents);

// Frees the image gradients are computed in (kept from one fill to the next).
void ReleaseBrushImages();

}  // namespace kesto::platform::headless
