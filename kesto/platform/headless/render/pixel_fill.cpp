// The pixels a drawing call paints (pixel_fill.h).
#include "kesto/platform/headless/render/pixel_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kesto/platform/headless/render/brush_pattern.h"

namespace kesto::platform::headless {

// Turns shapes into whole device pixels and paints a source through them. The free functions map
// world coordinates to device regions, and PixelFill gathers boxes as the current path of the
// canvas's cairo context while extents_ tracks the rectangle around them. Constructing a PixelFill
// clears that path, adding extends it, and painting consumes it, so each fill is built and painted
// before another begins on the same canvas. Painting a brush first makes a pattern covering just
// the extents, then goes through the overload that takes a pattern.
cairo_rectangle_int_t PixelRect(int left, int top, int right, int bottom) {
  auto limit = [](int v) {
    return static_cast<int>(std::clamp<long long>(v, -kAllRows, kAllRows));
  };
  left = limit(left);
  top = limit(top);
  right = limit(right);
  bottom = limit(bottom);
  // Corners may come swapped: left 8 and right 3 give x 3 and width 5, the pixels 3 to 7.
  return {std::min(left, right), std::min(top, bottom), std::abs(right - left),
          std::abs(bottom - top)};
}

cairo_region_t* RectRegion(int left, int top, int right, int bottom) {
  const cairo_rectangle_int_t r = PixelRect(left, top, right, bottom);
  return cairo_region_create_rectangle(&r);
}

RealPoint Apply(const cairo_matrix_t& m, double x, double y) {
  cairo_matrix_transform_point(&m, &x, &y);
  return {x, y};
}

// The range test also turns away infinite offsets, which equal their own floor, so callers can
// cast x0 and y0 to long long without loss.
bool IsIntegerTranslation(const cairo_matrix_t& m) {
  constexpr double kLimit = static_cast<double>(kAllRows);
  return m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == std::floor(m.x0) &&
         m.y0 == std::floor(m.y0) && std::fabs(m.x0) <= kLimit && std::fabs(m.y0) <= kLimit;
}

KRECT WorldReach(const CanvasObject& canvas) {
  cairo_matrix_t back = canvas.world;
  const KRECT all{static_cast<int>(-kAllRows), static_cast<int>(-kAllRows),
                  static_cast<int>(kAllRows), static_cast<int>(kAllRows)};
  if (cairo_matrix_invert(&back) != CAIRO_STATUS_SUCCESS) return all;
  const cairo_rectangle_int_t& b = canvas.bounds;
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  // All four corners are taken back, because under a rotation or shear any of them can be the
  // outermost.
  for (const double x : {static_cast<double>(b.x), static_cast<double>(b.x) + b.width}) {
    for (const double y : {static_cast<double>(b.y), static_cast<double>(b.y) + b.height}) {
      const RealPoint p = Apply(back, x, y);
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
  }
  auto limit = [](double v) {
    // std::clamp passes NaN through, and casting NaN to int is undefined.
    if (std::isnan(v)) return 0;
    return static_cast<int>(
        std::clamp(v, -static_cast<double>(kAllRows), static_cast<double>(kAllRows)));
  };
  // Widening comes before the limit, so the result stays in range: a left of 1.5 becomes -1, a
  // right of 10.2 becomes 13.
  return KRECT{limit(std::floor(left) - 2), limit(std::floor(top) - 2), limit(std::ceil(right) + 2),
               limit(std::ceil(bottom) + 2)};
}

cairo_region_t* WorldPolygon(const CanvasObject& canvas, const std::vector<RealPoint>& points) {
  std::vector<RealPoint> device;
  device.reserve(points.size());
  for (const RealPoint& p : points) device.push_back(Apply(canvas.world, p.x, p.y));
  return RealPolygonPixels(device, 0, canvas.height);
}

cairo_region_t* WorldRectangle(const CanvasObject& canvas, double x, double y, double w,
                               double h) {
  return WorldPolygon(canvas, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

// ---- PixelFill ----

void PixelFill::add(long long left, long long top, long long right, long long bottom) {
  const cairo_rectangle_int_t& b = canvas_.bounds;
  left = std::max(left, static_cast<long long>(b.x));
  top = std::max(top, static_cast<long long>(b.y));
  right = std::min(right, static_cast<long long>(b.x) + b.width);
  bottom = std::min(bottom, static_cast<long long>(b.y) + b.height);
  // With bounds 0 to 100, a box 90 to 120 is cut to 90 to 100, while one from 100 to 120 stops
  // here, leaving path and extents untouched.
  if (left >= right || top >= bottom) return;
  cairo_rectangle(canvas_.cr, static_cast<double>(left), static_cast<double>(top),
                  static_cast<double>(right - left), static_cast<double>(bottom - top));
  // The first box replaces the initial zeros; merging with them would stretch the extents to the
  // origin.
  if (empty()) {
    extents_ = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                static_cast<int>(bottom)};
  } else {
    extents_.left = std::min(extents_.left, static_cast<int>(left));
    extents_.top = std::min(extents_.top, static_cast<int>(top));
    extents_.right = std::max(extents_.right, static_cast<int>(right));
    extents_.bottom = std::max(extents_.bottom, static_cast<int>(bottom));
  }
}

void PixelFill::add(const cairo_region_t* pixels, long long dx, long long dy) {
  const int count = cairo_region_num_rectangles(pixels);
  for (int i = 0; i < count; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(pixels, i, &r);
    add(r.x + dx, r.y + dy, static_cast<long long>(r.x) + r.width + dx,
        static_cast<long long>(r.y) + r.height + dy);
  }
}

void PixelFill::addRectangle(int x, int y, int width, int height) {
  if (!IsIntegerTranslation(canvas_.world)) {
    take(WorldRectangle(canvas_, x, y, width, height));
    return;
  }
  auto limit = [](long long v) { return std::clamp(v, -kAllRows, kAllRows); };
  const auto dx = static_cast<long long>(canvas_.world.x0);
  const auto dy = static_cast<long long>(canvas_.world.y0);
  const long long x0 = limit(x + dx), y0 = limit(y + dy);
  const long long x1 = limit(x + static_cast<long long>(width) + dx);
  const long long y1 = limit(y + static_cast<long long>(height) + dy);
  // A negative size swaps the edges: x 10 with width -4 covers pixels 6 to 9.
  add(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
}

void PixelFill::paint(const Brush& brush) {
  if (empty()) return;
  paint(BrushPattern(brush, canvas_.world,
                     {extents_.left, extents_.top, extents_.right - extents_.left,
                      extents_.bottom - extents_.top}));
}

void PixelFill::paint(cairo_pattern_t* source) {
  if (!source) return;
  if (!empty()) {
    cairo_set_source(canvas_.cr, source);
    cairo_fill(canvas_.cr);
  }
  // The reference is dropped even when there was nothing to paint; after a fill the context holds
  // its own until another source is set.
  cairo_pattern_destroy(source);
}

void PixelFill::paint(cairo_pattern_t* source, double alpha) {
  if (!source) return;
  if (!empty()) {
    // cairo_clip can only narrow the clip, so the save and restore bring back the canvas's earlier
    // clip, and its source too.
    cairo_save(canvas_.cr);
    cairo_clip(canvas_.cr);
    cairo_set_source(canvas_.cr, source);
    cairo_paint_with_alpha(canvas_.cr, alpha);
    cairo_restore(canvas_.cr);
  }
  cairo_pattern_destroy(source);
}

}  // namespace kesto::platform::headless
