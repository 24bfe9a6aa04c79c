// The List under the mouse: hover and leave, the left press that selects rows (alone, or toggled
// with Ctrl) and starts the drag selection, the right press, the wheel, the click, and the
// notifications of the other button messages. Each handler splits the list into the header band
// (list_header.cpp), the pager strip (list_pager.cpp) and the rows.
//
// WM_NOTIFY codes: in the body the message itself; in the header the non-client mouse messages'
// numbers (161 left or right press, 162 left release or click, 163 left double click, 165 right
// release or click, 166 right double click).
#include "kesto/controls/list/list_input.h"
#include "kesto/core/delivery.h"
#include "kesto/core/object_timer.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

constexpr unsigned kTickPeriod = 20;
constexpr int kWheelNotch = 120, kWheelStep = 20;

void DeselectAll(ListRecord* l) {
  for (std::uint32_t i = 0; i < l->items->count; ++i) ListRow(l, i)->selected = 0;
}

// The notification of a button message: the message itself in the body, `headerCode` in the
// header band.
int NotifyButton(ListRecord* l, KLPARAM point, unsigned message, int headerCode) {
  ListNotify(l, InListHeader(l, ListPointOf(point).y) ? headerCode : static_cast<int>(message));
  return 0;
}

}  // namespace

int ListOnMouseMove(HGUI self, ListRecord* l, KLPARAM point) {
  l->element.mouseState = WM_MOUSEMOVE;
  // A resize acts on the column the hover marked: the moves that still arrive between its press
  // and its first tick (a quick drag leaves the 4-pixel grip at once) keep the mark.
  if (l->tracking && pf::windowing().keyState(pf::kVkLButton) < 0) return 1;
  const ListPoint p = ListPointOf(point);
  if (InListHeader(l, p.y)) return ListHeaderMouseMove(self, l, p);
  if (l->hotColumn != -1) {
    l->hotColumn = -1;
    RedrawList(self);
  }
  if (InListPager(l, p.y)) {
    const int answer = ListPagerMouseMove(self, l, p);
    if (answer >= 0) return answer;
  }
  if (l->pagerHot != 0) {
    l->pagerHot = 0;
    RedrawList(self);
  }
  return 0;
}

int ListOnMouseLeave(HGUI self, ListRecord* l) {
  l->element.mouseState = WM_MOUSELEAVE;
  // A held-button operation keeps its marks while the cursor is outside.
  if (!l->tracking) {
    l->hotColumn = -1;
    l->pagerHot = 0;
    RedrawList(self);
  }
  return 0;
}

int ListOnLeftDown(HGUI self, ListRecord* l, KWPARAM, KLPARAM point) {
  const ListPoint p = ListPointOf(point);
  if (InListHeader(l, p.y)) return ListHeaderLeftDown(self, l, point);
  if (InListPager(l, p.y)) return ListPagerLeftDown(self, l, p);

  HideChild(l->pageEdit);
  if (!(l = LookupList(self))) return 1;
  l->hotColumn = -1;
  const std::int64_t row = ListRowUnder(l, p.y, l->element.scrollY);
  if (row < 0) return 1;
  ListItem* item = row < ListRowCount(l) ? ListRow(l, static_cast<std::uint32_t>(row)) : nullptr;
  if (!ListControlHeld()) {
    DeselectAll(l);
    if (item) item->selected = 1;
  } else if (item) {
    item->selected = 1 - item->selected;
  }
  // The drag selection runs from here on the held-button tick.
  l->pressPoint = static_cast<std::uint32_t>(point);
  l->scrollYAtPress = l->element.scrollY;
  l->pressCursor = pf::windowing().cursorPos();
  StartObjectTimer(self, kTickPeriod, kTickListSelect, REDRAW_WHOLE);
  ListNotify(l, WM_LBUTTONDOWN);
  return 0;
}

int ListOnLeftUp(HGUI, ListRecord* l, KLPARAM point) {
  return NotifyButton(l, point, WM_LBUTTONUP, kListNcLeftUp);
}

int ListOnLeftDoubleClick(HGUI, ListRecord* l, KLPARAM point) {
  return NotifyButton(l, point, WM_LBUTTONDBLCLK, kListNcLeftDouble);
}

int ListOnClick(HGUI self, ListRecord* l, KLPARAM point) {
  const ListPoint p = ListPointOf(point);
  if (InListHeader(l, p.y)) return ListHeaderClick(self, l, p);
  if (InListPager(l, p.y)) return ListPagerClick(self, l, p);
  ListNotify(l, WM_APP_CLICK);
  return 0;
}

int ListOnRightDown(HGUI self, ListRecord* l, KWPARAM wParam, KLPARAM point) {
  const ListPoint p = ListPointOf(point);
  if (InListHeader(l, p.y)) {
    ListNotify(l, kListNcLeftDown);
    return 0;
  }
  // With the left button also down the press only reports itself.
  if (!(wParam & 1)) {
    DeselectAll(l);
    const std::int64_t row = ListRowUnder(l, p.y, l->element.scrollY);
    if (row >= 0 && row < ListRowCount(l)) {
      ListRow(l, static_cast<std::uint32_t>(row))->selected = 1;
      l->lastSelected = static_cast<std::int32_t>(row);
    }
    RedrawList(self);
  }
  ListNotify(l, WM_RBUTTONDOWN);
  return 0;
}

int ListOnRightUp(HGUI, ListRecord* l, unsigned message, KLPARAM point) {
  return NotifyButton(l, point, message, kListNcRightUp);
}

int ListOnRightDoubleClick(HGUI, ListRecord* l, KLPARAM point) {
  return NotifyButton(l, point, WM_RBUTTONDBLCLK, kListNcRightDouble);
}

int ListOnWheel(HGUI, ListRecord* l, KWPARAM wParam) {
  // One notch scrolls 20 pixels; a message carrying several notches at once does nothing.
  const int delta = static_cast<std::int16_t>((static_cast<std::uint32_t>(wParam) >> 16) & 0xFFFF);
  int step = 0;
  if (delta == kWheelNotch) step = -kWheelStep;
  if (delta == -kWheelNotch) step = kWheelStep;
  if (step) DeliverMessage(l->vScrollBar, WM_APP_SCROLL, static_cast<KWPARAM>(step), 0);
  return 0;
}

}  // namespace kesto
