// The message box's mouse and keys.
//
// Mouse: a move marks the place under the mouse; a press on a drawn place gives it the focus,
// holds the window's mouse moves back (trackingMode) and starts timer 1, which after the release
// lets them through again and forgets the hovered place when the cursor has left the box; a
// release over the focused place ends the box with its result (a release elsewhere does not,
// and the focus stays). A press on a place that is not drawn, or on none, does nothing.
// Keys: Left and Right move the focus, Enter on key-down and Space on key-up act on it.
#include "kesto/controls/message_box/message_box.h"

#include "kesto/core/registry.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {

constexpr int kHeldTimer = 1;
constexpr unsigned kHeldPeriod = 20;

void Redraw(HGUI dialog) { _Redraw(dialog, REDRAW_WHOLE, 0, nullptr, nullptr); }

void SetTracking(HGUI dialog, int on) {
  if (WindowRecord* w = LookupWindow(dialog)) w->trackingMode = on;
}

bool Contains(const KRECT& r, KPOINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

int OnMessageBoxMouse(HGUI dialog, MessageBoxRecord& box, unsigned message, KLPARAM lParam) {
  KRECT r{};
  _GetRect(dialog, &r);
  const int hit = MessageBoxHitButton(r, lParam);
  switch (message) {
    case WM_MOUSEMOVE:
      box.mouseState = kBoxHovering;
      if (hit != box.hoverButton) {
        box.hoverButton = hit;
        Redraw(dialog);
      }
      return 0;
    case WM_LBUTTONDOWN:
      box.hoverButton = hit;
      if (!MessageBoxPlaceDrawn(BoxType(box.flags), hit)) return 1;
      box.focusButton = hit;
      Redraw(dialog);
      box.mouseState = kBoxPressed;
      SetTracking(dialog, 1);
      _SetTimer(dialog, kHeldTimer, kHeldPeriod, nullptr);
      return 1;
    default:  // WM_LBUTTONUP and WM_APP_CLICK alike
      box.hoverButton = hit;
      if (box.focusButton != kPlaceNone && box.focusButton == hit) {
        EndMessageBox(dialog, hit);
        return 1;
      }
      box.mouseState = kBoxHovering;
      Redraw(dialog);
      return 0;
  }
}

int OnMessageBoxTimer(HGUI dialog, MessageBoxRecord& box, KWPARAM id) {
  platform::Windowing& windowing = platform::windowing();
  if (id != kHeldTimer || windowing.keyState(platform::kVkLButton) < 0) return 0;
  _KillTimer(dialog, kHeldTimer);
  KRECT outer{};
  const WindowRecord* w = LookupWindow(dialog);
  if (w && windowing.windowRect(w->hwnd, outer) && !Contains(outer, windowing.cursorPos()))
    box.hoverButton = kPlaceNone;
  Redraw(dialog);
  SetTracking(dialog, 0);
  return 0;
}

int OnMessageBoxKey(HGUI dialog, MessageBoxRecord& box, unsigned message, KWPARAM key) {
  if (message == WM_KEYUP) {
    if (key == VK_SPACE) EndMessageBox(dialog, box.focusButton);
    return 1;
  }
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
      MessageBoxMoveFocus(dialog, key == VK_LEFT);
      Redraw(dialog);
      break;
    case VK_RETURN:
      EndMessageBox(dialog, box.focusButton);
      break;
  }
  return 1;
}

}  // namespace kesto
