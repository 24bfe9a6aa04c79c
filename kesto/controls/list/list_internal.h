// Inside the List: what its units offer one another.
//
// The model (list.cpp, list_items.cpp, list_selection.cpp, list_storage.cpp, list_layout.cpp,
// list_sort.cpp) keeps the rows, columns and cells, lays out the scroll bars and sorts. The
// painter and the interaction (list_paint*.cpp, list_header*.cpp, list_input*.cpp,
// list_mouse*.cpp, list_pager*.cpp, list_drag*.cpp) implement the handlers that the class
// callback in list.cpp hands each message to. Every handler gets the list's handle and its
// record, looked up just before the call; after anything that may run a callback (a delivery,
// _Show, _SetPos, _SetFocus, a slider scroll) a handler looks the record up again by the handle
// before it touches it, since the callback may have destroyed the list.
#pragma once

#include <cstdint>

#include "kesto/controls/list/list.h"

namespace kesto {

// ---- Storage (list_storage.cpp) ----

// Appends to a row or cell vector, whose capacity doubles (from `firstCapacity`) so that adds
// cost amortised constant time; the new count, or 0 when memory is short (nothing changed).
std::uint32_t ListVectorAppend(PtrVector* vector, std::uintptr_t value,
                               std::uint32_t firstCapacity);
// Removes the entry at index, moving the later ones up; the capacity stays.
void ListVectorRemoveAt(PtrVector* vector, std::uint32_t index);

// A row {image 0, value, not selected} whose only cell is {copy of text, key 1}; nullptr when
// memory is short.
ListItem* NewListItem(const KCHAR* text, std::int32_t value);
// Frees a row: its cells, their texts, its cell vector, its image slot, the record.
void DestroyListItem(ListItem* item);
// A column {copy of title, width, key}; nullptr when memory is short.
ListColumn* NewListColumn(const KCHAR* title, std::int32_t width, std::int32_t key);
void DestroyListColumn(ListColumn* column);
// Frees every row and column and both vectors (the record's fields are cleared).
void DestroyListContents(ListRecord* list);

// The row at a display index, the column at a display index (nullptr past the ends).
inline ListItem* ListRow(const ListRecord* l, std::uint32_t row) {
  return row < l->items->count ? reinterpret_cast<ListItem*>(l->items->items[row]) : nullptr;
}
inline ListColumn* ListColumnAt(const ListRecord* l, std::uint32_t index) {
  return index < l->columns->count ? reinterpret_cast<ListColumn*>(l->columns->items[index])
                                   : nullptr;
}
inline int ListRowCount(const ListRecord* l) { return static_cast<int>(l->items->count); }
inline int ListColumnCount(const ListRecord* l) { return static_cast<int>(l->columns->count); }

// The text of a row's cell of the column with that key (the last such cell), or nullptr when
// the row has none.
const WideString* ListCellText(const ListItem* item, std::int32_t key);
// Replaces the text of the row's cell with that key, or appends the cell; 0 when memory is
// short (the row is as it was).
int ListSetCellText(ListItem* item, std::int32_t key, const KCHAR* text);

// ---- Scroll-bar layout (list_layout.cpp) ----
// Each takes the list's handle and looks the record up again after every call on a scroll bar.

void ListLayoutForColumns(HGUI self);   // after _AddColumnToList
void ListLayoutForRows(HGUI self);      // after _AddItemToList
void ListLayoutForClear(HGUI self);     // after _ClearList
// The end of a column resize (the release tick): the bars' part of it; the tick itself clears
// `tracking` first and settles `hotColumn` afterwards.
void ListLayoutAfterResize(HGUI self);
// WM_SIZE with the new width and height.
void ListLayoutForSize(HGUI self, int width, int height);

// ---- Sorting (list_sort.cpp) ----

// The sort a header click runs, by the column with that key: fewer than 2 rows change nothing;
// otherwise the list's one direction flag toggles (the first sort is ascending) and the rows are
// put in order of their texts in that column, code unit by code unit, a prefix before the longer
// text; rows without text (no cell, or an empty one) first when ascending and last when
// descending; rows whose texts are equal keep their order. Nothing is redrawn.
void SortListByColumn(ListRecord* list, std::int32_t key);

// ---- Notifications (list.cpp) ----

// WM_NOTIFY (code, list id) to the list's parent, delivered; its result.
int ListNotify(const ListRecord* list, int code);

// ---- Painting and interaction (the list-ui units) ----
// The class callback returns what these return.

// WM_APP_DRAW (list_paint.cpp).
void PaintList(HGUI self, ListRecord* list, HGUI draw, const KPAINTREQUEST* request);
// Mouse (list_input*.cpp / list_mouse*.cpp / list_header*.cpp / list_pager*.cpp).
int ListOnMouseMove(HGUI self, ListRecord* list, KLPARAM point);
int ListOnMouseLeave(HGUI self, ListRecord* list);
int ListOnLeftDown(HGUI self, ListRecord* list, KWPARAM wParam, KLPARAM point);
int ListOnLeftUp(HGUI self, ListRecord* list, KLPARAM point);
int ListOnLeftDoubleClick(HGUI self, ListRecord* list, KLPARAM point);
int ListOnClick(HGUI self, ListRecord* list, KLPARAM point);
int ListOnRightDown(HGUI self, ListRecord* list, KWPARAM wParam, KLPARAM point);
// WM_RBUTTONUP and WM_APP_RCLICK (message says which).
int ListOnRightUp(HGUI self, ListRecord* list, unsigned message, KLPARAM point);
int ListOnRightDoubleClick(HGUI self, ListRecord* list, KLPARAM point);
int ListOnWheel(HGUI self, ListRecord* list, KWPARAM wParam);
// The page box: WM_APP_EDIT_ENTER and WM_APP_EDIT_KILLFOCUS from pageEdit.
int ListOnPageEditEnter(HGUI self, ListRecord* list);
int ListOnPageEditKillFocus(HGUI self, ListRecord* list);
// Held-button ticks (list_drag*.cpp): wParam 1 while held, 0 once after the release.
int ListOnSelectTick(HGUI self, ListRecord* list, KWPARAM wParam);
int ListOnResizeTick(HGUI self, ListRecord* list, KWPARAM wParam);
int ListOnMoveTick(HGUI self, ListRecord* list, KWPARAM wParam);

}  // namespace kesto
