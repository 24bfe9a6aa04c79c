// The slot table behind handles, the registry of the running toolkit and the exported type tests.
#include "kesto/core/registry.h"

#include <cstdlib>

#include "kesto/core/toolkit_state.h"
#include "kesto/platform/windowing.h"

namespace kesto {

// A handle is an index into a table of record pointers, and the type tests and typed lookups read
// the resource type at the start of the record found there. Registering takes a free index and
// then fills it; unregistering empties it and hands the record back without freeing it. The
// registry is reached only while the toolkit is started, so before and after that each handle
// looks empty.
SlotTable* CreateSlotTable(std::uint32_t capacity) {
  if (capacity <= 1) return nullptr;
  auto* table = static_cast<SlotTable*>(std::calloc(1, sizeof(SlotTable)));
  if (!table) return nullptr;
  // Index 0 is never issued but index `capacity` is, so at least capacity + 1 places are needed.
  table->slots = static_cast<void**>(std::calloc(std::size_t{capacity} + 2, sizeof(void*)));
  if (!table->slots) {
    std::free(table);
    return nullptr;
  }
  table->capacity = capacity;
  return table;
}

int DestroySlotTable(SlotTable** holder) {
  if (!holder || !*holder) return 0;
  std::free((*holder)->slots);
  std::free(*holder);
  *holder = nullptr;
  return 1;
}

std::uint32_t AllocSlot(SlotTable* table) {
  // This test also ends the search below: with fewer slots used than the capacity, an empty one
  // exists.
  if (!table || table->used >= table->capacity) return 0;
  std::uint32_t i = table->cursor;
  do {
    // With capacity 5000 and cursor 5000 the search goes on at 1. Because it starts after the last
    // index issued, a handle just freed is normally not reused at once, and a stale copy finds
    // nothing for a while.
    if (++i > table->capacity) i = 1;
  } while (table->slots[i]);
  // The slot counts as used before it is filled, and FreeSlot does not take back an empty one, so
  // SetSlot must follow.
  ++table->used;
  table->cursor = i;
  return i;
}

int SetSlot(SlotTable* table, std::uint32_t index, void* object) {
  if (!table || !object || index == 0 || index > table->capacity) return 0;
  table->slots[index] = object;
  return 1;
}

void* GetSlot(const SlotTable* table, std::uint32_t index) {
  if (!table || index == 0 || index > table->capacity) return nullptr;
  return table->slots[index];
}

void* FreeSlot(SlotTable* table, std::uint32_t index) {
  if (!table || index == 0 || index > table->capacity || table->used == 0) return nullptr;
  void* object = table->slots[index];
  // Freeing the same handle twice must not lower the count twice.
  if (!object) return nullptr;
  table->slots[index] = nullptr;
  --table->used;
  return object;
}

void* LookupObject(HGUI h) {
  const ToolkitState& state = Toolkit();
  return state.started ? GetSlot(state.registry, h) : nullptr;
}

int ObjectType(HGUI h) {
  const void* record = LookupObject(h);
  return record ? static_cast<const ObjectHeader*>(record)->resType : 0;
}

HGUI RegisterObject(void* record) {
  ToolkitState& state = Toolkit();
  if (!state.started || state.stopping || !record) return 0;
  const std::uint32_t h = AllocSlot(state.registry);
  if (h) SetSlot(state.registry, h, record);
  return h;
}

void* UnregisterObject(HGUI h) {
  ToolkitState& state = Toolkit();
  return state.started ? FreeSlot(state.registry, h) : nullptr;
}

WindowRecord* LookupWindow(HGUI h) {
  void* record = LookupObject(h);
  return record && IsWindowLikeType(static_cast<ObjectHeader*>(record)->resType)
             ? static_cast<WindowRecord*>(record)
             : nullptr;
}

ElementRecord* LookupElement(HGUI h) {
  void* record = LookupObject(h);
  return record && static_cast<ObjectHeader*>(record)->resType == RES_ELEMENT
             ? static_cast<ElementRecord*>(record)
             : nullptr;
}

int IsPallet(HGUI h) { return ObjectType(h) == RES_PALLET; }

HGUI ToolkitWindowOf(platform::WindowHandle hwnd) {
  if (!Toolkit().started || hwnd == 0) return 0;
  const HGUI h = platform::windowing().windowWord(hwnd);
  const WindowRecord* window = LookupWindow(h);
  // The window word alone proves nothing: the record it names must also point back to this
  // platform window.
  return window && window->hwnd == hwnd ? h : 0;
}

}  // namespace kesto

using kesto::ObjectType;

extern "C" {

int KESTO_API _GetResType(HGUI h) { return ObjectType(h); }
int KESTO_API _IsWindow(HGUI h) { return kesto::IsWindowLikeType(ObjectType(h)) ? 1 : 0; }
int KESTO_API _IsDialog(HGUI h) { return ObjectType(h) == RES_DIALOG; }
int KESTO_API _IsElement(HGUI h) { return ObjectType(h) == RES_ELEMENT; }
int KESTO_API _IsDraw(HGUI h) { return ObjectType(h) == RES_DRAW; }
int KESTO_API _IsImage(HGUI h) { return ObjectType(h) == RES_IMAGE; }
int KESTO_API _IsImageList(HGUI h) { return ObjectType(h) == RES_IMAGELIST; }
int KESTO_API _IsMenu(HGUI h) { return ObjectType(h) == RES_MENU; }
int KESTO_API _IsTimer(HGUI h) { return ObjectType(h) == RES_TIMER; }

}  // extern "C"
