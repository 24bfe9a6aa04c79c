// The bytes of a fuzz input read as a stream of choices: a target that builds something from its
// input (a folder tree, an INI file and its edits) takes one choice after another, and an input
// that has run out answers 0 to every further one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace installer::tests {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool done() const { return pos_ >= size_; }
  std::uint8_t byte() { return done() ? 0 : data_[pos_++]; }
  // A choice among `n` (0 for n == 0).
  std::size_t below(std::size_t n) { return n == 0 ? 0 : byte() % n; }
  std::uint16_t word() { return static_cast<std::uint16_t>(byte() | byte() << 8); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace installer::tests
