// The largest windows and pixel buffers there are, the same on both backends. A window's side is
// clamped to kMaxWindowSide and its position to the 16-bit range that WM_MOVE and packed mouse
// points carry; a surface, bitmap or blank picture larger than the limits below is refused (its
// creation answers nothing), before anything is allocated.
#pragma once

#include <algorithm>
#include <cstdint>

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

// Whether a width x height buffer may be made: both sides from 1 to kMaxSurfaceSide and no more
// than kMaxSurfacePixels pixels.
inline bool SurfaceSizeAllowed(int width, int height) {
  return width >= 1 && height >= 1 && width <= kMaxSurfaceSide && height <= kMaxSurfaceSide &&
         std::int64_t{width} * height <= kMaxSurfacePixels;
}

}  // namespace kesto::platform
