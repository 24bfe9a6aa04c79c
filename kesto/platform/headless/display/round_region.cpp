// Pixel membership of a window's rounded-rectangle region: the pixel set GDI's
// CreateRoundRectRgn makes, which the headless renderer's regions share.
#include "kesto/platform/headless/display/round_region.h"

#include <cairo.h>

#include "kesto/platform/headless/render/pixel_shapes.h"

namespace kesto::platform::headless {

bool RoundRegionContains(const RoundRegion& region, int x, int y) {
  cairo_region_t* pixels = RoundRectPixels(0, 0, region.right, region.bottom,
                                           region.ellipseWidth, region.ellipseHeight);
  const bool inside = cairo_region_contains_point(pixels, x, y);
  cairo_region_destroy(pixels);
  return inside;
}

}  // namespace kesto::platform::headless
