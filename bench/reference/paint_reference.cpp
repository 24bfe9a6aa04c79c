// The paint benchmark's reference scene drawn with plain cairo calls.
#include "bench/reference/paint_reference.h"

#include <cairo.h>

namespace kesto::bench {

namespace {

// Paints framed rectangles on a background with plain cairo and answers the centre pixel.
// RawCairoRepaint() makes and frees its image within the call, so nothing is kept between calls;
// Source() sets the colour that the following Box() calls fill with.
void Source(cairo_t* cr, KCOLOR c) {
  cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                        (c & 0xFF) / 255.0, (c >> 24) / 255.0);
}

void Box(cairo_t* cr, int x, int y, int w, int h) {
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

}  // namespace

std::uint32_t RawCairoRepaint(int width, int height, const KRECT* rects, int count,
                              KCOLOR background, KCOLOR fill, KCOLOR frame) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  Source(cr, background);
  Box(cr, 0, 0, width, height);
  for (int i = 0; i < count; ++i) {
    const KRECT& r = rects[i];
    const int w = r.right - r.left, h = r.bottom - r.top;
    cairo_save(cr);
    cairo_rectangle(cr, r.left, r.top, w, h);
    cairo_clip(cr);
    Source(cr, fill);
    Box(cr, r.left, r.top, w, h);
    Source(cr, frame);
    // The four strips meet without overlapping, so a translucent frame colour is blended once per
    // pixel. For a 10 x 6 rectangle they cover 10 + 5 + 9 + 4 = 28 pixels, its whole edge.
    Box(cr, r.left, r.top, w, 1);
    Box(cr, r.right - 1, r.top + 1, 1, h - 1);
    Box(cr, r.left, r.bottom - 1, w - 1, 1);
    Box(cr, r.left, r.top + 1, 1, h - 2);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  // Pending drawing must reach memory before the pixel is read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const std::uint32_t centre =
      *reinterpret_cast<const std::uint32_t*>(data + (height / 2) * stride + (width / 2) * 4);
  cairo_surface_destroy(surface);
  return centre;
}

}  // namespace kesto::bench
