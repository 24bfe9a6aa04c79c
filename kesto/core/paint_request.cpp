// Repaint requests: _Redraw only widens the window's dirty rectangle and notes the reason; the
// collection tick does the work.
#include "kesto/core/element_lookup.h"

namespace pf = kesto::platform;
using namespace kesto;

namespace {

// Repaint requests merge into one dirty rectangle per window. The first after a paint replaces the
// old rectangle, since a union with the emptied 0,0,0,0 would drag in the top left corner; later
// ones grow it to the bounding box.
void Widen(WindowRecord* w, const KRECT& r) {
  if (w->redrawPending) {
    OR_RECT(&w->dirtyRect, &r);
  } else {
    w->redrawPending = 1;
    w->dirtyRect = r;
  }
}

}  // namespace

extern "C" int KESTO_API _Redraw(HGUI h, int reason, int value, void* extra, const KRECT* rect) {
  if (WindowRecord* w = LookupWindow(h)) {
    // A request made while the window is being painted is dropped, not queued for the next tick.
    if (w->painting || !pf::windowing().isWindowVisible(w->hwnd)) return 0;
    w->paintRequest = KPAINTREQUEST{0, reason, value, extra};
    if (rect) {
      Widen(w, *rect);
    } else {
      KRECT client{};
      pf::windowing().clientRect(w->hwnd, client);
      w->redrawPending = 1;
      w->dirtyRect = client;
    }
    return 1;
  }
  ElementRecord* e = LookupElement(h);
  if (!e) return 0;
  WindowRecord* w = HostWindow(h);
  if (!w || w->painting || !pf::windowing().isWindowVisible(w->hwnd)) return 0;
  // An element's request overwrites the reason noted for the window, even if the element then
  // proves hidden and nothing is widened.
  w->paintRequest = KPAINTREQUEST{0, REDRAW_WHOLE, 0, nullptr};
  if (!_IsVisible(h)) return 0;
  e->paintRequest = KPAINTREQUEST{0, reason, value, extra};
  KRECT r{};
  _GetElePosRc(h, &r);
  Widen(w, r);
  return 1;
}
