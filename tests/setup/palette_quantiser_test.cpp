// The artwork's palette pictures: colour reduction that keeps what it can exactly, keeps every
// pixel's transparency class, and dithers gradients so that their local averages stay; and palette
// PNGs that an independent decoder (gdk-pixbuf) reads back pixel for pixel.
#include "tools/artwork/palette_quantiser.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "tools/artwork/png_encoder.h"

namespace {

using artwork::IndexedImage;
using artwork::RgbaImage;

RgbaImage Picture(int width, int height,
                  const std::function<std::array<int, 4>(int, int)>& colour) {
  RgbaImage image;
  image.width = width;
  image.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c : colour(x, y)) image.pixels.push_back(static_cast<std::uint8_t>(c));
    }
  }
  return image;
}

// A transparent top row, then a translucent white that fades in slowly from left to right over
// an opaque grey ramp as slow: 1 + 64 + 64 colours.
RgbaImage Scene() {
  return Picture(128, 33, [](int x, int y) -> std::array<int, 4> {
    if (y == 0) return {0, 0, 0, 0};
    if (y <= 16) return {255, 255, 255, 1 + x / 2};
    return {x / 2, x / 2, x / 2, 255};
  });
}

int AlphaClass(int alpha) { return alpha == 0 ? 0 : (alpha == 255 ? 1 : 2); }

TEST(PaletteQuantiser, PicturesWithFewColoursKeepThemExactly) {
  const RgbaImage pictures[] = {
      Picture(5, 3,
              [](int, int) -> std::array<int, 4> {
                return {10, 20, 30, 255};
              }),
      Picture(7, 4,
              [](int x, int y) -> std::array<int, 4> {
                return x == y ? std::array<int, 4>{0, 0, 0, 0}
                              : std::array<int, 4>{255, x * 10, 0, 40 * y + 1};
              }),
      Picture(16, 16,
              [](int x, int y) -> std::array<int, 4> {
                return {x * 16, y * 16, 7, 255};
              }),  // 256
  };
  for (const RgbaImage& picture : pictures) {
    const IndexedImage indexed = artwork::QuantiseToPalette(picture);
    EXPECT_EQ(artwork::Expand(indexed).pixels, picture.pixels)
        << picture.width << " x " << picture.height;
  }
}

TEST(PaletteQuantiser, ManyColoursKeepEachPixelsTransparencyClassAndTheAreasAverage) {
  const RgbaImage scene = Scene();
  const IndexedImage indexed = artwork::QuantiseToPalette(scene, 20);
  ASSERT_LE(indexed.palette.size(), 20u);
  const RgbaImage back = artwork::Expand(indexed);
  for (std::size_t i = 3; i < scene.pixels.size(); i += 4) {
    ASSERT_EQ(AlphaClass(back.pixels[i]), AlphaClass(scene.pixels[i])) << "pixel " << i / 4;
  }
  // Over 8 x 8 blocks of the fade and of the ramp the dithered picture's premultiplied average
  // stays within a level of the original's; mapping each pixel to its nearest entry would band,
  // off by up to half the palette's step.
  for (int by : {1, 9, 17, 25}) {
    for (int bx = 8; bx + 16 <= scene.width; bx += 8) {  // not the ends, past the outer entries
      for (int c = 0; c < 4; ++c) {
        long original = 0, dithered = 0;
        for (int y = by; y < by + 8; ++y) {
          for (int x = bx; x < bx + 8; ++x) {
            const std::size_t p = (static_cast<std::size_t>(y) * scene.width + x) * 4;
            original +=
                c == 3 ? scene.pixels[p + 3] : scene.pixels[p + c] * scene.pixels[p + 3] / 255;
            dithered += c == 3 ? back.pixels[p + 3] : back.pixels[p + c] * back.pixels[p + 3] / 255;
          }
        }
        EXPECT_LE(std::labs(original - dithered), 64)
            << "block " << bx << "," << by << " channel " << c;
      }
    }
  }
}

TEST(PaletteQuantiser, RefusesAPaletteTooSmallForThePicturesClassesAndNoBackground) {
  EXPECT_THROW(artwork::QuantiseToPalette(Scene(), 1), std::invalid_argument);
  EXPECT_THROW(artwork::QuantiseToPalette(Scene(), 2), std::invalid_argument);  // three classes
  EXPECT_THROW(artwork::QuantiseToPalette(Scene(), 257), std::invalid_argument);
  EXPECT_THROW(artwork::QuantiseToPalette(Scene(), 256, {}),
               std::invalid_argument);  // shown over nothing
}

// The decoded RGBA pixels of a PNG, by gdk-pixbuf.
RgbaImage Decode(const std::vector<std::uint8_t>& png) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  RgbaImage out;
  if (gdk_pixbuf_loader_write(loader, png.data(), png.size(), nullptr) &&
      gdk_pixbuf_loader_close(loader, nullptr)) {
    const GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
    out.width = gdk_pixbuf_get_width(pixbuf);
    out.height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf),
              stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
    for (int y = 0; y < out.height; ++y) {
      for (int x = 0; x < out.width; ++x) {
        const guchar* p = pixels + y * stride + x * channels;
        out.pixels.insert(out.pixels.end(), {p[0], p[1], p[2], channels == 4 ? p[3] : guchar{255}});
      }
    }
  }
  g_object_unref(loader);
  return out;
}

TEST(PalettePng, DecodesToThePalettesColours) {
  // With translucent entries (tRNS), and opaque only (no tRNS); rows of either filtering.
  const IndexedImage pictures[] = {
      artwork::QuantiseToPalette(Scene()),
      artwork::QuantiseToPalette(Picture(33, 9, [](int x, int y) -> std::array<int, 4> {
        return {x * 7, y * 20, (x * y) % 256, 255};
      }))};
  for (const IndexedImage& picture : pictures) {
    const RgbaImage decoded = Decode(artwork::EncodePng(picture));
    ASSERT_EQ(decoded.width, picture.width);
    ASSERT_EQ(decoded.height, picture.height);
    EXPECT_EQ(decoded.pixels, artwork::Expand(picture).pixels);
  }
}

}  // namespace
