// The input fuzzer's target: each input's bytes are the choices of one session (input_session.h)
// of at most kMaxEvents events. Built with libFuzzer (clang, the sanitizers) or, in the suite, run
// by the replay program over the kept corpus.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "tests/fuzz/input/input_session.h"
#include "tests/fuzz/interface/choices.h"

namespace {

constexpr std::uint64_t kMaxEvents = 3000;

void FlushTally() { kesto::tests::InputSession::events().flush(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool tallied = std::atexit(FlushTally) == 0;
  (void)tallied;
  kesto::tests::Choices in(data, size);
  kesto::tests::InputSession session(in, kMaxEvents, nullptr);
  session.run();
  return 0;
}
