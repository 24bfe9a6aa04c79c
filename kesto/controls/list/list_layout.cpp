// The List's scroll bars: where each operation puts them and what range it gives them. Each
// operation has its own rule, and the rules differ from one another on purpose; they are written
// out here one by one. The horizontal bar shares the bottom strip with the pager (200 pixels from
// the left when the pager is shown), the vertical bar runs down the right edge; both are 16
// pixels thick.
//
// A range is set with _SetSliderMaxPos, sizes and places with _SetPos. Those deliver messages to
// the bars, whose callbacks may take the list away, so every step looks the list up again.
#include "kesto/controls/list/list_internal.h"
#include "kesto/core/control_math.h"
#include "kesto/core/registry.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {

namespace pf = platform;

constexpr int kBar = kListBarThickness;

bool Visible(HGUI h) {
  const ElementRecord* e = LookupElement(h);
  return e && e->visible;
}

void SetVisibleField(HGUI h, int visible) {
  if (ElementRecord* e = LookupElement(h)) e->visible = visible;
}

void Range(HGUI bar, std::int64_t range) { _SetSliderMaxPos(bar, SaturateToInt(range)); }

void Size(HGUI bar, std::int64_t width, std::int64_t height) {
  _SetPos(bar, 0, 0, 0, SaturateToInt(width), SaturateToInt(height), pf::kSwpNoMove);
}

void Place(HGUI bar, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  _SetPos(bar, 0, SaturateToInt(x), SaturateToInt(y), SaturateToInt(width),
          SaturateToInt(height), 0);
}

void ShowBar(HGUI bar, int show) {
  // Showing a bar that is shown already changes nothing but asks for a repaint; rows are added
  // one by one in their thousands, so that is skipped.
  if (Visible(bar) != (show != 0)) _Show(bar, show);
}

// What the rules read of the list, in 64 bits so that no sum overflows.
struct Shape {
  std::int64_t W, H, N, Tw, P, rowHeight, headerHeight;
  HGUI hBar, vBar;
};

Shape ShapeOf(const ListRecord* l) {
  const ElementRecord& e = l->element;
  return Shape{std::int64_t{e.right} - e.left,
               std::int64_t{e.bottom} - e.top,
               ListRowCount(l),
               l->totalColumnWidth,
               l->pagerEnabled ? kListPagerWidth : 0,
               l->rowHeight,
               l->headerHeight,
               l->hScrollBar,
               l->vScrollBar};
}

std::int64_t BarHeight(HGUI bar) {
  const ElementRecord* e = LookupElement(bar);
  return e ? std::int64_t{e->bottom} - e->top : 0;
}

}  // namespace

void ListLayoutForColumns(HGUI self) {
  const ListRecord* l = LookupList(self);
  if (!l) return;
  const Shape s = ShapeOf(l);
  const std::int64_t vbar = Visible(s.vBar) ? kBar : 0;
  const std::int64_t avail = s.W - vbar;
  if (s.Tw <= avail) return;
  Range(s.hBar, s.Tw - avail);
  ShowBar(s.hBar, 1);
  if (!LookupList(self)) return;
  if (vbar) {
    Range(s.vBar, s.N * s.rowHeight + s.headerHeight - s.H + kBar);
    Size(s.vBar, kBar, s.H - kBar);
    if (!LookupList(self)) return;
  }
  Place(s.hBar, s.P, s.H - kBar, s.W - vbar - s.P, kBar);
}

void ListLayoutForRows(HGUI self) {
  const ListRecord* l = LookupList(self);
  if (!l) return;
  const Shape s = ShapeOf(l);
  const bool hVisible = Visible(s.hBar);
  // Under the rows lies the horizontal bar or the pager strip, each 16 pixels high. A list lower
  // than its header has a negative room, which any row exceeds.
  const std::int64_t avail =
      hVisible || l->pagerEnabled ? s.H - s.headerHeight - kBar : s.H - s.headerHeight;
  if (s.N * s.rowHeight <= avail) return;
  Range(s.vBar, s.N * s.rowHeight - avail);
  ShowBar(s.vBar, 1);
  if (!LookupList(self)) return;
  const std::int64_t h = BarHeight(s.vBar);
  if (hVisible && h >= s.H) {
    Size(s.vBar, kBar, s.H - kBar);
    if (!LookupList(self)) return;
    Range(s.hBar, s.Tw - s.W + kBar);
    Place(s.hBar, s.P, s.H - kBar, s.W - s.P - kBar, kBar);
  } else if (!hVisible && h < s.H) {
    Size(s.vBar, kBar, s.H);
  }
}

void ListLayoutForClear(HGUI self) {
  ListRecord* l = LookupList(self);
  if (!l) return;
  const Shape s = ShapeOf(l);
  l->element.scrollY = 0;
  Range(s.vBar, 0);
  ShowBar(s.vBar, 0);
  Size(s.vBar, kBar, s.H);
  if (!(l = LookupList(self))) return;
  if (Visible(s.hBar)) {
    const std::int64_t over = s.Tw - s.W;
    Range(s.hBar, over);
    if (!(l = LookupList(self))) return;
    if (0 < over && over < -std::int64_t{l->element.scrollX}) {
      l->element.scrollX = SaturateToInt(-over);
    }
  }
  Size(s.hBar, s.W - s.P, kBar);
}

void ListLayoutAfterResize(HGUI self) {
  ListRecord* l = LookupList(self);
  if (!l) return;
  const Shape s = ShapeOf(l);
  const std::int64_t vbar = Visible(s.vBar) ? kBar : 0;
  if (s.Tw > s.W - vbar) {
    SetVisibleField(s.hBar, 1);
    std::int64_t over = s.Tw - s.W;
    if (0 < over && over < -std::int64_t{l->element.scrollX}) {
      l->element.scrollX = SaturateToInt(-(over + vbar));
    }
    if (vbar) {
      over += kBar;
      Range(s.vBar, s.N * s.rowHeight + s.headerHeight - s.H + kBar);
      Size(s.vBar, kBar, s.H - kBar);
      if (!LookupList(self)) return;
    }
    Place(s.hBar, s.P, s.H - kBar, s.W - vbar - s.P, kBar);
    Range(s.hBar, over);
    return;
  }
  SetVisibleField(s.hBar, 0);
  l->element.scrollX = 0;
  Range(s.hBar, 0);
  if (!(l = LookupList(self)) || !Visible(s.vBar)) return;
  const std::int64_t p = l->pagerEnabled ? kBar : 0;
  const std::int64_t d = s.N * s.rowHeight + s.headerHeight - s.H;
  Range(s.vBar, d + p);
  if (!(l = LookupList(self))) return;
  if (0 < d && d < -std::int64_t{l->element.scrollY}) l->element.scrollY = SaturateToInt(-(d + p));
  Size(s.vBar, kBar, s.H);
}

void ListLayoutForSize(HGUI self, int width, int height) {
  const ListRecord* l = LookupList(self);
  if (!l) return;
  const Shape s = ShapeOf(l);
  const std::int64_t w = width, h = height;
  const std::int64_t rows = s.N * s.rowHeight;
  std::int64_t hbar = Visible(s.hBar) ? kBar : 0;
  std::int64_t vbar = 0;
  auto fitRows = [&] {
    const std::int64_t room = h - s.headerHeight - hbar;
    if (room < rows) {
      Range(s.vBar, rows - room);
      ShowBar(s.vBar, 1);
      vbar = kBar;
    } else {
      ShowBar(s.vBar, 0);
      vbar = 0;
    }
    return LookupList(self) != nullptr;
  };
  if (!fitRows()) return;
  if (s.Tw > w - vbar) {
    Range(s.hBar, s.Tw - (w - vbar));
    ShowBar(s.hBar, 1);
    hbar = kBar;
  } else {
    ShowBar(s.hBar, 0);
    hbar = 0;
  }
  if (!LookupList(self) || !fitRows()) return;
  // Here the horizontal bar starts at the left edge whether or not the pager is shown.
  Place(s.vBar, w - kBar, 0, kBar, h - hbar);
  if (!LookupList(self)) return;
  Place(s.hBar, 0, h - kBar, w - vbar, kBar);
}

}  // namespace kesto
