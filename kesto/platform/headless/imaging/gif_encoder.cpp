// GIF encoding: a fixed palette and LZW compression with a code dictionary of up to 4096 codes,
// cleared and started again when it fills.
#include "kesto/platform/headless/imaging/gif_encoder.h"

#include <cstring>

namespace kesto::platform::headless {

namespace {

constexpr int kCubeColors = 216, kTransparent = 216, kPaletteSize = 256;
constexpr int kMinCodeSize = 8, kClear = 1 << kMinCodeSize, kEnd = kClear + 1, kMaxCode = 4095;

int CubeLevel(std::uint32_t channel) { return static_cast<int>((channel * 5 + 127) / 255); }

std::uint8_t PaletteIndex(std::uint32_t pixel) {
  if ((pixel >> 24) < 128) return kTransparent;
  return static_cast<std::uint8_t>(CubeLevel((pixel >> 16) & 0xFF) * 36 +
                                   CubeLevel((pixel >> 8) & 0xFF) * 6 + CubeLevel(pixel & 0xFF));
}

// Bits packed from the lowest up into sub-blocks of at most 255 bytes.
class CodeWriter {
 public:
  explicit CodeWriter(std::vector<unsigned char>& out) : out_(out) {}
  void put(int code, int size) {
    bits_ |= static_cast<std::uint32_t>(code) << count_;
    count_ += size;
    while (count_ >= 8) {
      byte(static_cast<unsigned char>(bits_ & 0xFF));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  void finish() {
    if (count_ > 0) byte(static_cast<unsigned char>(bits_ & 0xFF));
    flushBlock();
    out_.push_back(0);  // block terminator
  }

 private:
  void byte(unsigned char b) {
    block_[length_++] = b;
    if (length_ == 255) flushBlock();
  }
  void flushBlock() {
    if (length_ == 0) return;
    out_.push_back(static_cast<unsigned char>(length_));
    out_.insert(out_.end(), block_, block_ + length_);
    length_ = 0;
  }

  std::vector<unsigned char>& out_;
  std::uint32_t bits_ = 0;
  int count_ = 0;
  unsigned char block_[255];
  int length_ = 0;
};

void PutWord(std::vector<unsigned char>& out, int value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

}  // namespace

std::vector<unsigned char> EncodeGif(const std::uint32_t* pixels, int width, int height) {
  std::vector<unsigned char> out{'G', 'I', 'F', '8', '9', 'a'};
  PutWord(out, width);
  PutWord(out, height);
  out.push_back(0xF7);  // a global table of 256 colours, 8 bits a channel
  out.push_back(0);     // background index
  out.push_back(0);     // no aspect ratio
  for (int i = 0; i < kPaletteSize; ++i) {
    const int r = i < kCubeColors ? i / 36 : 0, g = i < kCubeColors ? i / 6 % 6 : 0,
              b = i < kCubeColors ? i % 6 : 0;
    out.push_back(static_cast<unsigned char>(r * 51));
    out.push_back(static_cast<unsigned char>(g * 51));
    out.push_back(static_cast<unsigned char>(b * 51));
  }
  // Graphic control: the transparent entry.
  const unsigned char control[] = {0x21, 0xF9, 4, 0x01, 0, 0, kTransparent, 0};
  out.insert(out.end(), control, control + sizeof control);
  out.push_back(0x2C);
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, width);
  PutWord(out, height);
  out.push_back(0);  // no local table, not interlaced
  out.push_back(kMinCodeSize);

  // next[code * 256 + byte]: the code of that run followed by the byte, 0 when there is none.
  std::vector<std::uint16_t> next(static_cast<std::size_t>(kMaxCode + 1) * 256, 0);
  CodeWriter writer(out);
  int codeSize = kMinCodeSize + 1, lastCode = kEnd;
  writer.put(kClear, codeSize);
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  int current = count ? PaletteIndex(pixels[0]) : 0;
  for (std::size_t i = 1; i < count; ++i) {
    const int value = PaletteIndex(pixels[i]);
    std::uint16_t& known = next[static_cast<std::size_t>(current) * 256 + value];
    if (known) {
      current = known;
      continue;
    }
    writer.put(current, codeSize);
    known = static_cast<std::uint16_t>(++lastCode);
    if (lastCode >= (1 << codeSize)) ++codeSize;
    if (lastCode == kMaxCode) {
      writer.put(kClear, codeSize);
      std::memset(next.data(), 0, next.size() * sizeof next[0]);
      codeSize = kMinCodeSize + 1;
      lastCode = kEnd;
    }
    current = value;
  }
  if (count) writer.put(current, codeSize);
  writer.put(kEnd, codeSize);
  writer.finish();
  out.push_back(0x3B);
  return out;
}

}  // namespace kesto::platform::headless
