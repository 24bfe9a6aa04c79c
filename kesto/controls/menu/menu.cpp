// Menus (menu.h): making one, adding its rows with the width each needs, and destroying it with
// the pop-up that shows it.
#include "kesto/controls/menu/menu.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "kesto/core/control_math.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/image/image_records.h"

namespace kesto {

namespace {

void FreeItem(MenuItem* item) {
  if (!item) return;
  DestroyWideString(&item->text);
  if (item->image) _ReleaseImage(item->image);
  std::free(item);
}

// The width a row needs: the font size and 4, a full cell (size / 3 + size) per character from
// U+0100 on and a half cell ((size >> 1) + (size >> 1) / 3) per character below, and the picture
// column with its 1-pixel gap.
std::int64_t RowWidth(const MenuRecord* m, const KCHAR* text) {
  const std::int64_t size = m->fontSize;
  std::int64_t w = size + 4;
  for (const KCHAR* c = text; *c; ++c)
    w += *c >= 256 ? size / 3 + size : (size >> 1) + (size >> 1) / 3;
  if (m->menuFlags & MENU_IMAGES) w += std::int64_t{m->itemHeight} + 1;
  return w;
}

}  // namespace

MenuRecord* LookupMenu(HGUI h) {
  void* r = LookupObject(h);
  return r && static_cast<ObjectHeader*>(r)->resType == RES_MENU ? static_cast<MenuRecord*>(r)
                                                                 : nullptr;
}

MenuItem* MenuItemAt(const MenuRecord* menu, std::int64_t index) {
  if (!menu || !menu->items || index < 0 || index >= menu->items->count) return nullptr;
  return reinterpret_cast<MenuItem*>(menu->items->items[index]);
}

bool IsMenuSeparator(const MenuItem* item) {
  return item && !item->image && (!item->text || item->text->length == 0);
}

}  // namespace kesto

using namespace kesto;

extern "C" {

HGUI KESTO_API _Menu(int itemHeight, int flags, const KCHAR* face, int fontSize, KCOLOR color) {
  // A row needs some height: the row under the mouse is found by dividing by it.
  if (!Toolkit().started || !face || itemHeight < 1) return 0;
  const std::size_t faceLength = std::char_traits<KCHAR>::length(face);
  if (faceLength > kMenuFaceMaxLength) return 0;
  auto* m = static_cast<MenuRecord*>(std::calloc(1, sizeof(MenuRecord)));
  if (!m) return 0;
  m->resType = RES_MENU;
  const HGUI h = RegisterObject(m);
  m->items = h ? NewPtrVector() : nullptr;
  if (!m->items) {
    if (h) UnregisterObject(h);
    std::free(m);
    return 0;
  }
  m->itemHeight = itemHeight;
  m->menuFlags = flags;
  std::copy(face, face + faceLength + 1, m->face);
  m->fontSize = fontSize;
  m->fontColor = color;
  return h;
}

int KESTO_API _AddMenuItem(HGUI menu, HGUI image, const KCHAR* text, int id, int itemData) {
  if (!Toolkit().started || !text) return 0;
  MenuRecord* m = LookupMenu(menu);
  if (!m) return 0;
  auto* item = static_cast<MenuItem*>(std::calloc(1, sizeof(MenuItem)));
  if (!item) return 0;
  item->itemData = itemData;
  item->id = id;
  item->text = NewWideString();
  if (!item->text || !WideStringAssign(item->text, text)) {
    FreeItem(item);
    return 0;
  }
  if (_IsImage(image) && HoldImage(image)) item->image = image;
  if (!PtrVectorAppend(m->items, reinterpret_cast<std::uintptr_t>(item))) {
    FreeItem(item);
    return 0;
  }
  // The menu never narrows.
  m->width = std::max(m->width, SaturateToInt(RowWidth(m, text)));
  return 1;
}

int KESTO_API _DestroyMenu(HGUI menu) {
  if (!Toolkit().started) return 0;
  MenuRecord* m = LookupMenu(menu);
  if (!m) return 0;
  // A menu on the screen goes with its pop-up, whose end destroys it.
  if (m->shownBy && LookupPopupMenu(m->shownBy)) {
    ClosePopup(m->shownBy);
    if (!(m = LookupMenu(menu))) return 1;
  }
  UnregisterObject(menu);
  for (std::uint32_t i = 0; m->items && i < m->items->count; ++i)
    FreeItem(reinterpret_cast<MenuItem*>(m->items->items[i]));
  DestroyPtrVector(&m->items);
  std::free(m);
  return 1;
}

}  // extern "C"
