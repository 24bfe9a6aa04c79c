// Object animation timers.
#include "kesto/core/object_timer.h"

#include "kesto/core/registry.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {

// A template because windows and elements are separate record types that both carry the two timer
// fields.
template <class Record>
int Restart(Record* record, platform::WindowHandle hwnd, HGUI object, unsigned period, int code,
            int redrawReason) {
  // Code and reason are stored even if the platform then refuses the timer.
  record->timerCode = code;
  record->timerRedrawReason = redrawReason;
  platform::Windowing& windowing = platform::windowing();
  windowing.killTimer(hwnd, object);
  return windowing.setTimer(hwnd, object, period) ? 1 : 0;
}

}  // namespace

int StartObjectTimer(HGUI object, unsigned period, int code, int redrawReason) {
  if (WindowRecord* window = LookupWindow(object)) {
    return Restart(window, window->hwnd, object, period, code, redrawReason);
  }
  if (ElementRecord* element = LookupElement(object)) {
    // An element has no platform window, so its ticks arrive at the host, where OnTimer recognizes
    // the element by the timer id.
    const WindowRecord* host = LookupWindow(_GetHWINDOW(object));
    if (!host) return 0;
    return Restart(element, host->hwnd, object, period, code, redrawReason);
  }
  return 0;
}

int StopObjectTimer(HGUI object) {
  if (!LookupWindow(object) && !LookupElement(object)) return 0;
  WindowRecord* window = LookupWindow(_GetHWINDOW(object));
  if (!window) return 0;
  // The mode belongs to the whole window, so stopping the timer of one element clears it for the
  // others too.
  window->trackingMode = 0;
  return platform::windowing().killTimer(window->hwnd, object) ? 1 : 0;
}

}  // namespace kesto
