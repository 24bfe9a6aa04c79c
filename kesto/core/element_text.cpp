// The texts of windows and elements. A window's text is its title; element kinds that carry a
// text (Button, Edit, Check, Lable, ComboBox) answer here through their controls' records.
#include "kesto/core/element_lookup.h"

namespace pf = kesto::platform;
using namespace kesto;

extern "C" {

int KESTO_API _GetText(HGUI h, KCHAR* buffer, int count) {
  if (!buffer || !Toolkit().started) return 0;
  if (WindowRecord* w = LookupWindow(h)) return pf::windowing().windowText(w->hwnd, buffer, count);
  // Kinds without a text of their own, and the text kinds until their controls are built.
  return 0;
}

int KESTO_API _GetPassword(HGUI, KCHAR* buffer, int) {
  if (!buffer || !Toolkit().started) return 0;
  // Only an Edit keeps a real text beside its mask characters.
  return 0;
}

int KESTO_API _SetText(HGUI h, const KCHAR* text) {
  if (!text || !Toolkit().started) return 0;
  if (WindowRecord* w = LookupWindow(h)) return pf::windowing().setWindowText(w->hwnd, text) ? 1 : 0;
  return 0;
}

}  // extern "C"
