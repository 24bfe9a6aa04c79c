// The input fuzzer's target: each input's bytes are the choices of one session (input_session.h)
// of at most kMaxEvents events. Built with libFuzzer (clang, the sanitizers) or, in the suite, run
// by the replay program over the kept corpus.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/input/input_session.h"
#include "tests/fuzz/interface/choices.h"

namespace {

constexpr std::uint64_t kMaxEvents = 3000;

// A long run's processes add up their events in one file (libFuzzer's fork mode keeps no
// child's output).
void TallyEvents() {
  const auto events = static_cast<unsigned long long>(kesto::tests::InputSession::totalEvents());
  if (const char* tally = std::getenv("KESTO_FUZZ_TALLY")) {
    if (std::FILE* f = std::fopen(tally, "a")) {
      std::fprintf(f, "input events %llu\n", events);
      std::fclose(f);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool tallied = std::atexit(TallyEvents) == 0;
  (void)tallied;
  kesto::tests::Choices in(data, size);
  kesto::tests::InputSession session(in, kMaxEvents, nullptr);
  session.run();
  return 0;
}
