// Collection and paint: the elements overlapping the dirty rectangle are gathered in tree order,
// then the rectangle is rebuilt off screen (window background, elements, skin) and blitted once.
#include <cstring>

#include "kesto/core/dispatch.h"
#include "kesto/core/element_lookup.h"
#include "kesto/core/int_math.h"
#include "kesto/core/paint.h"
#include "kesto/draw/surface.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

void ClearPaintList(WindowRecord* w) {
  if (PtrVector* list = w->paintList; list && list->count) {
    std::memset(list->items, 0, list->count * sizeof(list->items[0]));
    list->count = 0;
  }
}

void CollectDirtyChildren(WindowRecord* w, const ElementRecord* element) {
  const PtrVector* children = element->children;
  for (std::uint32_t i = 0; children && i < children->count; ++i) {
    const HGUI child = static_cast<HGUI>(children->items[i]);
    const ElementRecord* c = LookupElement(child);
    if (!c || !c->visible) continue;
    KRECT r{};
    _GetElePosRc(child, &r);
    if (!RcInRc(&r, &w->dirtyRect)) continue;
    PtrVectorAppend(w->paintList, child);
    if (c->children && c->children->count) CollectDirtyChildren(w, c);
  }
}

// A request may reach past the client area (an element partly outside the window, a rectangle
// handed to _Redraw); only the client area is ever shown, so the dirty rectangle is cut to it:
// nothing outside it is collected, and the draw surface is never larger than the window. A
// rectangle wholly outside becomes empty, and its paint is skipped.
void ClipDirtyToClient(WindowRecord* w) {
  KRECT client{};
  pf::windowing().clientRect(w->hwnd, client);
  AND_RECT(&w->dirtyRect, &client);
  if (w->dirtyRect.left >= w->dirtyRect.right || w->dirtyRect.top >= w->dirtyRect.bottom)
    w->dirtyRect = KRECT{0, 0, 0, 0};
}

}  // namespace

int CollectAndPaint(WindowRecord* w, HGUI self) {
  if (!w->redrawPending) return 1;
  if (w->paintBusy) return 0;
  ClipDirtyToClient(w);
  w->paintBusy = 1;
  w->painting = 1;
  const PtrVector* top = w->children;
  for (std::uint32_t i = 0; top && i < top->count; ++i) {
    const HGUI h = static_cast<HGUI>(top->items[i]);
    const ElementRecord* e = LookupElement(h);
    if (!e || !e->visible) continue;
    KRECT r{e->left, e->top, e->right, e->bottom};
    if (!IsOwnScrollBar(e)) r = Shifted(r, w->scrollX, w->scrollY);
    if (!RcInRc(&r, &w->dirtyRect)) continue;
    PtrVectorAppend(w->paintList, h);
    if (e->children && e->children->count) CollectDirtyChildren(w, e);
  }
  pf::windowing().sendMessage(w->hwnd, WM_APP_PAINT, 0, 0);
  // The paint ran inside the send; whatever happened there, the window is no longer busy.
  if ((w = LookupWindow(self))) {
    w->painting = 0;
    w->paintBusy = 0;
    ClearPaintList(w);
  }
  return 1;
}

int PaintWindowNow(WindowRecord* w, HGUI self) {
  if (!w->redrawPending) return 1;
  w->redrawPending = 0;
  ClipDirtyToClient(w);
  const HGUI draw = CreateDrawSurface(self);
  w->dirtyRect = KRECT{0, 0, 0, 0};
  if (!draw) {
    w->paintBusy = 0;
    ClearPaintList(w);
    return 1;
  }
  DeliverMessage(self, WM_APP_DRAW, draw, reinterpret_cast<KLPARAM>(&w->paintRequest));
  for (std::uint32_t i = 0; (w = LookupWindow(self)) && w->paintList && i < w->paintList->count;
       ++i) {
    const HGUI h = static_cast<HGUI>(w->paintList->items[i]);
    ElementRecord* e = LookupElement(h);
    if (!e) continue;
    SelectDrawTarget(h, draw);
    if (e->visible)
      DeliverMessage(h, WM_APP_DRAW, draw, reinterpret_cast<KLPARAM>(&e->paintRequest));
  }
  if ((w = LookupWindow(self))) {
    ClearPaintList(w);
    SelectDrawTarget(self, draw);
    DrawWindowSkin(w, self, draw);
  }
  ReleaseDrawSurface(self, draw);
  return 1;
}

void ShowWindowPainted(WindowRecord* w, HGUI self, int command) {
  KRECT client{};
  pf::windowing().clientRect(w->hwnd, client);
  HeldFrame frame{self, nullptr};
  HeldFrame* outer = HoldFrame(&frame);
  w->paintRequest = KPAINTREQUEST{0, REDRAW_WHOLE, 0, nullptr};
  w->redrawPending = 1;
  w->dirtyRect = client;
  CollectAndPaint(w, self);
  HoldFrame(outer);
  if ((w = LookupWindow(self))) {
    pf::windowing().showWindow(w->hwnd, command);
    // Shown at the size it was painted at (not minimized or maximized): the picture goes up.
    KRECT shown{};
    if (frame.surface && (w = LookupWindow(self)) && pf::windowing().isWindowVisible(w->hwnd) &&
        pf::windowing().clientRect(w->hwnd, shown) && shown.right == client.right &&
        shown.bottom == client.bottom) {
      pf::rendering().blitToWindow(w->hwnd, 0, 0, frame.surface);
    }
  }
  if (frame.surface) pf::rendering().deleteSurface(frame.surface);
}

int OnPaint(WindowRecord* w, HGUI self) {
  pf::windowing().validate(w->hwnd);
  _Redraw(self, REDRAW_WHOLE, 0, nullptr, nullptr);
  return 1;
}

}  // namespace kesto
