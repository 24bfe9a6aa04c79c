// Lookups shared by the element, paint and input code: draw surfaces, children and content
// offsets of windows and elements, and the window hosting an element.
#pragma once

#include <cstdint>

#include "kesto/core/delivery.h"
#include "kesto/core/element_kinds.h"
#include "kesto/core/records.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"

namespace kesto {

inline DrawSurface* LookupDraw(HGUI h) {
  void* r = LookupObject(h);
  return r && static_cast<ObjectHeader*>(r)->resType == RES_DRAW ? static_cast<DrawSurface*>(r)
                                                                 : nullptr;
}

// The children vector of a window or element, or nullptr.
inline PtrVector* ChildrenOf(HGUI h) {
  if (WindowRecord* w = LookupWindow(h)) return w->children;
  if (ElementRecord* e = LookupElement(h)) return e->children;
  return nullptr;
}

// The content offset of a window or element (0, 0 for anything else).
inline void ContentOffsetOf(HGUI h, int& x, int& y) {
  if (WindowRecord* w = LookupWindow(h)) {
    x = w->scrollX;
    y = w->scrollY;
  } else if (ElementRecord* e = LookupElement(h)) {
    x = e->scrollX;
    y = e->scrollY;
  } else {
    x = y = 0;
  }
}

// The window that hosts h (h itself for a window); its handle goes to `window`.
inline WindowRecord* HostWindow(HGUI h, HGUI* window = nullptr) {
  for (const ElementRecord* e = LookupElement(h); e; e = LookupElement(h)) h = e->parent;
  WindowRecord* w = LookupWindow(h);
  if (window) *window = w ? h : 0;
  return w;
}

}  // namespace kesto
