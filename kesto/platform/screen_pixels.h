// What a window shows on the screen, as the test sessions of both backends read it back: the
// headless display's framebuffers and the Windows screen capture hold the same pixels, and the
// testing kit hands them on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kesto::platform {

struct ScreenPixels {
  int width = 0;
  int height = 0;
  // 0xAARRGGBB, rows top to bottom, width pixels each.
  std::vector<std::uint32_t> pixels;

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

}  // namespace kesto::platform
