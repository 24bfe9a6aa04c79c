// The shape primitives: fills, frames, gradients, rounded shapes, the dotted focus frame,
// triangles, lines and dots, on a draw surface (offset, clipped, transformed) or on an image.
#include "kesto/draw/draw_target.h"

namespace pf = kesto::platform;
using kesto::DrawTarget;

namespace {

pf::Pen SolidPen(KCOLOR color, float width) {
  pf::Pen pen;
  pen.brush = pf::Brush::solid(color);
  pen.width = width;
  return pen;
}

// The rectangle moved by the target's offsets.
KRECT Offset(const DrawTarget& t, const KRECT& r) {
  return KRECT{r.left + t.ox, r.top + t.oy, r.right + t.ox, r.bottom + t.oy};
}

void FillRoundRegion(DrawTarget& t, const KRECT& r, int radius, const pf::Brush& brush) {
  pf::Region region =
      pf::rendering().createRoundRectRegion(r.left, r.top, r.right + 1, r.bottom + 1, radius, radius);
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
  const KRECT r = Offset(t, *rect);
  pf::rendering().fillRectangle(t.canvas, pf::Brush::solid(color), r.left, r.top,
                                r.right - r.left, r.bottom - r.top);
  return 1;
}

// A one-pixel frame on the rectangle's edge pixels (the right and bottom lines at right - 1 and
// bottom - 1). On a surface each corner is drawn once; on an image the lines run corner to corner.
int KESTO_API _FrameRect(HGUI target, const KRECT* rect, KCOLOR color) {
  if (!rect) return 0;
  DrawTarget t(target);
  if (!t.ok()) return 0;
  const KRECT r = Offset(t, *rect);
  const int x1 = r.right - 1, y1 = r.bottom - 1;
  const pf::Pen pen = SolidPen(color, 1.0f);
  auto& g = pf::rendering();
  if (t.onSurface) {
    g.drawLine(t.canvas, pen, r.left, r.top, x1, r.top);
    g.drawLine(t.canvas, pen, x1, r.top + 1, x1, y1);
    g.drawLine(t.canvas, pen, x1 - 1, y1, r.left, y1);
    g.drawLine(t.canvas, pen, r.left, y1 - 1, r.left, r.top + 1);
  } else {
    g.drawLine(t.canvas, pen, r.left, r.top, x1, r.top);
    g.drawLine(t.canvas, pen, x1, r.top, x1, y1);
    g.drawLine(t.canvas, pen, x1, y1, r.left, y1);
    g.drawLine(t.canvas, pen, r.left, y1, r.left, r.top);
  }
  return 1;
}

int KESTO_API _GradientFill2(HGUI target, const KRECT* rect, KCOLOR color1, KCOLOR color2,
                             int mode) {
  if (!rect) return 0;
  DrawTarget t(target);
  if (!t.ok()) return 0;
  const KRECT r = Offset(t, *rect);
  pf::rendering().fillRectangle(t.canvas, pf::Brush::linear(r, color1, color2, mode), r.left,
                                r.top, r.right - r.left, r.bottom - r.top);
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
  const KRECT r = Offset(t, *rect);
  auto& g = pf::rendering();
  pf::Region outer =
      g.createRoundRectRegion(r.left, r.top, r.right + 1, r.bottom + 1, radius, radius);
  pf::Region inner =
      g.createRoundRectRegion(r.left + 1, r.top + 1, r.right, r.bottom, radius, radius);
  if (outer && inner) {
    g.combineRegion(outer, outer, inner, pf::kRegionXor);
    g.fillRegion(t.canvas, pf::Brush::solid(color), outer);
  }
  if (inner) g.deleteRegion(inner);
  if (outer) g.deleteRegion(outer);
  return 1;
}

// A dotted frame: every second pixel of the four edges, starting at the top-left corner.
int KESTO_API _FrameFocus(HGUI target, const KRECT* rect, KCOLOR color) {
  if (!rect) return 0;
  DrawTarget t(target);
  if (!t.ok()) return 0;
  const KRECT r = Offset(t, *rect);
  const int w = r.right - r.left, h = r.bottom - r.top;
  auto& g = pf::rendering();
  pf::Bitmap dots = g.createBitmap(w, h);
  if (!dots) return 1;
  for (int x = 0; x < w; x += 2) {
    g.setBitmapPixel(dots, x, 0, color);
    g.setBitmapPixel(dots, x, h - 1, color);
  }
  for (int y = 0; y < h; y += 2) {
    g.setBitmapPixel(dots, 0, y, color);
    g.setBitmapPixel(dots, w - 1, y, color);
  }
  g.drawBitmap(t.canvas, dots, r.left, r.top, w, h);
  g.deleteBitmap(dots);
  return 1;
}

// On a draw surface the caller's points are moved by the offsets in place and keep them.
int KESTO_API _DrawTriangle(HGUI target, KPOINT* p1, KPOINT* p2, KPOINT* p3, KCOLOR color) {
  if (!p1 || !p2 || !p3) return 0;
  DrawTarget t(target);
  if (!t.ok()) return 0;
  for (KPOINT* p : {p1, p2, p3}) {
    p->x += t.ox;
    p->y += t.oy;
  }
  const KPOINT points[3] = {*p1, *p2, *p3};
  auto& g = pf::rendering();
  if (pf::Region region = g.createPolygonRegion(points, 3)) {
    g.fillRegion(t.canvas, pf::Brush::solid(color), region);
    g.deleteRegion(region);
  }
  return 1;
}

int KESTO_API _DrawLine(HGUI target, int x1, int y1, int x2, int y2, int width, KCOLOR color) {
  DrawTarget t(target);
  if (!t.ok()) return 0;
  pf::rendering().drawLine(t.canvas, SolidPen(color, static_cast<float>(width)), x1 + t.ox,
                           y1 + t.oy, x2 + t.ox, y2 + t.oy);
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
  g.drawBitmap(t.canvas, dot, x + t.ox, y + t.oy, 1, 1);
  g.deleteBitmap(dot);
  return 1;
}

}  // extern "C"
