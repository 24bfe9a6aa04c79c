// Element animation ticks: delayed redraws and the held-button repeats of the controls, on a
// platform timer of the window whose id is the element's handle.
#include "kesto/core/element_lookup.h"
#include "kesto/core/toolkit_timers.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

// While the left button is held the control gets its code with wParam 1 and mouse moves stop
// reaching the window; on the first tick after release it gets the code once more with 0.
void HeldTick(WindowRecord* w, HGUI element, int code) {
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
  switch (e->timerCode) {
    case kTickDelayedRedraw:
      pf::windowing().killTimer(w->hwnd, element);
      _Redraw(element, e->timerRedrawReason, 0, nullptr, nullptr);
      break;
    case kTickListSelect:
    case kTickListResize:
    case kTickListMove:
    case kTickEditSelect:
    case kTickFreeBoxDrag:
    case kTickSliderBarDrag:
      HeldTick(w, element, e->timerCode);
      break;
    case kTickFreeBoxRepeat:
      DeliverMessage(element, kTickFreeBoxRepeat, 0, 0);
      break;
    case kTickSliderDrag:
      // The Slider's drag and arrow repeat is the control's own code, run straight rather than
      // delivered, so that neither the application nor a disabled flag keeps it from ending.
      if (e->classCallback) e->classCallback(element, kTickSliderDrag, 0, 0);
      break;
    default:
      // The FreeBox's flash runs code of its control, wired in here when it arrives.
      break;
  }
}

}  // namespace kesto
