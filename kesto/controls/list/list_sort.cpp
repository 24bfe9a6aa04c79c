// The List's sort by one column, run by a header click. The rows are ordered by their texts in
// that column, compared code unit by code unit, a text that is a prefix of another before it;
// rows without text (no cell, or an empty one) come first when ascending and last when
// descending. The direction is one flag for the whole list, toggled before each sort.
//
// A stable merge sort (std::stable_sort) does the ordering in O(N log N): rows whose texts are
// equal keep their order, and for distinct texts the order is the one any correct sort by this
// comparison gives. A sort of rows by pairwise exchanges would take quadratic time and hold the
// window for seconds at tens of thousands of rows.
#include <algorithm>
#include <memory>
#include <new>

#include "kesto/controls/list/list_internal.h"
#include "kesto/controls/list/list_sort.h"

namespace kesto {

int CompareListTexts(const KCHAR* a, std::uint32_t aLength, const KCHAR* b,
                     std::uint32_t bLength) {
  const std::uint32_t common = aLength < bLength ? aLength : bLength;
  for (std::uint32_t m = 0; m < common; ++m) {
    // Code units as unsigned 16-bit numbers.
    const auto ca = static_cast<std::uint16_t>(a[m]), cb = static_cast<std::uint16_t>(b[m]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return aLength == bLength ? 0 : (aLength < bLength ? -1 : 1);
}

void SortListByColumn(ListRecord* list, std::int32_t key) {
  if (!list || !list->items) return;
  PtrVector* rows = list->items;
  const std::uint32_t count = rows->count;
  if (count < 2) return;
  // Each row's text in the column, looked up once, and the rows in their order before the sort.
  // When memory is short the list stays as it is, its direction too.
  std::unique_ptr<ListSortEntry[]> entries(new (std::nothrow) ListSortEntry[count]);
  std::unique_ptr<std::uintptr_t[]> before(new (std::nothrow) std::uintptr_t[count]);
  if (!entries || !before) return;
  list->sortAscending = 1 - list->sortAscending;
  for (std::uint32_t i = 0; i < count; ++i) {
    before[i] = rows->items[i];
    const WideString* text = ListCellText(reinterpret_cast<ListItem*>(rows->items[i]), key);
    entries[i] = {text ? text->chars : nullptr, text ? text->length : 0, i};
  }
  // std::stable_sort works in place, more slowly, when it cannot have its buffer.
  if (list->sortAscending) {
    std::stable_sort(entries.get(), entries.get() + count, ListSortsBeforeAscending);
  } else {
    std::stable_sort(entries.get(), entries.get() + count, ListSortsBeforeDescending);
  }
  for (std::uint32_t i = 0; i < count; ++i) rows->items[i] = before[entries[i].row];
}

}  // namespace kesto
