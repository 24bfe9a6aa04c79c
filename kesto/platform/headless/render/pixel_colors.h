// Colours of cairo's ARGB32 pixels, which hold each channel premultiplied by alpha, and the
// contract's straight 0xAARRGGBB colours.
#pragma once

#include <cstdint>

namespace kesto::platform::headless {

inline std::uint32_t StraightColor(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  auto c = [&](int shift) { return ((((p >> shift) & 0xFFu) * 255 + a / 2) / a) << shift; };
  return (a << 24) | c(16) | c(8) | c(0);
}

inline std::uint32_t PremultipliedColor(std::uint32_t color) {
  const std::uint32_t a = color >> 24;
  auto c = [&](int shift) { return ((((color >> shift) & 0xFFu) * a + 127) / 255) << shift; };
  return (a << 24) | c(16) | c(8) | c(0);
}

}  // namespace kesto::platform::headless
