// Leave and hover notification (TrackMouseEvent) for scripted input: the one window told when the
// cursor leaves it (WM_MOUSELEAVE) or rests on it for the hover time (WM_MOUSEHOVER), each once
// per request. The hover time runs as a timer of no window on the virtual clock.
#pragma once

#include <cstdint>

#include "kesto/platform/simulation/virtual_clock.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform {

class MouseTracking {
 public:
  // The id of the hover timer; no caller can set a timer of no window.
  static constexpr std::uint32_t kHoverTimer = 0x484F5652u;

  explicit MouseTracking(VirtualClock& clock) : clock_(clock) {}

  // Forgets every request; the clock's timers are the caller's to reset.
  void reset();
  WindowHandle tracked() const { return tracked_; }
  // A window asked to be told of leaving or hovering.
  bool watching() const { return tracked_ && (leave_ || hover_); }

  // TrackMouseEvent for a window that exists, with `under` the window under the cursor now
  // (TME_QUERY and TME_CANCEL need none). True when the window must be told at once that the
  // cursor has left it: it asked for leave notification with the cursor elsewhere.
  bool track(WindowHandle window, unsigned flags, unsigned hoverMs, WindowHandle under);
  // The cursor is over `under` now: when that is not the tracked window, the requests end and
  // the window to tell of leaving is returned (0 when none asked).
  WindowHandle cursorOver(WindowHandle under);
  // The cursor moved over `window`: its hover time starts again.
  void cursorMoved(WindowHandle window);
  // The hover time ran out with the cursor over `under`: the window to tell of hovering, or 0.
  WindowHandle hoverDue(WindowHandle under);
  // The window is being destroyed; true when it was the tracked one (its requests end, the hover
  // timer stays until it comes due or cancelHover()).
  bool forget(WindowHandle window);
  void cancelHover() { clock_.killTimer(0, kHoverTimer); }

 private:
  void restartHover() { clock_.setTimer(0, kHoverTimer, hoverMs_); }

  VirtualClock& clock_;
  WindowHandle tracked_ = 0;
  bool leave_ = false, hover_ = false;
  unsigned hoverMs_ = 400;
};

}  // namespace kesto::platform
