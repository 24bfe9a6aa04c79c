// The cairo source of a brush for a canvas: solid colours, and GDI+ linear gradients that tile.
#pragma once

#include <cairo.h>

#include "kesto/platform/rendering.h"

namespace kesto::platform::headless {

// The source that paints `brush` on a canvas whose world transform is `world`, for use with an
// identity cairo matrix. GDI+ samples a pixel at its integer point; cairo at its centre, so the
// pattern is moved by half a pixel. nullptr when the brush paints nothing: a gradient over a
// rectangle of zero width or height, an unknown mode or a world transform that cannot be
// inverted. The caller destroys the pattern.
// `extents` bounds the device pixels the source will paint.
cairo_pattern_t* brushPattern(const Brush& brush, const cairo_matrix_t& world,
                              const cairo_rectangle_int_t& extents);

}  // namespace kesto::platform::headless
