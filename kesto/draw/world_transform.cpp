// The toolkit's copy of the world transform and the pre-image of the clip.
#include "kesto/draw/world_transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kesto/core/int_math.h"

namespace kesto {

namespace {

// v rounded outward and held inside the int range (a transform may send the clip far away).
std::int32_t Outward(double v, bool up) {
  if (!std::isfinite(v)) return v > 0 ? INT32_MAX : INT32_MIN;
  const double r = up ? std::ceil(v) : std::floor(v);
  return r >= 2147483647.0    ? INT32_MAX
         : r <= -2147483648.0 ? INT32_MIN
                              : static_cast<std::int32_t>(r);
}

}  // namespace

void TranslatePrepend(Affine& m, double dx, double dy) {
  m.x0 += m.xx * dx + m.xy * dy;
  m.y0 += m.yx * dx + m.yy * dy;
}

void RotatePrepend(Affine& m, double degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  const Affine o = m;
  m.xx = o.xx * c + o.xy * s;
  m.yx = o.yx * c + o.yy * s;
  m.xy = -o.xx * s + o.xy * c;
  m.yy = -o.yx * s + o.yy * c;
}

KRECT PreimageOf(const Affine& m, const KRECT& clip, int margin) {
  if (clip.left >= clip.right || clip.top >= clip.bottom) return KRECT{0, 0, 0, 0};
  const double det = m.xx * m.yy - m.xy * m.yx;
  if (!std::isfinite(det) || std::fabs(det) < 1e-12) {
    // A transform that flattens everything onto a line: nothing can be told apart, so nothing
    // is left out.
    return KRECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  }
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const double x : {static_cast<double>(clip.left), static_cast<double>(clip.right)}) {
    for (const double y : {static_cast<double>(clip.top), static_cast<double>(clip.bottom)}) {
      const double px = x - m.x0, py = y - m.y0;
      const double ux = (m.yy * px - m.xy * py) / det, uy = (-m.yx * px + m.xx * py) / det;
      left = std::min(left, ux);
      right = std::max(right, ux);
      top = std::min(top, uy);
      bottom = std::max(bottom, uy);
    }
  }
  return KRECT{SubSat(Outward(left, false), margin), SubSat(Outward(top, false), margin),
               AddSat(Outward(right, true), margin), AddSat(Outward(bottom, true), margin)};
}

}  // namespace kesto
