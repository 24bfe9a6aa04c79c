// The order of the List's sort, for the sort itself, its test and its benchmark.
#pragma once

#include <cstdint>

#include "kesto/controls/list/list.h"

namespace kesto {

// <0, 0 or >0 as text a sorts before, with or after text b: code unit by code unit, and where
// one is a prefix of the other the shorter first.
int CompareListTexts(const KCHAR* a, std::uint32_t aLength, const KCHAR* b,
                     std::uint32_t bLength);

// A row, by its index before the sort, and its text in the sorted column; no text is a length
// of 0 (no cell or an empty one).
struct ListSortEntry {
  const KCHAR* text;
  std::uint32_t length;
  std::uint32_t row;
};

// Ascending: rows without text first, then the texts in order.
inline bool ListSortsBeforeAscending(const ListSortEntry& a, const ListSortEntry& b) {
  if (a.length == 0 || b.length == 0) return a.length == 0 && b.length != 0;
  return CompareListTexts(a.text, a.length, b.text, b.length) < 0;
}

// Descending: the texts in reverse order, then the rows without text.
inline bool ListSortsBeforeDescending(const ListSortEntry& a, const ListSortEntry& b) {
  if (a.length == 0 || b.length == 0) return a.length != 0 && b.length == 0;
  return CompareListTexts(a.text, a.length, b.text, b.length) > 0;
}

}  // namespace kesto
