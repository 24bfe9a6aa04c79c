// The image fuzz target run briefly in the native suite: every image fixture, every file of the
// corpus folder the fuzzer fills (tests/fuzz/image/corpus, kept for inputs worth replaying), and
// a fixed sequence of mutations of the fixtures, all through the target. A fault shows as an
// AddressSanitizer or UndefinedBehaviorSanitizer report; a leak at exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "kesto/platform/rendering.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

std::vector<Bytes> FilesOf(const fs::path& folder) {
  std::vector<Bytes> files;
  if (!fs::is_directory(folder)) return files;
  std::vector<fs::path> paths;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) paths.push_back(entry.path());
  std::sort(paths.begin(), paths.end());
  for (const fs::path& path : paths) {
    std::ifstream in(path, std::ios::binary);
    files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// xorshift32: the same mutations on every run.
struct Random {
  std::uint32_t state = 0x4B455354;  // "KEST"
  std::uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  std::size_t below(std::size_t n) { return n ? next() % n : 0; }
};

// One to four of: a flipped bit, a byte set to a boundary value, a run of 0xFF, a cut, a
// duplicated stretch, a 32-bit field made large.
Bytes Mutate(Bytes b, Random& random) {
  const int count = 1 + static_cast<int>(random.below(4));
  for (int i = 0; i < count && !b.empty(); ++i) {
    const std::size_t at = random.below(b.size());
    switch (random.below(6)) {
      case 0: b[at] ^= static_cast<std::uint8_t>(1u << random.below(8)); break;
      case 1: {
        const std::uint8_t values[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
        b[at] = values[random.below(6)];
        break;
      }
      case 2:
        for (std::size_t j = at; j < std::min(b.size(), at + 1 + random.below(8)); ++j) b[j] = 0xFF;
        break;
      case 3: b.resize(at); break;
      case 4: {
        const std::size_t length = std::min(b.size() - at, 1 + random.below(64));
        const Bytes stretch(b.begin() + at, b.begin() + at + length);
        b.insert(b.begin() + random.below(b.size()), stretch.begin(), stretch.end());
        break;
      }
      default:
        for (std::size_t j = 0; j < 4 && at + j < b.size(); ++j)
          b[at + j] = static_cast<std::uint8_t>(random.next());
        break;
    }
  }
  return b;
}

class PictureFuzzReplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(kesto::platform::rendering().startup()); }
  static void TearDownTestSuite() { kesto::platform::rendering().shutdown(); }
};

TEST_F(PictureFuzzReplay, FixturesCorpusAndMutationsRunThroughTheTarget) {
  std::vector<Bytes> seeds;
  for (Bytes& file : FilesOf(KESTO_IMAGE_FIXTURES)) seeds.push_back(std::move(file));
  for (const Bytes& file : FilesOf(KESTO_FUZZ_CORPUS)) LLVMFuzzerTestOneInput(file.data(), file.size());
  ASSERT_GE(seeds.size(), 6u);
  Random random;
  constexpr int kMutations = 1500;
  for (int i = 0; i < kMutations; ++i) {
    const Bytes input = Mutate(seeds[random.below(seeds.size())], random);
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  RecordProperty("executions", static_cast<int>(kMutations + seeds.size()));
}

}  // namespace
