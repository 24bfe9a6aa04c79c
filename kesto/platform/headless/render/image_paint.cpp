// Images painted on a canvas by GDI+'s rules (image_paint.h).
#include "kesto/platform/headless/render/image_paint.h"

#include <algorithm>
#include <cmath>

#include "kesto/platform/headless/render/pixel_fill.h"
#include "kesto/platform/headless/render/rendering_objects.h"

namespace kesto::platform::headless {

namespace {

// One axis of an image drawn under a whole-pixel translation: the device pixels [low, high) of
// the destination (at `start`, `size` long, either way) whose sample points lie inside the source
// interval, as GDI+ keeps them. Drawn the right way round every destination pixel samples inside;
// mirrored, the first one samples the source's far edge, which is outside.
void SampledPixels(double start, double size, double sourceStart, double sourceSize,
                   long long& low, long long& high) {
  auto limit = [](double v) {
    return static_cast<long long>(std::clamp(v, static_cast<double>(-kAllRows),
                                             static_cast<double>(kAllRows)));
  };
  low = limit(std::min(start, start + size));
  high = limit(std::max(start, start + size));
  const double scale = sourceSize / size;
  const double first = std::min(sourceStart, sourceStart + sourceSize);
  const double last = std::max(sourceStart, sourceStart + sourceSize);
  auto inside = [&](long long pixel) {
    const double at = sourceStart + (static_cast<double>(pixel) - start) * scale;
    return at >= first && at < last;
  };
  // Only the pixels at the ends can sample outside.
  for (int i = 0; i < 2 && low < high && !inside(low); ++i) ++low;
  for (int i = 0; i < 2 && high > low && !inside(high - 1); ++i) --high;
}

}  // namespace

// The source rectangle of `image`, sampled at the integer points GDI+ uses, through the
// destination rectangle: a world point (wx, wy) shows the image at
// (sourceX + (wx - x) * sourceWidth / width, sourceY + (wy - y) * sourceHeight / height). One to
// one it lands pixel for pixel (nearest neighbour); stretched or rotated it is filtered
// bilinearly; beyond the image's edges it is transparent. Only pixels whose sample point lies in
// the source rectangle are painted, but a pixel near its edge mixes in neighbours from outside
// it, as GDI+'s do. Alpha is scaled by `alpha` (at most 1 here; above
// 1 the caller brightens the alpha itself).
void PaintImage(Canvas canvas, cairo_surface_t* image, const ImagePlacement& p) {
  if (!canvas || !image || p.width == 0 || p.height == 0 || p.sourceWidth == 0 ||
      p.sourceHeight == 0 || p.alpha <= 0)
    return;
  cairo_matrix_t toWorld = canvas->world;
  if (cairo_matrix_invert(&toWorld) != CAIRO_STATUS_SUCCESS) return;
  cairo_matrix_t deviceToImage, place;
  cairo_matrix_init_translate(&deviceToImage, -0.5, -0.5);
  cairo_matrix_multiply(&deviceToImage, &deviceToImage, &toWorld);
  const double sx = p.sourceWidth / p.width, sy = p.sourceHeight / p.height;
  cairo_matrix_init(&place, sx, 0, 0, sy, p.sourceX + 0.5 - p.x * sx, p.sourceY + 0.5 - p.y * sy);
  cairo_matrix_multiply(&deviceToImage, &deviceToImage, &place);

  cairo_pattern_t* source = cairo_pattern_create_for_surface(image);
  cairo_pattern_set_matrix(source, &deviceToImage);
  cairo_pattern_set_extend(source, CAIRO_EXTEND_NONE);
  const bool oneToOne = deviceToImage.xx == 1 && deviceToImage.yy == 1 &&
                        deviceToImage.xy == 0 && deviceToImage.yx == 0;
  cairo_pattern_set_filter(source, oneToOne ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
  PixelFill fill(*canvas);
  if (IsIntegerTranslation(canvas->world) && p.x == std::floor(p.x) && p.y == std::floor(p.y) &&
      p.width == std::floor(p.width) && p.height == std::floor(p.height)) {
    long long left, right, top, bottom;
    SampledPixels(p.x + canvas->world.x0, p.width, p.sourceX, p.sourceWidth, left, right);
    SampledPixels(p.y + canvas->world.y0, p.height, p.sourceY, p.sourceHeight, top, bottom);
    fill.add(left, top, right, bottom);
  } else {
    fill.take(WorldRectangle(*canvas, p.x, p.y, p.width, p.height));
  }
  if (p.alpha >= 1) {
    fill.paint(source);
    return;
  }
  fill.paint(source, p.alpha);
}

}  // namespace kesto::platform::headless
