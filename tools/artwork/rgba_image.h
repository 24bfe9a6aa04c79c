// A picture as the image files want it: rows top to bottom, four bytes a pixel in the order
// red, green, blue, alpha, colours not premultiplied by alpha.
#pragma once

#include <cstdint>
#include <vector>

namespace artwork {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4

  const std::uint8_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width * 4; }
};

}  // namespace artwork
