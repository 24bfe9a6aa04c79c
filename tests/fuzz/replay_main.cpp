// Replays inputs of a fuzz target without libFuzzer: every file given, and every file in every
// folder given (in sorted order), goes once through LLVMFuzzerTestOneInput; with --random N, so
// do N pseudo-random inputs of up to 4 KiB, the same on every run. A finding aborts.
//   NAME_fuzz_replay [--random N] FILE|FOLDER...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// xorshift32: a fixed sequence of inputs.
struct Random {
  std::uint32_t state = 0x57415645;
  std::uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  long randomInputs = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--random") == 0 && i + 1 < argc) {
      randomInputs = std::strtol(argv[++i], nullptr, 10);
    } else if (std::filesystem::is_directory(argv[i])) {
      for (const auto& e : std::filesystem::recursive_directory_iterator(argv[i])) {
        if (e.is_regular_file()) inputs.push_back(e.path());
      }
    } else {
      inputs.emplace_back(argv[i]);
    }
  }
  std::sort(inputs.begin(), inputs.end());
  if (inputs.empty() && randomInputs <= 0) {
    std::fprintf(stderr, "usage: %s [--random N] FILE|FOLDER...: no inputs\n", argv[0]);
    return 2;
  }
  for (const auto& path : inputs) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "%s: cannot read %s\n", argv[0], path.c_str());
      return 2;
    }
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(data.data(), data.size());
  }
  Random random;
  for (long n = 0; n < randomInputs; ++n) {
    std::vector<std::uint8_t> data(random.next() % 4097);
    for (std::uint8_t& b : data) b = static_cast<std::uint8_t>(random.next() >> 24);
    LLVMFuzzerTestOneInput(data.data(), data.size());
  }
  std::printf("replayed %zu inputs and %ld random ones\n", inputs.size(), randomInputs);
  return 0;
}
