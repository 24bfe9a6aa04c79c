// Activation and keyboard focus of the headless display: the foreground window and the window
// that receives keys, with the messages Win32 sends when they change.
#include "kesto/platform/headless/display/display.h"

namespace kesto::platform::headless {

namespace {
constexpr unsigned kWmActivateApp = 0x001C;
// These values fill the low word of WM_ACTIVATE's wParam; activate() sets bit 16 above them when
// the window is minimized.
constexpr KWPARAM kInactive = 0, kActive = 1, kClickActive = 2;
}  // namespace

// foreground_ changes before the first message, so handlers see the new state. Any handler may
// destroy a window or activate another one, which is why handles are looked up again between sends
// and foreground_ is compared with the handle this call set.
void Display::activate(WindowHandle handle, bool byMouse) {
  const WindowHandle previous = foreground_;
  if (previous == handle) return;
  foreground_ = handle;
  if (handle) bringToTop(handle);
  if (previous && find(previous)) {
    sendMessage(previous, kWmNcActivate, 0, static_cast<KLPARAM>(handle));
    if (find(previous)) sendMessage(previous, kWmActivate, kInactive, static_cast<KLPARAM>(handle));
  }
  // Sent only when activation enters or leaves the display's windows as a whole: from 0 to A tells
  // A, from A to 0 tells A, from A to B sends neither.
  if (!previous && handle && find(handle)) sendMessage(handle, kWmActivateApp, 1, 0);
  if (previous && !handle && find(previous)) sendMessage(previous, kWmActivateApp, 0, 0);
  if (foreground_ != handle) return;  // a handler moved the activation on
  if (!handle || !find(handle)) {
    changeFocus(0);
    return;
  }
  sendMessage(handle, kWmNcActivate, 1, static_cast<KLPARAM>(previous));
  if (foreground_ != handle || !find(handle)) return;
  // A click on a minimized window gives 2 | 0x10000 = 0x10002.
  const KWPARAM state = (byMouse ? kClickActive : kActive) |
                        (find(handle)->minimized ? KWPARAM{1} << 16 : KWPARAM{0});
  sendMessage(handle, kWmActivate, state, static_cast<KLPARAM>(previous));
  // The focus follows the activation (unless a handler already moved either).
  if (foreground_ == handle && find(handle) && focus_ != handle) {
    changeFocus(find(handle)->minimized ? 0 : handle);
  }
}

void Display::activateAnotherThan(WindowHandle leaving) {
  const auto candidate = [&](WindowHandle handle) {
    const Window* window = find(handle);
    return handle != leaving && window && window->visible && window->enabled &&
           !window->minimized && !window->destroying;
  };
  const Window* window = find(leaving);
  // The owner comes first, then the topmost window that can take activation; with no candidate the
  // display has no active window.
  if (window && candidate(window->owner)) {
    activate(window->owner, false);
    return;
  }
  for (const WindowHandle handle : zOrder_) {
    if (candidate(handle)) {
      // Returning at once matters: activate() reorders zOrder_ through bringToTop(), which would
      // invalidate this loop's iterator.
      activate(handle, false);
      return;
    }
  }
  activate(0, false);
}

WindowHandle Display::changeFocus(WindowHandle handle) {
  const WindowHandle previous = focus_;
  if (previous == handle) return previous;
  focus_ = handle;
  if (previous && find(previous)) sendMessage(previous, WM_KILLFOCUS, handle, 0);
  // The WM_KILLFOCUS handler may have moved the focus or destroyed the window, so the gain is
  // announced only if it still holds.
  if (handle && focus_ == handle && find(handle)) sendMessage(handle, WM_SETFOCUS, previous, 0);
  return previous;
}

bool Display::setForegroundWindow(WindowHandle handle) {
  if (!find(handle)) return false;
  activate(handle, false);
  return true;
}

WindowHandle Display::focus() { return focus_; }

WindowHandle Display::setFocus(WindowHandle handle) {
  if (handle && !find(handle)) return 0;
  const WindowHandle previous = focus_;
  if (handle && foreground_ != handle) {
    // Focusing a window of another top-level window activates that one.
    activate(handle, false);
    // activate() normally moves the focus itself. This covers a handler that put it elsewhere
    // while the activation stayed; if the activation moved on, the focus is left alone.
    if (focus_ != handle && foreground_ == handle && find(handle)) changeFocus(handle);
    return previous;
  }
  changeFocus(handle);
  return previous;
}

}  // namespace kesto::platform::headless
