// The client pixels of every headless window: one framebuffer per window handle. The windowing
// backend makes, resizes and frees them with the windows; the rendering backend's blitToWindow
// writes into them; the test driver reads pixels and saves them as PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kesto/platform/screen_pixels.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform::headless {

// The screen has no alpha: every pixel written by copyToFramebuffer is opaque.
using Framebuffer = ScreenPixels;

// The framebuffer of a window; nullptr when the window has none (no such window).
Framebuffer* FramebufferOf(WindowHandle window);

// Used by the windowing backend. A new framebuffer is opaque black; a resize keeps the pixels
// that still fit and makes the new ones opaque black. Sizes below 0 count as 0.
void CreateFramebuffer(WindowHandle window, int width, int height);
void ResizeFramebuffer(WindowHandle window, int width, int height);
void ReleaseFramebuffer(WindowHandle window);
void ReleaseAllFramebuffers();

// Copies a width x height block of pixels to (x, y) of the window's framebuffer, clipped to it,
// as BitBlt(SRCCOPY) to a window DC does. `topRow` points at the source's top row; consecutive
// rows lie `rowStride` pixels apart (negative for a bottom-up bitmap). Alpha becomes opaque.
void CopyToFramebuffer(WindowHandle window, int x, int y, int width, int height,
                       const std::uint32_t* topRow, std::ptrdiff_t rowStride);

// Writes the framebuffer as a PNG file; false when it cannot be written.
bool WritePng(const Framebuffer& framebuffer, const std::string& path);
// Reads a PNG file into a framebuffer of its size, every pixel made opaque (alpha is dropped, as
// the screen has none); false when it cannot be read.
bool ReadPng(const std::string& path, Framebuffer& framebuffer);

}  // namespace kesto::platform::headless
