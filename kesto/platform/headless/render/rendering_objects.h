// What the headless rendering backend's opaque objects hold. Pixels are cairo ARGB32 image
// surfaces (premultiplied inside; the contract's colours are not premultiplied); regions are
// cairo regions of whole pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "kesto/platform/headless/text/gdi_font.h"

#include "kesto/platform/rendering.h"

namespace kesto::platform {

struct SurfaceObject {
  cairo_surface_t* image = nullptr;
  int width = 0, height = 0;
  cairo_region_t* clip = nullptr;  // nullptr: no clip selected
  FontObject* font = nullptr;      // selected font, not owned
  std::uint32_t textColor = 0;     // 0x00BBGGRR
  // The last canvas deleted, kept for the next one; the canvases in use; and whether the
  // surface was deleted while some were (it goes with the last of them).
  CanvasObject* spare = nullptr;
  int canvases = 0;
  bool deleted = false;
};

struct RegionObject {
  cairo_region_t* pixels = nullptr;
};

struct FontObject {
  LogicalFont logical;
  std::shared_ptr<headless::GdiFont> realised;  // found when first measured or drawn
};

struct MatrixObject {
  cairo_matrix_t value;  // xx = m11, yx = m12, xy = m21, yy = m22, x0 = dx, y0 = dy
};

struct BitmapObject {
  cairo_surface_t* image = nullptr;
  int width = 0, height = 0;
};

struct CanvasObject {
  cairo_t* cr = nullptr;             // device space: its own matrix stays the identity
  cairo_matrix_t world;              // world to device
  int width = 0, height = 0;         // of the target, to bound the shapes rasterised
  // The pixels a drawing may touch: the target cut to a clip of one rectangle, which drawing
  // applies itself; a clip of more rectangles is set on the cairo context as well.
  cairo_rectangle_int_t bounds{};
  bool cairoClip = false;
  SurfaceObject* surface = nullptr;  // the surface drawn on; nullptr on a bitmap
};

}  // namespace kesto::platform

namespace kesto::platform::headless {

// The font a logical font stands for, realised on first use (text/text_rendering.cpp); nullptr when
// there are no fonts.
const GdiFont* RealisedFont(FontObject* font);

}  // namespace kesto::platform::headless
