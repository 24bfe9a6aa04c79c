// Keys: Enter to the default element, keys to the focused element (else the window), and Tab
// moving the focus forward around the focused element's sibling ring.
#include "kesto/core/dispatch.h"
#include "kesto/core/element_lookup.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

// The next sibling after the focused one that takes Tab stops, focus and input gets the focus.
void TabForward(HGUI self, HGUI from) {
  const ElementRecord* start = LookupElement(from);
  HGUI cur = start ? start->nextSibling : 0;
  for (std::uint32_t guard = 0; cur && cur != from && guard < kRegistryCapacity; ++guard) {
    ElementRecord* e = LookupElement(cur);
    if (!e) return;
    if (e->tabStop && e->focusEnabled && e->enabled) {
      WindowRecord* w = LookupWindow(self);
      ElementRecord* old = LookupElement(from);
      if (!w || !old) return;
      old->focused = 0;
      e->focused = 1;
      w->focusElement = cur;
      DeliverMessage(from, WM_KILLFOCUS, 0, 0);
      DeliverMessage(cur, WM_SETFOCUS, 0, 0);
      return;
    }
    cur = e->nextSibling;
  }
}

}  // namespace

int OnKey(WindowRecord* w, HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  if (message != WM_KEYDOWN) {
    DeliverMessage(LookupElement(w->focusElement) ? w->focusElement : self, message, wParam,
                   lParam);
    return 1;
  }
  if (wParam == static_cast<KWPARAM>(pf::kVkReturn) && LookupElement(w->defaultElement)) {
    DeliverMessage(w->defaultElement, WM_APP_DEFAULT, 13, lParam);
    if (!(w = LookupWindow(self))) return 1;
  }
  const HGUI focus = w->focusElement;
  if (!LookupElement(focus)) {
    DeliverMessage(self, WM_KEYDOWN, wParam, lParam);
    return 1;
  }
  if (DeliverMessage(focus, WM_KEYDOWN, wParam, lParam) == 0 && LookupElement(focus) &&
      wParam == static_cast<KWPARAM>(pf::kVkTab))
    TabForward(self, focus);
  return 1;
}

}  // namespace kesto
