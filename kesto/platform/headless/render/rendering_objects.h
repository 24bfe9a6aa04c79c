// What the headless rendering backend's opaque objects hold. Pixels are cairo ARGB32 image
// surfaces (premultiplied inside; the contract's colours are not premultiplied); regions are
// cairo regions of whole pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "kesto/platform/headless/render/pixel_shapes.h"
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

// A region as the shape it was made as: its pixels are made only for the rows they are asked
// for (the rows a fill can show, the one row a point test needs), so that a region far larger
// than what it is drawn on costs what it draws. Shapes do not change once made; a combination
// holds the two it was made of.
struct RegionShape {
  enum class Kind { kPixels, kPolygon, kRoundRect, kCombined } kind = Kind::kPixels;
  cairo_region_t* pixels = nullptr;                                          // kPixels, owned
  std::vector<headless::IntPoint> polygon;                                   // kPolygon
  int left = 0, top = 0, right = 0, bottom = 0, ellipseW = 0, ellipseH = 0;  // kRoundRect
  int mode = 0;  // kCombined: a CombineRgn mode of a and b
  std::shared_ptr<const RegionShape> a, b;

  RegionShape() = default;
  RegionShape(const RegionShape&) = delete;
  RegionShape& operator=(const RegionShape&) = delete;
  ~RegionShape() {
    if (pixels) cairo_region_destroy(pixels);
  }
};

struct RegionObject {
  std::shared_ptr<const RegionShape> shape;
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

// The shape's pixels on the rows first .. end - 1 only; the caller frees them (rendering.cpp).
cairo_region_t* PixelRows(const RegionShape& shape, long long first, long long end);

}  // namespace kesto::platform::headless
