// GDI's pixel rules for polygons, round rectangles and thin lines, producing cairo regions.
#include "kesto/platform/headless/render/pixel_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace kesto::platform::headless {

namespace {

// Coordinates are kept inside GDI's own range, so that no loop runs away and every value fits
// the int of a cairo rectangle.
constexpr long long kCoordinateLimit = kAllRows;

// Corner ellipses are traced row by row; larger ones than this are taken as this large.
constexpr long long kEllipseLimit = 1LL << 16;

long long ClampCoordinate(long long v) {
  return std::clamp(v, -kCoordinateLimit, kCoordinateLimit);
}

long long CeilDiv(long long numerator, long long denominator) {  // denominator > 0
  long long q = numerator / denominator;
  if (numerator % denominator != 0 && numerator > 0) ++q;
  return q;
}

// Collects horizontal spans row by row; consecutive rows with the same spans become one band.
class SpanCollector {
 public:
  using Span = std::pair<long long, long long>;  // [left, right)

  void addRow(long long y, const std::vector<Span>& spans) { addRows(y, y + 1, spans); }

  // The same spans on the rows top .. bottom - 1.
  void addRows(long long top, long long bottom, const std::vector<Span>& spans) {
    if (top >= bottom) return;
    if (!(top == bandBottom_ && spans == band_)) {
      flush();
      band_ = spans;
      bandTop_ = top;
    }
    bandBottom_ = bottom;
  }

  cairo_region_t* finish() {
    flush();
    return cairo_region_create_rectangles(rects_.data(), static_cast<int>(rects_.size()));
  }

 private:
  void flush() {
    for (const Span& s : band_) {
      rects_.push_back({static_cast<int>(s.first), static_cast<int>(bandTop_),
                        static_cast<int>(s.second - s.first),
                        static_cast<int>(bandBottom_ - bandTop_)});
    }
    band_.clear();
  }

  std::vector<Span> band_;
  long long bandTop_ = 0, bandBottom_ = 0;
  std::vector<cairo_rectangle_int_t> rects_;
};

cairo_region_t* RectanglePixels(long long left, long long top, long long right, long long bottom) {
  if (right <= left || bottom <= top) return cairo_region_create();
  const cairo_rectangle_int_t r{static_cast<int>(left), static_cast<int>(top),
                                static_cast<int>(right - left), static_cast<int>(bottom - top)};
  return cairo_region_create_rectangle(&r);
}

}  // namespace

long long RoundHalfUp(double value) {
  if (!std::isfinite(value)) return 0;
  const double limited = std::clamp(value, -static_cast<double>(kCoordinateLimit),
                                    static_cast<double>(kCoordinateLimit));
  return static_cast<long long>(std::floor(limited + 0.5 + 1e-6));
}

cairo_region_t* PolygonPixels(const std::vector<IntPoint>& input, long long firstRow,
                              long long endRow) {
  if (input.size() < 3) return cairo_region_create();
  struct Edge {
    long long x0, y0, x1, y1;  // y0 < y1
  };
  std::vector<Edge> edges;
  long long top = kCoordinateLimit, bottom = -kCoordinateLimit;
  for (std::size_t i = 0; i < input.size(); ++i) {
    IntPoint a{ClampCoordinate(input[i].x), ClampCoordinate(input[i].y)};
    const IntPoint& next = input[(i + 1) % input.size()];
    IntPoint b{ClampCoordinate(next.x), ClampCoordinate(next.y)};
    top = std::min(top, a.y);
    bottom = std::max(bottom, a.y);
    if (a.y == b.y) continue;  // horizontal edges cross no row
    if (a.y > b.y) std::swap(a, b);
    edges.push_back({a.x, a.y, b.x, b.y});
  }

  SpanCollector collector;
  std::vector<long long> crossings;
  std::vector<SpanCollector::Span> spans;
  for (long long y = std::max(top, firstRow); y < std::min(bottom, endRow); ++y) {
    crossings.clear();
    for (const Edge& e : edges) {
      if (y < e.y0 || y >= e.y1) continue;
      const long long dy = e.y1 - e.y0;
      // The first integer x at or right of the crossing; pixels [ceil(c1), ceil(c2)) are inside.
      crossings.push_back(CeilDiv(e.x0 * dy + (y - e.y0) * (e.x1 - e.x0), dy));
    }
    std::sort(crossings.begin(), crossings.end());
    spans.clear();
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      if (crossings[i] < crossings[i + 1]) spans.emplace_back(crossings[i], crossings[i + 1]);
    }
    if (!spans.empty()) collector.addRow(y, spans);
  }
  return collector.finish();
}

cairo_region_t* RealPolygonPixels(const std::vector<RealPoint>& points, long long firstRow,
                                  long long endRow) {
  std::vector<IntPoint> rounded;
  rounded.reserve(points.size());
  for (const RealPoint& p : points) rounded.push_back({RoundHalfUp(p.x), RoundHalfUp(p.y)});
  return PolygonPixels(rounded, firstRow, endRow);
}

cairo_region_t* RoundRectPixels(int leftIn, int topIn, int rightIn, int bottomIn, int ellipseW,
                                int ellipseH, long long firstRow, long long endRow) {
  long long left = ClampCoordinate(leftIn), top = ClampCoordinate(topIn);
  long long right = ClampCoordinate(rightIn), bottom = ClampCoordinate(bottomIn);
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  --right;
  --bottom;
  const long long ew = std::min({right - left, std::llabs(static_cast<long long>(ellipseW)),
                                 kEllipseLimit});
  const long long eh = std::min({bottom - top, std::llabs(static_cast<long long>(ellipseH)),
                                 kEllipseLimit});
  if (ew < 2 || eh < 2) {
    return RectanglePixels(left, std::max(top, firstRow), right, std::min(bottom, endRow));
  }

  // inset[i] for the rows i = eh/2 .. eh-1 of the corner ellipse, from its middle row down.
  std::vector<long long> inset(static_cast<std::size_t>(eh) + 1, -1);
  const long long a = ew - 1, b = eh - 1;
  const long long asq = 8 * a * a, bsq = 8 * b * b;
  long long dx = 4 * b * b * (1 - a);
  long long dy = 4 * a * a * (1 + b % 2);
  long long err = dx + dy + a * a * (b % 2);
  long long x = 0, y = eh / 2;
  inset[static_cast<std::size_t>(y)] = 0;
  while (x <= ew / 2) {
    const long long e2 = 2 * err;
    if (e2 >= dx) {
      ++x;
      dx += bsq;
      err += dx;
    }
    if (e2 <= dy) {
      ++y;
      dy += asq;
      err += dy;
      if (y <= eh) inset[static_cast<std::size_t>(y)] = x;
    }
  }
  auto insetAt = [&](long long i) -> long long& { return inset[static_cast<std::size_t>(i)]; };
  for (long long i = eh / 2 + 1; i < eh; ++i) {
    if (insetAt(i) < 0) insetAt(i) = insetAt(i - 1);
  }

  SpanCollector collector;
  auto rows = [&](long long first, long long end, long long rowInset) {
    collector.addRows(std::max(first, firstRow), std::min(end, endRow),
                      {{left + rowInset, right - rowInset}});
  };
  // The corner rows asked for only: a corner may be 65536 rows tall.
  auto corner = [&](long long from, long long count, auto insetOf) {
    const long long i0 = std::max<long long>(0, firstRow - from);
    const long long i1 = std::min<long long>(count, endRow - from);
    for (long long i = i0; i < i1; ++i) rows(from + i, from + i + 1, insetOf(i));
  };
  corner(top, eh / 2, [&](long long i) { return insetAt(b - i); });
  rows(top + eh / 2, bottom - eh + eh / 2, 0);  // between the corners
  corner(bottom - eh + eh / 2, eh - eh / 2, [&](long long i) { return insetAt(eh / 2 + i); });
  return collector.finish();
}

std::vector<RealPoint> LineOutline(RealPoint a, RealPoint b, double width, bool triangleStart,
                                   bool triangleEnd) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  if (length == 0) return {};
  const double half = width / 2;
  const double ux = dx / length * half, uy = dy / length * half;  // along the line
  const double nx = -uy, ny = ux;                                 // across it
  std::vector<RealPoint> outline{{a.x + nx, a.y + ny}};
  if (triangleStart) outline.push_back({a.x - ux, a.y - uy});
  outline.push_back({a.x - nx, a.y - ny});
  outline.push_back({b.x - nx, b.y - ny});
  if (triangleEnd) outline.push_back({b.x + ux, b.y + uy});
  outline.push_back({b.x + nx, b.y + ny});
  return outline;
}

cairo_region_t* ThinLinePixels(RealPoint a, RealPoint b, const cairo_rectangle_int_t& within) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  if ((dx == 0 && dy == 0) || within.width <= 0 || within.height <= 0) return cairo_region_create();
  const bool xMajor = std::fabs(dx) >= std::fabs(dy);
  // Walk the major axis; `along` and `across` name the two coordinates in that order.
  const double a0 = xMajor ? a.x : a.y, a1 = xMajor ? b.x : b.y;
  const double c0 = xMajor ? a.y : a.x;
  const double slope = xMajor ? dy / dx : dx / dy;
  long long first = std::min(RoundHalfUp(a0), RoundHalfUp(a1));
  long long last = std::max(RoundHalfUp(a0), RoundHalfUp(a1));
  // The steps whose pixel can fall inside `within`: the major coordinate inside its span, and
  // the exact line within a pixel of its span across (the rounded coordinate is then checked).
  const long long alongLo = xMajor ? within.x : within.y;
  const long long alongHi = alongLo + (xMajor ? within.width : within.height) - 1;
  const long long acrossLo = xMajor ? within.y : within.x;
  const long long acrossHi = acrossLo + (xMajor ? within.height : within.width) - 1;
  first = std::max(first, alongLo);
  last = std::min(last, alongHi);
  if (slope != 0) {
    // across(s) = c0 + (s - a0) * slope lies in [acrossLo - 1, acrossHi + 1] for s between these.
    // Held inside the coordinate range first: a nearly flat line puts them very far out.
    auto limited = [](double v) {
      if (std::isnan(v)) return 0LL;
      return static_cast<long long>(std::clamp(v, -static_cast<double>(kCoordinateLimit),
                                               static_cast<double>(kCoordinateLimit)));
    };
    const double s1 = a0 + (static_cast<double>(acrossLo) - 1 - c0) / slope;
    const double s2 = a0 + (static_cast<double>(acrossHi) + 1 - c0) / slope;
    first = std::max(first, limited(std::floor(std::min(s1, s2))) - 1);
    last = std::min(last, limited(std::ceil(std::max(s1, s2))) + 1);
  }
  std::vector<cairo_rectangle_int_t> runs;
  long long runStart = 0, runAcross = 0;
  bool inRun = false;
  auto flush = [&](long long runEnd) {  // [runStart, runEnd) at runAcross
    if (!inRun) return;
    inRun = false;
    const auto start = static_cast<int>(runStart), length = static_cast<int>(runEnd - runStart);
    const auto across = static_cast<int>(runAcross);
    runs.push_back(xMajor ? cairo_rectangle_int_t{start, across, length, 1}
                          : cairo_rectangle_int_t{across, start, 1, length});
  };
  for (long long s = first; s <= last; ++s) {
    const long long across = RoundHalfUp(c0 + (static_cast<double>(s) - a0) * slope);
    const bool inside = across >= acrossLo && across <= acrossHi;
    if (inRun && (!inside || across != runAcross)) flush(s);
    if (inside && !inRun) {
      inRun = true;
      runStart = s;
      runAcross = across;
    }
  }
  flush(last + 1);
  return cairo_region_create_rectangles(runs.data(), static_cast<int>(runs.size()));
}

}  // namespace kesto::platform::headless
