// The List's storage: the row and cell vectors, which grow by doubling so that a list of a
// hundred thousand rows is filled in amortised constant time per row, and the rows, cells and
// columns with their texts, each text held in a buffer of exactly its length.
#include <cstdlib>
#include <cstring>
#include <string>

#include "kesto/controls/list/list_internal.h"
#include "kesto/kesto.h"

namespace kesto {

namespace {

// A WideString holding a copy of text in a buffer of its length (plus the terminator).
WideString* NewExactText(const KCHAR* text) {
  const std::size_t length = std::char_traits<KCHAR>::length(text);
  // Length and capacity are 32-bit fields, so a longer text is refused here and the cast below
  // cannot truncate. An empty text passes: it gets a buffer of one unit holding just the
  // terminator.
  if (length >= 0xFFFFFFFFu) return nullptr;
  auto* string = static_cast<WideString*>(std::calloc(1, sizeof(WideString)));
  if (!string) return nullptr;
  string->chars = static_cast<KCHAR*>(std::malloc((length + 1) * sizeof(KCHAR)));
  if (!string->chars) {
    std::free(string);
    return nullptr;
  }
  std::memcpy(string->chars, text, (length + 1) * sizeof(KCHAR));
  // Capacity leaves out the terminator: "abc" stores 3 in both fields while the buffer holds 4
  // units.
  string->length = string->capacity = static_cast<std::uint32_t>(length);
  return string;
}

// The cell owns its copy of the text. On failure nothing stays allocated, so callers need only
// test for null.
ListSubItem* NewSubItem(const KCHAR* text, std::int32_t key) {
  auto* cell = static_cast<ListSubItem*>(std::calloc(1, sizeof(ListSubItem)));
  if (!cell) return nullptr;
  cell->text = NewExactText(text);
  if (!cell->text) {
    std::free(cell);
    return nullptr;
  }
  cell->key = key;
  return cell;
}

void DestroySubItem(ListSubItem* cell) {
  if (!cell) return;
  DestroyWideString(&cell->text);
  std::free(cell);
}

constexpr std::uint32_t kFirstCellCapacity = 2;

}  // namespace

// Answers the new count, which is the value's index plus one, so 0 is free to mean failure; a
// failed append leaves the vector as it was. With a firstCapacity of 2 the capacity runs 2, 4, 8.
std::uint32_t ListVectorAppend(PtrVector* vector, std::uintptr_t value,
                               std::uint32_t firstCapacity) {
  if (!vector || vector->count == 0xFFFFFFFFu) return 0;
  if (vector->count >= vector->capacity) {
    // The doubling is done in 64 bits because 0x80000000 * 2 would wrap to 0 in 32; the result is
    // then cut to 0xFFFFFFFF. The next line also covers a firstCapacity of 0, giving room for one
    // value.
    std::uint64_t capacity = vector->capacity ? std::uint64_t{vector->capacity} * 2 : firstCapacity;
    if (capacity < std::uint64_t{vector->count} + 1) capacity = std::uint64_t{vector->count} + 1;
    if (capacity > 0xFFFFFFFFu) capacity = 0xFFFFFFFFu;
    // The result goes into its own variable because a failed realloc leaves the old block
    // allocated, and vector->items must keep pointing to it.
    void* grown = std::realloc(vector->items, capacity * sizeof(std::uintptr_t));
    if (!grown) return 0;
    vector->items = static_cast<std::uintptr_t*>(grown);
    // Places after `count` are 0, as in every PtrVector.
    std::memset(vector->items + vector->capacity, 0,
                (capacity - vector->capacity) * sizeof(std::uintptr_t));
    vector->capacity = static_cast<std::uint32_t>(capacity);
  }
  vector->items[vector->count++] = value;
  return vector->count;
}

// Closes the gap and keeps the order: with 5 values and index 1, the 3 after it move down one
// place. What the removed value points to is not freed; that stays with the caller.
void ListVectorRemoveAt(PtrVector* vector, std::uint32_t index) {
  if (!vector || index >= vector->count) return;
  std::memmove(vector->items + index, vector->items + index + 1,
               (vector->count - index - 1) * sizeof(std::uintptr_t));
  vector->items[--vector->count] = 0;
}

// A new row starts with one cell, under key 1, holding the text.
ListItem* NewListItem(const KCHAR* text, std::int32_t value) {
  auto* item = static_cast<ListItem*>(std::calloc(1, sizeof(ListItem)));
  if (!item) return nullptr;
  item->subItems = NewPtrVector();
  ListSubItem* cell = item->subItems ? NewSubItem(text, 1) : nullptr;
  if (!cell ||
      !ListVectorAppend(item->subItems, reinterpret_cast<std::uintptr_t>(cell),
                        kFirstCellCapacity)) {
    // The cell is not in the vector on any path that leads here, so it has to be freed separately.
    DestroySubItem(cell);
    DestroyPtrVector(&item->subItems);
    std::free(item);
    return nullptr;
  }
  item->value = value;
  return item;
}

// The vector holds bare addresses, so the cells are freed before it; the other way round their
// addresses would be lost.
void DestroyListItem(ListItem* item) {
  if (!item) return;
  if (PtrVector* cells = item->subItems) {
    for (std::uint32_t i = 0; i < cells->count; ++i) {
      DestroySubItem(reinterpret_cast<ListSubItem*>(cells->items[i]));
    }
    DestroyPtrVector(&item->subItems);
  }
  if (item->image) _ReleaseImage(item->image);
  std::free(item);
}

ListColumn* NewListColumn(const KCHAR* title, std::int32_t width, std::int32_t key) {
  auto* column = static_cast<ListColumn*>(std::calloc(1, sizeof(ListColumn)));
  if (!column) return nullptr;
  column->title = NewExactText(title);
  if (!column->title) {
    std::free(column);
    return nullptr;
  }
  column->width = width;
  column->key = key;
  return column;
}

void DestroyListColumn(ListColumn* column) {
  if (!column) return;
  DestroyWideString(&column->title);
  std::free(column);
}

// Frees the rows and columns with all they own, but not the record itself.
void DestroyListContents(ListRecord* list) {
  if (PtrVector* rows = list->items) {
    for (std::uint32_t i = 0; i < rows->count; ++i) {
      DestroyListItem(reinterpret_cast<ListItem*>(rows->items[i]));
    }
    DestroyPtrVector(&list->items);
  }
  if (PtrVector* columns = list->columns) {
    for (std::uint32_t i = 0; i < columns->count; ++i) {
      DestroyListColumn(reinterpret_cast<ListColumn*>(columns->items[i]));
    }
    DestroyPtrVector(&list->columns);
  }
}

// Searches from the last cell back, so if two cells share a key the later one answers. The text
// still belongs to the cell, and ListSetCellText destroys it when it replaces it.
const WideString* ListCellText(const ListItem* item, std::int32_t key) {
  const PtrVector* cells = item ? item->subItems : nullptr;
  if (!cells) return nullptr;
  for (std::uint32_t i = cells->count; i-- > 0;) {
    const auto* cell = reinterpret_cast<const ListSubItem*>(cells->items[i]);
    if (cell->key == key) return cell->text;
  }
  return nullptr;
}

int ListSetCellText(ListItem* item, std::int32_t key, const KCHAR* text) {
  if (!item || !item->subItems || !text) return 0;
  PtrVector* cells = item->subItems;
  for (std::uint32_t i = 0; i < cells->count; ++i) {
    auto* cell = reinterpret_cast<ListSubItem*>(cells->items[i]);
    if (cell->key != key) continue;
    // The copy is made before the old text goes: if memory is short the cell keeps its text, and
    // the new text may even point into the old one.
    WideString* copy = NewExactText(text);
    if (!copy) return 0;
    DestroyWideString(&cell->text);
    cell->text = copy;
    return 1;
  }
  // The row has no cell for this key yet, so one is added at the end; cells therefore stand in the
  // order they were first set, not by key.
  ListSubItem* cell = NewSubItem(text, key);
  if (!cell) return 0;
  if (!ListVectorAppend(cells, reinterpret_cast<std::uintptr_t>(cell), kFirstCellCapacity)) {
    DestroySubItem(cell);
    return 0;
  }
  return 1;
}

}  // namespace kesto
