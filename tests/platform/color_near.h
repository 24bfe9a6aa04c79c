// Colour comparison for rendering tests: each channel of 0xAARRGGBB within a tolerance.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "kesto/kesto.h"

// Compares blue, green, red and alpha in turn and fails at the first channel that is off by more
// than the tolerance.
inline ::testing::AssertionResult Near(KCOLOR actual, KCOLOR expected, int tolerance) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF);
    const int e = static_cast<int>((expected >> shift) & 0xFF);
    // A difference equal to the tolerance passes: with 3, 0x80 matches 0x83 but not 0x84.
    if (std::abs(a - e) > tolerance) {
      char text[64];
      std::snprintf(text, sizeof text, "%08X is not within %d of %08X", actual, tolerance,
                    expected);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}
