// The List's header band under the mouse: which column's hit zone (its title and the 4-pixel
// grip right of its edge) lies under a point, the hover that marks that column and shows the
// size cursor over a grip, the press that starts a column move or a resize, and the click that
// sorts by the column under it.
#include "kesto/controls/list/list_input.h"
#include "kesto/core/object_timer.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

constexpr unsigned kTickPeriod = 20;

void SizeCursor() { pf::windowing().setCursor(pf::kCursorSizeWE); }

bool InZone(const ListRecord* l, ListPoint p, std::int64_t left, std::int64_t width) {
  return InBox(p.x, p.y, left, 0, left + width + kListGrip, l->headerHeight);
}

}  // namespace

bool ListHeaderColumnAt(const ListRecord* l, ListPoint p, ListHeaderHit* hit) {
  const int count = ListColumnCount(l);
  if (l->lockFirstColumn && count > 0) {
    const std::int64_t w0 = ListColumnAt(l, 0)->width;
    if (InZone(l, p, 0, w0)) {
      *hit = {0, 0, w0, true, p.x >= w0};
      return true;
    }
  }
  std::int64_t left = l->element.scrollX;
  for (int i = 0; i < count; ++i) {
    const std::int64_t width = ListColumnAt(l, static_cast<std::uint32_t>(i))->width;
    if (left + width >= 0 && InZone(l, p, left, width)) {
      *hit = {i, left, width, false, p.x >= left + width};
      return true;
    }
    left += width;
  }
  return false;
}

int ListHeaderMouseMove(HGUI self, ListRecord* l, ListPoint p) {
  if (l->lockFirstColumn && ListColumnCount(l) == 0) return 1;
  ListHeaderHit hit;
  const bool found = ListHeaderColumnAt(l, p, &hit);
  if (found && hit.grip) SizeCursor();
  if (found && hit.pinned) {
    if (l->hotColumn != 0) {
      l->hotColumn = 0;
      RedrawList(self);
    }
    return 1;
  }
  const int candidate = found ? hit.index : -1;
  if (l->hotColumn != candidate) {
    l->hotColumn = candidate;
    RedrawList(self);
  }
  return 0;
}

int ListHeaderLeftDown(HGUI self, ListRecord* l, KLPARAM point) {
  HideChild(l->pageEdit);
  if (!(l = LookupList(self))) return 1;
  if (l->hotColumn < 0) return 1;
  const ListPoint p = ListPointOf(point);
  ListHeaderHit hit;
  if (ListHeaderColumnAt(l, p, &hit)) {
    l->pressCursor = pf::windowing().cursorPos();
    l->pressPoint = static_cast<std::uint32_t>(point);
    if (!hit.grip) {
      l->dragColumn = hit.index;
      l->dragColumnX = SaturateToInt(hit.left);
      StartObjectTimer(self, kTickPeriod, kTickListMove, REDRAW_WHOLE);
    } else if (const ListColumn* resized =
                   ListColumnAt(l, static_cast<std::uint32_t>(l->hotColumn))) {
      // The column resized is the one the last hover marked.
      SizeCursor();
      l->widthAtPress = resized->width;
      l->totalWidthAtPress = l->totalColumnWidth;
      // Tracking from the press on: the hover leaves the marked column alone until the release.
      if (StartObjectTimer(self, kTickPeriod, kTickListResize, REDRAW_WHOLE)) l->tracking = 1;
    }
    if (hit.pinned) return 1;
  }
  ListNotify(l, kListNcLeftDown);
  return 0;
}

int ListHeaderClick(HGUI, ListRecord* l, ListPoint p) {
  // The column whose title lies under x; the pinned first column over the scrolled ones.
  std::int32_t key = 0;
  const int count = ListColumnCount(l);
  if (l->lockFirstColumn && count > 0 && p.x >= 0 && p.x < ListColumnAt(l, 0)->width) {
    key = ListColumnAt(l, 0)->key;
  } else {
    std::int64_t left = l->element.scrollX;
    for (int i = 0; i < count && !key; ++i) {
      const ListColumn* c = ListColumnAt(l, static_cast<std::uint32_t>(i));
      if (p.x >= left && p.x < left + c->width) key = c->key;
      left += c->width;
    }
  }
  if (key) SortListByColumn(l, key);
  ListNotify(l, kListNcLeftUp);
  return 0;
}

}  // namespace kesto
