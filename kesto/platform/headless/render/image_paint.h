// What the headless rendering backend tells tests beyond the rendering contract, and the image
// painting it shares with the headless imaging backend.
#pragma once

#include <cairo.h>

#include "kesto/platform/rendering.h"

namespace kesto::platform::headless {

// startup() calls not yet matched by shutdown().
int renderingStartups();

// Where an image goes: the destination rectangle in world coordinates, the source rectangle in
// image pixels (either may have negative sizes, which mirror) and a factor on its alpha.
struct ImagePlacement {
  double x, y, width, height;
  double sourceX, sourceY, sourceWidth, sourceHeight;
  double alpha;
};

// Paints an ARGB32 image on the canvas by GDI+'s rules (rendering.cpp).
void paintImage(Canvas canvas, cairo_surface_t* image, const ImagePlacement& placement);

}  // namespace kesto::platform::headless
