// The pop-up menu's painter: white ground, the picture column (shaded in the theme colour with
// MENU_IMAGE_BAND), each row's picture and text, separators as a line, the highlighted row in
// translucent blue over its text, and a grey frame. Only the rows that show are drawn, so that a
// menu taller than the screen costs what the screen holds.
#include "kesto/controls/menu/menu.h"
#include "kesto/core/int_math.h"
#include "kesto/core/toolkit_state.h"

namespace kesto {

namespace {

constexpr KCOLOR kGround = 0xFFFFFFFFu, kFrame = 0xFF828282u, kSeparator = 0xFFC8C8C8u;
constexpr KCOLOR kHoverTop = 0x64235AC8u, kHoverBottom = 0x32235AC8u;
constexpr unsigned kOneLineMiddle = 0x18;

void PaintRow(HGUI draw, const MenuRecord* m, const MenuItem* item, const KRECT& area, int y) {
  const int ih = m->itemHeight;
  KRECT text{0, y, area.right, AddSat(y, ih)};
  if (m->menuFlags & MENU_IMAGES) {
    if (item->image && _IsImage(item->image)) _DrawImageEx(draw, item->image, 2, y, ih - 1, ih);
    text.left = AddSat(ih, 1);
  }
  if (IsMenuSeparator(item)) {
    const int middle = AddSat(y, ih / 2);
    const KRECT line{AddSat(text.left, 2), middle, area.right - 4, AddSat(middle, 1)};
    _FillRect(draw, &line, kSeparator);
    return;
  }
  _TextOutEx(draw, &text, item->text->chars, -1, kOneLineMiddle, m->face, m->fontSize, m->fontColor,
             0);
}

}  // namespace

void PaintPopupMenu(HGUI self, HGUI draw, const KPAINTREQUEST* request) {
  const PopupMenuRecord* p = LookupPopupMenu(self);
  const MenuRecord* m = p ? LookupMenu(p->menu) : nullptr;
  if (!m || !request || request->reason != REDRAW_WHOLE) return;
  KRECT area{};
  if (!_GetRect(self, &area)) return;
  _FillRect(draw, &area, kGround);
  if ((m->menuFlags & MENU_IMAGES) && (m->menuFlags & MENU_IMAGE_BAND)) {
    const KRECT band{0, 0, AddSat(m->itemHeight, 1), area.bottom};
    _FillRect(draw, &band, CurrentTheme().themeColor | 0xFF000000u);
  }
  std::int64_t y = 2;
  for (std::uint32_t i = 0; m->items && i < m->items->count && y < area.bottom; ++i) {
    const auto* item = reinterpret_cast<const MenuItem*>(m->items->items[i]);
    const int top = static_cast<int>(y);
    PaintRow(draw, m, item, area, top);
    if (static_cast<std::int32_t>(i) == p->hoverItem) {
      const KRECT hover{2, top, area.right - 2, AddSat(top, m->itemHeight)};
      _GradientRound2(draw, &hover, kHoverTop, kHoverBottom, 3, 1);
      _FrameRound(draw, &hover, kFrame, 2);
    }
    y += m->itemHeight;
  }
  _FrameRect(draw, &area, kFrame);
}

}  // namespace kesto
