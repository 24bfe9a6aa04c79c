// The draw surface of one paint: created over the window's dirty rectangle, aimed at the window
// and then at each element (offsets, clip, font), finally copied to the window and freed.
#include "kesto/draw/surface.h"

#include <cstdlib>

#include "kesto/core/element_lookup.h"
#include "kesto/core/int_math.h"
#include "kesto/draw/world_transform.h"

namespace kesto {

namespace pf = platform;

namespace {
HeldFrame* heldFrame = nullptr;
}

HeldFrame* HoldFrame(HeldFrame* frame) {
  HeldFrame* before = heldFrame;
  heldFrame = frame;
  return before;
}

HGUI CreateDrawSurface(HGUI window) {
  WindowRecord* w = LookupWindow(window);
  if (!w) return 0;
  auto* d = static_cast<DrawSurface*>(std::calloc(1, sizeof(DrawSurface)));
  if (!d) return 0;
  d->resType = RES_DRAW;
  HGUI h = RegisterObject(d);
  if (!h) {
    std::free(d);
    return 0;
  }
  d->x = w->dirtyRect.left;
  d->y = w->dirtyRect.top;
  d->width = w->dirtyRect.right - w->dirtyRect.left;
  d->height = w->dirtyRect.bottom - w->dirtyRect.top;
  d->offsetX = -d->x;
  d->offsetY = -d->y;
  d->target = window;
  d->world = kIdentity;
  d->clip = KRECT{0, 0, d->width, d->height};
  d->surface = pf::rendering().createSurface(d->width, d->height);
  if (d->surface) d->transform = pf::rendering().createMatrix();
  if (!d->surface || !d->transform) {
    if (d->surface) pf::rendering().deleteSurface(d->surface);
    UnregisterObject(h);
    std::free(d);
    return 0;
  }
  return h;
}

void ReleaseDrawSurface(HGUI owner, HGUI draw) {
  DrawSurface* d = LookupDraw(draw);
  if (!d) return;
  UnregisterObject(draw);
  bool held = false;
  if (WindowRecord* w = LookupWindow(owner)) {
    held = heldFrame && heldFrame->window == owner && !heldFrame->surface;
    if (held) {
      heldFrame->surface = d->surface;
    } else {
      pf::rendering().blitToWindow(w->hwnd, d->x, d->y, d->surface);
    }
    w->paintBusy = 0;
  }
  if (!held) pf::rendering().deleteSurface(d->surface);
  pf::rendering().deleteMatrix(d->transform);
  std::free(d);
}

int SelectDrawTarget(HGUI target, HGUI draw) {
  DrawSurface* d = LookupDraw(draw);
  if (!d) return 0;
  if (LookupWindow(target)) {
    d->clip = KRECT{0, 0, d->width, d->height};
    pf::rendering().setClipRect(d->surface, d->clip);
    d->offsetX = -d->x;
    d->offsetY = -d->y;
    d->target = target;
    return 1;
  }
  ElementRecord* e = LookupElement(target);
  if (!e) return 0;
  SelectDrawTarget(e->parent, draw);
  // Saturated: an element far out keeps its offset far out, where nothing of it shows.
  d->offsetX = AddSat(d->offsetX, e->left);
  d->offsetY = AddSat(d->offsetY, e->top);
  if (!IsOwnScrollBar(e)) {
    int sx = 0, sy = 0;
    ContentOffsetOf(e->parent, sx, sy);
    d->offsetX = AddSat(d->offsetX, sx);
    d->offsetY = AddSat(d->offsetY, sy);
  }
  const KRECT self{d->offsetX, d->offsetY, AddSat(d->offsetX, std::int64_t{e->right} - e->left),
                   AddSat(d->offsetY, std::int64_t{e->bottom} - e->top)};
  pf::rendering().intersectClipRect(d->surface, self);
  AND_RECT(&d->clip, &self);
  d->target = target;
  if (e->font) pf::rendering().selectFont(d->surface, e->font);
  const KCOLOR c = e->fontColor;
  pf::rendering().setTextColor(d->surface,
                               ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16));
  if (!d->keepTransform) {
    pf::rendering().setMatrixElements(d->transform, 1, 0, 0, 1, 0, 0);
    d->world = kIdentity;
  }
  return 1;
}

}  // namespace kesto
