// Colour reduction for palette PNGs: a picture turned into at most 256 straight RGBA colours and
// one index a pixel.
//
// A picture with few enough colours keeps them exactly. Otherwise the palette is found in
// premultiplied RGBA: median cut of the colours by their pixel counts, refined by a few rounds of
// k-means that match colours by how they look over the backgrounds the picture is shown over,
// with fully transparent and fully opaque pixels kept as such. The pixels are then mapped with
// Floyd-Steinberg error diffusion (left to right and back on alternate rows), so that gradients
// show no bands. All of it is integer arithmetic: the same picture gives the same palette and
// indices everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/artwork/rgba_image.h"

namespace artwork {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::array<std::uint8_t, 4>> palette;  // straight red, green, blue, alpha
  std::vector<std::uint8_t> indices;                 // width * height, rows top to bottom

  const std::uint8_t* row(int y) const {
    return indices.data() + static_cast<std::size_t>(y) * width;
  }
};

// An opaque colour a picture is shown over: red, green, blue.
using Background = std::array<std::uint8_t, 3>;

// `colours` is 2 to 256. Colours are matched by how they look over the backgrounds `shownOver`
// (by default black and white: any background).
IndexedImage QuantiseToPalette(const RgbaImage& image, int colours = 256,
                               const std::vector<Background>& shownOver = {{0, 0, 0},
                                                                           {255, 255, 255}});

// The picture again in RGBA, each pixel its palette entry's colour.
RgbaImage Expand(const IndexedImage& image);

}  // namespace artwork
