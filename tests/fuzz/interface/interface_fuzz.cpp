// The interface fuzzer's target: each input is one session (interface_session.h) over the
// exported functions. Built with libFuzzer (clang, the sanitizers) or, in the suite, run by the
// replay program over the kept corpus.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/interface/choices.h"
#include "tests/fuzz/interface/interface_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kesto::tests::Choices in(data, size);
  kesto::tests::InterfaceSession session(in);
  session.run();
  return 0;
}
