// Runs the input fuzzer from seeds: each seed's session in a child process of its own, so that a
// sanitizer's report or an abort ends only that child. A seed that fails is shrunk to the
// shortest prefix of its events that still fails (the same seed cut after N events makes the
// same first N events), and that prefix runs once more with every event printed, so the output
// ends with the seed, the prefix and the fault's own report.
//
//   input_fuzz_seeds [--events N] [--log] [--seeds-file FILE] SEED|FIRST-LAST...
//
// --events: at most N events per seed (default 2000); --log: print every event of every run;
// --seeds-file: also the seeds listed in FILE, one a line ('#' starts a comment). The exit code
// is 0 when every seed passed, 1 otherwise.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/fuzz/input/input_session.h"
#include "tests/fuzz/interface/choices.h"
#include "tests/fuzz/interface/seed_runs_posix.h"

namespace {

using kesto::tests::Choices;
using kesto::tests::AddSeeds;
using kesto::tests::InputSession;

// One session in a child: true when it passed.
bool Passes(std::uint64_t seed, std::uint64_t events, bool log) {
  return kesto::tests::PassesInChild([=] {
    Choices in(seed);
    InputSession session(in, events, log ? stderr : nullptr);
    session.run();
    InputSession::events().flush();  // a long run adds up its children's events
  });
}

// The shortest prefix that fails, given that `events` fails.
std::uint64_t Shrink(std::uint64_t seed, std::uint64_t events) {
  std::uint64_t low = 0, high = events;  // low passes (no events), high fails
  while (high - low > 1) {
    const std::uint64_t middle = low + (high - low) / 2;
    if (Passes(seed, middle, false)) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return high;
}

int Usage() {
  std::fprintf(stderr,
               "usage: input_fuzz_seeds [--events N] [--log] [--seeds-file FILE] "
               "SEED|FIRST-LAST...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t events = 2000;
  bool log = false;
  std::vector<std::uint64_t> seeds;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--events" && i + 1 < argc) {
      events = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--log") {
      log = true;
    } else if (arg == "--seeds-file" && i + 1 < argc) {
      std::ifstream file(argv[++i]);
      if (!file) {
        std::fprintf(stderr, "input_fuzz_seeds: cannot read %s\n", argv[i]);
        return 2;
      }
      for (std::string line; std::getline(file, line);) {
        line = line.substr(0, line.find('#'));
        line.erase(0, line.find_first_not_of(" \t"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (!line.empty() && !AddSeeds(line, seeds)) return Usage();
      }
    } else if (!AddSeeds(arg, seeds)) {
      return Usage();
    }
  }
  if (seeds.empty() || events == 0) return Usage();

  int failed = 0;
  for (const std::uint64_t seed : seeds) {
    if (Passes(seed, events, log)) continue;
    ++failed;
    const std::uint64_t prefix = Shrink(seed, events);
    std::fprintf(stderr,
                 "input fuzz: seed %" PRIu64 " fails; its shortest failing prefix is %" PRIu64
                 " events (input_fuzz_seeds --events %" PRIu64 " --log %" PRIu64 "):\n",
                 seed, prefix, prefix, seed);
    Passes(seed, prefix, true);
    std::fprintf(stderr, "input fuzz: seed %" PRIu64 ", prefix %" PRIu64 " events\n", seed,
                 prefix);
  }
  std::printf("input fuzz: %zu seeds of at most %" PRIu64 " events, %d failed\n", seeds.size(),
              events, failed);
  return failed ? 1 : 0;
}
