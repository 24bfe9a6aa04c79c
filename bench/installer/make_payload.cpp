// make-payload: writes the installer benchmark's payload, the same bytes on every run.
//
//   make-payload DIR [--files N] [--bytes N]      (default 2,000 files, 64 MiB in all)
//
// The tree is an installed program's: Orvik/KORVANTA/KORVANTA.exe (the main program, which the
// installer's shortcuts name) and the rest in Orvik/KORVANTA/data/dirNN/subM/. Sizes are mixed:
// 75 % small (1 to 24 KiB), 23 % medium (24 to 64 KiB), 2 % large (the main program among them),
// sharing what is left so that the sum is exact: for the defaults about 0.6 MiB each. Half the files are random bytes (as compressed or packed data are), half are
// text made of a few hundred words (which compresses about four to one), so a compressing
// installer has something to gain and something not.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// splitmix64: small, fast and the same everywhere.
struct Random {
  std::uint64_t state;
  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  std::uint64_t Below(std::uint64_t n) { return Next() % n; }
};

std::vector<std::string> Words(Random& random) {
  std::vector<std::string> words;
  for (int i = 0; i < 400; ++i) {
    std::string w;
    const int length = 2 + static_cast<int>(random.Below(9));
    for (int k = 0; k < length; ++k) w += static_cast<char>('a' + random.Below(26));
    words.push_back(w);
  }
  return words;
}

std::string Content(Random& random, std::uint64_t size, bool text, const std::vector<std::string>& words) {
  std::string out;
  out.reserve(size);
  if (text) {
    while (out.size() < size) {
      out += words[random.Below(words.size())];
      out += random.Below(12) == 0 ? "\r\n" : " ";
    }
    out.resize(size);
  } else {
    while (out.size() < size) {
      const std::uint64_t v = random.Next();
      for (int k = 0; k < 8 && out.size() < size; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) == "--help") {
    std::fprintf(stderr, "usage: make-payload DIR [--files N] [--bytes N]\n");
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::uint64_t files = 2000, total = 64ULL << 20;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const std::uint64_t value = std::strtoull(argv[i + 1], nullptr, 10);
    if (option == "--files") files = value;
    else if (option == "--bytes") total = value;
    else {
      std::fprintf(stderr, "make-payload: unknown option %s\n", option.c_str());
      return 2;
    }
  }
  if (files < 2) {
    std::fprintf(stderr, "make-payload: at least 2 files\n");
    return 2;
  }

  Random random{20261218};
  const std::vector<std::string> words = Words(random);
  std::vector<std::uint64_t> sizes(files);
  std::vector<std::size_t> large;
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < files; ++i) {
    const std::uint64_t pick = random.Below(100);
    if (i == 0 || pick >= 98) {  // the main program is one of the large files
      large.push_back(i);
    } else if (pick < 75) {
      sizes[i] = 1024 + random.Below(23 * 1024);
    } else {
      sizes[i] = 24 * 1024 + random.Below(40 * 1024);
    }
    sum += sizes[i];
  }
  if (sum >= total) {
    std::fprintf(stderr, "make-payload: %llu bytes do not fit %llu files\n",
                 static_cast<unsigned long long>(total), static_cast<unsigned long long>(files));
    return 2;
  }
  const std::uint64_t left = total - sum, share = left / large.size();
  for (std::size_t k = 0; k < large.size(); ++k) {
    sizes[large[k]] = k + 1 == large.size() ? left - share * k : share;
  }

  for (std::size_t i = 0; i < files; ++i) {
    std::filesystem::path path;
    if (i == 0) {
      path = dir / "Orvik" / "KORVANTA" / "KORVANTA.exe";
    } else {
      const bool text = i % 2 == 0;
      path = dir / "Orvik" / "KORVANTA" / "data" / ("dir" + std::to_string(i % 20)) /
             ("sub" + std::to_string(i % 3)) / ("file" + std::to_string(i) + (text ? ".txt" : ".bin"));
    }
    std::filesystem::create_directories(path.parent_path());
    const std::string bytes = Content(random, sizes[i], i % 2 == 0 && i != 0, words);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "make-payload: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  std::printf("%llu files, %llu bytes in %s\n", static_cast<unsigned long long>(files),
              static_cast<unsigned long long>(total), dir.string().c_str());
  return 0;
}
