// The pixel sets of GDI's shapes, as cairo regions: polygons filled with the even-odd rule, round
// rectangles, and the outlines of lines. Everything here works in device pixels; a pixel (x, y)
// stands for the integer point (x, y), which is where GDI and GDI+ sample their shapes.
#pragma once

#include <cairo.h>

#include <vector>

namespace kesto::platform::headless {

struct IntPoint {
  long long x, y;
};
struct RealPoint {
  double x, y;
};

// The pixels whose integer point lies inside the polygon by the even-odd rule; a point on a left
// or top edge is inside, one on a right or bottom edge is not. Fewer than three points give an
// empty region. This is CreatePolygonRgn(ALTERNATE) and the fill of every GDI+ shape. Only the
// rows firstRow .. endRow - 1 are rasterised (a canvas passes its own height).
inline constexpr long long kAllRows = 1LL << 27;
cairo_region_t* PolygonPixels(const std::vector<IntPoint>& points, long long firstRow = -kAllRows,
                              long long endRow = kAllRows);

// The same for a polygon with real vertices: each vertex is first rounded to the nearest integer
// point (halves up), as GDI+ does before it fills aliased shapes.
cairo_region_t* RealPolygonPixels(const std::vector<RealPoint>& points,
                                  long long firstRow = -kAllRows, long long endRow = kAllRows);

// CreateRoundRectRgn(left, top, right, bottom, ellipseW, ellipseH). The rectangle is put in order
// and then loses its last column and row (a round rectangle region of 0..11 covers pixels 0..9).
// The ellipse sizes are taken as absolute values and limited to the trimmed width and height
// (and to 65536);
// below 2 the region is the trimmed rectangle. Each corner is a quarter of the digital ellipse of
// ew x eh pixels traced with the integer midpoint algorithm: walking from the middle row outward,
// a row's inset is the ellipse's horizontal offset when the trace first steps into that row; the
// top half mirrors the bottom half and the rows between the halves are full width. Rows the trace
// never reaches (the tips of tall, narrow corners) take the inset of the last row it reached.
// Only the rows firstRow .. endRow - 1 are made.
cairo_region_t* RoundRectPixels(int left, int top, int right, int bottom, int ellipseW,
                                int ellipseH, long long firstRow = -kAllRows,
                                long long endRow = kAllRows);

// The pixels of a line one device pixel wide from a to b, both end points included: every
// integer step along the major axis between the rounded end points, the minor coordinate rounded
// from the exact line. Nothing when a and b are the same point. Only the pixels inside `within`
// are made: the steps outside it are never walked, so a line costs what it draws there.
cairo_region_t* ThinLinePixels(RealPoint a, RealPoint b, const cairo_rectangle_int_t& within);

// The outline of a line of the given width centred on a..b: a rectangle, with a triangle of
// height width / 2 beyond an end that has a triangle cap. Empty when a and b are the same point.
std::vector<RealPoint> LineOutline(RealPoint a, RealPoint b, double width, bool triangleStart,
                                   bool triangleEnd);

// Nearest integer, halves up (2.5 -> 3, -2.5 -> -2), with a little slack for float noise.
long long RoundHalfUp(double value);

}  // namespace kesto::platform::headless
