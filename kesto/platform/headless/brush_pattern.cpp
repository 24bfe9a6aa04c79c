// Brushes as cairo patterns.
#include "kesto/platform/headless/brush_pattern.h"

namespace kesto::platform::headless {

namespace {

double channel(KCOLOR color, int shift) { return ((color >> shift) & 0xFFu) / 255.0; }

void addStop(cairo_pattern_t* pattern, double offset, KCOLOR color) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, channel(color, 16), channel(color, 8),
                                    channel(color, 0), channel(color, 24));
}

}  // namespace

cairo_pattern_t* brushPattern(const Brush& brush, const cairo_matrix_t& world,
                              const cairo_rectangle_int_t&) {
  if (brush.kind == Brush::Kind::Solid) {
    return cairo_pattern_create_rgba(channel(brush.color1, 16), channel(brush.color1, 8),
                                     channel(brush.color1, 0), channel(brush.color1, 24));
  }
  const double width = static_cast<double>(brush.rect.right) - brush.rect.left;
  const double height = static_cast<double>(brush.rect.bottom) - brush.rect.top;
  if (width == 0 || height == 0) return nullptr;

  // The gradient is laid out in the unit square of its rectangle: horizontal runs along u,
  // vertical along v; the diagonals put their lines of equal colour parallel to the other
  // diagonal, so the corners they start and end at get the two colours exactly.
  // Each sample is nudged a little along the gradient: a pixel that lies exactly on a tile's
  // start must get the start colour, not wrap round to the end colour by a rounding error.
  constexpr double kNudge = 1.0 / 4096;
  cairo_pattern_t* pattern = nullptr;
  double nudgeU = 0, nudgeV = 0;
  switch (brush.mode) {
    case kGradientHorizontal:
      pattern = cairo_pattern_create_linear(0, 0, 1, 0);
      nudgeU = kNudge;
      break;
    case kGradientVertical:
      pattern = cairo_pattern_create_linear(0, 0, 0, 1);
      nudgeV = kNudge;
      break;
    case kGradientForwardDiagonal:
      pattern = cairo_pattern_create_linear(0, 0, 1, 1);
      nudgeU = nudgeV = kNudge;
      break;
    case kGradientBackwardDiagonal:
      pattern = cairo_pattern_create_linear(1, 0, 0, 1);
      nudgeU = -kNudge;
      nudgeV = kNudge;
      break;
    default: return nullptr;
  }
  cairo_matrix_t toWorld = world;
  if (cairo_matrix_invert(&toWorld) != CAIRO_STATUS_SUCCESS) {
    cairo_pattern_destroy(pattern);
    return nullptr;
  }
  // Device point -> GDI+ device point -> world point -> unit square.
  cairo_matrix_t deviceToUnit, unit;
  cairo_matrix_init_translate(&deviceToUnit, -0.5, -0.5);
  cairo_matrix_multiply(&deviceToUnit, &deviceToUnit, &toWorld);
  cairo_matrix_init(&unit, 1 / width, 0, 0, 1 / height, -brush.rect.left / width + nudgeU,
                    -brush.rect.top / height + nudgeV);
  cairo_matrix_multiply(&deviceToUnit, &deviceToUnit, &unit);
  cairo_pattern_set_matrix(pattern, &deviceToUnit);
  addStop(pattern, 0, brush.color1);
  addStop(pattern, 1, brush.color2);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  return pattern;
}

}  // namespace kesto::platform::headless
