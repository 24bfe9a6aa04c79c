// The largest windows and pixel buffers there are, the same on both backends. A window's side is
// clamped to kMaxWindowSide and its position to the 16-bit range that WM_MOVE and packed mouse
// points carry; a surface, bitmap or blank picture larger than the limits below is refused (its
// creation answers nothing), before anything is allocated.
#pragma once

#include <algorithm>
#include <cstdint>

#include "kesto/kesto.h"

namespace kesto::platform {

inline constexpr int kMaxWindowSide = 8192;
inline constexpr int kMinWindowPosition = -32768, kMaxWindowPosition = 32767;

// 32767 is the largest side GDI and cairo handle; 2^26 pixels are 256 MiB, the buffer of the
// largest window.
inline constexpr int kMaxSurfaceSide = 32767;
inline constexpr std::int64_t kMaxSurfacePixels = std::int64_t{1} << 26;

inline int ClampWindowSide(int side) { return std::clamp(side, 0, kMaxWindowSide); }
inline int ClampWindowPosition(int position) {
  return std::clamp(position, kMinWindowPosition, kMaxWindowPosition);
}

// A window's rectangle at (x, y) of width x height, held to the limits.
inline KRECT WindowRectAt(int x, int y, int width, int height) {
  const int left = ClampWindowPosition(x), top = ClampWindowPosition(y);
  return KRECT{left, top, left + ClampWindowSide(width), top + ClampWindowSide(height)};
}
// The same rectangle held to the limits: its top-left corner and its size.
inline KRECT LimitedWindowRect(const KRECT& r) {
  return WindowRectAt(
      r.left, r.top,
      static_cast<int>(std::clamp<std::int64_t>(std::int64_t{r.right} - r.left, 0, kMaxWindowSide)),
      static_cast<int>(
          std::clamp<std::int64_t>(std::int64_t{r.bottom} - r.top, 0, kMaxWindowSide)));
}

// Whether a width x height buffer may be made: both sides from 1 to kMaxSurfaceSide and no more
// than kMaxSurfacePixels pixels.
inline bool SurfaceSizeAllowed(int width, int height) {
  return width >= 1 && height >= 1 && width <= kMaxSurfaceSide && height <= kMaxSurfaceSide &&
         std::int64_t{width} * height <= kMaxSurfacePixels;
}

}  // namespace kesto::platform
