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
#include <vector>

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
  if (rows->count < 2) return;
  list->sortAscending = 1 - list->sortAscending;
  const bool ascending = list->sortAscending != 0;

  // Each row with its text in the column, looked up once.
  std::vector<ListSortEntry> entries;
  entries.reserve(rows->count);
  for (std::uint32_t i = 0; i < rows->count; ++i) {
    auto* item = reinterpret_cast<ListItem*>(rows->items[i]);
    const WideString* text = ListCellText(item, key);
    entries.push_back({item, text ? text->chars : nullptr, text ? text->length : 0});
  }
  if (ascending) {
    std::stable_sort(entries.begin(), entries.end(), ListSortsBeforeAscending);
  } else {
    std::stable_sort(entries.begin(), entries.end(), ListSortsBeforeDescending);
  }
  for (std::uint32_t i = 0; i < rows->count; ++i) {
    rows->items[i] = reinterpret_cast<std::uintptr_t>(entries[i].item);
  }
}

}  // namespace kesto
