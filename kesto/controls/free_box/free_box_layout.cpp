// The FreeBox's grid: where each slot lies, which item a point is on, which items the view shows,
// and the box's scroll bar.
//
// Slots follow the flow from (marginLeft, marginTop). By rows: after a slot at x the next one is
// at x + itemWidth + gapX on the same row unless the box is narrower than that x + itemWidth +
// gapX; then it starts the next row at marginLeft, itemHeight + gapY lower. By columns the same
// with x and y, width and height exchanged. A row therefore holds max(1, (width - marginLeft) /
// step) slots, and a step of 0 or less never wraps. The grid is worked out by arithmetic, so that
// a box of 100,000 items finds an item, or the items that show, as fast as a box of 40.
//
// Content that reaches past the view across the flow (below the box by rows, right of it by
// columns) scrolls: the bar across the flow shows along the box's edge, and the flow is then
// shortened by its thickness. Content positions plus the box's scrollX, scrollY give box
// positions; the bar writes those offsets.
#include <algorithm>

#include "kesto/controls/free_box/free_box.h"
#include "kesto/controls/slider/slider.h"
#include "kesto/core/control_math.h"
#include "kesto/core/registry.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {

constexpr int kWheelNotch = 120, kWheelStep = 20;

// Division rounded towards minus infinity (d > 0).
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
  const std::int64_t q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}

std::int64_t WidthOf(const FreeBoxRecord* b) {
  return std::int64_t{b->element.right} - b->element.left;
}
std::int64_t HeightOf(const FreeBoxRecord* b) {
  return std::int64_t{b->element.bottom} - b->element.top;
}

// The grid with the flow `flowLength` long (the box's width by rows, its height by columns).
FreeBoxGrid MakeGrid(const FreeBoxRecord* b, std::int64_t flowLength) {
  FreeBoxGrid g{};
  g.columns = (b->boxStyle & kFreeBoxColumns) != 0;
  g.itemWidth = b->itemWidth;
  g.itemHeight = b->itemHeight;
  g.left = b->marginLeft;
  g.top = b->marginTop;
  g.stepX = std::int64_t{b->itemWidth} + b->gapX;
  g.stepY = std::int64_t{b->itemHeight} + b->gapY;
  g.count = FreeBoxCount(b);
  const std::int64_t start = g.columns ? g.top : g.left;
  const std::int64_t step = g.columns ? g.stepY : g.stepX;
  g.perLine = step <= 0 ? FreeBoxGrid::kUnbounded
                        : std::max<std::int64_t>(1, (flowLength - start) / step);
  return g;
}

// How far the content reaches across the flow: the far edge of the last line and the margin
// once more.
std::int64_t ExtentOf(const FreeBoxGrid& g) {
  if (g.count == 0) return 0;
  const std::int64_t lines =
      g.perLine == FreeBoxGrid::kUnbounded ? 1 : (g.count + g.perLine - 1) / g.perLine;
  const std::int64_t start = g.columns ? g.left : g.top;
  const std::int64_t step = g.columns ? g.stepX : g.stepY;
  const std::int64_t size = g.columns ? g.itemWidth : g.itemHeight;
  return std::max<std::int64_t>(0, 2 * start + (lines - 1) * step + size);
}

bool Inside(const FreeBoxGrid& g, FreeBoxPoint s, FreeBoxPoint p) {
  return s.x <= p.x && p.x < s.x + g.itemWidth && s.y <= p.y && p.y < s.y + g.itemHeight;
}

// The regular grid's search: the line and the place in it by division.
std::int64_t SearchRegular(const FreeBoxGrid& g, FreeBoxPoint p) {
  const std::int64_t col = FloorDiv(p.x - g.left, g.stepX);
  const std::int64_t row = FloorDiv(p.y - g.top, g.stepY);
  if (col < 0 || row < 0) return -1;
  if (p.x - g.left - col * g.stepX >= g.itemWidth) return -1;  // in the gap
  if (p.y - g.top - row * g.stepY >= g.itemHeight) return -1;
  const std::int64_t line = g.columns ? col : row;
  const std::int64_t place = g.columns ? row : col;
  if (place >= g.perLine) return -1;
  const std::int64_t index = line * g.perLine + place;
  return index < g.count ? index : -1;
}

void SetVisible(HGUI h, int visible) {
  if (ElementRecord* e = LookupElement(h)) e->visible = visible;
}

// Puts a bar at its place unless it is there already (items are added in their thousands).
void Place(HGUI bar, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  const ElementRecord* e = LookupElement(bar);
  if (!e) return;
  const KRECT want{SaturateToInt(x), SaturateToInt(y), SaturateToInt(x + width),
                   SaturateToInt(y + height)};
  if (e->left == want.left && e->top == want.top && e->right == want.right &&
      e->bottom == want.bottom)
    return;
  _SetPos(bar, 0, want.left, want.top, want.right - want.left, want.bottom - want.top, 0);
}

// The bar that shows now, or 0.
HGUI ShownBar(const FreeBoxRecord* b) {
  const HGUI bar = (b->boxStyle & kFreeBoxColumns) ? b->hScrollBar : b->vScrollBar;
  const ElementRecord* e = LookupElement(bar);
  return e && e->visible ? bar : 0;
}

}  // namespace

FreeBoxPoint FreeBoxGrid::slot(std::int64_t index) const {
  const std::int64_t line = perLine == kUnbounded ? 0 : index / perLine;
  const std::int64_t place = perLine == kUnbounded ? index : index % perLine;
  if (columns) return {left + line * stepX, top + place * stepY};
  return {left + place * stepX, top + line * stepY};
}

bool FreeBoxGrid::regular() const {
  return perLine != kUnbounded && itemWidth >= 0 && itemHeight >= 0 && stepX >= itemWidth &&
         stepY >= itemHeight && stepX > 0 && stepY > 0;
}

FreeBoxGrid GridOf(const FreeBoxRecord* b) {
  const bool columns = (b->boxStyle & kFreeBoxColumns) != 0;
  std::int64_t flow = columns ? HeightOf(b) : WidthOf(b);
  if (ShownBar(b)) flow -= kFreeBoxBarThickness;
  return MakeGrid(b, flow);
}

FreeBoxPoint ScrollOf(const FreeBoxRecord* b) { return {b->element.scrollX, b->element.scrollY}; }

std::int64_t FreeBoxHitTest(const FreeBoxRecord*, const FreeBoxGrid& g, FreeBoxPoint p,
                            FreeBoxPoint* slot) {
  std::int64_t found = -1;
  if (g.regular()) {
    found = SearchRegular(g, p);
  } else {
    // Slots that overlap or a flow that never wraps: the first slot in order that holds it.
    for (std::int64_t i = 0; i < g.count && found < 0; ++i)
      if (Inside(g, g.slot(i), p)) found = i;
  }
  if (found >= 0 && slot) *slot = g.slot(found);
  return found;
}

std::int64_t FreeBoxHitTestPoint(const FreeBoxRecord* b, KLPARAM point, FreeBoxPoint* slot) {
  const auto packed = static_cast<std::uint32_t>(point);
  const FreeBoxPoint scroll = ScrollOf(b);
  const FreeBoxPoint p{static_cast<std::int16_t>(packed & 0xFFFF) - scroll.x,
                       static_cast<std::int16_t>(packed >> 16) - scroll.y};
  return FreeBoxHitTest(b, GridOf(b), p, slot);
}

void FreeBoxVisibleRange(const FreeBoxRecord* b, const FreeBoxGrid& g, std::int64_t* first,
                         std::int64_t* last) {
  *first = 0;
  *last = g.count;
  if (!g.regular() || g.count == 0) return;
  // The lines across the flow that meet the view, one more on each side.
  const FreeBoxPoint scroll = ScrollOf(b);
  const std::int64_t viewStart = g.columns ? -scroll.x : -scroll.y;
  const std::int64_t viewLength = g.columns ? WidthOf(b) : HeightOf(b);
  const std::int64_t start = g.columns ? g.left : g.top;
  const std::int64_t step = g.columns ? g.stepX : g.stepY;
  const std::int64_t firstLine = std::max<std::int64_t>(0, FloorDiv(viewStart - start, step) - 1);
  const std::int64_t lastLine = FloorDiv(viewStart + viewLength - start, step) + 2;
  if (lastLine <= firstLine) {
    *first = *last = 0;
    return;
  }
  // Beyond the item count the products only grow: cap the lines first.
  const std::int64_t lines = g.count / g.perLine + 1;
  *first = std::min(firstLine, lines) * g.perLine;
  *last = std::min(g.count, std::min(lastLine, lines) * g.perLine);
  if (*first > *last) *first = *last;
}

bool FreeBoxLayout(HGUI self) {
  FreeBoxRecord* b = LookupFreeBox(self);
  if (!b) return false;
  const bool columns = (b->boxStyle & kFreeBoxColumns) != 0;
  const std::int64_t width = WidthOf(b), height = HeightOf(b);
  const std::int64_t flow = columns ? height : width;
  const std::int64_t view = columns ? width : height;
  const int bar = kFreeBoxBarThickness;
  // The bar only shortens the flow, which only lengthens the content: once needed, it stays.
  std::int64_t hidden = ExtentOf(MakeGrid(b, flow)) - view;
  const bool show = hidden > 0;
  if (show) hidden = ExtentOf(MakeGrid(b, flow - bar)) - view;
  hidden = std::max<std::int64_t>(hidden, 0);

  const HGUI active = columns ? b->hScrollBar : b->vScrollBar;
  const HGUI other = columns ? b->vScrollBar : b->hScrollBar;
  SetVisible(other, 0);
  _SetSliderMaxPos(other, 0);
  std::int32_t& along = columns ? b->element.scrollX : b->element.scrollY;
  (columns ? b->element.scrollY : b->element.scrollX) = 0;
  along = SaturateToInt(std::clamp<std::int64_t>(along, -hidden, 0));
  SetVisible(active, show ? 1 : 0);
  _SetSliderMaxPos(active, SaturateToInt(hidden));
  if (!show) return true;
  if (columns) {
    Place(active, 0, height - bar, width, bar);
  } else {
    Place(active, width - bar, 0, bar, height);
  }
  return LookupFreeBox(self) != nullptr;
}

void FreeBoxScrollBy(HGUI, FreeBoxRecord* b, int step) {
  if (const HGUI bar = ShownBar(b)) ScrollSliderBy(bar, step);
}

void FreeBoxWheel(HGUI self, FreeBoxRecord* b, KWPARAM wParam) {
  const int delta = static_cast<std::int16_t>((static_cast<std::uint32_t>(wParam) >> 16) & 0xFFFF);
  const int notches = delta / kWheelNotch;
  if (notches) FreeBoxScrollBy(self, b, -notches * kWheelStep);
}

}  // namespace kesto
