// The combo box's entries (combo.h): adding, clearing, removing, counting, iterating and reading
// them. An entry handed out by _FirstComboItem and _NextComboItem is named by a reference of its
// own, never by its address, so that a reference kept past its entry's removal finds nothing
// instead of freed memory.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "kesto/controls/combo/combo.h"
#include "kesto/controls/common/item_references.h"
#include "kesto/core/control_math.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/image/image_records.h"

namespace kesto {

namespace {

// The live entries by reference.
ItemReferences<ComboItem>& References() {
  static ItemReferences<ComboItem> references;
  return references;
}

void FreeItem(ComboItem* item) {
  if (!item) return;
  References().drop(item->reference);
  DestroyWideString(&item->text);
  if (item->image) _ReleaseImage(item->image);
  std::free(item);
}

void FreeItems(PtrVector** holder) {
  PtrVector* items = *holder;
  for (std::uint32_t i = 0; items && i < items->count; ++i)
    FreeItem(reinterpret_cast<ComboItem*>(items->items[i]));
  DestroyPtrVector(holder);
}

// Copies min(length, maximum) characters and no terminator; 0 for an empty text.
int CopyText(const ComboItem* item, KCHAR* buffer, int maximum) {
  if (!item || !buffer || maximum < 1 || !item->text || item->text->length == 0) return 0;
  const std::uint32_t n = std::min<std::uint32_t>(item->text->length, maximum);
  std::copy(item->text->chars, item->text->chars + n, buffer);
  return 1;
}

ComboRecord* StartedCombo(HGUI combo) { return Toolkit().started ? LookupCombo(combo) : nullptr; }

}  // namespace

ComboItem* ComboItemAt(const ComboRecord* combo, std::int64_t index) {
  if (!combo || !combo->items || index < 0 || index >= combo->items->count) return nullptr;
  return reinterpret_cast<ComboItem*>(combo->items->items[index]);
}

std::int64_t ComboItemCount(const ComboRecord* combo) {
  return combo && combo->items ? combo->items->count : 0;
}

void ReleaseComboItems(ElementRecord* record) {
  FreeItems(&reinterpret_cast<ComboRecord*>(record)->items);
}

}  // namespace kesto

using namespace kesto;

extern "C" {

int KESTO_API _AddToCombo(HGUI combo, const KCHAR* text, int value, HGUI image) {
  ComboRecord* c = StartedCombo(combo);
  if (!c || !text || !c->items) return 0;
  auto* item = static_cast<ComboItem*>(std::calloc(1, sizeof(ComboItem)));
  if (!item) return 0;
  item->value = value;
  item->text = NewWideString();
  if (!item->text || !WideStringAssign(item->text, text)) {
    FreeItem(item);
    return 0;
  }
  if (_IsImage(image) && HoldImage(image)) item->image = image;
  item->reference = References().issue(item);
  if (!PtrVectorAppend(c->items, reinterpret_cast<std::uintptr_t>(item))) {
    FreeItem(item);
    return 0;
  }
  // 15 pixels a character and the height of an entry; the drop-down never narrows.
  const std::int64_t width = 15 * std::int64_t{item->text->length} + c->itemHeight;
  c->dropWidth = std::max(c->dropWidth, SaturateToInt(width));
  return 1;
}

int KESTO_API _GetComboValue(HGUI combo) {
  const ComboRecord* c = StartedCombo(combo);
  return c ? c->value : 0;
}

int KESTO_API _ClearComboBox(HGUI combo) {
  ComboRecord* c = StartedCombo(combo);
  if (!c) return 0;
  PtrVector* fresh = NewPtrVector();
  if (!fresh) return 0;
  PtrVector* old = c->items;
  c->items = fresh;
  FreeItems(&old);
  return 1;
}

int KESTO_API _RemoveComboItem(HGUI combo, int index) {
  ComboRecord* c = StartedCombo(combo);
  const std::int64_t count = ComboItemCount(c);
  if (!c || count == 0 || index >= count) return 0;
  const std::uint32_t at = static_cast<std::uint32_t>(index < 0 ? count - 1 : index);
  ComboItem* item = ComboItemAt(c, at);
  if (!PtrVectorRemoveAt(c->items, at)) return 0;
  FreeItem(item);
  return 1;
}

KCOMBOITEM KESTO_API _FirstComboItem(HGUI combo) {
  ComboRecord* c = StartedCombo(combo);
  if (!c) return 0;
  c->iterIndex = 0;
  const ComboItem* item = ComboItemAt(c, 0);
  return item ? item->reference : 0;
}

KCOMBOITEM KESTO_API _NextComboItem(HGUI combo) {
  ComboRecord* c = StartedCombo(combo);
  if (!c) return 0;
  // It moves on past the end too (entries added later then count from there).
  if (c->iterIndex < std::numeric_limits<std::int32_t>::max()) ++c->iterIndex;
  const ComboItem* item = ComboItemAt(c, c->iterIndex);
  return item ? item->reference : 0;
}

int KESTO_API _GetComboItemTextEx(KCOMBOITEM reference, KCHAR* buffer, int maximum) {
  if (!Toolkit().started || !reference) return 0;
  return CopyText(References().find(reference), buffer, maximum);
}

int KESTO_API _GetComboItemCount(HGUI combo) {
  return static_cast<int>(ComboItemCount(StartedCombo(combo)));
}

int KESTO_API _GetComboItemText(HGUI combo, int index, KCHAR* buffer, int maximum) {
  return CopyText(ComboItemAt(StartedCombo(combo), index), buffer, maximum);
}

}  // extern "C"
