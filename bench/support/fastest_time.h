// The figure a benchmark prints beside Google Benchmark's own table: the fastest time per
// iteration of the loops it has run, in nanoseconds.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace kesto::bench {

// Keeps in `figure` the fastest time per iteration of the loop that started at `start`.
inline void KeepFastest(double& figure, std::chrono::steady_clock::time_point start,
                        const benchmark::State& state) {
  const double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  if (figure == 0 || ns < figure) figure = ns;
}

}  // namespace kesto::bench
