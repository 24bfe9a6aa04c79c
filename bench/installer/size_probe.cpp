// One use of a library feature, linked beside the bare GDI+ program in the installer benchmark's
// size table to show what the feature costs a static MinGW executable. PROBE_VECTOR: a
// std::vector (operator new and the containers' error paths); PROBE_PRINTF: the C library's
// formatted output; PROBE_IOSTREAM: std::cout. None: nothing.
#include <cstdio>
#if defined(PROBE_VECTOR)
#include <vector>
#elif defined(PROBE_IOSTREAM)
#include <iostream>
#endif

namespace {

volatile int sink = 0;

struct Probe {
  Probe() {
#if defined(PROBE_VECTOR)
    std::vector<int> values;
    for (int i = 0; i < sink + 5; ++i) values.push_back(i);
    sink = values.back();
#elif defined(PROBE_PRINTF)
    if (sink == 42) std::printf("%d\n", sink);
#elif defined(PROBE_IOSTREAM)
    if (sink == 42) std::cout << sink << std::endl;
#endif
  }
} probe;

}  // namespace
