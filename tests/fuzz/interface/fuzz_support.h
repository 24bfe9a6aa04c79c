// What the toolkit's fuzzers share: texts made of a repeated unit, the testing kit's failures (a
// message loop left waiting, above all) made into aborts with the stack where they happened, so
// that the fuzzer counts them as findings, and the figures of a long run.
#pragma once

#include <cstddef>
#include <cstdint>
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

// A figure of a long run (calls, events), added up over its processes in the file that
// KESTO_FUZZ_TALLY names, one "NAME COUNT" line at a time: libFuzzer's fork mode keeps no child's
// output and ends its children by a signal, so the count is written each time it has grown by
// kEvery; what is left, its owner writes at exit (flush()).
class Tally {
 public:
  static constexpr std::uint64_t kEvery = 100000;

  explicit Tally(const char* name) : name_(name) {}

  void add(std::uint64_t n = 1) {
    total_ += n;
    pending_ += n;
    if (pending_ >= kEvery) flush();
  }
  std::uint64_t total() const { return total_; }
  void flush() {
    const char* file = std::getenv("KESTO_FUZZ_TALLY");
    if (!file || !pending_) return;
    if (std::FILE* f = std::fopen(file, "a")) {
      std::fprintf(f, "%s %llu\n", name_, static_cast<unsigned long long>(pending_));
      std::fclose(f);
    }
    pending_ = 0;
  }

 private:
  const char* name_;
  std::uint64_t total_ = 0;
  std::uint64_t pending_ = 0;
};

}  // namespace kesto::tests
