// The per-window framebuffers of the headless display, and their PNG export through cairo.
#include "kesto/platform/headless/display/framebuffer.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace kesto::platform::headless {

namespace {

// Keeps window pixels in one process-wide map, from which blits and resizes look up their target
// by handle. CreateFramebuffer has to come first: without an entry, a resize or a blit does
// nothing. Rows are stored top-down without padding, so pixel (x, y) sits at y * width + x, and
// width, height and pixels must change together. The PNG functions leave the map alone and work on
// the framebuffer they are given. This constant serves both as the fill for new pixels and as the
// mask that sets alpha.
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

std::map<WindowHandle, Framebuffer>& Framebuffers() {
  static std::map<WindowHandle, Framebuffer> all;
  return all;
}

void ResizeKeeping(Framebuffer& target, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == target.width && height == target.height) return;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Allocated before the target changes, so a failed allocation leaves the old framebuffer whole.
  std::vector<std::uint32_t> pixels(count, kOpaqueBlack);
  const int keepWidth = std::min(width, target.width);
  const int keepHeight = std::min(height, target.height);
  // Rows are copied one by one because their start shifts with the width. Going from 4 x 3 to 6 x
  // 2 keeps 4 x 2 pixels: row 1 moves from index 4 to index 6, and the two new columns stay black.
  for (int y = 0; y < keepHeight; ++y) {
    std::copy_n(target.pixels.begin() + static_cast<std::ptrdiff_t>(y) * target.width, keepWidth,
                pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  target.width = width;
  target.height = height;
  target.pixels = std::move(pixels);
}

// One row of a blit: the pixels with their alpha made opaque. A plain loop over two unaliased rows,
// which the compiler turns into vector loads, ORs and stores (with AVX2 where the CPU has it).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void copyRowOpaque(std::uint32_t* __restrict destination, const std::uint32_t* __restrict source,
                   int count) {
  // The rows must not overlap, as __restrict promises. The OR leaves the colour alone: 0x00123456
  // becomes 0xFF123456.
  for (int i = 0; i < count; ++i) destination[i] = source[i] | kOpaqueBlack;
}

}  // namespace

// The pointer stays valid while other windows come and go, since map nodes do not move, but it
// dangles once this window's entry is erased. A resize keeps the entry and replaces its pixel
// storage.
Framebuffer* FramebufferOf(WindowHandle window) {
  auto& all = Framebuffers();
  const auto it = all.find(window);
  return it == all.end() ? nullptr : &it->second;
}

void CreateFramebuffer(WindowHandle window, int width, int height) {
  Framebuffer& target = Framebuffers()[window];
  // Resets the entry first, so that a handle already in the map does not carry its old pixels into
  // the new framebuffer.
  target = Framebuffer{};
  ResizeKeeping(target, width, height);
}

void ResizeFramebuffer(WindowHandle window, int width, int height) {
  if (Framebuffer* target = FramebufferOf(window)) ResizeKeeping(*target, width, height);
}

void ReleaseFramebuffer(WindowHandle window) { Framebuffers().erase(window); }

void ReleaseAllFramebuffers() { Framebuffers().clear(); }

void CopyToFramebuffer(WindowHandle window, int x, int y, int width, int height,
                       const std::uint32_t* topRow, std::ptrdiff_t rowStride) {
  Framebuffer* target = FramebufferOf(window);
  if (!target || !topRow || width <= 0 || height <= 0) return;
  // The clipped rectangle, right and bottom exclusive. With x = -3, width 10 and a target 8 wide,
  // left is 0 and right is 7, so each row skips 3 source pixels and copies 7.
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  const int right = std::min(x + width, target->width);
  const int bottom = std::min(y + height, target->height);
  if (left >= right) return;
  for (int row = top; row < bottom; ++row) {
    const std::uint32_t* source =
        topRow + static_cast<std::ptrdiff_t>(row - y) * rowStride + (left - x);
    std::uint32_t* destination =
        target->pixels.data() + static_cast<std::ptrdiff_t>(row) * target->width + left;
    copyRowOpaque(destination, source, right - left);
  }
}

bool WritePng(const Framebuffer& source, const std::string& path) {
  if (source.width <= 0 || source.height <= 0) return false;
  cairo_surface_t* image =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, source.width, source.height);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return false;
  }
  // Cairo requires a flush before its pixels are accessed directly and a mark_dirty after they are
  // written.
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  // Cairo's stride is in bytes and may include padding, so the image cannot be copied as one
  // block.
  for (int y = 0; y < source.height; ++y) {
    // RGB24 keeps each pixel as a native 32-bit 0x00RRGGBB word, the layout of ours.
    std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride,
                source.pixels.data() + static_cast<std::ptrdiff_t>(y) * source.width,
                static_cast<std::size_t>(source.width) * sizeof(std::uint32_t));
  }
  cairo_surface_mark_dirty(image);
  const bool written = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(image);
  return written;
}

bool ReadPng(const std::string& path, Framebuffer& out) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  bool done = false;
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    // Painted over opaque black into RGB24, whatever the file's format: 0x00RRGGBB words.
    const int width = cairo_image_surface_get_width(png);
    const int height = cairo_image_surface_get_height(png);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // The default operator blends by alpha: white at alpha 0x80 ends up as mid grey, about
    // 0x808080.
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    // One check covers the creation and the drawing, as cairo calls on a failed surface do
    // nothing. Until it passes, `out` is untouched.
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
      const unsigned char* data = cairo_image_surface_get_data(image);
      const int stride = cairo_image_surface_get_stride(image);
      out.width = width;
      out.height = height;
      out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
      for (int y = 0; y < height; ++y) {
        std::memcpy(out.pixels.data() + static_cast<std::ptrdiff_t>(y) * width,
                    data + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<std::size_t>(width) * sizeof(std::uint32_t));
      }
      // RGB24 leaves the top byte unused, so alpha has to be set here.
      for (std::uint32_t& p : out.pixels) p |= kOpaqueBlack;
      done = true;
    }
    cairo_surface_destroy(image);
  }
  cairo_surface_destroy(png);
  return done;
}

}  // namespace kesto::platform::headless
