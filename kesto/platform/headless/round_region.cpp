// Pixel membership of a rounded-rectangle region.
#include "kesto/platform/headless/round_region.h"

#include <algorithm>

namespace kesto::platform::headless {

namespace {

// Whether a corner pixel, `dx` and `dy` pixels in from the corner, lies inside the ellipse of
// the corner. The ellipse passes through pixel centres, as GDI's rasteriser does, so a 5 x 5
// corner drops two pixels of the first row and one of the second.
bool insideCorner(int dx, int dy, int ellipseWidth, int ellipseHeight) {
  const double a = (ellipseWidth - 1) / 2.0;
  const double b = (ellipseHeight - 1) / 2.0;
  if (dx >= a || dy >= b) return true;
  const double nx = (dx - a) / a;
  const double ny = (dy - b) / b;
  return nx * nx + ny * ny <= 1.0 + 1e-9;
}

}  // namespace

bool roundRegionContains(const RoundRegion& region, int x, int y) {
  const int width = region.right - 1;
  const int height = region.bottom - 1;
  if (x < 0 || y < 0 || x >= width || y >= height) return false;
  const int ellipseWidth = std::min(region.ellipseWidth, width);
  const int ellipseHeight = std::min(region.ellipseHeight, height);
  if (ellipseWidth < 2 || ellipseHeight < 2) return true;
  const int dx = std::min(x, width - 1 - x);
  const int dy = std::min(y, height - 1 - y);
  return insideCorner(dx, dy, ellipseWidth, ellipseHeight);
}

}  // namespace kesto::platform::headless
