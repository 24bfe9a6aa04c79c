// The wizard's background picture.
//
// The installer draws the picture stretched into the 500 x 180 band below its title strip, so the
// scene is laid out in those page units and scaled into the 450 x 263 file: on the page the wheels
// are round. The sky and the ground are partly transparent and fade out at the top and at the
// bottom, so the page's lightened blue shows through and the band has no hard edges.
#include "tools/artwork/background_art.h"

#include <cairo.h>

#include <cmath>

#include "tools/artwork/canvas.h"

namespace artwork {
namespace {

constexpr double kPageWidth = 500;
constexpr double kPageHeight = 180;
constexpr double kPi = 3.14159265358979323846;

void Rect(cairo_t* cr, double x0, double y0, double x1, double y1) { cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0); }

void Sky(cairo_t* cr) {
  Rect(cr, 0, 0, kPageWidth, 124);
  FillVertical(cr, 0, 124, {{0.0, 255, 255, 255, 0.0}, {0.45, 222, 233, 249, 0.28}, {1.0, 238, 244, 253, 0.62}});

  cairo_pattern_t* glow = cairo_pattern_create_radial(404, 50, 0, 404, 50, 78);
  AddStop(glow, 0.0, 255, 255, 255, 0.62);
  AddStop(glow, 0.25, 255, 255, 255, 0.30);
  AddStop(glow, 1.0, 255, 255, 255, 0.0);
  cairo_arc(cr, 404, 50, 78, 0, 2 * kPi);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_arc(cr, 404, 50, 13, 0, 2 * kPi);
  SetColour(cr, 255, 255, 255, 0.75);
  cairo_fill(cr);
}

// Warehouses and office blocks along the horizon.
void Skyline(cairo_t* cr) {
  static const double blocks[][3] = {  // left, right, top
      {170, 196, 100}, {196, 214, 92},  {214, 246, 106}, {246, 262, 84},  {262, 290, 98},
      {290, 318, 104}, {318, 330, 88},  {330, 362, 102}, {362, 388, 95},  {388, 420, 108},
      {420, 436, 90},  {436, 466, 101}, {466, 500, 96}};
  cairo_move_to(cr, 160, 124);
  for (const auto& b : blocks) {
    cairo_line_to(cr, b[0], b[2]);
    cairo_line_to(cr, b[1], b[2]);
  }
  cairo_line_to(cr, kPageWidth, 124);
  cairo_close_path(cr);
  SetColour(cr, 128, 152, 204, 0.42);
  cairo_fill(cr);
}

// A gantry crane over two rows of containers at the left.
void Port(cairo_t* cr) {
  struct Box { double x0, y0, x1, y1; int r, g, b; };
  static const Box boxes[] = {
      {22, 106, 70, 124, 58, 92, 160},  {70, 106, 118, 124, 92, 126, 190}, {118, 106, 166, 124, 46, 74, 134},
      {34, 88, 82, 106, 104, 138, 200}, {82, 88, 130, 106, 52, 82, 146}};
  for (const Box& b : boxes) {
    Rect(cr, b.x0 + 0.5, b.y0 + 0.5, b.x1 - 0.5, b.y1 - 0.5);
    SetColour(cr, b.r, b.g, b.b, 0.88);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, 255, 255, 255, 0.22);
    for (double x = b.x0 + 6; x < b.x1 - 3; x += 6) {
      cairo_move_to(cr, x, b.y0 + 3);
      cairo_line_to(cr, x, b.y1 - 3);
    }
    cairo_stroke(cr);
  }

  SetColour(cr, 38, 58, 108, 0.78);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 16, 124);   // legs
  cairo_line_to(cr, 16, 58);
  cairo_move_to(cr, 150, 124);
  cairo_line_to(cr, 150, 58);
  cairo_stroke(cr);
  Rect(cr, 6, 54, 176, 60);     // beam
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, 16, 66);    // braces
  cairo_line_to(cr, 28, 58);
  cairo_move_to(cr, 150, 66);
  cairo_line_to(cr, 138, 58);
  cairo_move_to(cr, 104, 60);   // cable of the trolley
  cairo_line_to(cr, 104, 78);
  cairo_stroke(cr);
  Rect(cr, 96, 60, 112, 66);    // trolley
  cairo_fill(cr);
  Rect(cr, 92, 78, 116, 82);    // spreader
  cairo_fill(cr);
}

void GroundAndRoad(cairo_t* cr) {
  Rect(cr, 0, 124, kPageWidth, 140);
  FillVertical(cr, 124, 140, {{0.0, 104, 130, 186, 0.50}, {1.0, 96, 122, 180, 0.58}});
  Rect(cr, 0, 140, kPageWidth, 166);
  SetColour(cr, 46, 62, 104, 0.90);
  cairo_fill(cr);
  Rect(cr, 0, 166, kPageWidth, kPageHeight);
  FillVertical(cr, 166, kPageHeight, {{0.0, 96, 122, 180, 0.58}, {1.0, 96, 122, 180, 0.0}});

  cairo_set_line_width(cr, 1.5);
  SetColour(cr, 226, 234, 248, 0.75);
  cairo_move_to(cr, 0, 141.25);
  cairo_line_to(cr, kPageWidth, 141.25);
  cairo_move_to(cr, 0, 164.75);
  cairo_line_to(cr, kPageWidth, 164.75);
  cairo_stroke(cr);
  SetColour(cr, 244, 247, 252, 0.85);
  for (double x = 4; x < kPageWidth; x += 34) Rect(cr, x, 152, x + 18, 154);
  cairo_fill(cr);
}

void Wheel(cairo_t* cr, double cx, double cy) {
  cairo_arc(cr, cx, cy, 8.5, 0, 2 * kPi);
  SetColour(cr, 24, 32, 54);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, 3.5, 0, 2 * kPi);
  SetColour(cr, 196, 208, 230);
  cairo_fill(cr);
}

void Truck(cairo_t* cr) {
  cairo_save(cr);  // shadow on the road
  cairo_translate(cr, 336, 160);
  cairo_scale(cr, 104, 5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, 8, 14, 30, 0.30);
  cairo_fill(cr);

  cairo_set_line_width(cr, 2);  // speed lines
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, 240, 245, 252, 0.55);
  cairo_move_to(cr, 196, 114);
  cairo_line_to(cr, 230, 114);
  cairo_move_to(cr, 184, 126);
  cairo_line_to(cr, 230, 126);
  cairo_move_to(cr, 204, 138);
  cairo_line_to(cr, 230, 138);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);

  Rect(cr, 238, 102, 372, 150);  // the trailer: a container box
  SetColour(cr, 242, 246, 252);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.5);
  SetColour(cr, 200, 212, 234);
  for (double x = 248; x < 368; x += 10) {
    cairo_move_to(cr, x, 106);
    cairo_line_to(cr, x, 146);
  }
  cairo_stroke(cr);
  Rect(cr, 238, 124, 372, 131);
  SetColour(cr, 73, 101, 164);
  cairo_fill(cr);

  cairo_move_to(cr, 376, 116);  // the cab, its windscreen sloping forward
  cairo_line_to(cr, 408, 116);
  cairo_line_to(cr, 428, 136);
  cairo_line_to(cr, 428, 150);
  cairo_line_to(cr, 376, 150);
  cairo_close_path(cr);
  SetColour(cr, 58, 86, 152);
  cairo_fill(cr);
  cairo_move_to(cr, 392, 121);
  cairo_line_to(cr, 406, 121);
  cairo_line_to(cr, 419, 134);
  cairo_line_to(cr, 392, 134);
  cairo_close_path(cr);
  SetColour(cr, 204, 222, 247);
  cairo_fill(cr);
  Rect(cr, 422, 141, 428, 145);  // lamp
  SetColour(cr, 255, 244, 200);
  cairo_fill(cr);

  Rect(cr, 234, 149, 432, 155);  // chassis
  SetColour(cr, 30, 42, 74);
  cairo_fill(cr);
  for (double x : {262.0, 284.0, 346.0, 408.0}) Wheel(cr, x, 157);
}

}  // namespace

RgbaImage DrawBackground() {
  return Render(kBackgroundWidth, kBackgroundHeight, [](cairo_t* cr) {
    cairo_scale(cr, kBackgroundWidth / kPageWidth, kBackgroundHeight / kPageHeight);
    Sky(cr);
    Skyline(cr);
    Port(cr);
    GroundAndRoad(cr);
    Truck(cr);
  });
}

}  // namespace artwork
