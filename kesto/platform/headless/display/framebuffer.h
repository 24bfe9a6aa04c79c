// The client pixels of every headless window: one framebuffer per window handle. The windowing
// backend makes, resizes and frees them with the windows; the rendering backend's blitToWindow
// writes into them; the test driver reads pixels and saves them as PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kesto/platform/windowing.h"

namespace kesto::platform::headless {

struct Framebuffer {
  int width = 0;
  int height = 0;
  // 0xAARRGGBB, rows top to bottom, width pixels each. The screen has no alpha: every pixel
  // written by copyToFramebuffer is opaque.
  std::vector<std::uint32_t> pixels;

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// The framebuffer of a window; nullptr when the window has none (no such window).
Framebuffer* framebuffer(WindowHandle window);

// Used by the windowing backend. A new framebuffer is opaque black; a resize keeps the pixels
// that still fit and makes the new ones opaque black. Sizes below 0 count as 0.
void createFramebuffer(WindowHandle window, int width, int height);
void resizeFramebuffer(WindowHandle window, int width, int height);
void releaseFramebuffer(WindowHandle window);
void releaseAllFramebuffers();

// Copies a width x height block of pixels to (x, y) of the window's framebuffer, clipped to it,
// as BitBlt(SRCCOPY) to a window DC does. `topRow` points at the source's top row; consecutive
// rows lie `rowStride` pixels apart (negative for a bottom-up bitmap). Alpha becomes opaque.
void copyToFramebuffer(WindowHandle window, int x, int y, int width, int height,
                       const std::uint32_t* topRow, std::ptrdiff_t rowStride);

// Writes the framebuffer as a PNG file; false when it cannot be written.
bool writePng(const Framebuffer& framebuffer, const std::string& path);
// Reads a PNG file into a framebuffer of its size, every pixel made opaque (alpha is dropped, as
// the screen has none); false when it cannot be read.
bool readPng(const std::string& path, Framebuffer& framebuffer);

}  // namespace kesto::platform::headless
