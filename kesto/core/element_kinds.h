// The element kinds: one descriptor per kind, found from one table by the kind number, so that
// the core asks the descriptor instead of naming kinds. A control lives in its own folder under
// kesto/controls/<name>/ and defines its descriptor there; its row in element_kinds.cpp points at
// it. Kinds whose control is not built yet have a descriptor of the header alone, with the
// behaviour flags the core relies on already (the Edit owns the caret, the Slider may be its
// parent's scroll bar).
#pragma once

#include <cstddef>

#include "kesto/core/records.h"

namespace kesto {

// Behaviour flags of a kind.
inline constexpr unsigned kKindOwnsCaret = 0x1;       // gets WM_APP_CARET on each blink while focused
inline constexpr unsigned kKindScrollsOwner = 0x2;    // an `owner` follows the header (SliderHeader);
                                                      // with owner == parent it is the parent's
                                                      // scroll bar and does not move with its content

struct ElementKind {
  int kind;                // the number stored in ElementRecord::kind
  const char* name;        // for messages and tests
  std::size_t recordSize;  // what the constructor allocates (the header and the kind's fields)
  KCALLBACK classCallback; // the kind's built-in behaviour
  // Frees what the kind's own fields hold, after DestroyElementCommon and before the record is
  // freed. nullptr: the kind holds nothing of its own.
  void (*releaseFields)(ElementRecord* record);
  unsigned flags;
  // The element's text for _GetText and _GetPassword (copy at most count - 1 characters and a
  // terminator; the answer is the function's result), and _SetText. nullptr: the kind has no
  // such text and the operation answers 0.
  int (*getText)(HGUI self, ElementRecord* record, KCHAR* buffer, int count);
  int (*getPassword)(HGUI self, ElementRecord* record, KCHAR* buffer, int count);
  int (*setText)(HGUI self, ElementRecord* record, const KCHAR* text);
};

// The descriptor of a kind number; nullptr for numbers that are no kind (6 to 8, negative, past
// the last).
const ElementKind* FindElementKind(int kind);

// The descriptor of an element's kind; nullptr when h is not an element.
const ElementKind* KindOf(HGUI h);

// Whether the element's kind has every flag in `flags`.
inline bool KindHas(const ElementRecord* e, unsigned flags) {
  const ElementKind* k = e ? FindElementKind(e->kind) : nullptr;
  return k && (k->flags & flags) == flags;
}

// A zero-filled record of the kind's size with its kind set, for the kind's constructor (which
// then calls CreateElementCommon and frees the record with std::free when that fails); nullptr
// for an unknown kind or when memory is short.
ElementRecord* NewElementRecord(int kind);

// The plain element's class callback: fills the element with the theme colour and frames it.
int KESTO_API DefaultElementPaint(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam);

}  // namespace kesto
