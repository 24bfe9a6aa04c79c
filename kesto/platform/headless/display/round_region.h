// The rounded-rectangle window region, as CreateRoundRectRgn(0, 0, right, bottom, ew, eh) makes
// it: like every GDI round-rect region it leaves out its last column and row, and its corners
// follow digital ellipses of ew x eh pixels.
#pragma once

namespace kesto::platform::headless {

struct RoundRegion {
  int right = 0;
  int bottom = 0;
  int ellipseWidth = 0;
  int ellipseHeight = 0;
};

// Whether the pixel (x, y) of the window's client area belongs to the region.
bool RoundRegionContains(const RoundRegion& region, int x, int y);

}  // namespace kesto::platform::headless
