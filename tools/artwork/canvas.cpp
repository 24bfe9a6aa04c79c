// Rendering a drawing to straight RGBA.
#include "tools/artwork/canvas.h"

#include <stdexcept>

namespace artwork {

// Failures inside `draw` collect in the context's status, where cairo keeps the first error, so
// one check after the callback covers all of its cairo calls, and pixels are read only after it
// passes.
RgbaImage Render(int width, int height, const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw std::runtime_error("cairo: cannot make a surface");
  }
  cairo_t* cr = cairo_create(surface);
  draw(cr);
  // Must be read before cairo_destroy, which may free the context together with its status.
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  // Direct access to the pixel memory needs a flush first, so that pending drawing has reached it.
  cairo_surface_flush(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw std::runtime_error(cairo_status_to_string(status));
  }

  RgbaImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by cairo's stride, which may exceed width * 4. An ARGB32 pixel is a
    // native-endian 32-bit word with alpha on top, so the shifts below hold on either byte order.
    const auto* in = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    std::uint8_t* out = image.pixels.data() + static_cast<std::size_t>(y) * width * 4;
    for (int x = 0; x < width; ++x, out += 4) {
      const std::uint32_t p = in[x];
      const std::uint32_t a = p >> 24;
      const std::uint32_t channels[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
      for (int c = 0; c < 3; ++c) {
        // Adding a / 2 rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // Alpha 0 would divide by zero and yields black instead.
        const std::uint32_t straight = a == 0 ? 0 : (channels[c] * 255 + a / 2) / a;
        out[c] = static_cast<std::uint8_t>(straight > 255 ? 255 : straight);
      }
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
  cairo_surface_destroy(surface);
  return image;
}

void SetColour(cairo_t* cr, int r, int g, int b, double alpha) {
  cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, alpha);
}

void AddStop(cairo_pattern_t* pattern, double offset, int r, int g, int b, double alpha) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, r / 255.0, g / 255.0, b / 255.0, alpha);
}

void FillVertical(cairo_t* cr, double y0, double y1, std::initializer_list<Stop> stops) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  for (const Stop& s : stops) AddStop(pattern, s.offset, s.r, s.g, s.b, s.alpha);
  // The context takes its own reference to the pattern, so it can be destroyed below. cairo_fill
  // also clears the path, so a second layer needs its shape built again.
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

}  // namespace artwork
