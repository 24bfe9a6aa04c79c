// The texts of windows and elements. A window's text is its title; an element answers through
// its kind's text hooks (element_kinds.h), and a kind without them has no text.
#include "kesto/core/element_lookup.h"

namespace pf = kesto::platform;
using namespace kesto;

extern "C" {

int KESTO_API _GetText(HGUI h, KCHAR* buffer, int count) {
  if (!buffer || !Toolkit().started) return 0;
  if (WindowRecord* w = LookupWindow(h)) return pf::windowing().windowText(w->hwnd, buffer, count);
  const ElementKind* kind = KindOf(h);
  return kind && kind->getText ? kind->getText(h, LookupElement(h), buffer, count) : 0;
}

int KESTO_API _GetPassword(HGUI h, KCHAR* buffer, int count) {
  if (!buffer || !Toolkit().started) return 0;
  const ElementKind* kind = KindOf(h);
  return kind && kind->getPassword ? kind->getPassword(h, LookupElement(h), buffer, count) : 0;
}

int KESTO_API _SetText(HGUI h, const KCHAR* text) {
  if (!text || !Toolkit().started) return 0;
  if (WindowRecord* w = LookupWindow(h)) return pf::windowing().setWindowText(w->hwnd, text) ? 1 : 0;
  const ElementKind* kind = KindOf(h);
  return kind && kind->setText ? kind->setText(h, LookupElement(h), text) : 0;
}

}  // extern "C"
