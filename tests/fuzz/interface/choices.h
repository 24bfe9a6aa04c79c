// The choices a toolkit fuzzer makes, one after another: read from the bytes of a fuzz input (an
// input that has run out answers 0 to every further choice and says it is exhausted), or drawn
// from a seeded generator (never exhausted; the same seed makes the same choices).
#pragma once

#include <cstddef>
#include <cstdint>

namespace kesto::tests {

class Choices {
 public:
  Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  explicit Choices(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

  bool exhausted() const { return data_ && pos_ >= size_; }
  std::size_t position() const { return pos_; }

  std::uint8_t byte() {
    if (data_) return pos_ < size_ ? data_[pos_++] : (++pos_, 0);
    return static_cast<std::uint8_t>(next() >> 56);
  }
  std::uint32_t word() {
    if (!data_) return static_cast<std::uint32_t>(next() >> 32);
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w = w << 8 | byte();
    return w;
  }
  // One of 0 .. n - 1 (0 for n == 0); a byte for n up to 256, a word beyond.
  std::uint32_t below(std::uint32_t n) {
    if (n <= 1) return 0;
    return n <= 256 ? byte() % n : word() % n;
  }
  // True with about `percent` in 100; never once the input has run out.
  bool chance(unsigned percent) { return !exhausted() && byte() * 100u < percent * 256u; }
  int between(int low, int high) {  // low .. high, both included
    return low + static_cast<int>(below(static_cast<std::uint32_t>(high - low + 1)));
  }

 private:
  // xorshift64*
  std::uint64_t next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }

  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t pos_ = 0;
  std::uint64_t state_ = 0;
};

}  // namespace kesto::tests
