// PaintFreeBox: the background (the parent asked first, style 0x2 only), each item at its slot or
// on its way there, and the dragged item last, over the others. Only a whole repaint (reason 15)
// paints. Only the items whose place meets the view are drawn, and only those and the items that
// slide after a drag are visited, so a repaint costs the same for 40 items as for 100,000.
//
// How an item moves during a drag: an item that moved back one place (dragFrom <= i < dragTo,
// compared as unsigned numbers, so -1 matches nothing) slides from the next slot to its own, at
// its slot moved towards the next by (distance >> 3) x anim, anim counting down from 8; one that
// moved forward (dragTo <= i <= dragFrom) slides from the previous slot, at the previous one
// moved towards its own by distance x anim / 8, anim counting up to 8. The dragged item follows
// the cursor while its anim is 0 and glides from there into its slot, the drop slot D, while the
// glide counts anim down from 6: at D - ((D - Q) / 6) x anim, Q being where the cursor holds it.
//
// The parent sees each item first (WM_APP_FREEBOX_DRAWITEM) and may paint it itself; it may also
// destroy the box or clear it from there, so the box is looked up again after every
// notification, and the paint ends when it is gone.
#include <algorithm>

#include "kesto/controls/free_box/free_box.h"
#include "kesto/core/control_math.h"
#include "kesto/core/delivery.h"
#include "kesto/core/registry.h"
#include "kesto/draw/surface.h"

namespace kesto {

namespace {

constexpr int kRadius = 5;
constexpr int kSlideSteps = 8, kGlideSteps = 6;

struct Painter {
  HGUI self;
  HGUI draw;
  FreeBoxRecord* b;
  KFREEBOXPAINT header;
  KRECT view;

  void fill(const KRECT& r, KCOLOR color, bool rounded) const {
    if (rounded) {
      _FillRound(draw, &r, color, kRadius);
    } else {
      _FillRect(draw, &r, color);
    }
  }

  // One item drawn with its top-left at (x, y) in box coordinates. False when the box is gone.
  bool item(FreeBoxItem* item, std::int64_t index, std::int64_t x, std::int64_t y, int state) {
    const FreeBoxGrid g = GridOf(b);
    KRECT t{SaturateToInt(x), SaturateToInt(y), SaturateToInt(x + g.itemWidth),
            SaturateToInt(y + g.itemHeight)};
    const KRECT grown{SubSat(t.left, 1), SubSat(t.top, 1), AddSat(t.right, 1), AddSat(t.bottom, 1)};
    if (grown.right <= view.left || grown.left >= view.right || grown.bottom <= view.top ||
        grown.top >= view.bottom)
      return true;  // outside the view: nothing to draw
    const bool hovered = index == b->hoverIndex;
    KFREEBOXITEM block{&t,          item->image, item->text ? item->text->chars : nullptr,
                       item->id,    state,       item->value1,
                       item->value2, item->value3, 0,
                       0};
    const int painted = DeliverMessage(b->element.parent, WM_APP_FREEBOX_DRAWITEM,
                                       reinterpret_cast<KWPARAM>(&header),
                                       reinterpret_cast<KLPARAM>(&block));
    if (!(b = LookupFreeBox(self))) return false;
    // The parent may have given the box another font there, and the one the surface was drawing
    // with is gone: the box is selected on the surface again.
    SelectDrawTarget(self, draw);
    // Written back only into an item the parent left in the box.
    if (FreeBoxItemAt(b, index) != item) return true;
    item->value1 = block.value1;
    item->value2 = block.value2;
    if (painted) return true;
    const bool rounded = (b->boxStyle & FREEBOX_STYLE_ROUNDED_ITEMS) != 0;
    if (hovered) fill(grown, b->hoverColor, rounded);
    if (!_DrawImageEx(draw, item->image, t.left, t.top, t.right - t.left, t.bottom - t.top))
      fill(t, b->itemColor, rounded);
    if (item->text && item->text->chars) {
      KRECT r = t;
      _DrawText(draw, &r, item->text->chars, static_cast<int>(item->text->length), DT_CENTER);
    }
    return true;
  }
};

int StateOf(const FreeBoxRecord* b, std::int64_t index) {
  if (index == b->dragIndex) return FREEBOX_ITEM_DRAGGED;
  if (index == b->hoverIndex) return FREEBOX_ITEM_HOVERED;
  if (index == b->prevHover) return FREEBOX_ITEM_LEFT;
  return FREEBOX_ITEM_NORMAL;
}

// Whether lo <= i < hi (or <= hi), the three taken as unsigned 32-bit numbers.
bool InRange(std::int64_t lo, std::int64_t i, std::int64_t hi, bool closed) {
  const auto u = [](std::int64_t v) { return static_cast<std::uint32_t>(v); };
  return u(lo) <= u(i) && (closed ? u(i) <= u(hi) : u(i) < u(hi));
}

// The items a paint visits, in order: those the view may show and, while items slide, those
// between the drag's two ends.
struct Visits {
  std::int64_t first[2], last[2];
  int count;
};
Visits VisitsOf(const FreeBoxRecord* b, const FreeBoxGrid& g) {
  std::int64_t vf = 0, vl = 0;
  FreeBoxVisibleRange(b, g, &vf, &vl);
  Visits v{{vf, 0}, {vl, 0}, 1};
  if (b->dragFrom < 0 || b->dragTo < 0) return v;
  const std::int64_t rf = std::min(b->dragFrom, b->dragTo);
  const std::int64_t rl = std::min<std::int64_t>(std::max(b->dragFrom, b->dragTo) + 1, g.count);
  if (rf >= rl) return v;
  if (rl < vf) return Visits{{rf, vf}, {rl, vl}, 2};
  if (rf > vl) return Visits{{vf, rf}, {vl, rl}, 2};
  return Visits{{std::min(vf, rf), 0}, {std::max(vl, rl), 0}, 1};
}

}  // namespace

void PaintFreeBox(HGUI self, HGUI draw, const KPAINTREQUEST* request) {
  FreeBoxRecord* b = LookupFreeBox(self);
  if (!b || !request || request->reason != REDRAW_WHOLE) return;
  KRECT box{0, 0, b->element.right - b->element.left, b->element.bottom - b->element.top};
  Painter p{self, draw, b, {self, draw, b->element.id}, box};

  if (b->boxStyle & FREEBOX_STYLE_BACKGROUND) {
    const int painted = DeliverMessage(b->element.parent, WM_APP_FREEBOX_DRAWBACK,
                                       reinterpret_cast<KWPARAM>(&p.header),
                                       reinterpret_cast<KLPARAM>(&box));
    if (!(p.b = b = LookupFreeBox(self))) return;
    if (!painted) p.fill(p.view, b->backColor, (b->boxStyle & FREEBOX_STYLE_ROUNDED) != 0);
  }

  FreeBoxGrid g = GridOf(b);
  const Visits visits = VisitsOf(b, g);
  for (int k = 0; k < visits.count; ++k) {
    for (std::int64_t i = visits.first[k]; i < visits.last[k]; ++i) {
      b = p.b;
      FreeBoxItem* item = FreeBoxItemAt(b, i);
      if (!item) break;  // the parent cleared the box meanwhile
      g = GridOf(b);
      const FreeBoxPoint scroll = ScrollOf(b);
      const FreeBoxPoint s = g.slot(i);
      FreeBoxPoint at{s.x + scroll.x, s.y + scroll.y};
      if (i == b->dragIndex) continue;  // drawn last
      if (InRange(b->dragFrom, i, b->dragTo, false)) {
        const FreeBoxPoint n = g.next(i);
        at.x += ((n.x - s.x) >> 3) * item->anim;
        at.y += ((n.y - s.y) >> 3) * item->anim;
        item->anim = std::max(item->anim - 1, 0);
      } else if (InRange(b->dragTo, i, b->dragFrom, true)) {
        const FreeBoxPoint prev = i > 0 ? g.slot(i - 1) : s;
        at.x = prev.x + scroll.x + (s.x - prev.x) * item->anim / kSlideSteps;
        at.y = prev.y + scroll.y + (s.y - prev.y) * item->anim / kSlideSteps;
        item->anim = std::min(item->anim + 1, kSlideSteps);
      }
      if (!p.item(item, i, at.x, at.y, StateOf(b, i))) return;
    }
  }

  b = p.b;
  FreeBoxItem* dragged = FreeBoxItemAt(b, b->dragIndex);
  if (!dragged) return;
  g = GridOf(b);
  const FreeBoxPoint slot = g.slot(b->dragIndex), scroll = ScrollOf(b);
  const FreeBoxPoint drop{slot.x + scroll.x, slot.y + scroll.y};
  // Where the cursor holds the dragged item, and the glide from there into the drop slot.
  const std::int64_t qx = std::int64_t{b->dragCursorX} + b->pressItemX - b->pressCursorX;
  const std::int64_t qy = std::int64_t{b->dragCursorY} + b->pressItemY - b->pressCursorY;
  std::int64_t x = qx, y = qy;
  if (dragged->anim > 0) {
    const std::int64_t anim = std::min(dragged->anim, kGlideSteps);
    x = drop.x - (drop.x - qx) / kGlideSteps * anim;
    y = drop.y - (drop.y - qy) / kGlideSteps * anim;
  }
  dragged->anim = std::max(dragged->anim - 1, 0);
  p.item(dragged, b->dragIndex, x, y, FREEBOX_ITEM_DRAGGED);
}

}  // namespace kesto
