// The images under the renderer's surfaces and bitmaps (surface_images.h).
#include "kesto/platform/headless/render/surface_images.h"

#include <cstddef>
#include <cstring>

#include "kesto/platform/headless/render/pixel_colors.h"
#include "kesto/platform/size_limits.h"

namespace kesto::platform::headless {

namespace {
// Makes the ARGB32 images and keeps at most one released image for reuse. DropSurfaceImage parks
// it, and SurfaceImage hands it out again, cleared, when the size matches exactly; otherwise a new
// one is made. Pixels reached through PixelAddress bypass cairo, so callers flush first and mark
// the image dirty after writing.
cairo_surface_t* spareImage = nullptr;
}  // namespace

std::uint32_t* PixelAddress(cairo_surface_t* image, int x, int y) {
  unsigned char* data = cairo_image_surface_get_data(image);
  // The stride counts bytes, so the row offset is added before the cast and x after it, in whole
  // pixels.
  return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) *
                                                     cairo_image_surface_get_stride(image)) +
         x;
}

KCOLOR ReadPixel(cairo_surface_t* image, int width, int height, int x, int y) {
  if (!image || x < 0 || y < 0 || x >= width || y >= height) return 0;
  cairo_surface_flush(image);
  return StraightColor(*PixelAddress(image, x, y));
}

// Larger than a pixel buffer may be (size_limits.h), nothing is made.
cairo_surface_t* NewImage(int width, int height) {
  if (!SurfaceSizeAllowed(width, height)) return nullptr;
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo reports failure through an error surface, not a null pointer, so the status is checked.
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return nullptr;
  }
  return image;
}

void ReleaseSpareImage() {
  if (spareImage) cairo_surface_destroy(spareImage);
  spareImage = nullptr;
}

cairo_surface_t* SurfaceImage(int width, int height) {
  if (spareImage && cairo_image_surface_get_width(spareImage) == width &&
      cairo_image_surface_get_height(spareImage) == height) {
    cairo_surface_t* image = spareImage;
    spareImage = nullptr;
    cairo_surface_flush(image);
    std::memset(cairo_image_surface_get_data(image), 0,
                static_cast<std::size_t>(cairo_image_surface_get_stride(image)) *
                    static_cast<std::size_t>(height));
    cairo_surface_mark_dirty(image);
    return image;
  }
  return NewImage(width, height);
}

void DropSurfaceImage(cairo_surface_t* image) {
  // A count above one means something else still uses the image, and reusing it would let two
  // owners draw on the same pixels.
  if (cairo_surface_get_reference_count(image) == 1) {
    ReleaseSpareImage();
    spareImage = image;
    return;
  }
  cairo_surface_destroy(image);
}

}  // namespace kesto::platform::headless
