// The whole pixels a drawing call paints, and the painting of a source through them. Every shape
// becomes a set of whole-pixel boxes on the canvas's cairo context (a path, cut to the canvas's
// bounds) that a brush, a gradient or an image is painted through with OVER blending. A
// rectangle, a region or a straight line under a whole-pixel translation is boxes from the start;
// any other shape goes through GDI+'s pixel rules (pixel_shapes.h).
#pragma once

#include <cairo.h>

#include <vector>

#include "kesto/platform/headless/render/pixel_shapes.h"
#include "kesto/platform/headless/render/rendering_objects.h"
#include "kesto/platform/rendering.h"

namespace kesto::platform::headless {

// The pixels left..right-1 x top..bottom-1, corners in any order, within GDI's coordinate range.
cairo_rectangle_int_t PixelRect(int left, int top, int right, int bottom);
cairo_region_t* RectRegion(int left, int top, int right, int bottom);

RealPoint Apply(const cairo_matrix_t& m, double x, double y);
// A world transform that moves by whole pixels, and not beyond GDI's coordinate range.
bool IsIntegerTranslation(const cairo_matrix_t& m);
// The world coordinates whose points the canvas's transform can take into its bounds: the
// bounds' corners taken back, with two pixels to spare, held inside GDI's coordinate range.
KRECT WorldReach(const CanvasObject& canvas);
// The pixels of a polygon, or of a rectangle, in world coordinates of the canvas.
cairo_region_t* WorldPolygon(const CanvasObject& canvas, const std::vector<RealPoint>& points);
cairo_region_t* WorldRectangle(const CanvasObject& canvas, double x, double y, double w,
                               double h);

// The whole-pixel boxes one drawing call paints, as a cairo path on the canvas's context, and
// the painting of a source through them. Boxes are cut to the canvas's bounds: its clip, and
// cairo's fixed-point path coordinates stay far from their limits.
class PixelFill {
 public:
  explicit PixelFill(CanvasObject& canvas) : canvas_(canvas) { cairo_new_path(canvas.cr); }

  // The pixels left..right-1 x top..bottom-1.
  void add(long long left, long long top, long long right, long long bottom);
  // The region's pixels moved by (dx, dy).
  void add(const cairo_region_t* pixels, long long dx = 0, long long dy = 0);
  // Adds the region's pixels, then frees it.
  void take(cairo_region_t* pixels) {
    add(pixels);
    cairo_region_destroy(pixels);
  }
  // The pixels of the world rectangle x, y, width, height (either size may be negative): under
  // an integer translation the rectangle's own pixels moved, otherwise its transformed polygon.
  void addRectangle(int x, int y, int width, int height);

  bool empty() const { return extents_.right <= extents_.left; }

  // Paints the brush through the boxes with OVER blending.
  void paint(const Brush& brush);
  // Paints `source` through the boxes, then frees it.
  void paint(cairo_pattern_t* source);
  // Paints `source` through the boxes with its alpha scaled by `alpha`, then frees it.
  void paint(cairo_pattern_t* source, double alpha);

 private:
  CanvasObject& canvas_;
  KRECT extents_{0, 0, 0, 0};
};

}  // namespace kesto::platform::headless
