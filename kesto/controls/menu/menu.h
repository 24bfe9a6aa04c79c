// Menus: a list of rows (a text, optionally a picture each) that the application builds once with
// _Menu and _AddMenuItem and pops up at a screen point with _PopupMenu, and the toolkit's own
// system menu (_PopupSysMenu). A menu (resource type 3) is no element kind: the pop-up that shows
// it is a window of resource type 10 opened through the toolkit's pop-up facility
// (kesto/core/popup.h), which places it, keeps it alone and closes it on Esc, on the loss of the
// focus and with its owner.
//
// The pop-up highlights the row under the mouse, reports a click on a row to its owner as
// WM_COMMAND (the row's id, lParam 0), and closes on that click, on a system key (Alt, F10) and
// as every pop-up does. A row whose text is empty and that has no picture is a separator: a line
// across the row, never highlighted, so that a click on it closes the menu without a command.
// A menu is destroyed when the pop-up showing it closes: pop up a fresh menu each time.
#pragma once

#include <cstdint>

#include "kesto/core/popup.h"
#include "kesto/core/records.h"

namespace kesto {

// The face of a menu's rows: at most 18 characters and a terminator.
inline constexpr int kMenuFaceCapacity = 20;
inline constexpr int kMenuFaceMaxLength = 18;

struct MenuItem {
  WideString* text;
  HGUI image;             // held by the item (the image's holders + 1), or 0
  std::int32_t itemData;  // the application's word, kept and never used
  std::int32_t id;        // reported with WM_COMMAND when the row is clicked
};

// Resource type 3.
struct MenuRecord {
  std::int32_t resType;
  std::int32_t id;
  std::int32_t userData;
  PtrVector* items;         // MenuItem pointers in the order added
  std::int32_t itemHeight;  // every row's height; also the side of the picture column
  std::int32_t menuFlags;   // MENU_IMAGES, MENU_IMAGE_BAND
  std::int32_t width;       // the widest row measured so far; the pop-up's width
  KCHAR face[kMenuFaceCapacity];
  std::int32_t fontSize;
  KCOLOR fontColor;
  HGUI shownBy;  // the pop-up that shows the menu now, 0 when none
};

// Resource type 10: the pop-up window and the menu it shows.
struct PopupMenuRecord {
  PopupRecord popup;  // the window and the owner, which gets the commands
  HGUI menu;
  std::int32_t hoverItem;  // the highlighted row, -1 for none
};

MenuRecord* LookupMenu(HGUI h);
PopupMenuRecord* LookupPopupMenu(HGUI h);

// The row, nullptr outside the menu.
MenuItem* MenuItemAt(const MenuRecord* menu, std::int64_t index);
// Whether the row is a separator: an empty text and no picture.
bool IsMenuSeparator(const MenuItem* item);

// The pop-up's class callback (menu_popup.cpp) and its painter (menu_paint.cpp).
int KESTO_API PopupMenuCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam);
void PaintPopupMenu(HGUI self, HGUI draw, const KPAINTREQUEST* request);

}  // namespace kesto
