// What a window shows on screen, read back for tests and saved as PNG.
#pragma once

#include <string>

#include "kesto/platform/screen_pixels.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform::win32 {

// The window's client area as it is on screen (GetDC + BitBlt into a 32-bit DIB): width x height
// pixels 0xFFRRGGBB, rows top-down. The window is raised above the others first, without being
// activated or shown. False when the window cannot be read.
bool CaptureClient(WindowHandle window, ScreenPixels& image);

// One client pixel of the window as 0xFFRRGGBB; 0 when it cannot be read.
KCOLOR CapturePixel(WindowHandle window, int x, int y);

// Writes the image as a PNG file with GDI+'s PNG encoder (path in UTF-8).
bool SavePng(const ScreenPixels& image, const std::string& path);
// Reads a PNG file (path in UTF-8) with GDI+; pixels with alpha are laid over opaque black.
bool LoadPng(const std::string& path, ScreenPixels& image);

}  // namespace kesto::platform::win32
