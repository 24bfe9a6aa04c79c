// The application icon. The shapes are given on a 16-unit grid; every edge of a rectangle is
// rounded to a whole pixel of the size drawn, so the tile, the trailer and the cab have hard edges
// at every size. Details come in with room for them: the road from 20 pixels, the cab window from
// 24, the hubs, the trailer's stripe and the tile's highlight from 32, the trailer's ribs from 48.
#include "tools/artwork/icon_art.h"

#include <cairo.h>

#include <cmath>

#include "tools/artwork/canvas.h"

namespace artwork {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Grid {
  int size;
  double Snap(double units) const { return std::round(units * size / 16.0); }
  double Scale(double units) const { return units * size / 16.0; }
};

void RoundedRect(cairo_t* cr, double x0, double y0, double x1, double y1, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1 - r, y0 + r, r, -kPi / 2, 0);
  cairo_arc(cr, x1 - r, y1 - r, r, 0, kPi / 2);
  cairo_arc(cr, x0 + r, y1 - r, r, kPi / 2, kPi);
  cairo_arc(cr, x0 + r, y0 + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Tile(cairo_t* cr, const Grid& g) {
  const double s = g.size;
  const double radius = std::max(2.0, g.Snap(3));
  RoundedRect(cr, 0, 0, s, s, radius);
  FillVertical(cr, 0, s, {{0.0, 104, 134, 204, 1.0}, {1.0, 50, 74, 136, 1.0}});
  if (g.size >= 32) {  // a soft highlight over the upper half
    RoundedRect(cr, 0, 0, s, s, radius);
    FillVertical(cr, 0, s / 2, {{0.0, 255, 255, 255, 0.22}, {1.0, 255, 255, 255, 0.0}});
  }
}

void Truck(cairo_t* cr, const Grid& g) {
  const double trailerLeft = g.Snap(1.75), trailerRight = g.Snap(9.75);
  const double top = g.Snap(3.5), bottom = g.Snap(10.5);
  const double cabLeft = trailerRight + std::max(1.0, g.Snap(0.75)), cabRight = g.Snap(14.5);
  const double cabTop = g.Snap(6), slopeEnd = g.Snap(8);

  if (g.size >= 20) {  // the road under the wheels
    cairo_rectangle(cr, g.Snap(1), g.Snap(13.75), g.Snap(15) - g.Snap(1), std::max(1.0, g.Snap(0.75)));
    SetColour(cr, 255, 255, 255, 0.45);
    cairo_fill(cr);
  }

  SetColour(cr, 255, 255, 255);
  cairo_rectangle(cr, trailerLeft, top, trailerRight - trailerLeft, bottom - top);
  cairo_fill(cr);
  cairo_move_to(cr, cabLeft, cabTop);
  cairo_line_to(cr, cabRight - g.Snap(1.75), cabTop);
  cairo_line_to(cr, cabRight, slopeEnd);
  cairo_line_to(cr, cabRight, bottom);
  cairo_line_to(cr, cabLeft, bottom);
  cairo_close_path(cr);
  cairo_fill(cr);

  SetColour(cr, 60, 88, 156);
  if (g.size >= 24) {  // the cab window
    const double inset = std::max(1.0, g.Snap(0.75));
    cairo_move_to(cr, cabLeft + inset, cabTop + inset);
    cairo_line_to(cr, cabRight - g.Snap(1.75) - inset / 2, cabTop + inset);
    cairo_line_to(cr, cabRight - inset, slopeEnd + inset / 2);
    cairo_line_to(cr, cabLeft + inset, slopeEnd + inset / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  if (g.size >= 32) {  // the trailer's stripe
    cairo_rectangle(cr, trailerLeft, g.Snap(7), trailerRight - trailerLeft, std::max(1.0, g.Snap(0.75)));
    cairo_fill(cr);
  }
  if (g.size >= 48) {  // ribs of the container
    SetColour(cr, 190, 204, 230);
    const double rib = std::max(1.0, std::round(g.size / 64.0));
    for (double u = 3.25; u < 9.5; u += 1.5) {
      const double x = g.Snap(u);
      cairo_rectangle(cr, x, top + g.Snap(0.75), rib, g.Snap(2.75) - g.Snap(0.75));
      cairo_rectangle(cr, x, g.Snap(7.75), rib, bottom - g.Snap(0.75) - g.Snap(7.75));
    }
    cairo_fill(cr);
  }

  // Wheels: white discs cut out of the tile's blue by a thin ring, so they read apart from the body.
  const double radius = g.Scale(1.7), cy = g.Scale(11.6);
  for (double cx : {g.Scale(4.4), g.Scale(12.4)}) {
    cairo_arc(cr, cx, cy, radius + std::max(0.75, g.Scale(0.5)), 0, 2 * kPi);
    SetColour(cr, 56, 82, 146);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    SetColour(cr, 255, 255, 255);
    cairo_fill(cr);
    if (g.size >= 32) {
      cairo_arc(cr, cx, cy, radius * 0.42, 0, 2 * kPi);
      SetColour(cr, 60, 88, 156);
      cairo_fill(cr);
    }
  }
}

}  // namespace

RgbaImage DrawIcon(int size) {
  return Render(size, size, [size](cairo_t* cr) {
    const Grid grid{size};
    Tile(cr, grid);
    Truck(cr, grid);
  });
}

std::vector<IconImage> DrawIconSet() {
  std::vector<IconImage> set;
  for (int size : kIconSizes) set.push_back({DrawIcon(size), size >= kSmallestPngIcon});
  return set;
}

}  // namespace artwork
