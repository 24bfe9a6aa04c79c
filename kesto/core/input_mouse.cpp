// Mouse moves, leaving and the wheel: hover tracking, caption buttons first, then the element
// under the cursor or the window background.
#include "kesto/core/caption.h"
#include "kesto/core/dispatch.h"
#include "kesto/core/element_lookup.h"
#include "kesto/core/input.h"
#include "kesto/core/object_timer.h"

namespace pf = kesto::platform;

namespace kesto {

int OnMouseMove(WindowRecord* w, HGUI self, KWPARAM wParam, KLPARAM lParam) {
  auto& win = pf::windowing();
  // A tracking request ends once the platform has reported the leave, so each move asks again.
  win.trackMouseEvent(w->hwnd, pf::kTrackHover | pf::kTrackLeave, 3000);
  const int x = PointX(lParam), y = PointY(lParam);
  if (!w->trackingMode && CaptionMouseMove(w, self, x, y)) return 1;
  std::int32_t local[2] = {0, 0};
  const HGUI hit = HitTest(w, x, y, local);
  if (hit != w->hoverElement) {
    const HGUI old = w->hoverElement;
    // Updated before the leave message, so a nested move during its handler compares against the
    // new element and does not report the same leave twice.
    w->hoverElement = hit;
    // A nonzero old handle whose element is gone gets no message, and the window gets none either.
    if (LookupElement(old)) {
      DeliverMessage(old, WM_MOUSELEAVE, 0, 0);
      if (!(w = LookupWindow(self))) return 1;
    } else if (old == 0) {
      // From the background onto an element: the window is left.
      DeliverMessage(self, WM_MOUSELEAVE, 0, 0);
      if (!(w = LookupWindow(self)) || win.focus() != w->hwnd || !win.isWindowVisible(w->hwnd))
        return 1;
    }
  }
  // In tracking mode the hover change above still happens, but the move itself is not delivered.
  if (w->trackingMode) return 1;
  if (hit) {
    DeliverMessage(hit, WM_MOUSEMOVE, wParam, PackPoint(local[0], local[1]));
    return 1;
  }
  // A nonzero answer means the window's handlers took the move; the frame sees it only on 0 and if
  // the window survived.
  if (DeliverMessage(self, WM_MOUSEMOVE, wParam, lParam) || !(w = LookupWindow(self))) return 1;
  FrameBackgroundMove(w, x, y, wParam);
  return 1;
}

int OnMouseLeave(WindowRecord* w, HGUI self) {
  if (LookupElement(w->hoverElement)) {
    DeliverMessage(w->hoverElement, WM_MOUSELEAVE, 0, 0);
    if (!(w = LookupWindow(self))) return 1;
  }
  if (w->captionButtonState != 0) _Redraw(self, REDRAW_WHOLE, 0, nullptr, nullptr);
  w->captionButtonState = 0;
  w->hoverElement = 0;
  DeliverMessage(self, WM_MOUSELEAVE, 0, 0);
  // The leave handler may have destroyed the window. Starting this timer replaces the window's
  // earlier animation code, since an object has one timer.
  if (LookupWindow(self)) StartObjectTimer(self, 20, kTickGlowFade, REDRAW_WHOLE);
  return 1;
}

// The wheel keeps its screen coordinates.
int OnMouseWheel(WindowRecord* w, HGUI self, KWPARAM wParam, KLPARAM lParam) {
  // The hover element stands in for a hit test, which would need client coordinates.
  DeliverMessage(LookupElement(w->hoverElement) ? w->hoverElement : self, WM_MOUSEWHEEL, wParam,
                 lParam);
  return 1;
}

}  // namespace kesto
