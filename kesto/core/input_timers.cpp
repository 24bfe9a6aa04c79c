// Routing of the window's platform timer ticks: paint collection, the double-click interval,
// the caret blink, the toolkit tick, and the animation timers named by object handles.
#include "kesto/controls/tray/tray.h"
#include "kesto/core/caption.h"
#include "kesto/core/dispatch.h"
#include "kesto/core/element_lookup.h"
#include "kesto/core/input.h"
#include "kesto/core/paint.h"
#include "kesto/core/toolkit_timers.h"
#include "kesto/image/image_records.h"

namespace pf = kesto::platform;

namespace kesto {

int OnTimer(WindowRecord* w, HGUI self, KWPARAM timerId) {
  switch (timerId) {
    case TIMER_PAINT_COLLECT:
      return CollectAndPaint(w, self);
    case TIMER_DOUBLE_CLICK:
      EndDoubleClickInterval(w);
      return 1;
    case TIMER_CARET_BLINK:
      if (KindHas(LookupElement(w->focusElement), kKindOwnsCaret))
        DeliverMessage(w->focusElement, WM_APP_CARET, 0, 0);
      return 1;
    case TIMER_TOOLKIT_TICK:
      RunToolkitTimers(self);
      return 1;
    case TIMER_WINDOW_ICON:
      WindowIconTick(w);
      return 1;
    default:
      break;
  }
  const HGUI id = static_cast<HGUI>(timerId);
  if (id == self) {
    WindowAnimationTick(w, self);
  } else if (LookupElement(id)) {
    ElementAnimationTick(w, id);
  } else if (IsPallet(id)) {
    PalletFrameTick(w, id);
  } else if (!LookupObject(id)) {
    // The animation timer of an object destroyed while it ran: nothing is left to animate. If
    // it was a held-button timer, the window stopped delivering mouse moves for it; a held
    // timer still running sets the mode again on its own next tick.
    pf::windowing().killTimer(w->hwnd, static_cast<std::uint32_t>(timerId));
    w->trackingMode = 0;
  }
  return 1;
}

}  // namespace kesto
