// The FreeBox's mouse and ticks: the hover and its flash redraws, the click, the double click and
// the leave notifications, and the drag: it starts on a move with the left button held over an
// item, follows the screen cursor on the held-button tick (the items between the old and the new
// place slide out of the way, and the order changes for good), and ends with the glide of the
// dragged item into its slot and WM_APP_FREEBOX_DROPPED.
//
// Every notification may take the box away, or clear its items: after each one the box is looked
// up again and an item is found again before anything is written back into it.
#include <algorithm>

#include "kesto/controls/free_box/free_box.h"
#include "kesto/core/delivery.h"
#include "kesto/core/object_timer.h"
#include "kesto/core/registry.h"
#include "kesto/platform/windowing.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

constexpr unsigned kTickPeriod = 20;
constexpr int kFlashTicks = 5;     // redraws after a hover change
constexpr int kSlideSteps = 8;     // an item slides into its new slot over eight paints
constexpr int kGlideSteps = 6;     // the dropped item glides into its slot over six
constexpr int kEdgeScrollStep = 4; // a drag beyond the view's edge scrolls this far a tick

void Redraw(HGUI self) { _Redraw(self, REDRAW_WHOLE, 0, nullptr, nullptr); }

// Where `item` is now, looked for at `hint` first; -1 when it is no longer in the box.
std::int64_t PositionOf(const FreeBoxRecord* b, const FreeBoxItem* item, std::int64_t hint) {
  if (FreeBoxItemAt(b, hint) == item) return hint;
  for (std::int64_t i = 0, n = FreeBoxCount(b); i < n; ++i)
    if (FreeBoxItemAt(b, i) == item) return i;
  return -1;
}

// Moves the dragged item from `from` to `to`; the items between shift one place towards
// `from`, and each starts its slide: from the next slot (anim 8, counting down) when it moved
// back, from the previous one (anim 0, counting up) when it moved forward.
void MoveDragged(FreeBoxRecord* b, std::int64_t from, std::int64_t to) {
  std::uintptr_t* items = b->items->items;
  const std::uintptr_t dragged = items[from];
  if (to > from) {
    b->dragFrom = static_cast<std::int32_t>(std::min<std::int64_t>(b->dragFrom, from));
    for (std::int64_t i = from; i < to; ++i) {
      items[i] = items[i + 1];
      reinterpret_cast<FreeBoxItem*>(items[i])->anim = kSlideSteps;
    }
  } else {
    b->dragFrom = static_cast<std::int32_t>(std::max<std::int64_t>(b->dragFrom, from));
    for (std::int64_t i = from; i > to; --i) {
      items[i] = items[i - 1];
      reinterpret_cast<FreeBoxItem*>(items[i])->anim = 0;
    }
  }
  items[to] = dragged;
}

// A drag beyond the view's edge across the flow scrolls towards it.
void ScrollAtEdge(HGUI self, FreeBoxRecord* b, std::int64_t x, std::int64_t y) {
  const bool columns = (b->boxStyle & kFreeBoxColumns) != 0;
  const std::int64_t along = columns ? x : y;
  const std::int64_t length = columns ? std::int64_t{b->element.right} - b->element.left
                                      : std::int64_t{b->element.bottom} - b->element.top;
  if (along < 0) FreeBoxScrollBy(self, b, -kEdgeScrollStep);
  if (along >= length) FreeBoxScrollBy(self, b, kEdgeScrollStep);
}

void StartDrag(HGUI self, FreeBoxRecord* b, KLPARAM point) {
  FreeBoxPoint slot{};
  const std::int64_t index = FreeBoxHitTestPoint(b, point, &slot);
  if (index < 0) return;
  const FreeBoxPoint scroll = ScrollOf(b);
  const KPOINT cursor = pf::windowing().cursorPos();
  b->dragging = 1;
  FreeBoxItemAt(b, index)->anim = 0;
  b->dragIndex = b->dragFrom = static_cast<std::int32_t>(index);
  // The slot's place in the view: the dragged item keeps its offset from the cursor.
  b->pressItemX = static_cast<std::int32_t>(slot.x + scroll.x);
  b->pressItemY = static_cast<std::int32_t>(slot.y + scroll.y);
  b->pressCursorX = b->dragCursorX = cursor.x;
  b->pressCursorY = b->dragCursorY = cursor.y;
  b->pressPoint = static_cast<std::int32_t>(point);
  StartObjectTimer(self, kTickPeriod, kTickFreeBoxDrag, REDRAW_WHOLE);
}

}  // namespace

int FreeBoxMouseMove(HGUI self, FreeBoxRecord* b, KLPARAM point) {
  if (b->dragging) return 0;
  if (pf::windowing().keyState(pf::kVkLButton) < 0) {
    if (!(b->boxStyle & FREEBOX_STYLE_LOCKED)) StartDrag(self, b, point);
    return 0;
  }
  const std::int64_t index = FreeBoxHitTestPoint(b, point, nullptr);
  if (index == b->hoverIndex) return 0;
  if (b->hoverIndex != -1) b->prevHover = b->hoverIndex;
  b->hoverIndex = static_cast<std::int32_t>(index);
  b->flashCount = 0;
  StartObjectTimer(self, kTickPeriod, kTickFreeBoxFlash, 0);
  Redraw(self);
  return 0;
}

int FreeBoxDoubleClick(HGUI self, FreeBoxRecord* b) {
  if (const FreeBoxItem* item = FreeBoxItemAt(b, b->hoverIndex))
    DeliverMessage(b->element.parent, WM_APP_FREEBOX_DBLCLK, static_cast<KWPARAM>(item->id), self);
  return 0;
}

int FreeBoxMouseLeave(HGUI self, FreeBoxRecord* b) {
  DeliverMessage(b->element.parent, WM_APP_FREEBOX_LEAVE, static_cast<KWPARAM>(b->hoverIndex),
                 self);
  return 0;
}

int FreeBoxClick(HGUI self, FreeBoxRecord* b, KLPARAM point) {
  FreeBoxPoint slot{};
  const std::int64_t index = FreeBoxHitTestPoint(b, point, &slot);
  FreeBoxItem* item = FreeBoxItemAt(b, index);
  if (!item) return 0;
  const FreeBoxPoint scroll = ScrollOf(b);
  const FreeBoxGrid g = GridOf(b);
  const std::int64_t left = slot.x + scroll.x, top = slot.y + scroll.y;
  KRECT rect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
             static_cast<std::int32_t>(left + g.itemWidth),
             static_cast<std::int32_t>(top + g.itemHeight)};
  const auto packed = static_cast<std::uint32_t>(point);
  KFREEBOXITEM block{};
  block.rect = &rect;
  block.id = item->id;
  block.value1 = item->value1;
  block.value2 = item->value2;
  block.x = static_cast<std::int32_t>(static_cast<std::int16_t>(packed & 0xFFFF) - left);
  block.y = static_cast<std::int32_t>(static_cast<std::int16_t>(packed >> 16) - top);
  DeliverMessage(b->element.parent, WM_COMMAND, static_cast<KWPARAM>(item->id),
                 reinterpret_cast<KLPARAM>(&block));
  // The parent may have destroyed the box, cleared it or moved the item meanwhile.
  if (!(b = LookupFreeBox(self)) || PositionOf(b, item, index) < 0) return 0;
  item->id = block.id;
  item->value1 = block.value1;
  item->value2 = block.value2;
  return 0;
}

int FreeBoxDragTick(HGUI self, FreeBoxRecord* b, KWPARAM held) {
  const KPOINT cursor = pf::windowing().cursorPos();
  b->dragCursorX = cursor.x;
  b->dragCursorY = cursor.y;
  const auto press = static_cast<std::uint32_t>(b->pressPoint);
  const std::int64_t x = std::int64_t{static_cast<std::int16_t>(press & 0xFFFF)} + cursor.x -
                         b->pressCursorX;
  const std::int64_t y = std::int64_t{static_cast<std::int16_t>(press >> 16)} + cursor.y -
                         b->pressCursorY;
  const FreeBoxPoint scroll = ScrollOf(b);
  const std::int64_t t = FreeBoxHitTest(b, GridOf(b), {x - scroll.x, y - scroll.y}, nullptr);
  b->hoverIndex = static_cast<std::int32_t>(t);
  if (held == 1) {
    if (t >= 0 && FreeBoxItemAt(b, b->dragIndex)) {
      b->dragTo = static_cast<std::int32_t>(t);
      if (t != b->dragIndex) MoveDragged(b, b->dragIndex, t);
      b->dragIndex = static_cast<std::int32_t>(t);
    }
    ScrollAtEdge(self, b, x, y);
    if (!LookupFreeBox(self)) return 0;
  } else if (FreeBoxItem* dragged = FreeBoxItemAt(b, b->dragIndex)) {
    dragged->anim = kGlideSteps;
    StartObjectTimer(self, kTickPeriod, kTickFreeBoxDrop, REDRAW_WHOLE);
  } else {
    EndFreeBoxDrag(self, b);  // nothing is left to glide
  }
  Redraw(self);
  return 0;
}

int FreeBoxDropTick(HGUI self, FreeBoxRecord* b) {
  const FreeBoxItem* dragged = FreeBoxItemAt(b, b->dragIndex);
  if (!dragged || dragged->anim <= 0 || !_IsVisible(self)) {
    StopObjectTimer(self);
    b->dragIndex = b->dragFrom = b->dragTo = -1;
    b->dragging = 0;
    DeliverMessage(b->element.parent, WM_APP_FREEBOX_DROPPED, 0, self);
    if (!LookupFreeBox(self)) return 0;
  }
  Redraw(self);
  return 0;
}

int FreeBoxFlashTick(HGUI self, FreeBoxRecord* b) {
  if (++b->flashCount > kFlashTicks) {
    // Only this box's timer goes; the window's tracking mode is another element's business.
    pf::windowing().killTimer(_GetHWND(self), self);
  }
  Redraw(self);
  return 0;
}

void EndFreeBoxDrag(HGUI self, FreeBoxRecord* b) {
  if (b->dragging) StopObjectTimer(self);
  b->dragIndex = b->dragFrom = b->dragTo = -1;
  b->dragging = 0;
}

}  // namespace kesto
