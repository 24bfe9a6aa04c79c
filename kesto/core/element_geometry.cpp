// Where elements and windows are: rectangles, sizes, positions, moving and resizing, and the
// conversion of screen points to element coordinates.
#include "kesto/core/element_lookup.h"
#include "kesto/core/input.h"
#include "kesto/core/int_math.h"
#include "kesto/image/image_records.h"
#include "kesto/platform/size_limits.h"

namespace pf = kesto::platform;
using namespace kesto;

namespace {

// Reads the window's frame rectangle from the platform at each call, since the record holds no
// copy of it here. The zeroed start leaves an empty rectangle if nothing is written.
KRECT OuterRect(const WindowRecord* w) {
  KRECT r{};
  pf::windowing().windowRect(w->hwnd, r);
  return r;
}

}  // namespace

extern "C" {

int KESTO_API _GetElePosRc(HGUI element, KRECT* out) {
  ElementRecord* e = LookupElement(element);
  if (!e || !out) return 0;
  // Summed in 64 bits: a deep tree of far-out elements cannot overflow.
  std::int64_t dx = e->left, dy = e->top;
  for (ElementRecord* child = e;;) {
    const HGUI parent = child->parent;
    int sx = 0, sy = 0;
    if (!IsOwnScrollBar(child)) ContentOffsetOf(parent, sx, sy);
    dx += sx;
    dy += sy;
    if (LookupWindow(parent)) break;
    ElementRecord* p = LookupElement(parent);
    if (!p) return 1;  // a parent of no known type: the rectangle stays unwritten
    dx += p->left;
    dy += p->top;
    child = p;
  }
  *out = KRECT{SaturateToInt(dx), SaturateToInt(dy),
               SaturateToInt(dx + (std::int64_t{e->right} - e->left)),
               SaturateToInt(dy + (std::int64_t{e->bottom} - e->top))};
  return 1;
}

int KESTO_API _GetRect(HGUI h, KRECT* out) {
  if (!out || !Toolkit().started) return 0;
  if (WindowRecord* w = LookupWindow(h)) {
    const KRECT r = OuterRect(w);
    *out = KRECT{0, 0, WidthOf(r), HeightOf(r)};
    return 1;
  }
  if (ElementRecord* e = LookupElement(h)) {
    *out = KRECT{0, 0, SubSat(e->right, e->left), SubSat(e->bottom, e->top)};
    return 1;
  }
  if (!LookupObject(h) && pf::windowing().isWindow(h)) return pf::windowing().clientRect(h, *out);
  return 0;
}

int KESTO_API _GetWidth(HGUI h) {
  if (WindowRecord* w = LookupWindow(h)) return WidthOf(OuterRect(w));
  if (ElementRecord* e = LookupElement(h)) return SubSat(e->right, e->left);
  int width = 0, height = 0;
  return ImageSize(h, width, height) ? width : 0;
}

int KESTO_API _GetHeight(HGUI h) {
  if (WindowRecord* w = LookupWindow(h)) return HeightOf(OuterRect(w));
  if (ElementRecord* e = LookupElement(h)) return SubSat(e->bottom, e->top);
  int width = 0, height = 0;
  return ImageSize(h, width, height) ? height : 0;
}

// A window answers in screen coordinates, an element relative to its parent.
int KESTO_API _Get_X_Pos(HGUI h) {
  if (WindowRecord* w = LookupWindow(h)) return OuterRect(w).left;
  if (ElementRecord* e = LookupElement(h)) return e->left;
  return 0;
}

int KESTO_API _Get_Y_Pos(HGUI h) {
  if (WindowRecord* w = LookupWindow(h)) return OuterRect(w).top;
  if (ElementRecord* e = LookupElement(h)) return e->top;
  return 0;
}

int KESTO_API _Move(HGUI h, int x, int y, int width, int height, int repaint) {
  if (WindowRecord* w = LookupWindow(h))
    return pf::windowing().moveWindow(w->hwnd, pf::ClampWindowPosition(x),
                                      pf::ClampWindowPosition(y), pf::ClampWindowSide(width),
                                      pf::ClampWindowSide(height), repaint != 0);
  ElementRecord* e = LookupElement(h);
  if (!e) return 0;
  e->left = x;
  e->top = y;
  e->right = AddSat(x, width);
  e->bottom = AddSat(y, height);
  if (repaint) _Redraw(h, REDRAW_WHOLE, 0, nullptr, nullptr);
  DeliverMessage(h, WM_MOVE, 0, PackPoint(x, y));
  if (LookupElement(h)) DeliverMessage(h, WM_SIZE, 0, PackPoint(width, height));
  return 1;
}

int KESTO_API _SetPos(HGUI h, HGUI insertAfter, int x, int y, int width, int height,
                      unsigned flags) {
  if (WindowRecord* w = LookupWindow(h))
    return pf::windowing().setWindowPos(w->hwnd, insertAfter, pf::ClampWindowPosition(x),
                                        pf::ClampWindowPosition(y), pf::ClampWindowSide(width),
                                        pf::ClampWindowSide(height), flags);
  ElementRecord* e = LookupElement(h);
  if (!e) return 0;
  const HGUI parent = e->parent;
  const int oldWidth = SubSat(e->right, e->left), oldHeight = SubSat(e->bottom, e->top);
  if (!(flags & pf::kSwpNoMove)) {
    e->left = x;
    e->top = y;
    e->right = AddSat(x, oldWidth);
    e->bottom = AddSat(y, oldHeight);
    DeliverMessage(h, WM_MOVE, 0, PackPoint(x, y));
    e = LookupElement(h);  // the callback may have destroyed it
  }
  if (e && !(flags & pf::kSwpNoSize)) {
    e->right = AddSat(e->left, width);
    e->bottom = AddSat(e->top, height);
    DeliverMessage(h, WM_SIZE, 0, PackPoint(width, height));
    e = LookupElement(h);
  }
  if (e && (flags & pf::kSwpShowWindow))
    e->visible = 1;
  else if (e && (flags & pf::kSwpHideWindow))
    e->visible = 0;
  _Redraw(parent, REDRAW_WHOLE, 0, nullptr, nullptr);
  return 1;
}

// Screen point to the element's own coordinates; content offsets are not taken into account.
int KESTO_API _PtToRela(KPOINT* point, HGUI element) {
  ElementRecord* e = LookupElement(element);
  if (!e || !point) return 0;
  std::int64_t dx = 0, dy = 0;
  HGUI up = element;
  for (ElementRecord* cur = e; cur; cur = LookupElement(up)) {
    dx += cur->left;
    dy += cur->top;
    up = cur->parent;
  }
  if (WindowRecord* w = LookupWindow(up)) {
    const KRECT r = OuterRect(w);
    dx += r.left;
    dy += r.top;
  }
  point->x = SubSat(point->x, dx);
  point->y = SubSat(point->y, dy);
  return 1;
}

}  // extern "C"
