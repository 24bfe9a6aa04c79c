// A cairo drawing turned into an RgbaImage: the drawing runs on a transparent ARGB32 surface of
// the given size, and the premultiplied pixels are turned into straight RGBA with one integer rule
// (rounded to nearest), so the result depends on nothing but the drawing calls.
#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>

#include "tools/artwork/rgba_image.h"

namespace artwork {

RgbaImage Render(int width, int height, const std::function<void(cairo_t*)>& draw);

// A colour given as 0-255 components and an alpha from 0 to 1.
void SetColour(cairo_t* cr, int r, int g, int b, double alpha = 1.0);
void AddStop(cairo_pattern_t* pattern, double offset, int r, int g, int b, double alpha);

// Fills the current path with a vertical gradient from y0 to y1.
struct Stop {
  double offset;
  int r, g, b;
  double alpha;
};
void FillVertical(cairo_t* cr, double y0, double y1, std::initializer_list<Stop> stops);

}  // namespace artwork
