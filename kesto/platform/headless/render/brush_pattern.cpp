// Brushes as cairo patterns. Solid colours are cairo's own; linear gradients are computed here,
// into an image that covers the pixels to paint, because cairo mixes a gradient's colours
// unpremultiplied and GDI+ mixes them premultiplied.
#include "kesto/platform/headless/render/brush_pattern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kesto::platform::headless {

namespace {

double Channel(KCOLOR color, int shift) { return ((color >> shift) & 0xFFu) / 255.0; }

// The gradient image is kept between fills and grown when a fill needs more; a pattern that
// still holds it (none should) makes the next fill take a fresh one.
cairo_surface_t* scratch = nullptr;

cairo_surface_t* GradientImage(int width, int height) {
  if (scratch && (cairo_surface_get_reference_count(scratch) != 1 ||
                  cairo_image_surface_get_width(scratch) < width ||
                  cairo_image_surface_get_height(scratch) < height)) {
    width = std::max(width, cairo_image_surface_get_width(scratch));
    height = std::max(height, cairo_image_surface_get_height(scratch));
    cairo_surface_destroy(scratch);
    scratch = nullptr;
  }
  if (!scratch) {
    scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(scratch) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(scratch);
      scratch = nullptr;
    }
  }
  return scratch;
}

// One end of the gradient as premultiplied channels, 0..255 each.
struct Premultiplied {
  double a, r, g, b;
};

Premultiplied PremultipliedOf(KCOLOR color) {
  const double a = (color >> 24) & 0xFFu;
  return {a, a * Channel(color, 16), a * Channel(color, 8), a * Channel(color, 0)};
}

std::uint32_t Mix(const Premultiplied& from, const Premultiplied& to, double t) {
  auto at = [&](double a, double b) {
    return static_cast<std::uint32_t>(a + (b - a) * t + 0.5);
  };
  return at(from.a, to.a) << 24 | at(from.r, to.r) << 16 | at(from.g, to.g) << 8 |
         at(from.b, to.b);
}

}  // namespace

cairo_pattern_t* BrushPattern(const Brush& brush, const cairo_matrix_t& world,
                              const cairo_rectangle_int_t& extents) {
  if (brush.kind == Brush::Kind::Solid) {
    return cairo_pattern_create_rgba(Channel(brush.color1, 16), Channel(brush.color1, 8),
                                     Channel(brush.color1, 0), Channel(brush.color1, 24));
  }
  const double width = static_cast<double>(brush.rect.right) - brush.rect.left;
  const double height = static_cast<double>(brush.rect.bottom) - brush.rect.top;
  if (width == 0 || height == 0 || extents.width <= 0 || extents.height <= 0) return nullptr;

  // The gradient is laid out in the unit square (u, v) of its rectangle: horizontal runs along
  // u, vertical along v; the diagonals put their lines of equal colour parallel to the other
  // diagonal, so the corners they start and end at get the two colours exactly. Its position is
  // t = tu * u + tv * v + t0, and it tiles: only t's fraction counts.
  // Each sample is nudged a little along the gradient: a pixel that lies exactly on a tile's
  // start must get the start colour, not wrap round to the end colour by a rounding error.
  constexpr double kNudge = 1.0 / 4096;
  double tu = 0, tv = 0, t0 = 0;
  switch (brush.mode) {
    case kGradientHorizontal: tu = 1; break;
    case kGradientVertical: tv = 1; break;
    case kGradientForwardDiagonal: tu = tv = 0.5; break;
    case kGradientBackwardDiagonal:
      tu = -0.5;
      tv = 0.5;
      t0 = 0.5;
      break;
    default: return nullptr;
  }
  t0 += kNudge;
  cairo_matrix_t toWorld = world;
  if (cairo_matrix_invert(&toWorld) != CAIRO_STATUS_SUCCESS) return nullptr;
  // GDI+ samples pixel (x, y) at its integer point: the world point toWorld(x, y), then the unit
  // square, then t, which is affine in x and y.
  const double ux = toWorld.xx / width, uy = toWorld.xy / width;
  const double u0 = (toWorld.x0 - brush.rect.left) / width;
  const double vx = toWorld.yx / height, vy = toWorld.yy / height;
  const double v0 = (toWorld.y0 - brush.rect.top) / height;
  const double tx = tu * ux + tv * vx, ty = tu * uy + tv * vy;
  const double tOrigin = tu * u0 + tv * v0 + t0;

  cairo_surface_t* image = GradientImage(extents.width, extents.height);
  if (!image) return nullptr;
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  const Premultiplied from = PremultipliedOf(brush.color1), to = PremultipliedOf(brush.color2);
  auto rowAt = [&](int row) {
    return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
  };
  auto colourAt = [&](int column, int row) {
    const double t = tOrigin + tx * (extents.x + column) + ty * (extents.y + row);
    return Mix(from, to, t - std::floor(t));
  };
  for (int row = 0; row < extents.height; ++row) {
    std::uint32_t* pixels = rowAt(row);
    if (tx == 0) {  // one colour per row
      std::fill_n(pixels, extents.width, colourAt(0, row));
    } else if (ty == 0 && row > 0) {  // every row alike
      std::copy_n(rowAt(0), extents.width, pixels);
    } else {
      for (int column = 0; column < extents.width; ++column) pixels[column] = colourAt(column, row);
    }
  }
  cairo_surface_mark_dirty(image);

  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
  cairo_matrix_t place;
  cairo_matrix_init_translate(&place, -extents.x, -extents.y);
  cairo_pattern_set_matrix(pattern, &place);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
  return pattern;
}

void ReleaseBrushImages() {
  if (scratch) cairo_surface_destroy(scratch);
  scratch = nullptr;
}

}  // namespace kesto::platform::headless
