// What the List's painter and mouse handlers share: the point of a mouse message, the list's
// size, the header band and the row under a point, the column walks of the header, and the
// pager's rectangles. Geometry is worked out in 64 bits: sizes and offsets come from outside.
#pragma once

#include <cstdint>

#include "kesto/controls/list/list_internal.h"
#include "kesto/core/control_math.h"
#include "kesto/core/registry.h"
#include "kesto/platform/windowing.h"

namespace kesto {

// An element point of a mouse message: both halves read as unsigned.
struct ListPoint {
  std::int64_t x, y;
};
inline ListPoint ListPointOf(KLPARAM point) {
  const auto packed = static_cast<std::uint32_t>(point);
  return {packed & 0xFFFF, packed >> 16};
}

inline std::int64_t ListWidth(const ListRecord* l) {
  return std::int64_t{l->element.right} - l->element.left;
}
inline std::int64_t ListHeight(const ListRecord* l) {
  return std::int64_t{l->element.bottom} - l->element.top;
}

// Every y at or above the header's bottom edge is the header band; below it is the body.
inline bool InListHeader(const ListRecord* l, std::int64_t y) { return y <= l->headerHeight; }

// The row under an element y, truncated toward zero; rows of no height have no row (-1).
inline std::int64_t ListRowUnder(const ListRecord* l, std::int64_t y, std::int64_t scrollY) {
  if (l->rowHeight == 0) return -1;
  return (y - scrollY - l->headerHeight) / l->rowHeight;
}

inline bool InBox(std::int64_t x, std::int64_t y, std::int64_t left, std::int64_t top,
                  std::int64_t right, std::int64_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

inline void RedrawList(HGUI self) { _Redraw(self, REDRAW_WHOLE, 0, nullptr, nullptr); }
inline bool ListControlHeld() { return platform::windowing().keyState(platform::kVkControl) < 0; }
inline bool ListChildVisible(HGUI child) {
  const ElementRecord* e = LookupElement(child);
  return e && e->visible;
}
inline void HideChild(HGUI child) {
  if (LookupElement(child)) _Show(child, SW_HIDE);
}

// The codes of header events in WM_NOTIFY: the non-client mouse messages' numbers.
inline constexpr int kListNcLeftDown = LIST_NOTIFY_HEADER_LDOWN,
                     kListNcLeftUp = LIST_NOTIFY_HEADER_LUP,
                     kListNcLeftDouble = LIST_NOTIFY_HEADER_LDBLCLK,
                     kListNcRightUp = LIST_NOTIFY_HEADER_RUP,
                     kListNcRightDouble = LIST_NOTIFY_HEADER_RDBLCLK;
inline constexpr int kListGrip = 4;  // the grip's width right of a column's edge

// ---- The header (list_header.cpp) ----

// A column of the header found by a walk: its display index, left edge and width, whether it is
// the pinned first column at x = 0, and whether the point is on its grip.
struct ListHeaderHit {
  int index = -1;
  std::int64_t left = 0, width = 0;
  bool pinned = false, grip = false;
};
// The column whose hit zone {left, 0, left + width + 4, headerHeight} holds the point: with
// lockFirstColumn the pinned column at x = 0 first, then the walk from scrollX that skips columns
// lying wholly left of the list. false when no zone holds it.
bool ListHeaderColumnAt(const ListRecord* l, ListPoint p, ListHeaderHit* hit);
// Header halves of the handlers in list_mouse.cpp.
int ListHeaderMouseMove(HGUI self, ListRecord* l, ListPoint p);
int ListHeaderLeftDown(HGUI self, ListRecord* l, KLPARAM point);
int ListHeaderClick(HGUI self, ListRecord* l, ListPoint p);

// ---- The pager (list_pager.cpp) ----

inline bool InListPager(const ListRecord* l, std::int64_t y) {
  return l->pagerEnabled && y > ListHeight(l) - kListBarThickness;
}
// The pager halves of the handlers: each answers what the handler answers. MouseMove answers -1
// when the body's hover goes on.
int ListPagerMouseMove(HGUI self, ListRecord* l, ListPoint p);
int ListPagerLeftDown(HGUI self, ListRecord* l, ListPoint p);
int ListPagerClick(HGUI self, ListRecord* l, ListPoint p);
void PaintListPager(HGUI draw, const ListRecord* l, std::uint32_t alpha, KCOLOR theme);

}  // namespace kesto
