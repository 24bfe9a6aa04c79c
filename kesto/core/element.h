// Elements: the common creation and destruction of every element kind.
#pragma once

#include "kesto/core/records.h"

namespace kesto {

// A colour as an element paints it: its alpha byte replaced by the element's `alpha`.
inline KCOLOR ElementColor(const ElementRecord& e, KCOLOR rgb) {
  return (rgb & 0x00FFFFFFu) | (static_cast<KCOLOR>(e.alpha & 0xFF) << 24);
}

// Registers a zero-filled record of the kind's size as a new element of `parent`, links it into
// the parent's children and sibling ring, gives it the default font and delivers WM_CREATE.
// Returns the handle, or 0 (the caller then frees the record).
HGUI CreateElementCommon(ElementRecord* record, int x, int y, int width, int height, HGUI parent,
                         KCALLBACK classCallback, KCALLBACK userCallback, int id, int kind,
                         KLPARAM creationParam);

// Takes an element apart (children first, then WM_DESTROY, unlinking, handle release) and returns
// its record for the kind's destroyer to free; nullptr when it is not an element or is already
// being destroyed.
ElementRecord* DestroyElementCommon(HGUI element);

// Destroys an element by its kind, as _DestroyHGUI does for resource type 5. 1 when destroyed.
int DestroyElement(HGUI element);

}  // namespace kesto
