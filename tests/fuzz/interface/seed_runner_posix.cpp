// Runs the interface fuzzer from seeds: each seed's session (as many calls as a session makes,
// the choices never running out) in a child process of its own. A seed that fails is named with
// the command that replays it with every call printed.
//
//   interface_fuzz_seeds SEED|FIRST-LAST...
//
// The exit code is 0 when every seed passed, 1 otherwise.
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/fuzz/interface/choices.h"
#include "tests/fuzz/interface/interface_session.h"
#include "tests/fuzz/interface/seed_runs_posix.h"

int main(int argc, char** argv) {
  using namespace kesto::tests;
  std::vector<std::uint64_t> seeds;
  for (int i = 1; i < argc; ++i) {
    if (!AddSeeds(argv[i], seeds)) {
      std::fprintf(stderr, "usage: interface_fuzz_seeds SEED|FIRST-LAST...\n");
      return 2;
    }
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "usage: interface_fuzz_seeds SEED|FIRST-LAST...\n");
    return 2;
  }
  int failed = 0;
  for (const std::uint64_t seed : seeds) {
    const bool passed = PassesInChild([seed] {
      Choices in(seed);
      InterfaceSession session(in);
      session.run();
    });
    if (passed) continue;
    ++failed;
    std::fprintf(stderr,
                 "interface fuzz: seed %" PRIu64 " fails (KESTO_FUZZ_TRACE=1 "
                 "interface_fuzz_seeds %" PRIu64 " prints its calls)\n",
                 seed, seed);
  }
  std::printf("interface fuzz: %zu seeds, %d failed\n", seeds.size(), failed);
  return failed ? 1 : 0;
}
