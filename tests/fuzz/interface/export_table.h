// The exported functions of the toolkit as the interface fuzzer calls them: one row per function,
// which draws the function's arguments from the input (left to right, so that an input means the
// same with every compiler) and calls it. A function that joins the interface joins with a row in
// the file of its part; the session calls the rows at random and, once the toolkit is stopped,
// holds each to its answer then.
#pragma once

#include <cstdint>
#include <span>
#include <tuple>

#include "tests/fuzz/interface/arguments.h"

namespace kesto::tests {

// What a function answers while the toolkit is stopped.
enum class Stopped : std::uint8_t {
  kZero,      // 0: the failure value of nearly every function
  kMinusOne,  // -1
  kAny,       // works without the toolkit (rectangle helpers, the theme's getters)
  kSkip,      // not called then (it starts the toolkit)
};

struct Export {
  const char* name;
  std::int64_t (*call)(Arguments& a);
  Stopped stopped = Stopped::kZero;
  bool draws = false;  // takes a draw surface: called inside paints above all
};

std::span<const Export> CoreExports();
std::span<const Export> DrawingExports();  // drawing, text and images
std::span<const Export> ControlExports();

// The arguments drawn in order, then the call.
#define FUZZ_CALL(function, ...) std::apply(function, std::tuple{__VA_ARGS__})

}  // namespace kesto::tests
