// The shape primitives: fills, frames, gradients, rounded shapes, the dotted focus frame,
// triangles, lines and dots, on a draw surface (offset, clipped, transformed) or on an image.
//
// Coordinates are the caller's and may lie anywhere in the int range: every sum and difference
// is saturated (int_math.h), so a far-out edge stays far out on its own side, and a shape reaching
// far past where it can show is cut first (far_clip.h).
#include <algorithm>
#include <cstdlib>

#include "kesto/core/int_math.h"
#include "kesto/draw/draw_target.h"
#include "kesto/draw/far_clip.h"

namespace pf = kesto::platform;
using kesto::AddSat;
using kesto::DrawTarget;
using kesto::SubSat;

namespace {

pf::Pen SolidPen(KCOLOR color, float width) {
  pf::Pen pen;
  pen.brush = pf::Brush::solid(color);
  pen.width = width;
  return pen;
}

// The rectangle moved by the target's offsets.
KRECT Offset(const DrawTarget& t, const KRECT& r) { return kesto::Shifted(r, t.ox, t.oy); }

// A rounded rectangle is cut outside its corners' reach: its corners far out stay far out.
KRECT CutRound(const DrawTarget& t, KRECT r, int radius) {
  const int reach = static_cast<int>(std::min<long long>(std::llabs(radius), 1 << 16)) + 2;
  if (!kesto::CutRect(r, kesto::FarBox(t, reach))) return KRECT{0, 0, 0, 0};
  return r;
}

// A line of the pen, cut to the far box.
void Line(DrawTarget& t, const pf::Pen& pen, int x1, int y1, int x2, int y2) {
  if (kesto::CutSegment(x1, y1, x2, y2, kesto::FarBox(t, static_cast<int>(pen.width))))
    pf::rendering().drawLine(t.canvas, pen, x1, y1, x2, y2);
}

void FillRoundRegion(DrawTarget& t, const KRECT& whole, int radius, const pf::Brush& brush) {
  const KRECT r = CutRound(t, whole, radius);
  pf::Region region = pf::rendering().createRoundRectRegion(r.left, r.top, AddSat(r.right, 1),
                                                            AddSat(r.bottom, 1), radius, radius);
  if (!region) return;
  pf::rendering().fillRegion(t.canvas, brush, region);
  pf::rendering().deleteRegion(region);
}

}  // namespace

extern "C" {

int KESTO_API _FillRect(HGUI target, const KRECT* rect, KCOLOR color) {
  if (!rect) return 0;
  DrawTarget t(target);
  if (!t.ok()) return 0;
  KRECT r = Offset(t, *rect);
  if (!kesto::CutRect(r, kesto::FarBox(t))) return 1;
  pf::rendering().fillRectangle(t.canvas, pf::Brush::solid(color), r.left, r.top, kesto::WidthOf(r),
                                kesto::HeightOf(r));
  return 1;
}

// A one-pixel frame on the rectangle's edge pixels (the right and bottom lines at right - 1 and
// bottom - 1). On a surface each corner is drawn once; on an image the lines run corner to corner.
int KESTO_API _FrameRect(HGUI target, const KRECT* rect, KCOLOR color) {
  if (!rect) return 0;
  DrawTarget t(target);
  if (!t.ok()) return 0;
  const KRECT r = Offset(t, *rect);
  const int x1 = SubSat(r.right, 1), y1 = SubSat(r.bottom, 1);
  const pf::Pen pen = SolidPen(color, 1.0f);
  if (t.onSurface) {
    Line(t, pen, r.left, r.top, x1, r.top);
    Line(t, pen, x1, AddSat(r.top, 1), x1, y1);
    Line(t, pen, SubSat(x1, 1), y1, r.left, y1);
    Line(t, pen, r.left, SubSat(y1, 1), r.left, AddSat(r.top, 1));
  } else {
    Line(t, pen, r.left, r.top, x1, r.top);
    Line(t, pen, x1, r.top, x1, y1);
    Line(t, pen, x1, y1, r.left, y1);
    Line(t, pen, r.left, y1, r.left, r.top);
  }
  return 1;
}

int KESTO_API _GradientFill2(HGUI target, const KRECT* rect, KCOLOR color1, KCOLOR color2,
                             int mode) {
  if (!rect) return 0;
  DrawTarget t(target);
  if (!t.ok()) return 0;
  const KRECT r = Offset(t, *rect);
  KRECT cut = r;  // the brush keeps the whole rectangle: its colours do not move
  if (!kesto::CutRect(cut, kesto::FarBox(t))) return 1;
  pf::rendering().fillRectangle(t.canvas, pf::Brush::linear(r, color1, color2, mode), cut.left,
                                cut.top, kesto::WidthOf(cut), kesto::HeightOf(cut));
  return 1;
}

// The rounded region reaches one pixel further right and down than the gradient's rectangle;
// the brush tiles, so that last column and row take the start colour.
int KESTO_API _GradientRound2(HGUI target, const KRECT* rect, KCOLOR color1, KCOLOR color2,
                              int radius, int mode) {
  if (!rect) return 0;
  DrawTarget t(target);
  if (!t.ok()) return 0;
  const KRECT r = Offset(t, *rect);
  FillRoundRegion(t, r, radius, pf::Brush::linear(r, color1, color2, mode));
  return 1;
}

int KESTO_API _FillRound(HGUI target, const KRECT* rect, KCOLOR color, int radius) {
  if (!rect) return 0;
  DrawTarget t(target);
  if (!t.ok()) return 0;
  FillRoundRegion(t, Offset(t, *rect), radius, pf::Brush::solid(color));
  return 1;
}

// A rounded ring one pixel wide: the rounded rectangle minus the one inside it.
int KESTO_API _FrameRound(HGUI target, const KRECT* rect, KCOLOR color, int radius) {
  if (!rect) return 0;
  DrawTarget t(target);
  if (!t.ok()) return 0;
  const KRECT r = CutRound(t, Offset(t, *rect), radius);
  auto& g = pf::rendering();
  pf::Region outer = g.createRoundRectRegion(r.left, r.top, AddSat(r.right, 1), AddSat(r.bottom, 1),
                                             radius, radius);
  pf::Region inner = g.createRoundRectRegion(AddSat(r.left, 1), AddSat(r.top, 1), r.right, r.bottom,
                                             radius, radius);
  if (outer && inner) {
    g.combineRegion(outer, outer, inner, pf::kRegionXor);
    g.fillRegion(t.canvas, pf::Brush::solid(color), outer);
  }
  if (inner) g.deleteRegion(inner);
  if (outer) g.deleteRegion(outer);
  return 1;
}

// A dotted frame: every second pixel of the four edges, starting at the top-left corner. The
// dots go into a bitmap of the part of the frame that can show, so a frame far larger than its
// target costs no more than the target.
int KESTO_API _FrameFocus(HGUI target, const KRECT* rect, KCOLOR color) {
  if (!rect) return 0;
  DrawTarget t(target);
  if (!t.ok()) return 0;
  // The frame's edges in 64 bits, and the part of it that is drawn.
  const long long left = std::int64_t{rect->left} + t.ox, top = std::int64_t{rect->top} + t.oy;
  const long long right = std::int64_t{rect->right} + t.ox;
  const long long bottom = std::int64_t{rect->bottom} + t.oy;
  if (right <= left || bottom <= top) return 1;
  const long long x0 = std::max<long long>(left, t.visible.left);
  const long long y0 = std::max<long long>(top, t.visible.top);
  const long long x1 = std::min<long long>(right, t.visible.right);
  const long long y1 = std::min<long long>(bottom, t.visible.bottom);
  if (x1 <= x0 || y1 <= y0) return 1;
  const int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
  auto& g = pf::rendering();
  pf::Bitmap dots = g.createBitmap(w, h);
  if (!dots) return 1;
  // A dot of the whole frame at (x, y), if it falls in the drawn part.
  auto dot = [&](long long x, long long y) {
    if (x >= x0 && x < x1 && y >= y0 && y < y1)
      g.setBitmapPixel(dots, static_cast<int>(x - x0), static_cast<int>(y - y0), color);
  };
  // The first dot at or after `from` of a row or column of dots from `start`, every second.
  auto firstDot = [](long long start, long long from) {
    return from <= start ? start : from + ((from - start) & 1);
  };
  for (long long x = firstDot(left, x0); x < x1; x += 2) {
    dot(x, top);
    dot(x, bottom - 1);
  }
  for (long long y = firstDot(top, y0); y < y1; y += 2) {
    dot(left, y);
    dot(right - 1, y);
  }
  g.drawBitmap(t.canvas, dots, static_cast<int>(x0), static_cast<int>(y0), w, h);
  g.deleteBitmap(dots);
  return 1;
}

// On a draw surface the caller's points are moved by the offsets in place and keep them.
int KESTO_API _DrawTriangle(HGUI target, KPOINT* p1, KPOINT* p2, KPOINT* p3, KCOLOR color) {
  if (!p1 || !p2 || !p3) return 0;
  DrawTarget t(target);
  if (!t.ok()) return 0;
  for (KPOINT* p : {p1, p2, p3}) {
    p->x = AddSat(p->x, t.ox);
    p->y = AddSat(p->y, t.oy);
  }
  const KPOINT points[3] = {*p1, *p2, *p3};
  const KRECT box = kesto::FarBox(t);
  std::vector<KPOINT> cut(points, points + 3);
  if (!kesto::InBox(box, p1->x, p1->y) || !kesto::InBox(box, p2->x, p2->y) ||
      !kesto::InBox(box, p3->x, p3->y))
    cut = kesto::CutPolygon(points, 3, box);
  if (cut.size() < 3) return 1;
  auto& g = pf::rendering();
  if (pf::Region region = g.createPolygonRegion(cut.data(), static_cast<int>(cut.size()))) {
    g.fillRegion(t.canvas, pf::Brush::solid(color), region);
    g.deleteRegion(region);
  }
  return 1;
}

// A pen wider than twice the far margin covers all that can show of it at that width.
int KESTO_API _DrawLine(HGUI target, int x1, int y1, int x2, int y2, int width, KCOLOR color) {
  DrawTarget t(target);
  if (!t.ok()) return 0;
  Line(t, SolidPen(color, static_cast<float>(std::min(width, 2 * kesto::kFarMargin))),
       AddSat(x1, t.ox), AddSat(y1, t.oy), AddSat(x2, t.ox), AddSat(y2, t.oy));
  return 1;
}

// One pixel, blended by its alpha; never rotated.
int KESTO_API _DrawDot(HGUI target, int x, int y, KCOLOR color) {
  DrawTarget t(target, false);
  if (!t.ok()) return 0;
  auto& g = pf::rendering();
  pf::Bitmap dot = g.createBitmap(1, 1);
  if (!dot) return 1;
  g.setBitmapPixel(dot, 0, 0, color);
  g.drawBitmap(t.canvas, dot, AddSat(x, t.ox), AddSat(y, t.oy), 1, 1);
  g.deleteBitmap(dot);
  return 1;
}

}  // extern "C"
