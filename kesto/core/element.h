// Elements: the common creation and destruction of every element kind.
#pragma once

#include <cstddef>
#include <type_traits>

#include "kesto/core/element_kinds.h"
#include "kesto/core/int_math.h"
#include "kesto/core/records.h"

namespace kesto {

// An element's width and height, saturated (its edges may lie anywhere in the int range).
inline int ElementWidth(const ElementRecord& e) { return SubSat(e.right, e.left); }
inline int ElementHeight(const ElementRecord& e) { return SubSat(e.bottom, e.top); }

// A colour as an element paints it: its alpha byte replaced by the element's `alpha`.
inline KCOLOR ElementColor(const ElementRecord& e, KCOLOR rgb) {
  return (rgb & 0x00FFFFFFu) | (static_cast<KCOLOR>(e.alpha & 0xFF) << 24);
}

// Registers a zero-filled record of the kind's size as a new element of `parent`, links it into
// the parent's children and sibling ring, gives it the default font and delivers WM_CREATE.
// Returns the handle, or 0 (the caller then frees the record). Constructors go through
// CreateElementOfKind or CreateControl, which call it.
HGUI CreateElementCommon(ElementRecord* record, int x, int y, int width, int height, HGUI parent,
                         KCALLBACK classCallback, KCALLBACK userCallback, int id, int kind,
                         KLPARAM creationParam);

// Where a new element goes: its rectangle in its parent's coordinates, its parent and its id.
struct ElementPlace {
  int x, y, width, height;
  HGUI parent;
  int id;
};

// A constructor's own step after the common creation: it fills the kind's fields of the new
// element's record and answers false when it cannot (memory is short). A step that runs anything
// that may call a callback looks the record up again by `self` afterwards and answers false when
// it is gone.
using ControlFinish = bool (*)(HGUI self, ElementRecord* record, void* context);

// The creation every element constructor runs, in one order: nothing before the toolkit is
// started, nor for a descriptor that is not its kind number's row in the kind table; a
// zero-filled record of the kind's size; CreateElementCommon with the kind's class
// callback, the application's callback and the creation value; the record freed when that fails,
// also when a callback destroyed the element while it was being made; then `finish` (if any) on
// the record looked up again, and the element destroyed when it answers false. The handle when
// the element still exists at the end, else 0: every kind answers alike whichever step a
// callback destroyed it in.
HGUI CreateElementOfKind(const ElementKind& kind, const ElementPlace& place,
                         KCALLBACK userCallback, KLPARAM creationParam, ControlFinish finish,
                         void* context);

// A control's constructor: CreateElementOfKind without an application callback, whose own step
// `finish` is called as finish(self, Record&) and answers whether it could fill the fields.
template <class Record, class Finish>
HGUI CreateControl(const ElementKind& kind, const ElementPlace& place, Finish finish) {
  static_assert(std::is_standard_layout_v<Record> && offsetof(Record, element) == 0);
  return CreateElementOfKind(
      kind, place, nullptr, 0,
      [](HGUI self, ElementRecord* record, void* step) {
        return (*static_cast<Finish*>(step))(self, *reinterpret_cast<Record*>(record));
      },
      &finish);
}

// Takes an element apart (children first, then WM_DESTROY, unlinking, handle release) and returns
// its record for the kind's destroyer to free; nullptr when it is not an element or is already
// being destroyed.
ElementRecord* DestroyElementCommon(HGUI element);

// Destroys an element by its kind, as _DestroyHGUI does for resource type 5. 1 when destroyed.
int DestroyElement(HGUI element);

}  // namespace kesto
