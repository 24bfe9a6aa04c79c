// The List (element kind 5): Kesto's report control. A header band of titled columns above rows
// of text cells, row selection, a first column that can stay pinned, two scroll bars of its own
// and a pager strip in the bottom-left corner.
//
// The record, its rows, columns and cells. Rows are kept in display order (a sort reorders
// them); columns in display order too (a drag moves them), each with the creation number `key`
// by which the callers and the cells name it.
#pragma once

#include <cstdint>
#include <type_traits>

#include "kesto/core/element_kinds.h"
#include "kesto/core/records.h"

namespace kesto {

// One cell of a row: its text and the key of the column it belongs to.
struct ListSubItem {
  WideString* text;
  std::int32_t key;
};

// One row.
struct ListItem {
  HGUI image;             // image slot; nothing sets it; released with the row
  PtrVector* subItems;    // ListSubItem*, in the order the cells were made; a key at most once
  std::int32_t value;     // the caller's value given to _AddItemToList
  std::int32_t selected;  // nonzero = selected
};

// One column.
struct ListColumn {
  WideString* title;
  std::int32_t width;  // pixels; no minimum when added, at least 1 after a user resize
  std::int32_t key;    // 1-based creation number; never changes, also when the column moves
};

struct ListRecord {
  ElementRecord element;
  PtrVector* items;                // ListItem*, display order
  PtrVector* columns;              // ListColumn*, display order
  std::int32_t hotColumn;          // header column under the mouse (and the one resized); -1 none
  std::int32_t headerHeight;       // 28
  std::int32_t rowHeight;          // 22
  std::int32_t multiSelect;        // 1; nothing changes it
  std::int32_t lockFirstColumn;    // 1: the first display column is pinned at x = 0
  std::uint32_t pressPoint;        // element point of the press of a held-button operation
  std::int32_t totalColumnWidth;   // sum of the column widths
  std::int32_t totalWidthAtPress;  // totalColumnWidth when a column resize started
  std::int32_t widthAtPress;       // the resized column's width when the resize started
  std::int32_t tracking;           // 1 from the first held tick to the release tick
  std::int32_t lastSelected;       // row selected by the last right press
  std::int32_t scrollYAtPress;     // scrollY when a drag selection started
  std::int32_t dragColumn;         // display index of the column being moved
  std::int32_t dropColumn;         // display index of the column the moved one is over; -1 none
  std::int32_t dragColumnX;        // left edge of the moved column when the move started
  std::int32_t dropBefore;         // 1: insert before dropColumn; 0: after it
  std::int32_t currentPage;        // shown in the pager's page box
  std::int32_t pageCount;          // shown after the "/"
  std::int32_t pagerEnabled;       // 1: the pager strip is shown and active
  std::int32_t pagerHot;           // pager button under the mouse: 0 none, 1 previous, 2 next
  std::int32_t sortAscending;      // toggled before every sort: the first sort is ascending
  KPOINT pressCursor;              // screen cursor at the press of a held-button operation
  KPOINT cursor;                   // screen cursor read at the latest tick
  HGUI hScrollBar;                 // horizontal Slider child, id 1
  HGUI vScrollBar;                 // vertical Slider child, id 2
  HGUI pageEdit;                   // page-number Edit child, id 3
};

static_assert(std::is_standard_layout_v<ListRecord>);

// Fixed sizes of the list's parts.
inline constexpr int kListHeaderHeight = 28;
inline constexpr int kListRowHeight = 22;
inline constexpr int kListBarThickness = 16;  // both scroll bars and the pager strip
inline constexpr int kListPagerWidth = 200;

// Ids of the list's children.
inline constexpr int kListHScrollId = 1, kListVScrollId = 2, kListPageEditId = 3;

// The held-button ticks of a drag selection, a column resize and a column move (public names in
// kesto.h).
inline constexpr int kTickListSelect = LIST_TICK_SELECT, kTickListResize = LIST_TICK_RESIZE,
                     kTickListMove = LIST_TICK_MOVE;

extern const ElementKind kListKind;

// The List record under h (a list whose row and column vectors exist), or nullptr.
ListRecord* LookupList(HGUI h);

}  // namespace kesto
