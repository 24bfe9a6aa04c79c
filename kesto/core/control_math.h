// Arithmetic helpers of the controls. Proportions in 32-bit floats: every result is rounded to
// single precision where it is made (the x87 unit of 32-bit Windows otherwise keeps more bits,
// and the backends would truncate differently), and turned into an integer by truncation towards
// zero that saturates instead of overflowing. Geometry in 64 bits, narrowed the same way
// (int_math.h), so that sizes and steps from outside cannot overflow.
#pragma once

#include <cstdint>
#include <limits>

#include "kesto/core/int_math.h"

namespace kesto {

// v rounded to single precision.
inline float Float32(float v) {
  volatile float stored = v;
  return stored;
}

// An integer as the nearest single-precision float.
inline float ToFloat32(std::int64_t n) { return Float32(static_cast<float>(n)); }

inline float Divide32(float a, float b) { return Float32(a / b); }
inline float Multiply32(float a, float b) { return Float32(a * b); }

// v truncated towards zero; NaN gives 0, values past the int range its nearest end.
inline std::int32_t TruncToInt(float v) {
  if (v != v) return 0;
  if (v >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

}  // namespace kesto
