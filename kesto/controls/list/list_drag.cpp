// The List's held-button operations, run on the element timer every 20 ms from the press until
// the first tick after the release (wParam 1 while the left button is held, 0 once after it):
// the drag selection with its auto-scroll, the column resize by the grip and the column move by
// its title. While they run the window delivers no mouse moves, so each tick reads the screen
// cursor and works with its distance from where it was at the press.
#include <utility>

#include "kesto/controls/list/list_input.h"
#include "kesto/core/delivery.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

constexpr int kAutoScrollStep = 4;

// Where the cursor is now, in the list's own coordinates of the press: the press point moved by
// the cursor's travel since the press.
ListPoint Dragged(ListRecord* l) {
  l->cursor = pf::windowing().cursorPos();
  const ListPoint press = ListPointOf(static_cast<KLPARAM>(l->pressPoint));
  return {press.x + (std::int64_t{l->cursor.x} - l->pressCursor.x),
          press.y + (std::int64_t{l->cursor.y} - l->pressCursor.y)};
}

// After a resize or a move the hover mark stays only while the cursor is still on the header.
void SettleHotColumn(ListRecord* l, std::int64_t y) {
  if (y < 0 || y > l->headerHeight) l->hotColumn = -1;
}

std::uintptr_t* ColumnSlots(ListRecord* l) { return l->columns->items; }

// The column at `from` goes to `to` by exchanges with its neighbours.
void MoveColumn(ListRecord* l, int from, int to) {
  std::uintptr_t* slots = ColumnSlots(l);
  for (; from < to; ++from) std::swap(slots[from], slots[from + 1]);
  for (; from > to; --from) std::swap(slots[from], slots[from - 1]);
}

void Drop(ListRecord* l) {
  const int count = ListColumnCount(l);
  const int drag = l->dragColumn, drop = l->dropColumn;
  if (drop < 0 || drop >= count || drag < 0 || drag >= count || drop == drag) return;
  if (ListControlHeld()) {
    std::swap(ColumnSlots(l)[drag], ColumnSlots(l)[drop]);
    return;
  }
  const bool before = l->dropBefore != 0;
  const int to = drop < drag ? (before ? drop : drop + 1) : (before ? drop - 1 : drop);
  MoveColumn(l, drag, to);
}

void MarkDrop(ListRecord* l, int column, int before) {
  l->dropColumn = column;
  l->hotColumn = column;
  l->dropBefore = before;
}

}  // namespace

int ListOnSelectTick(HGUI self, ListRecord* l, KWPARAM wParam) {
  if (wParam) {
    l->tracking = 1;
    const ListPoint at = Dragged(l);
    const ListPoint press = ListPointOf(static_cast<KLPARAM>(l->pressPoint));
    std::int64_t anchor = ListRowUnder(l, press.y, l->scrollYAtPress);
    std::int64_t current = ListRowUnder(l, at.y, l->element.scrollY);
    if (anchor < 0) anchor = 0;
    if (current < 0) current = 0;
    const bool control = ListControlHeld();
    const std::int64_t count = ListRowCount(l);
    // The rows from the anchor (exclusive) to the row under the cursor take the anchor's state
    // with Ctrl, else they are selected; without Ctrl every other row but the anchor is cleared.
    const std::int32_t state =
        control && anchor < count ? ListRow(l, static_cast<std::uint32_t>(anchor))->selected : 1;
    const std::int64_t low = anchor <= current ? anchor + 1 : current;
    const std::int64_t high = anchor <= current ? current : anchor - 1;
    for (std::int64_t i = 0; i < count; ++i) {
      ListItem* item = ListRow(l, static_cast<std::uint32_t>(i));
      if (i >= low && i <= high)
        item->selected = state;
      else if (i != anchor && !control)
        item->selected = 0;
    }
    int step = 0;
    if (at.y > ListHeight(l) - l->rowHeight)
      step = kAutoScrollStep;
    else if (at.y < l->headerHeight)
      step = -kAutoScrollStep;
    if (step) {
      DeliverMessage(l->vScrollBar, WM_APP_SCROLL, static_cast<KWPARAM>(step), 0);
      if (!LookupList(self)) return 0;
    }
  } else {
    l->tracking = 0;
  }
  RedrawList(self);
  return 0;
}

int ListOnResizeTick(HGUI self, ListRecord* l, KWPARAM wParam) {
  const ListPoint at = Dragged(l);
  if (wParam) {
    ListColumn* column =
        l->hotColumn >= 0 ? ListColumnAt(l, static_cast<std::uint32_t>(l->hotColumn)) : nullptr;
    if (!column) return 0;
    l->tracking = 1;
    std::int64_t width = l->widthAtPress + (std::int64_t{l->cursor.x} - l->pressCursor.x);
    if (width < 1) width = 1;
    column->width = SaturateToInt(width);
    l->totalColumnWidth =
        SaturateToInt(std::int64_t{l->totalWidthAtPress} + column->width - l->widthAtPress);
    RedrawList(self);
    return 0;
  }
  l->tracking = 0;
  ListLayoutAfterResize(self);
  if (!(l = LookupList(self))) return 0;
  SettleHotColumn(l, at.y);
  RedrawList(self);
  return 0;
}

int ListOnMoveTick(HGUI self, ListRecord* l, KWPARAM wParam) {
  const ListPoint at = Dragged(l);
  const std::int64_t x = at.x;
  const int count = ListColumnCount(l);
  if (wParam) {
    l->tracking = 1;
    if (l->lockFirstColumn && count > 0) {
      // Over the pinned column: before it on its left half, after it on its right half.
      const std::int64_t w0 = ListColumnAt(l, 0)->width, half = w0 >> 1;
      if (x >= 0 && x < w0) {
        MarkDrop(l, 0, x < half ? 1 : 0);
        RedrawList(self);
        return 1;
      }
    }
    std::int64_t left = l->element.scrollX;
    for (int i = 0; i < count; ++i) {
      const std::int64_t width = ListColumnAt(l, static_cast<std::uint32_t>(i))->width;
      const std::int64_t half = width >> 1;
      if (left + width >= 0) {
        if (x >= left && x < left + half)
          MarkDrop(l, i, 1);
        else if (x >= left + half && x < left + width)
          MarkDrop(l, i, 0);
      }
      left += width;
    }
    RedrawList(self);
    return 0;
  }
  Drop(l);
  l->tracking = 0;
  SettleHotColumn(l, at.y);
  l->dropColumn = -1;
  RedrawList(self);
  return 0;
}

}  // namespace kesto
