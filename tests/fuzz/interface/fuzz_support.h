// What the toolkit's fuzzers share: texts made of a repeated unit, and the testing kit's failures
// (a message loop left waiting, above all) made into aborts with the stack where they happened,
// so that the fuzzer counts them as findings.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define KESTO_FUZZ_HAS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTO_FUZZ_HAS_ASAN 1
#endif
#endif
#ifdef KESTO_FUZZ_HAS_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace kesto::tests {

// `unit` again and again, cut to `length` UTF-16 units (in the middle of a pair, maybe).
inline std::u16string Repeat(const std::u16string& unit, std::size_t length) {
  std::u16string s;
  while (s.size() < length) s += unit;
  s.resize(length);
  return s;
}

// A failure handler of the testing kit (KestoTestSetFailureHandler); data: the fuzzer's name.
inline void AbortOnKitFailure(const char* text, void* name) {
  std::fprintf(stderr, "%s: the testing kit failed: %s\n", static_cast<const char*>(name), text);
#ifdef KESTO_FUZZ_HAS_ASAN
  __sanitizer_print_stack_trace();
#endif
  std::abort();
}

}  // namespace kesto::tests
