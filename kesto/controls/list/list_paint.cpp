// PaintList: the List's painter, for a whole repaint (reason 15; any other reason draws
// nothing). In order: the white ground; the header band; each scrolled column that shows right
// of the pinned one, its cells (grid lines, the selection tint, the text 3 pixels in) and then
// its header cell (a gradient towards the theme colour, the title, the separator at its left
// edge, yellow with an amber underline for the hovered column); the pinned first column drawn
// over them; the ghost of a column being moved; the pager strip; the corner between both scroll
// bars; the frame. Every colour but the pager's and the ghost's takes the element's alpha.
//
// Only the rows that show are visited: the first one is worked out from the content offset, and
// the walk stops at the bottom edge, so a list of 100,000 rows repaints as quickly as one of 20.
#include "kesto/controls/list/list_input.h"

namespace kesto {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF, kHeaderFill = 0xF0F0F0, kFrame = 0x828282,
                        kRowLine = 0x646464, kColumnLine = 0x969696, kHotSeparator = 0xFFFF00,
                        kHotUnderline = 0xFFE8A6, kCorner = 0xE6E6E6;
constexpr std::uint32_t kSelectionAlpha = 0x50000000u, kPinnedHeaderAlpha = 0x64000000u;
constexpr KCOLOR kGhostFill = 0x32828282, kGhostFrame = 0x64826464, kGhostText = 0x50FFFFFF;
constexpr KCHAR kSong[] = {0x5B8B, 0x4F53, 0};  // 宋体
// One line, centred vertically, and no prefixes: a cell or title shows an '&' as it is, where
// GDI's prefix handling would drop it and underline the next character.
constexpr unsigned kCellFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
constexpr int kGradientVertical = 1;

int I(std::int64_t v) { return SaturateToInt(v); }
KRECT R(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
  return KRECT{I(l), I(t), I(r), I(b)};
}

struct Painter {
  HGUI draw;
  const ListRecord* l;
  std::uint32_t alpha;  // the element's, in the top byte
  KCOLOR theme;         // RGB only
  std::int64_t W, H;

  KCOLOR Color(std::uint32_t rgb) const { return alpha | rgb; }
  void Fill(const KRECT& r, KCOLOR c) const { _FillRect(draw, &r, c); }
  void Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int width,
            KCOLOR c) const {
    _DrawLine(draw, I(x1), I(y1), I(x2), I(y2), width, c);
  }
  void Text(KRECT r, const KCHAR* text) const { _DrawText(draw, &r, text, -1, kCellFormat); }

  // The cells of one column from `left`, `width` wide, for the rows that show.
  void Cells(std::int64_t left, std::int64_t width, std::int32_t key) const {
    const std::int64_t rh = l->rowHeight;
    const std::int64_t count = ListRowCount(l);
    if (rh <= 0 || count == 0) return;
    std::int64_t y = std::int64_t{l->element.scrollY} + l->headerHeight;
    // Rows whose bottom edge is at or above the top are not drawn: start at the first below it.
    std::int64_t row = 0;
    if (y + rh <= 0) {
      row = -y / rh;
      y += row * rh;
    }
    const KCOLOR selection = theme | kSelectionAlpha;
    for (; row < count; ++row) {
      const ListItem* item = ListRow(l, static_cast<std::uint32_t>(row));
      const std::int64_t right = left + width - 1, bottom = y + rh;
      Line(left, bottom, right, bottom, 1, Color(kRowLine));
      Line(right, y, right, bottom, 1, Color(kColumnLine));
      KRECT cell = R(left, y, right, bottom);
      if (item->selected) Fill(cell, selection);
      if (width > 1) {
        const PtrVector* cells = item->subItems;
        for (std::uint32_t i = 0; cells && i < cells->count; ++i) {
          const auto* sub = reinterpret_cast<const ListSubItem*>(cells->items[i]);
          if (sub->key != key) continue;
          cell.left = I(std::int64_t{cell.left} + 3);
          if (sub->text && sub->text->chars) Text(cell, sub->text->chars);
        }
      }
      y = bottom;
      if (y >= H) break;
    }
  }

  const KCHAR* Title(const ListColumn* c) const {
    return c->title && c->title->chars ? c->title->chars : nullptr;
  }

  void ScrolledColumns() const {
    const int count = ListColumnCount(l);
    const std::int64_t pinned = l->lockFirstColumn && count > 0 ? ListColumnAt(l, 0)->width : 0;
    const std::int64_t hh = l->headerHeight;
    std::int64_t left = l->element.scrollX;
    for (int i = 0; i < count; ++i) {
      const ListColumn* c = ListColumnAt(l, static_cast<std::uint32_t>(i));
      const std::int64_t w = c->width;
      if (w > 0 && left + w > pinned) {
        Cells(left, w, c->key);
        const KRECT head = R(left - 1, 0, left + w, hh - 1);
        Fill(head, Color(kHeaderFill));
        const std::uint32_t towards = ((alpha >> 24) - 100) & 0xFF;
        _GradientFill2(draw, &head, Color(kHeaderFill), theme | (towards << 24), kGradientVertical);
        if (const KCHAR* title = Title(c)) Text(R(left + 2, 0, left + w, hh), title);
        const KRECT separator = R(left - 1, 0, left + 1, hh);
        if (i == l->hotColumn) {
          Fill(separator, Color(kHotSeparator));
          Line(left, hh - 1, left + w, hh - 1, 2, Color(kHotUnderline));
        } else {
          Fill(separator, Color(kFrame));
        }
      }
      left += w;
      if (left >= W) break;
    }
  }

  void PinnedColumn() const {
    if (!l->lockFirstColumn || ListColumnCount(l) == 0) return;
    const ListColumn* c = ListColumnAt(l, 0);
    const std::int64_t w0 = c->width, hh = l->headerHeight;
    Fill(R(0, 0, w0, H), Color(kWhite));
    Cells(0, w0, c->key);
    const KRECT head = R(0, 0, w0, hh);
    _GradientFill2(draw, &head, Color(kHeaderFill), theme | kPinnedHeaderAlpha, kGradientVertical);
    if (const KCHAR* title = Title(c)) Text(R(3, 0, w0, hh), title);
    const KRECT separator = R(w0 - 1, 0, w0, hh);
    if (l->hotColumn == 0) {
      Fill(separator, Color(kHotSeparator));
      Line(0, hh - 1, w0, hh - 1, 2, Color(kHotSeparator));
    } else {
      Fill(separator, Color(kFrame));
    }
  }

  // The column being moved, as a translucent box that follows the cursor along the header.
  void Ghost() const {
    if (l->dropColumn == -1 || l->dragColumn < 0) return;
    const ListColumn* c = ListColumnAt(l, static_cast<std::uint32_t>(l->dragColumn));
    if (!c) return;
    const std::int64_t gx =
        std::int64_t{l->dragColumnX} + l->cursor.x - std::int64_t{l->pressCursor.x};
    const KRECT box = R(gx, 0, gx + c->width, l->headerHeight);
    Fill(box, kGhostFill);
    _FrameRect(draw, &box, kGhostFrame);
    const std::int64_t t = (std::int64_t{l->rowHeight} - 15) >> 1;
    if (const KCHAR* title = Title(c)) {
      const KRECT r = R(gx + 1, t, gx + c->width, t + 15);
      _TextOutEx(draw, &r, title, -1, 0, kSong, 12, kGhostText, 0);
    }
  }
};

}  // namespace

void PaintList(HGUI, ListRecord* l, HGUI draw, const KPAINTREQUEST* request) {
  if (!request || request->reason != REDRAW_WHOLE) return;
  const Painter p{draw,
                  l,
                  static_cast<std::uint32_t>(l->element.alpha & 0xFF) << 24,
                  _GetThemeColor() & 0xFFFFFFu,
                  ListWidth(l),
                  ListHeight(l)};
  p.Fill(R(0, 0, p.W, p.H), p.Color(kWhite));
  const KRECT band = R(0, 0, p.W, l->headerHeight);
  p.Fill(band, p.Color(kHeaderFill));
  _FrameRect(draw, &band, p.Color(kFrame));

  p.ScrolledColumns();
  p.PinnedColumn();
  p.Ghost();
  if (l->pagerEnabled) PaintListPager(draw, l, p.alpha, p.theme);
  if (ListChildVisible(l->hScrollBar) && ListChildVisible(l->vScrollBar))
    p.Fill(R(p.W - 16, p.H - 16, p.W, p.H), p.Color(kCorner));
  const KRECT whole = R(0, 0, p.W, p.H);
  _FrameRect(draw, &whole, p.Color(kFrame));
}

}  // namespace kesto
