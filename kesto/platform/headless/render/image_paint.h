// Images painted on a canvas by GDI+'s rules, for the renderer's bitmaps and the imaging
// backend's pictures alike.
#pragma once

#include <cairo.h>

#include "kesto/platform/rendering.h"

namespace kesto::platform::headless {

// Where an image goes: the destination rectangle in world coordinates, the source rectangle in
// image pixels (either may have negative sizes, which mirror) and a factor on its alpha.
struct ImagePlacement {
  double x, y, width, height;
  double sourceX, sourceY, sourceWidth, sourceHeight;
  double alpha;
};

// Paints an ARGB32 image on the canvas by GDI+'s rules (image_paint.cpp).
void PaintImage(Canvas canvas, cairo_surface_t* image, const ImagePlacement& placement);

}  // namespace kesto::platform::headless
