// The testing kit's picture (KTESTPICTURE: width x height pixels 0xFFRRGGBB, rows top-down) held
// by a test: its pixels go with it, and a copy has pixels of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "kesto/testing.h"

namespace kesto::tests {

class Picture : public KTESTPICTURE {
 public:
  Picture() : KTESTPICTURE{0, 0, nullptr} {}
  // width x height pixels of one colour; empty when they cannot be had.
  Picture(int w, int h, std::uint32_t fill) : Picture() { KestoTestNewPicture(w, h, fill, this); }
  Picture(const Picture& other) : Picture(other.width, other.height, 0) {
    if (pixels && other.pixels) std::memcpy(pixels, other.pixels, count() * sizeof(*pixels));
  }
  Picture(Picture&& other) noexcept : Picture() { swap(other); }
  Picture& operator=(Picture other) noexcept {
    swap(other);
    return *this;
  }
  ~Picture() { KestoTestFreePicture(this); }

  void swap(Picture& other) noexcept {
    std::swap(static_cast<KTESTPICTURE&>(*this), static_cast<KTESTPICTURE&>(other));
  }
  std::size_t count() const {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  }
  std::uint32_t at(int x, int y) const { return pixels[Index(x, y)]; }
  std::uint32_t& at(int x, int y) { return pixels[Index(x, y)]; }
  // Copies `piece` in with its top left corner at (left, top); what falls outside is left out.
  void put(const Picture& piece, int left, int top) {
    for (int y = 0; y < piece.height; ++y)
      for (int x = 0; x < piece.width; ++x)
        if (left + x >= 0 && left + x < width && top + y >= 0 && top + y < height)
          at(left + x, top + y) = piece.at(x, y);
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
  }
};

}  // namespace kesto::tests
