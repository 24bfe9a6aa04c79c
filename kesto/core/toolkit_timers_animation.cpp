// Element animation ticks: the delayed redraw, and the ticks of the kinds' codes, on a platform
// timer of the window whose id is the element's handle. How a code's tick runs is its kind
// descriptor's word (ElementKind::ticks); the core names no code of a kind.
#include "kesto/core/element_lookup.h"
#include "kesto/core/toolkit_timers.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

void HeldButtonTick(WindowRecord* w, HGUI element, int code) {
  if (pf::windowing().keyState(pf::kVkLButton) < 0) {
    w->trackingMode = 1;
    DeliverMessage(element, static_cast<unsigned>(code), 1, 0);
  } else {
    pf::windowing().killTimer(w->hwnd, element);
    w->trackingMode = 0;
    DeliverMessage(element, static_cast<unsigned>(code), 0, 0);
  }
}

}  // namespace

void ElementAnimationTick(WindowRecord* w, HGUI element) {
  ElementRecord* e = LookupElement(element);
  if (!e) return;
  const int code = e->timerCode;
  if (code == kTickDelayedRedraw) {
    pf::windowing().killTimer(w->hwnd, element);
    _Redraw(element, e->timerRedrawReason, 0, nullptr, nullptr);
    return;
  }
  const ElementTick* tick = FindElementTick(code);
  if (!tick) return;
  switch (tick->run) {
    case TickRun::kHeldButton:
      HeldButtonTick(w, element, code);
      break;
    case TickRun::kEveryTick:
      DeliverMessage(element, static_cast<unsigned>(code), 0, 0);
      break;
    case TickRun::kClassCallback:
      if (e->classCallback) e->classCallback(element, static_cast<unsigned>(code), 0, 0);
      break;
  }
}

}  // namespace kesto
