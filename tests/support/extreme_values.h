// Values near the ends of the int range and around the 16-bit edges, for the tests that hand
// them to every exported function taking a position, a size, an offset or an index: the
// arithmetic must stay defined (the sanitizers check it) and every result must be a defined one.
#pragma once

#include <climits>
#include <functional>

namespace kesto::tests {

inline constexpr int kExtremeValues[] = {INT_MIN, INT_MIN + 1, -2000000000, -65536,      -32769,
                                         -1,      0,           1,           7,           32767,
                                         32768,   65535,       2000000000,  INT_MAX - 1, INT_MAX};

// Calls f(a) for every extreme value.
inline void ForEachExtreme(const std::function<void(int)>& f) {
  for (const int a : kExtremeValues) f(a);
}

// Calls f(a, b) for every pair of extreme values.
inline void ForEachExtremePair(const std::function<void(int, int)>& f) {
  for (const int a : kExtremeValues)
    for (const int b : kExtremeValues) f(a, b);
}

}  // namespace kesto::tests
