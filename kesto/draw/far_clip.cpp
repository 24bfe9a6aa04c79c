// Cutting far-reaching shapes to a box (far_clip.h): rectangles by intersection, segments by
// Liang and Barsky's parameters, polygons by Sutherland and Hodgman's one edge of the box at a
// time, all in doubles and rounded once at the end.
#include "kesto/draw/far_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kesto/core/int_math.h"

namespace kesto {

namespace {

struct Point {
  double x, y;
};

int Rounded(double v) {
  return SaturateToInt(static_cast<std::int64_t>(std::floor(std::clamp(v, -4e9, 4e9) + 0.5)));
}

}  // namespace

KRECT FarBox(const DrawTarget& target, int extra) {
  const std::int64_t margin = std::int64_t{kFarMargin} + std::max(extra, 0);
  const KRECT& v = target.visible;
  return KRECT{SubSat(v.left, margin), SubSat(v.top, margin), AddSat(v.right, margin),
               AddSat(v.bottom, margin)};
}

bool InBox(const KRECT& box, int x, int y) {
  return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

bool CutRect(KRECT& r, const KRECT& box) {
  auto cut = [](std::int32_t& a, std::int32_t& b, int lo, int hi) {
    const bool forward = a <= b;
    std::int32_t low = std::max(std::min(a, b), lo), high = std::min(std::max(a, b), hi);
    if (low > high) return false;
    a = forward ? low : high;
    b = forward ? high : low;
    return true;
  };
  return cut(r.left, r.right, box.left, box.right) && cut(r.top, r.bottom, box.top, box.bottom);
}

bool CutSegment(int& x1, int& y1, int& x2, int& y2, const KRECT& box) {
  if (InBox(box, x1, y1) && InBox(box, x2, y2)) return true;
  const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {static_cast<double>(x1) - box.left, static_cast<double>(box.right) - x1,
                       static_cast<double>(y1) - box.top, static_cast<double>(box.bottom) - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const double ox = x1, oy = y1;
  x1 = Rounded(ox + t0 * dx);
  y1 = Rounded(oy + t0 * dy);
  x2 = Rounded(ox + t1 * dx);
  y2 = Rounded(oy + t1 * dy);
  return true;
}

std::vector<KPOINT> CutPolygon(const KPOINT* points, int count, const KRECT& box) {
  std::vector<Point> polygon;
  for (int i = 0; i < count; ++i) polygon.push_back({double(points[i].x), double(points[i].y)});
  // One edge of the box at a time: `inside` tells a point's side, `cross` where a segment meets
  // the edge.
  auto clip = [&](auto inside, auto cross) {
    std::vector<Point> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      const bool ia = inside(a), ib = inside(b);
      if (ia) out.push_back(a);
      if (ia != ib) out.push_back(cross(a, b));
    }
    polygon = std::move(out);
  };
  auto atX = [](double x) {
    return [x](Point a, Point b) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  auto atY = [](double y) {
    return [y](Point a, Point b) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  const double l = box.left, t = box.top, r = box.right, b = box.bottom;
  clip([l](Point p) { return p.x >= l; }, atX(l));
  clip([r](Point p) { return p.x <= r; }, atX(r));
  clip([t](Point p) { return p.y >= t; }, atY(t));
  clip([b](Point p) { return p.y <= b; }, atY(b));
  std::vector<KPOINT> cut;
  for (const Point& p : polygon) cut.push_back({Rounded(p.x), Rounded(p.y)});
  return cut;
}

}  // namespace kesto
