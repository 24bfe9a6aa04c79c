// The FreeBox's items: adding and clearing them, their values by position and by id, their text,
// the item iteration, and freeing them with the box. An item holds its image (holders + 1) and
// lets go of it when it is freed. The iteration names an item by a reference of its own, issued
// the first time it is handed out, never by its address: a reference kept past the item's end
// finds nothing instead of freed memory.
#include <algorithm>
#include <cstdlib>

#include "kesto/controls/common/item_references.h"
#include "kesto/controls/free_box/free_box.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/image/image_records.h"

namespace kesto {

namespace {

ItemReferences<FreeBoxItem>& References() {
  static ItemReferences<FreeBoxItem> references;
  return references;
}

KFREEBOXITEMREF ReferenceOf(FreeBoxItem* item) {
  if (!item) return 0;
  if (!item->reference) item->reference = References().issue(item);
  return item->reference;
}

// The first item with that id, or nullptr.
FreeBoxItem* ItemWithId(const FreeBoxRecord* b, int id) {
  for (std::int64_t i = 0, n = FreeBoxCount(b); i < n; ++i) {
    FreeBoxItem* item = FreeBoxItemAt(b, i);
    if (item->id == id) return item;
  }
  return nullptr;
}

int SetValueOfId(HGUI box, int id, int value, std::int32_t FreeBoxItem::*field) {
  FreeBoxRecord* b = LookupFreeBox(box);
  FreeBoxItem* item = b ? ItemWithId(b, id) : nullptr;
  if (!item) return 0;
  item->*field = value;
  return 1;
}

void FreeEach(PtrVector* items) {
  if (!items) return;
  for (std::uint32_t i = 0; i < items->count; ++i)
    FreeFreeBoxItem(reinterpret_cast<FreeBoxItem*>(items->items[i]));
}

}  // namespace

std::int64_t FreeBoxCount(const FreeBoxRecord* b) { return b->items ? b->items->count : 0; }

FreeBoxItem* FreeBoxItemAt(const FreeBoxRecord* b, std::int64_t index) {
  if (index < 0 || index >= FreeBoxCount(b)) return nullptr;
  return reinterpret_cast<FreeBoxItem*>(b->items->items[index]);
}

void FreeFreeBoxItem(FreeBoxItem* item) {
  if (!item) return;
  References().drop(item->reference);
  DestroyWideString(&item->text);
  if (item->image) _ReleaseImage(item->image);
  std::free(item);
}

void DestroyFreeBoxItems(FreeBoxRecord* b) {
  FreeEach(b->items);
  DestroyPtrVector(&b->items);
}

}  // namespace kesto

using namespace kesto;

extern "C" {

int KESTO_API _AddToFreeBox(HGUI box, const KCHAR* text, HGUI image, int value1, int id) {
  FreeBoxRecord* b = LookupFreeBox(box);
  if (!b || !text) return 0;
  auto* item = static_cast<FreeBoxItem*>(std::calloc(1, sizeof(FreeBoxItem)));
  if (!item) return 0;
  item->text = NewWideString();
  if (!item->text || !WideStringAssign(item->text, text) ||
      !PtrVectorAppend(b->items, reinterpret_cast<std::uintptr_t>(item))) {
    FreeFreeBoxItem(item);
    return 0;
  }
  item->value1 = value1;
  item->id = id;
  if (HoldImage(image)) item->image = image;
  FreeBoxLayout(box);
  return 1;
}

int KESTO_API _ClearFreeBox(HGUI box) {
  FreeBoxRecord* b = LookupFreeBox(box);
  if (!b) return 0;
  PtrVector* fresh = NewPtrVector();
  if (!fresh) return 0;
  PtrVector* old = b->items;
  b->items = fresh;
  b->hoverIndex = b->prevHover = -1;
  EndFreeBoxDrag(box, b);
  // The items go last: releasing an image runs no callback, but the box is consistent already.
  FreeEach(old);
  DestroyPtrVector(&old);
  FreeBoxLayout(box);
  return 1;
}

int KESTO_API _SetFreeBoxItemValue(HGUI box, int position, int value) {
  const FreeBoxRecord* b = LookupFreeBox(box);
  FreeBoxItem* item = b ? FreeBoxItemAt(b, position) : nullptr;
  if (!item) return 0;
  item->value1 = value;
  return 1;
}

int KESTO_API _GetFreeBoxItemValue(HGUI box, int position) {
  const FreeBoxRecord* b = LookupFreeBox(box);
  const FreeBoxItem* item = b ? FreeBoxItemAt(b, position) : nullptr;
  return item ? item->value1 : 0;
}

int KESTO_API _SetFreeBoxItemValue1(HGUI box, int id, int value) {
  return SetValueOfId(box, id, value, &FreeBoxItem::value1);
}
int KESTO_API _SetFreeBoxItemValue2(HGUI box, int id, int value) {
  return SetValueOfId(box, id, value, &FreeBoxItem::value2);
}
int KESTO_API _SetFreeBoxItemValue3(HGUI box, int id, int value) {
  return SetValueOfId(box, id, value, &FreeBoxItem::value3);
}

int KESTO_API _GetFreeBoxItemText(HGUI box, int id, KCHAR* buffer, int length) {
  const FreeBoxRecord* b = LookupFreeBox(box);
  if (!b || !buffer) return 0;
  for (std::int64_t i = 0, n = FreeBoxCount(b); i < n; ++i) {
    const FreeBoxItem* item = FreeBoxItemAt(b, i);
    if (item->id != id || !item->text || item->text->length == 0) continue;
    // No terminator: the caller's buffer is cleared and one character longer.
    const std::int64_t count = std::min<std::int64_t>(item->text->length, std::max(length, 0));
    std::copy_n(item->text->chars, count, buffer);
    return 1;
  }
  return 0;
}

KFREEBOXITEMREF KESTO_API _FirstFreeBoxItem(HGUI box) {
  FreeBoxRecord* b = LookupFreeBox(box);
  if (!b) return 0;
  b->iterCursor = 0;
  return ReferenceOf(FreeBoxItemAt(b, 0));
}

KFREEBOXITEMREF KESTO_API _NextFreeBoxItem(HGUI box) {
  FreeBoxRecord* b = LookupFreeBox(box);
  if (!b) return 0;
  // The cursor stops one past the last item, so that it never wraps round.
  if (b->iterCursor < FreeBoxCount(b)) ++b->iterCursor;
  return ReferenceOf(FreeBoxItemAt(b, b->iterCursor));
}

int KESTO_API _GetFreeBoxItemValueEx(KFREEBOXITEMREF reference) {
  const FreeBoxItem* item = Toolkit().started ? References().find(reference) : nullptr;
  return item ? item->value1 : 0;
}

int KESTO_API _GetFreeBoxItemIdEx(KFREEBOXITEMREF reference) {
  const FreeBoxItem* item = Toolkit().started ? References().find(reference) : nullptr;
  return item ? item->id : 0;
}

}  // extern "C"
