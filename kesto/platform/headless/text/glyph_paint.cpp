// Glyphs on pixels (glyph_paint.h), with Wine's arithmetic: the gamma ramp of its DIB engine
// for GDI text, and GDI+'s mask, premultiplication and alpha blend.
#include "kesto/platform/headless/text/glyph_paint.h"

#include <algorithm>
#include <vector>

namespace kesto::platform::headless {

namespace {

// Pixel boxes in 64 bits: pens of long runs at far positions stay exact until they are cut to
// the image.
struct Box {
  // Right and bottom are exclusive, so the width is right - left and boxes that only touch share
  // no pixel.
  long long left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
};

// Boxes that don't overlap give a result with right below left or bottom below top, not a zero
// box, so callers test empty() before using it.
Box Intersect(Box a, const Box& b) {
  a.left = std::max(a.left, b.left);
  a.top = std::max(a.top, b.top);
  a.right = std::min(a.right, b.right);
  a.bottom = std::min(a.bottom, b.bottom);
  return a;
}

Box ImageBox(cairo_surface_t* image) {
  return Box{0, 0, cairo_image_surface_get_width(image), cairo_image_surface_get_height(image)};
}

// Calls paint(box) for each part of `box` that the image, the clip region and the rectangle
// leave visible; the parts lie within the image.
template <class Paint>
void ForVisible(cairo_surface_t* image, const cairo_region_t* clip, const KRECT* rect, Box box,
                Paint paint) {
  // The paint callbacks index rows and narrow coordinates to int without checks of their own, so
  // the cut to the image has to come before any of them runs.
  box = Intersect(box, ImageBox(image));
  if (rect) box = Intersect(box, Box{rect->left, rect->top, rect->right, rect->bottom});
  if (box.empty()) return;
  if (!clip) {
    paint(box);
    return;
  }
  // The rectangles of a cairo region don't overlap, so no pixel is handed to paint twice; a second
  // pass would blend the same text over itself.
  const int count = cairo_region_num_rectangles(clip);
  for (int i = 0; i < count; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(clip, i, &r);
    const Box part = Intersect(box, Box{r.x, r.y, r.x + r.width, r.y + r.height});
    if (!part.empty()) paint(part);
  }
}

// The stride is in bytes, so the row is found on the byte pointer before the cast to pixels;
// widening y first keeps the product out of int.
std::uint32_t* Row(unsigned char* data, int stride, int y) {
  return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
}

// Wine's DIB engine: the share of the text colour each coverage level gets.
constexpr std::uint8_t kRamp[17] = {0,    0x4d, 0x68, 0x7c, 0x8c, 0x9a, 0xa7, 0xb2, 0xbd,
                                    0xc7, 0xd0, 0xd9, 0xe1, 0xe9, 0xf0, 0xf8, 0xff};

// For one coverage level, what a channel of 0 (min) and a channel of 255 (max) turn into under the
// text colour; MixChannel scales between these and the text colour.
struct Range {
  std::uint8_t min[3], max[3];  // red, green, blue
};

// Moves dst towards text in proportion to its distance from it. The equal case must return first:
// after it, dst > text means text is below 255 and dst < text means text is above 0, so neither
// division is by zero. Black text at level 8 on a channel of 255 has max 189 and gives 0 + 255 *
// 189 / 255 = 189.
std::uint8_t MixChannel(std::uint8_t dst, std::uint8_t text, std::uint8_t min, std::uint8_t max) {
  if (dst == text) return dst;
  if (dst > text)
    return static_cast<std::uint8_t>(text + (dst - text) * (max - text) / (0xff - text));
  return static_cast<std::uint8_t>(text - (text - dst) * (text - min) / text);
}

}  // namespace

// Mixes each glyph straight into the image, so where two glyphs overlap the later one mixes over
// the result of the earlier. The pen's final position then sets the length of the bars.
void PaintGdiRun(cairo_surface_t* image, const cairo_region_t* clip, const KRECT* rect,
                 const GdiFont& font, int x, int y, const char16_t* text, int length,
                 std::uint32_t colorRef) {
  if (!image || length <= 0) return;
  const std::uint8_t channel[3] = {static_cast<std::uint8_t>(colorRef & 0xFF),
                                   static_cast<std::uint8_t>((colorRef >> 8) & 0xFF),
                                   static_cast<std::uint8_t>((colorRef >> 16) & 0xFF)};
  Range ranges[17];
  for (int level = 0; level < 17; ++level)
    for (int c = 0; c < 3; ++c) {
      ranges[level].min[c] = static_cast<std::uint8_t>(kRamp[level] * channel[c] / 0xff);
      ranges[level].max[c] = static_cast<std::uint8_t>(
          kRamp[16 - level] + (0xff - kRamp[16 - level]) * channel[c] / 0xff);
    }
  // The red and blue bytes trade places between the two formats: a colorRef of 0x000000FF becomes
  // 0xFFFF0000.
  const std::uint32_t solid = 0xFF000000u | (channel[0] << 16) | (channel[1] << 8) | channel[2];
  // Cairo requires a flush before its pixels are touched directly, and the matching mark_dirty
  // afterwards.
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  long long penX = x, penY = y;
  for (int i = 0; i < length; ++i) {
    const GlyphImage& g = font.glyph(text[i], 16);
    const long long gx = penX + g.left, gy = penY + g.top;
    ForVisible(image, clip, rect, Box{gx, gy, gx + g.width, gy + g.height}, [&](const Box& b) {
      for (long long py = b.top; py < b.bottom; ++py) {
        std::uint32_t* p = Row(data, stride, static_cast<int>(py));
        // Offsets are taken from the glyph's own corner, not from the visible part: a glyph at gx
        // = -3 cut at the image's left edge starts reading at its column 3.
        const std::uint8_t* levels = g.levels.data() + (py - gy) * g.width;
        for (long long px = b.left; px < b.right; ++px) {
          const int level = levels[px - gx];
          if (level <= 1) continue;
          if (level >= 16) {
            p[px] = solid;
            continue;
          }
          const std::uint32_t d = p[px];
          const Range& r = ranges[level];
          // The alpha byte is set to full whatever the pixel held before.
          p[px] = 0xFF000000u |
                  static_cast<std::uint32_t>(
                      MixChannel((d >> 16) & 0xFF, channel[0], r.min[0], r.max[0]))
                      << 16 |
                  static_cast<std::uint32_t>(
                      MixChannel((d >> 8) & 0xFF, channel[1], r.min[1], r.max[1]))
                      << 8 |
                  MixChannel(d & 0xFF, channel[2], r.min[2], r.max[2]);
        }
      }
    });
    penX += g.advanceX;
    penY += g.advanceY;
  }
  // The font's lines: bars of the text colour along the run, in the clip region only.
  auto bar = [&](int position, int size) {
    const int top = y - (position + size / 2);
    // By now penX has passed every advance, trailing spaces included; a run that moves the pen
    // nowhere gives an empty box and no bar.
    ForVisible(image, clip, nullptr, Box{x, top, penX, top + size}, [&](const Box& b) {
      for (long long py = b.top; py < b.bottom; ++py) {
        std::uint32_t* p = Row(data, stride, static_cast<int>(py));
        std::fill(p + b.left, p + b.right, solid);
      }
    });
  };
  if (font.underline()) bar(font.underlinePosition(), font.underlineSize());
  if (font.strikeOut()) bar(font.strikeoutPosition(), font.strikeoutSize());
  cairo_surface_mark_dirty(image);
}

// Works in two passes: the first places the glyphs and finds their common box, the second adds
// them into a mask that is blended once. Overlapping glyphs therefore don't apply a translucent
// brush twice.
void PaintGdiPlusRun(cairo_surface_t* image, const cairo_region_t* clip, const GdiFont& font, int x,
                     int y, const char16_t* text, int length, KCOLOR color) {
  if (!image || length <= 0) return;
  // The glyphs, and the box of their mask within the image.
  std::vector<const GlyphImage*> glyphs;
  std::vector<long long> originX, originY;
  Box extent{0, 0, 0, 0};
  // Tells the first box from the later ones; a union with the initial zero box would stretch the
  // extent to the image's origin.
  bool any = false;
  long long penX = x, penY = y;
  for (int i = 0; i < length; ++i) {
    const GlyphImage& g = font.glyph(text[i], 64);
    if (g.width > 0) {
      const Box b{penX + g.left, penY + g.top, penX + g.left + g.width, penY + g.top + g.height};
      extent = any ? Box{std::min(extent.left, b.left), std::min(extent.top, b.top),
                         std::max(extent.right, b.right), std::max(extent.bottom, b.bottom)}
                   : b;
      any = true;
      originX.push_back(b.left);
      originY.push_back(b.top);
      // The pointer is used after further glyph() calls, so this relies on the font keeping its
      // glyphs in place while it makes others.
      glyphs.push_back(&g);
    }
    penX += g.advanceX;
    penY += g.advanceY;
  }
  if (!any) return;
  // Cutting before the mask is allocated bounds its size by the image, however long the run is.
  extent = Intersect(extent, ImageBox(image));
  if (extent.empty()) return;
  const long long maskWidth = extent.right - extent.left;
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(maskWidth * (extent.bottom - extent.top)),
                                 0);
  for (std::size_t k = 0; k < glyphs.size(); ++k) {
    const GlyphImage& g = *glyphs[k];
    const Box part =
        Intersect(Box{originX[k], originY[k], originX[k] + g.width, originY[k] + g.height}, extent);
    for (long long py = part.top; py < part.bottom; ++py) {
      std::uint8_t* m = mask.data() + (py - extent.top) * maskWidth;
      const std::uint8_t* levels = g.levels.data() + (py - originY[k]) * g.width;
      for (long long px = part.left; px < part.right; ++px) {
        std::uint8_t& level = m[px - extent.left];
        // Capped at full coverage: 40 and 40 give 64, not 80.
        level = static_cast<std::uint8_t>(std::min(64, level + levels[px - originX[k]]));
      }
    }
  }
  const std::uint32_t alpha = color >> 24;
  const std::uint32_t red = (color >> 16) & 0xFF, green = (color >> 8) & 0xFF, blue = color & 0xFF;
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  ForVisible(image, clip, nullptr, extent, [&](const Box& b) {
    for (long long py = b.top; py < b.bottom; ++py) {
      std::uint32_t* p = Row(data, stride, static_cast<int>(py));
      const std::uint8_t* m = mask.data() + (py - extent.top) * maskWidth;
      for (long long px = b.left; px < b.right; ++px) {
        const std::uint32_t level = m[px - extent.left];
        if (!level) continue;
        // Brush alpha 128 at level 32 gives 128 * 32 / 64 = 64, which leaves 191 of 255 for the
        // pixel beneath.
        const std::uint32_t a = alpha * level / 64;
        const std::uint32_t keep = 255 - a;
        const std::uint32_t d = p[px];
        // The source is already multiplied by a, so it is at most a, and the kept part is at most
        // 255 - a; the sum fits in a byte and can't carry into the next channel.
        auto mix = [&](std::uint32_t source, int shift) {
          return (source + (((d >> shift) & 0xFF) * keep + 127) / 255) << shift;
        };
        // Alpha goes through the same blend as the colours: with a = 64, a transparent pixel
        // becomes 64 and an opaque one stays at 64 + 191 = 255.
        p[px] = mix(a, 24) | mix((red * a + 127) / 255, 16) | mix((green * a + 127) / 255, 8) |
                mix((blue * a + 127) / 255, 0);
      }
    }
  });
  cairo_surface_mark_dirty(image);
}

}  // namespace kesto::platform::headless
