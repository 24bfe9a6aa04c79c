// The pop-up menu window (resource type 10): _PopupMenu and _PopupSysMenu open it through the
// pop-up facility, its class callback highlights the row under the mouse and reports the row
// clicked.
//
// Handles: WM_CREATE (no row highlighted; the theme colour's alpha as the window's opacity),
// WM_MOUSEMOVE, WM_MOUSELEAVE, WM_APP_CLICK, WM_SYSKEYDOWN (closes), WM_DESTROY (destroys the
// menu it shows) and WM_APP_DRAW; every result is 0 but a refused WM_CREATE.
// Sends: WM_COMMAND (the row's id, lParam 0) to the owner when a row is clicked, then closes.
#include <cstdlib>

#include "kesto/controls/menu/menu.h"
#include "kesto/core/control_math.h"
#include "kesto/core/delivery.h"
#include "kesto/core/input.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"

namespace kesto {

namespace {

constexpr unsigned kWmSysKeyDown = 0x0104;
constexpr unsigned kLayeredAlpha = 2;  // LWA_ALPHA
constexpr int kMoved = 512;            // the window's backgroundPress after a mouse move

// The system menu's rows: minimize, maximize and close, with the ids the window's callbacks
// know (the close row's three blanks before its shortcut are its own).
const KCHAR kMinimizeRow[] = {0x6700, 0x5C0F, 0x5316, '(', 'N', ')', 0};
const KCHAR kMaximizeRow[] = {0x6700, 0x5927, 0x5316, '(', 'X', ')', 0};
const KCHAR kCloseRow[] = {0x5173, 0x95ED, '(', 'C', ')', ' ', ' ', ' ',
                           'A',    'L',    'T', '+', 'F', '4', 0};
const KCHAR kSongFace[] = {0x5B8B, 0x4F53, 0};

// The row under a client height y: rows start 2 pixels down; a point above the first counts as
// the first, one below the last as the last. -1 on a separator or an empty menu.
std::int32_t RowAt(const MenuRecord* m, int y) {
  const std::int64_t count = m->items ? m->items->count : 0;
  if (count == 0) return -1;
  std::int64_t row = (std::int64_t{y} - 2) / m->itemHeight;
  if (row >= count) row = count - 1;
  if (row < 0) row = 0;
  return IsMenuSeparator(MenuItemAt(m, row)) ? -1 : static_cast<std::int32_t>(row);
}

void Repaint(HGUI self) { _Redraw(self, REDRAW_WHOLE, 0, nullptr, nullptr); }

void OnMouseMove(HGUI self, PopupMenuRecord* p, KLPARAM lParam) {
  const MenuRecord* m = LookupMenu(p->menu);
  if (!m) return;
  const std::int32_t row = RowAt(m, PointY(lParam));
  if (row == p->hoverItem && p->popup.window.backgroundPress == kMoved) return;
  p->hoverItem = row;
  p->popup.window.backgroundPress = kMoved;
  Repaint(self);
}

// The highlighted row's command goes to the owner, then the pop-up closes (unless the owner's
// callback closed it already, or destroyed the owner and so the pop-up with it).
void OnClick(HGUI self, PopupMenuRecord* p) {
  const MenuItem* item = MenuItemAt(LookupMenu(p->menu), p->hoverItem);
  if (item && !IsMenuSeparator(item)) {
    const HGUI owner = p->popup.owner;
    DeliverMessage(owner, WM_COMMAND, static_cast<KWPARAM>(item->id), 0);
  }
  ClosePopup(self);
}

// The menu goes with the pop-up that showed it.
void OnDestroy(HGUI self, PopupMenuRecord* p) {
  MenuRecord* m = LookupMenu(p->menu);
  if (!m || m->shownBy != self) return;
  m->shownBy = 0;
  _DestroyMenu(p->menu);
}

// Opens the pop-up for a menu at a screen point: 1 when it is shown.
int ShowMenu(HGUI menu, HGUI owner, int x, int y) {
  MenuRecord* m = LookupMenu(menu);
  if (!m || !m->items || m->items->count == 0) return 0;
  // A menu on the screen already goes with its pop-up.
  if (m->shownBy) {
    ClosePopup(m->shownBy);
    if (!(m = LookupMenu(menu))) return 0;
  }
  auto* record = static_cast<PopupMenuRecord*>(std::calloc(1, sizeof(PopupMenuRecord)));
  if (!record) return 0;
  record->menu = menu;
  const int height = SaturateToInt(std::int64_t{m->itemHeight} * m->items->count + 4);
  return OpenPopup(&record->popup, {.resType = RES_POPUPMENU,
                                    .owner = owner,
                                    .anchor = KRECT{x, y, x, y},
                                    .width = m->width,
                                    .height = height,
                                    .classCallback = &PopupMenuCallback,
                                    .topmost = true})
             ? 1
             : 0;
}

}  // namespace

PopupMenuRecord* LookupPopupMenu(HGUI h) {
  WindowRecord* w = LookupWindow(h);
  return w && w->resType == RES_POPUPMENU ? reinterpret_cast<PopupMenuRecord*>(w) : nullptr;
}

int KESTO_API PopupMenuCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  PopupMenuRecord* p = LookupPopupMenu(self);
  if (!p) return 0;
  switch (message) {
    case WM_CREATE: {
      // The menu may have gone while the pop-up before this one closed.
      MenuRecord* m = LookupMenu(p->menu);
      if (!m) return 1;
      m->shownBy = self;
      p->hoverItem = -1;
      _SetTransparent(self, 0, static_cast<int>(CurrentTheme().themeColor >> 24), kLayeredAlpha);
      return 0;
    }
    case WM_MOUSEMOVE:
      OnMouseMove(self, p, lParam);
      return 0;
    case WM_MOUSELEAVE:
      p->hoverItem = -1;
      Repaint(self);
      return 0;
    case WM_APP_CLICK:
      OnClick(self, p);
      return 0;
    case kWmSysKeyDown:
      ClosePopup(self);
      return 0;
    case WM_DESTROY:
      OnDestroy(self, p);
      return 0;
    case WM_APP_DRAW:
      PaintPopupMenu(self, static_cast<HGUI>(wParam),
                     reinterpret_cast<const KPAINTREQUEST*>(lParam));
      return 0;
    default:
      return 0;
  }
}

}  // namespace kesto

using namespace kesto;

extern "C" {

int KESTO_API _PopupMenu(HGUI menu, HGUI owner, int x, int y) {
  if (!Toolkit().started) return 0;
  return ShowMenu(menu, owner, x, y);
}

int KESTO_API _PopupSysMenu(HGUI owner, int x, int y) {
  if (!Toolkit().started) return 0;
  const HGUI menu = _Menu(24, MENU_IMAGES, kSongFace, 12, 0xFF000000u);
  if (!menu) return 0;
  if (!_AddMenuItem(menu, 0, kMinimizeRow, -1, 0) || !_AddMenuItem(menu, 0, kMaximizeRow, -2, 0) ||
      !_AddMenuItem(menu, 0, kCloseRow, -3, 0) || !ShowMenu(menu, owner, x, y)) {
    _DestroyMenu(menu);
    return 0;
  }
  return 1;
}

}  // extern "C"
