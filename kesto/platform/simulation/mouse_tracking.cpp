// Leave and hover notification for scripted input.
#include "kesto/platform/simulation/mouse_tracking.h"

namespace kesto::platform {

namespace {
// Tracks one window at a time for leave and hover requests. track records them, cursorMoved
// restarts the hover time, and cursorOver or hoverDue ends them and returns the window to notify,
// or 0. Posting is left to the caller.
constexpr unsigned kTrackCancel = 0x80000000u, kTrackQuery = 0x40000000u;
constexpr unsigned kHoverDefault = 0xFFFFFFFFu, kHoverDefaultMs = 400;
}  // namespace

void MouseTracking::reset() {
  tracked_ = 0;
  leave_ = hover_ = false;
  hoverMs_ = kHoverDefaultMs;
}

bool MouseTracking::track(WindowHandle window, unsigned flags, unsigned hoverMs,
                          WindowHandle under) {
  if (flags & kTrackQuery) return false;
  if (flags & kTrackCancel) {
    // Cancelling for a window that is not tracked changes nothing.
    if (tracked_ == window) {
      if (flags & kTrackLeave) leave_ = false;
      if (flags & kTrackHover) {
        hover_ = false;
        cancelHover();
      }
      if (!leave_ && !hover_) tracked_ = 0;
    }
    return false;
  }
  // True asks the caller to post the leave now; a hover request is dropped, and tracking of
  // another window stays.
  if (under != window) return (flags & kTrackLeave) != 0;  // the cursor has left already
  // A new window replaces the old one without a leave for it.
  if (tracked_ != window) {
    tracked_ = window;
    leave_ = hover_ = false;
    cancelHover();
  }
  // Flags add up: asking for hover later keeps an earlier leave request.
  if (flags & kTrackLeave) leave_ = true;
  if (flags & kTrackHover) {
    hover_ = true;
    hoverMs_ = hoverMs == kHoverDefault ? kHoverDefaultMs : hoverMs;
    restartHover();
  }
  return false;
}

WindowHandle MouseTracking::cursorOver(WindowHandle under) {
  if (!watching() || under == tracked_) return 0;
  // Taken before the fields are cleared, so a leave is reported once per request.
  const WindowHandle left = leave_ ? tracked_ : 0;
  tracked_ = 0;
  leave_ = hover_ = false;
  cancelHover();
  return left;
}

void MouseTracking::cursorMoved(WindowHandle window) {
  if (window == tracked_ && hover_) restartHover();
}

WindowHandle MouseTracking::hoverDue(WindowHandle under) {
  // Stops the timer first, whether or not a hover is reported.
  cancelHover();
  if (!tracked_ || !hover_ || under != tracked_) return 0;
  hover_ = false;
  const WindowHandle target = tracked_;
  // A pending leave request outlives the hover.
  if (!leave_) tracked_ = 0;
  return target;
}

bool MouseTracking::forget(WindowHandle window) {
  // The zero check keeps a null handle from matching the untracked state.
  if (!window || tracked_ != window) return false;
  tracked_ = 0;
  leave_ = hover_ = false;
  return true;
}

}  // namespace kesto::platform
