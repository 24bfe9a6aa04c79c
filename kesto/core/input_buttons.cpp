// Mouse buttons: caption buttons first, focus on a left press (posted), double-click detection
// within 500 ms and a 4-pixel square, and releases that complete a click instead of a button-up.
#include "kesto/core/caption.h"
#include "kesto/core/dispatch.h"
#include "kesto/core/element_lookup.h"
#include "kesto/core/input.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

constexpr unsigned kDoubleOf(unsigned down) { return down + 2; }  // 513 -> 515 and so on

bool NearLastPress(const WindowRecord* w, int x, int y) {
  return x >= w->lastPressX - 4 && x < w->lastPressX + 4 && y >= w->lastPressY - 4 &&
         y < w->lastPressY + 4;
}

void CountPress(WindowRecord* w, unsigned message, KWPARAM wParam, KLPARAM lParam, int x, int y) {
  auto& win = pf::windowing();
  if (w->lastPressMsg == static_cast<std::int32_t>(message)) {
    ++w->pressCount;
    if (w->pressCount > 1 && NearLastPress(w, x, y))
      win.postMessage(w->hwnd, kDoubleOf(message), wParam, lParam);
  }
  w->lastPressMsg = static_cast<std::int32_t>(message);
  win.killTimer(w->hwnd, TIMER_DOUBLE_CLICK);
  win.setTimer(w->hwnd, TIMER_DOUBLE_CLICK, 500);
  w->pressCount = 1;
  w->lastPressX = x;
  w->lastPressY = y;
}

// The press moves the focus to an element that takes it; both focus messages are posted, so they
// arrive after the press itself.
void FocusOnPress(WindowRecord* w, HGUI hit) {
  ElementRecord* h = LookupElement(hit);
  if (!h || hit == w->focusElement || !h->focusEnabled || !h->enabled) return;
  if (ElementRecord* old = LookupElement(w->focusElement)) {
    old->focused = 0;
    _PostMessage(w->focusElement, WM_KILLFOCUS, 0, 0);
  }
  w->focusElement = hit;
  h->focused = 1;
  _PostMessage(hit, WM_SETFOCUS, 0, 0);
}

// The message to the element under the point (its local point) or to the window (as received).
void ToHit(WindowRecord* w, HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  std::int32_t local[2] = {0, 0};
  if (const HGUI hit = HitTest(w, PointX(lParam), PointY(lParam), local))
    DeliverMessage(hit, message, wParam, PackPoint(local[0], local[1]));
  else
    DeliverMessage(self, message, wParam, lParam);
}

}  // namespace

void EndDoubleClickInterval(WindowRecord* w) {
  pf::windowing().killTimer(w->hwnd, TIMER_DOUBLE_CLICK);
  w->pressCount = 0;
}

int OnButtonDown(WindowRecord* w, HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  const int x = PointX(lParam), y = PointY(lParam);
  if (message != WM_LBUTTONDOWN) {
    CountPress(w, message, wParam, lParam, x, y);
    ToHit(w, self, message, wParam, lParam);
    return 1;
  }
  if (CaptionLeftDown(w, self, x, y)) return 1;
  std::int32_t local[2] = {0, 0};
  const HGUI hit = HitTest(w, x, y, local);
  FocusOnPress(w, hit);
  CountPress(w, message, wParam, lParam, x, y);
  if (hit) {
    w->backgroundPress = 0;
    DeliverMessage(hit, message, wParam, PackPoint(local[0], local[1]));
    return 1;
  }
  w->backgroundPress = WM_LBUTTONDOWN;
  if (DeliverMessage(self, message, wParam, lParam) || !(w = LookupWindow(self))) return 1;
  FrameBackgroundPress(w, x, y);
  return 1;
}

int OnButtonUp(WindowRecord* w, HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  const int x = PointX(lParam), y = PointY(lParam);
  if (message == WM_MBUTTONUP) {
    ToHit(w, self, message, wParam, lParam);
    return 1;
  }
  const bool left = message == WM_LBUTTONUP;
  if (left && CaptionLeftUp(w, self, x, y)) return 1;
  const unsigned down = left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
  const bool click = w->lastPressMsg == static_cast<std::int32_t>(down) && w->pressCount == 1 &&
                     NearLastPress(w, x, y);
  const unsigned clickMessage = left ? WM_APP_CLICK : WM_APP_RCLICK;
  ToHit(w, self, click ? clickMessage : message, wParam, lParam);
  return 1;
}

int OnDoubleClick(WindowRecord* w, HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  ToHit(w, self, message, wParam, lParam);
  return 1;
}

}  // namespace kesto
