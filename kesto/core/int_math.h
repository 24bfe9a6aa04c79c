// Geometry arithmetic that cannot overflow. Positions, sizes, offsets and rectangles come from
// the application and may lie anywhere in the int range; their sums and differences are taken in
// 64 bits and narrowed by saturation, so an edge far out stays far out on its own side instead of
// wrapping to the other.
#pragma once

#include <cstdint>
#include <limits>

#include "kesto/kesto.h"

namespace kesto {

// n kept within the int range.
inline std::int32_t SaturateToInt(std::int64_t n) {
  if (n > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (n < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(n);
}

// a + b and a - b, saturated.
inline std::int32_t AddSat(std::int32_t a, std::int64_t b) {
  return SaturateToInt(std::int64_t{a} + b);
}
inline std::int32_t SubSat(std::int32_t a, std::int64_t b) {
  return SaturateToInt(std::int64_t{a} - b);
}

// The width and height of a rectangle (negative when its edges are the wrong way round).
inline std::int32_t WidthOf(const KRECT& r) { return SubSat(r.right, r.left); }
inline std::int32_t HeightOf(const KRECT& r) { return SubSat(r.bottom, r.top); }

// The rectangle moved by (dx, dy).
inline KRECT Shifted(const KRECT& r, std::int64_t dx, std::int64_t dy) {
  return KRECT{AddSat(r.left, dx), AddSat(r.top, dy), AddSat(r.right, dx), AddSat(r.bottom, dy)};
}

// The rectangle at (x, y) of the given size.
inline KRECT RectAt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  return KRECT{x, y, AddSat(x, width), AddSat(y, height)};
}

}  // namespace kesto
