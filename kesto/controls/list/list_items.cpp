// The List's contents: columns, rows and their cells, and taking rows away. Callers name columns
// by creation index (column c is the one whose key is c + 1, wherever it stands now) and rows by
// display index. Every operation answers 0 when the toolkit is not started or the handle is no
// list, and redraws nothing: the application calls _Redraw after changing the contents.
#include <cstdlib>

#include "kesto/controls/list/list_internal.h"
#include "kesto/core/control_math.h"
#include "kesto/core/toolkit_state.h"

namespace kesto {

namespace {

ListRecord* StartedList(HGUI h) { return Toolkit().started ? LookupList(h) : nullptr; }

// The row at a caller's index, or nullptr when the index is outside the rows.
ListItem* RowAt(const ListRecord* l, int row) {
  return row >= 0 ? ListRow(l, static_cast<std::uint32_t>(row)) : nullptr;
}

// Whether a caller's column creation index names an existing column.
bool HasColumn(const ListRecord* l, int column) {
  return column >= 0 && column < ListColumnCount(l);
}

constexpr std::uint32_t kFirstRowCapacity = 128;
constexpr std::uint32_t kFirstColumnCapacity = 8;

}  // namespace

}  // namespace kesto

using namespace kesto;

extern "C" {

int KESTO_API _AddColumnToList(HGUI list, const KCHAR* title, int width) {
  ListRecord* l = StartedList(list);
  if (!l || !title) return 0;
  ListColumn* column = NewListColumn(title, width, ListColumnCount(l) + 1);
  if (!column ||
      !ListVectorAppend(l->columns, reinterpret_cast<std::uintptr_t>(column),
                        kFirstColumnCapacity)) {
    DestroyListColumn(column);
    return 0;
  }
  l->totalColumnWidth = SaturateToInt(std::int64_t{l->totalColumnWidth} + width);
  ListLayoutForColumns(list);
  return 1;
}

int KESTO_API _AddItemToList(HGUI list, const KCHAR* text, int unused, int value) {
  (void)unused;
  ListRecord* l = StartedList(list);
  if (!l || !text) return 0;
  ListItem* item = NewListItem(text, value);
  if (!item) return 0;
  const std::uint32_t count =
      ListVectorAppend(l->items, reinterpret_cast<std::uintptr_t>(item), kFirstRowCapacity);
  if (!count || count > 0x7FFFFFFFu) {
    if (count) ListVectorRemoveAt(l->items, count - 1);
    DestroyListItem(item);
    return 0;
  }
  ListLayoutForRows(list);
  return static_cast<int>(count);
}

int KESTO_API _SetItemText(HGUI list, int row, int column, const KCHAR* text) {
  ListRecord* l = StartedList(list);
  if (!l || !text || !HasColumn(l, column)) return 0;
  ListItem* item = RowAt(l, row);
  return item ? ListSetCellText(item, column + 1, text) : 0;
}

int KESTO_API _GetListItemText(HGUI list, int row, int column, KCHAR* buffer, int maximum) {
  ListRecord* l = StartedList(list);
  if (!l || !buffer || maximum < 1 || !HasColumn(l, column)) return 0;
  const WideString* text = ListCellText(RowAt(l, row), column + 1);
  if (!text) return 0;
  // No terminator: a caller wanting one passes a zero-filled buffer and a smaller maximum.
  const std::uint32_t count =
      text->length < static_cast<std::uint32_t>(maximum) ? text->length
                                                         : static_cast<std::uint32_t>(maximum);
  for (std::uint32_t i = 0; i < count; ++i) buffer[i] = text->chars[i];
  return 1;
}

int KESTO_API _ClearList(HGUI list) {
  ListRecord* l = StartedList(list);
  if (!l) return 0;
  PtrVector* empty = NewPtrVector();
  if (!empty) return 0;
  PtrVector* old = l->items;
  l->items = empty;
  for (std::uint32_t i = 0; i < old->count; ++i) {
    DestroyListItem(reinterpret_cast<ListItem*>(old->items[i]));
  }
  DestroyPtrVector(&old);
  ListLayoutForClear(list);
  return 1;
}

int KESTO_API _DeleteListItem(HGUI list, int row) {
  ListRecord* l = StartedList(list);
  if (!l) return 0;
  ListItem* item = RowAt(l, row);
  if (!item) return 0;
  ListVectorRemoveAt(l->items, static_cast<std::uint32_t>(row));
  DestroyListItem(item);
  return 1;
}

int KESTO_API _DeleteListSel(HGUI list) {
  ListRecord* l = StartedList(list);
  if (!l) return 0;
  // One pass that keeps the unselected rows in order: linear however many rows are selected.
  PtrVector* rows = l->items;
  std::uint32_t kept = 0;
  for (std::uint32_t i = 0; i < rows->count; ++i) {
    auto* item = reinterpret_cast<ListItem*>(rows->items[i]);
    if (item->selected) {
      DestroyListItem(item);
    } else {
      rows->items[kept++] = rows->items[i];
    }
  }
  for (std::uint32_t i = kept; i < rows->count; ++i) rows->items[i] = 0;
  rows->count = kept;
  return 1;
}

}  // extern "C"
