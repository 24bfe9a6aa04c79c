// The element kinds: one descriptor per kind, found from one table by the kind number, so that
// the core asks the descriptor instead of naming kinds. A control lives in its own folder under
// kesto/controls/<name>/ and defines its descriptor there; its row in element_kinds.cpp points at
// it. Kinds whose control is not built yet have a descriptor of the header alone, with what the
// core relies on already (their flags and their ticks).
#pragma once

#include <cstddef>
#include <span>

#include "kesto/core/records.h"

namespace kesto {

// Behaviour flags of a kind.
inline constexpr unsigned kKindOwnsCaret = 0x1;  // gets WM_APP_CARET on each blink while focused

// How the core runs an element's animation tick (the platform timer of its window whose id is
// the element's handle) for the code stored in the element's timerCode.
enum class TickRun {
  // The held-button tick: while the left button is held the window stops delivering mouse moves
  // (trackingMode) and the code is delivered with wParam 1; on the first tick that finds the
  // button up the timer stops, moves are delivered again and the code goes once more with 0.
  kHeldButton,
  // The code is delivered with wParam 0 on every tick, until the control stops its timer.
  kEveryTick,
  // The kind's class callback is called straight with the code on every tick, not delivered:
  // neither the application's callback nor a disabled flag can keep it from ending its timer.
  kClassCallback,
};

// One tick code of a kind and how it runs. Codes are unique across the whole kind table
// (element_kinds_test checks it), so the core finds a code's row whatever element carries it.
struct ElementTick {
  int code;
  TickRun run;
};

struct ElementKind {
  int kind = 0;                      // the number stored in ElementRecord::kind
  const char* name = nullptr;        // for messages and tests
  std::size_t recordSize = 0;        // what the constructor allocates (header and own fields)
  KCALLBACK classCallback = nullptr; // the kind's built-in behaviour
  // Frees what the kind's own fields hold, after DestroyElementCommon and before the record is
  // freed; it also gets records whose constructor stopped half-way (fields still zero).
  // nullptr: the kind holds nothing of its own.
  void (*releaseFields)(ElementRecord* record) = nullptr;
  unsigned flags = 0;
  // The element's text for _GetText and _GetPassword (copy at most count - 1 characters and a
  // terminator; the answer is the function's result), and _SetText. nullptr: the kind has no
  // such text and the operation answers 0.
  int (*getText)(HGUI self, ElementRecord* record, KCHAR* buffer, int count) = nullptr;
  int (*getPassword)(HGUI self, ElementRecord* record, KCHAR* buffer, int count) = nullptr;
  int (*setText)(HGUI self, ElementRecord* record, const KCHAR* text) = nullptr;
  // The window or element whose content the element scrolls, read from the kind's own fields.
  // An element whose scroll owner is its own parent is that parent's scroll bar: it stays in
  // place while the parent's content moves. nullptr: the kind scrolls nothing.
  HGUI (*scrollOwner)(const ElementRecord* record) = nullptr;
  // The kind's animation tick codes and how each runs; empty: the kind has none.
  std::span<const ElementTick> ticks = {};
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

// Whether the element is its parent's own scroll bar (its kind's scroll owner is its parent).
inline bool IsOwnScrollBar(const ElementRecord* e) {
  const ElementKind* k = e ? FindElementKind(e->kind) : nullptr;
  return k && k->scrollOwner && k->scrollOwner(e) == e->parent;
}

// The row of a tick code in the kind table; nullptr when no kind has the code.
const ElementTick* FindElementTick(int code);

// A zero-filled record of the kind's size with its kind set; nullptr for an unknown kind or when
// memory is short. Constructors go through CreateControl (element.h), which calls it.
ElementRecord* NewElementRecord(int kind);

// The plain element's class callback: fills the element with the theme colour and frames it.
int KESTO_API DefaultElementPaint(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam);

}  // namespace kesto
