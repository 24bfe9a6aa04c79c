// Reference pictures of the screenshot checks (screenshot.h): width, height and run-length coded
// 0xAARRGGBB pixels in a small binary file ("KSC1", then little-endian 32-bit words: width, height, and pairs of
// run length and colour).
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/driver.h"

namespace kesto::tests {


// Stores a picture as a mark, its size and runs of equal pixels, and reads it back. Both
// directions go through PutWord and GetWord, which fix the byte order independently of the
// machine: 0xFF102030 is stored as 30 20 10 FF. ReadPicture checks the runs against width times
// height, so a short file or an overlong run makes it return false.
inline void PutWord(std::ofstream& out, std::uint32_t v) {
  const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8),
                         static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
  out.write(bytes, 4);
}

inline bool GetWord(std::ifstream& in, std::uint32_t& v) {
  unsigned char b[4];
  if (!in.read(reinterpret_cast<char*>(b), 4)) return false;
  // The top byte is widened before the shift, since 0xFF << 24 does not fit a signed int.
  v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  return true;
}

inline bool WritePicture(const std::string& path, const Picture& p) {
  std::ofstream out(path, std::ios::binary);
  out.write("KSC1", 4);
  PutWord(out, static_cast<std::uint32_t>(p.width));
  PutWord(out, static_cast<std::uint32_t>(p.height));
  for (std::size_t i = 0; i < p.pixels.size();) {
    // j stops at the first different pixel: A A A B gives the pairs (3, A) and (1, B).
    std::size_t j = i + 1;
    while (j < p.pixels.size() && p.pixels[j] == p.pixels[i]) ++j;
    PutWord(out, static_cast<std::uint32_t>(j - i));
    PutWord(out, p.pixels[i]);
    i = j;
  }
  return static_cast<bool>(out);
}

inline bool ReadPicture(const std::string& path, Picture& p) {
  std::ifstream in(path, std::ios::binary);
  char magic[4];
  std::uint32_t w = 0, h = 0;
  if (!in.read(magic, 4) || std::string(magic, 4) != "KSC1" || !GetWord(in, w) || !GetWord(in, h))
    return false;
  p.width = static_cast<int>(w);
  p.height = static_cast<int>(h);
  p.pixels.clear();
  const std::size_t total = static_cast<std::size_t>(w) * h;
  std::uint32_t run = 0, color = 0;
  while (p.pixels.size() < total && GetWord(in, run) && GetWord(in, color)) {
    // The loop condition keeps the size below total, so the subtraction cannot wrap. With 8 of 10
    // pixels read, a run of 3 is refused before it is inserted.
    if (run > total - p.pixels.size()) return false;
    p.pixels.insert(p.pixels.end(), run, color);
  }
  return p.pixels.size() == total;
}

}  // namespace kesto::tests
