// Shared pieces of the window's input handling.
#pragma once

#include <cstdint>

#include "kesto/core/records.h"

namespace kesto {

// The element under the client point (x, y) and the point in its own coordinates; 0 on none.
HGUI HitTest(const WindowRecord* window, int x, int y, std::int32_t local[2]);

inline int PointX(KLPARAM lParam) { return static_cast<int>(lParam & 0xFFFF); }
inline int PointY(KLPARAM lParam) { return static_cast<int>((lParam >> 16) & 0xFFFF); }
inline KLPARAM PackPoint(std::int32_t x, std::int32_t y) {
  return static_cast<KLPARAM>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                              static_cast<std::uint32_t>(x & 0xFFFF));
}

// TIMER_DOUBLE_CLICK: the double-click interval is over.
void EndDoubleClickInterval(WindowRecord* window);

}  // namespace kesto
