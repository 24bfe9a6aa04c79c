// The object registry: one table of record pointers indexed by handle (1 to 5000), handed out in
// rotation, and the lookups every other unit makes through it.
#pragma once

#include <cstdint>

#include "kesto/core/records.h"

namespace kesto {

struct SlotTable {
  std::uint32_t used;      // occupied slots
  std::uint32_t capacity;  // highest usable index
  std::uint32_t cursor;    // index issued last, 0 at the start
  void** slots;            // slots[1..capacity]; slots[0] is never a handle
};

inline constexpr std::uint32_t kRegistryCapacity = 5000;

// nullptr when capacity <= 1 or memory is short.
SlotTable* CreateSlotTable(std::uint32_t capacity);
// Frees the table (not the objects still in it) and clears the holder; 0 when already null.
int DestroySlotTable(SlotTable** holder);
// The next free index after the cursor, wrapping from capacity to 1; 0 when the table is full.
// The slot stays empty until SetSlot.
std::uint32_t AllocSlot(SlotTable* table);
int SetSlot(SlotTable* table, std::uint32_t index, void* object);
void* GetSlot(const SlotTable* table, std::uint32_t index);
// Empties the slot and returns what it held (the caller frees it), or nullptr.
void* FreeSlot(SlotTable* table, std::uint32_t index);

// ---- The registry of the running toolkit ----

// The record under h; nullptr while the toolkit is stopped, for 0, out of range or empty slots.
void* LookupObject(HGUI h);
// The resource type of the record under h, 0 when there is none.
int ObjectType(HGUI h);
// AllocSlot and SetSlot in one; 0 when stopped or stopping, the registry is full or the record
// is null.
HGUI RegisterObject(void* record);
// FreeSlot on the registry; the record that was there, or nullptr.
void* UnregisterObject(HGUI h);

// Windows, dialogs and popups all begin with a WindowRecord and own a window of class "_gf_".
inline bool IsWindowLikeType(int type) { return type == RES_WINDOW || type == RES_DIALOG ||
                                                (type >= RES_POPUPMENU && type <= RES_POPUP13); }
WindowRecord* LookupWindow(HGUI h);
ElementRecord* LookupElement(HGUI h);
int IsPallet(HGUI h);
// The toolkit window shown by the platform window `hwnd` (read from the window's word), or 0.
HGUI ToolkitWindowOf(platform::WindowHandle hwnd);

}  // namespace kesto
