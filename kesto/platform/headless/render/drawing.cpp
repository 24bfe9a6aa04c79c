// Drawing with the headless renderer (renderer.h): rectangles, regions, lines, bitmaps and the
// system icons, each a set of whole pixels (pixel_fill.h) a brush, pen or image is painted
// through.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "kesto/platform/headless/display/system_icons.h"
#include "kesto/platform/headless/render/image_paint.h"
#include "kesto/platform/headless/render/pixel_colors.h"
#include "kesto/platform/headless/render/pixel_fill.h"
#include "kesto/platform/headless/render/pixel_shapes.h"
#include "kesto/platform/headless/render/renderer.h"
#include "kesto/platform/headless/render/rendering_objects.h"
#include "kesto/platform/headless/render/surface_images.h"

namespace kesto::platform::headless {

// The stand-in icons are drawn as GDI+ draws a bitmap one to one: over what is there, inside
// the clip. GDI's DrawIcon knows no world transform, and a new canvas has none.
void Renderer::drawIcon(Surface surface, int x, int y, IconHandle icon) {
  const std::uint32_t* pixels = SystemIconPixels(icon);
  if (!surface || !pixels) return;
  constexpr int n = kSystemIconSize;
  Bitmap bitmap = createBitmap(n, n);
  if (!bitmap) return;
  cairo_surface_flush(bitmap->image);
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column)
      *PixelAddress(bitmap->image, column, row) = PremultipliedColor(pixels[row * n + column]);
  cairo_surface_mark_dirty(bitmap->image);
  if (Canvas canvas = canvasOnSurface(surface)) {
    drawBitmap(canvas, bitmap, x, y, n, n);
    deleteCanvas(canvas);
  }
  deleteBitmap(bitmap);
}

void Renderer::fillRectangle(Canvas canvas, const Brush& brush, int x, int y, int width,
                   int height) {
  if (!canvas || width <= 0 || height <= 0) return;
  PixelFill fill(*canvas);
  fill.addRectangle(x, y, width, height);
  fill.paint(brush);
}

// Only the rows of the region that can reach the canvas's bounds are taken: a polygon whose
// pixels wait is made on those rows alone (rendering_objects.h).
void Renderer::fillRegion(Canvas canvas, const Brush& brush, Region region) {
  if (!canvas || !region) return;
  PixelFill fill(*canvas);
  const cairo_rectangle_int_t& b = canvas->bounds;
  if (IsIntegerTranslation(canvas->world)) {
    const auto dx = static_cast<long long>(canvas->world.x0);
    const auto dy = static_cast<long long>(canvas->world.y0);
    const RegionShape& shape = *region->shape;
    if (shape.kind == RegionShape::Kind::kPixels) {
      fill.add(shape.pixels, dx, dy);  // cut to the bounds as it is added
    } else {
      cairo_region_t* rows =
          PixelRows(shape, b.y - dy, static_cast<long long>(b.y) + b.height - dy);
      fill.add(rows, dx, dy);
      cairo_region_destroy(rows);
    }
  } else {
    // The bounds taken back into world coordinates, with a pixel to spare.
    const KRECT reach = WorldReach(*canvas);
    cairo_region_t* rows = PixelRows(*region->shape, reach.top, reach.bottom);
    const int count = cairo_region_num_rectangles(rows);
    for (int i = 0; i < count; ++i) {
      cairo_rectangle_int_t r;
      cairo_region_get_rectangle(rows, i, &r);
      if (r.x >= reach.right || static_cast<long long>(r.x) + r.width <= reach.left) continue;
      fill.take(WorldRectangle(*canvas, r.x, r.y, r.width, r.height));
    }
    cairo_region_destroy(rows);
  }
  fill.paint(brush);
}

// A pen no wider than a pixel on the device draws the thin line through both end points;
// a wider one fills its outline, with triangle caps where asked (other caps are flat).
// Horizontal and vertical lines moved by whole pixels are rectangles of whole pixels: the thin
// one from end point to end point, a wide one with flat caps its outline with the edges
// across the pen rounded as the outline's corners are.
void Renderer::drawLine(Canvas canvas, const Pen& pen, int x1, int y1, int x2, int y2) {
  if (!canvas) return;
  const cairo_matrix_t& m = canvas->world;
  const double deviceWidth = pen.width * std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
  const bool thin = deviceWidth < 1.5;
  const bool flat = pen.startCap != kCapTriangle && pen.endCap != kCapTriangle;
  PixelFill fill(*canvas);
  if ((x1 == x2 || y1 == y2) && (thin || flat) && IsIntegerTranslation(m)) {
    if (x1 == x2 && y1 == y2) return;  // no line, no outline
    auto limit = [](long long v) {
      return std::clamp(v, -kAllRows, kAllRows);
    };
    const long long dx = static_cast<long long>(m.x0), dy = static_cast<long long>(m.y0);
    long long left = limit(std::min(x1, x2) + dx), right = limit(std::max(x1, x2) + dx);
    long long top = limit(std::min(y1, y2) + dy), bottom = limit(std::max(y1, y2) + dy);
    if (thin) {
      ++right;
      ++bottom;
    } else if (y1 == y2) {
      const double half = pen.width / 2.0, y = y1 + m.y0;
      top = RoundHalfUp(y - half);
      bottom = RoundHalfUp(y + half);
    } else {
      const double half = pen.width / 2.0, x = x1 + m.x0;
      left = RoundHalfUp(x - half);
      right = RoundHalfUp(x + half);
    }
    fill.add(left, top, right, bottom);
  } else if (thin) {
    fill.take(ThinLinePixels(Apply(m, x1, y1), Apply(m, x2, y2), canvas->bounds));
  } else {
    fill.take(WorldPolygon(*canvas, LineOutline({double(x1), double(y1)},
                                                          {double(x2), double(y2)}, pen.width,
                                                          pen.startCap == kCapTriangle,
                                                          pen.endCap == kCapTriangle)));
  }
  fill.paint(pen.brush);
}

void Renderer::drawBitmap(Canvas canvas, Bitmap bitmap, int x, int y, int width, int height) {
  if (!canvas || !bitmap) return;
  PaintImage(canvas, bitmap->image,
                       {double(x), double(y), double(width), double(height), 0, 0,
                        double(bitmap->width), double(bitmap->height), 1.0});
}

}  // namespace kesto::platform::headless
