// The calendar's mouse: a left press on the header's arrows steps the view back or on, on the
// title zooms out to the coarser view, on a cell picks it and zooms in (or, for the grey cells
// at the ends, steps as the arrows do). Each change renders the views it goes between into fresh
// images and starts its animation; a click during an animation acts on the new state at once.
//
// The day view steps through the months of one year (January back is December of the same
// year); the year view steps a decade through the 1900s to the 2090s and round; the decade view
// shows 1900 to 1999 or 2000 to 2099 and steps between them. The parent hears of every month
// stepped to and of each month, year and day picked; nothing is touched after that delivery if
// the parent destroyed the calendar.
#include "kesto/controls/calendar/calendar.h"
#include "kesto/core/delivery.h"

namespace kesto {

namespace {

constexpr KRECT kPreviousArrow{0, 5, 15, 20}, kNextArrow{145, 5, 160, 20};
constexpr KRECT kTitle{30, 17, 130, 32}, kTitleText{20, 3, 140, 17};
constexpr int kHeaderBand = 40;
constexpr int kDayGridTop = 50, kDayWidth = 23, kDayHeight = 17;
constexpr int kCell = 40, kLastCell = 11;
// The year view's decades run from the one based on 1899 (1900 to 1909) to the one based on
// 2089 (2090 to 2099); the decade view's centuries are based on 1899 and 1999. A step past
// either end (for the centuries: below 1899, or above 2089) comes round to the other.
constexpr int kFirstBase = kFirstCalendarYear - 1, kLastBase = 2089;
constexpr int kLastCenturyBase = 1999;

bool Inside(const KRECT& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Tells the parent; false when the calendar is gone afterwards.
bool Report(HGUI self, const CalendarRecord* c, unsigned message, int value) {
  DeliverMessage(c->element.parent, message, static_cast<KWPARAM>(value), c->element.id);
  return LookupCalendar(self) == c;
}

// Slides the shown view one step on or back; `step` changes the state to the view slid to.
// The earlier view goes into imageA and the later into imageB, and the view slid to is shown.
template <class Step>
void Slide(CalendarRecord& c, bool forward, Step step) {
  RenderFreshView(forward ? c.imageA : c.imageB, c, c.view);
  step();
  c.shownImage = RenderFreshView(forward ? c.imageB : c.imageA, c, c.view);
  StartAnimation(c, forward ? kSlideForward : kSlideBack);
}

// A base year moved by `step`; past the lowest it comes round to `belowTo`, past the highest to
// the lowest.
int Stepped(int base, int step, int lowest, int highest, int belowTo) {
  const int moved = base + step;
  return moved < lowest ? belowTo : moved > highest ? lowest : moved;
}

// The arrows' step in the current view (and the grey cells' at its ends); false when the
// calendar is gone.
bool StepView(HGUI self, CalendarRecord* c, bool forward) {
  const int sign = forward ? 1 : -1;
  switch (c->view) {
    case kViewDays:
      Slide(*c, forward, [c, forward] {
        c->month = forward ? c->month % 12 + 1 : (c->month + 10) % 12 + 1;
        LayoutMonth(*c);
      });
      return Report(self, c, WM_APP_CAL_MONTH, c->month);
    case kViewYears:
      Slide(*c, forward, [c, sign] {
        c->decadeBase = Stepped(c->decadeBase, 10 * sign, kFirstBase, kLastBase, kLastBase);
      });
      return true;
    case kViewDecades:
      Slide(*c, forward, [c, sign] {
        c->centuryBase =
            Stepped(c->centuryBase, 100 * sign, kFirstBase, kLastBase, kLastCenturyBase);
      });
      return true;
    default:
      return true;  // the months of a year have no step
  }
}

// Zooms from the current view into `inner` about 1-based cell `cell` of the outer view: the
// current view into imageA, the inner one into imageB, which is shown.
void ZoomIn(CalendarRecord& c, int inner, int cell) {
  c.zoomCell = cell;
  RenderFreshView(c.imageA, c, c.view);
  c.shownImage = RenderFreshView(c.imageB, c, inner);
  c.view = inner;
  StartAnimation(c, kZoomIn);
}

// The title: out to the coarser view, shrinking the current one into its cell there.
void ZoomOut(CalendarRecord& c) {
  int cell = 0;
  switch (c.view) {
    case kViewDays:
      cell = c.month;
      break;
    case kViewMonths:
      cell = c.yearCell + 1;
      break;
    case kViewYears:
      cell = c.decadeCell + 1;
      break;
    default:
      return;  // no view is coarser than the decades
  }
  c.zoomCell = cell;
  RenderFreshView(c.imageB, c, c.view);
  c.shownImage = RenderFreshView(c.imageA, c, c.view + 1);
  c.view += 1;
  StartAnimation(c, kZoomOut);
}

// A press in the day grid; false when nothing is to happen (no redraw) or the calendar is gone.
bool PressDay(HGUI self, CalendarRecord* c, int x, int y) {
  if (y < kDayGridTop) return false;
  const int g = (y - kDayGridTop) / kDayHeight * kGridColumns + x / kDayWidth;
  if (g >= kGridCells) return false;
  if (g < c->firstCell) return StepView(self, c, false);
  if (g > c->lastCell) return StepView(self, c, true);
  c->dayCell = g;
  c->day = c->cells[g];
  c->shownImage = RenderFreshView(c->imageB, *c, kViewDays);
  return Report(self, c, WM_APP_CAL_DAY, c->day);
}

// A press on cell `cell` (0-based) of the month, year or decade view; false when the calendar
// is gone.
bool PressCell(HGUI self, CalendarRecord* c, int cell) {
  switch (c->view) {
    case kViewMonths:
      c->month = cell + 1;
      LayoutMonth(*c);
      ZoomIn(*c, kViewDays, cell + 1);
      return Report(self, c, WM_APP_CAL_MONTH, c->month);
    case kViewYears:
      if (cell == 0 || cell == kLastCell) return StepView(self, c, cell == kLastCell);
      c->year = c->decadeBase + cell;
      LayoutMonth(*c);  // the year's cell is the one pressed, its decade stays
      ZoomIn(*c, kViewMonths, cell + 1);
      return Report(self, c, WM_APP_CAL_YEAR, c->year);
    case kViewDecades:
      if (cell == 0 || cell == kLastCell) return StepView(self, c, cell == kLastCell);
      c->decadeCell = cell;
      c->decadeBase = c->centuryBase + 10 * cell - 10;
      ZoomIn(*c, kViewYears, cell + 1);
      return true;
    default:
      return true;
  }
}

}  // namespace

int CalendarLeftDown(HGUI self, CalendarRecord* c, int x, int y) {
  int result = 0;
  if (y < kHeaderBand) {
    if (Inside(kPreviousArrow, x, y) || Inside(kNextArrow, x, y)) {
      if (!StepView(self, c, Inside(kNextArrow, x, y))) return 1;
      result = 1;
    } else if (Inside(kTitle, x, y) || Inside(kTitleText, x, y)) {
      ZoomOut(*c);
    }
  } else if (c->view == kViewDays) {
    if (!PressDay(self, c, x, y)) return 1;
  } else {
    const int cell = x / kCell + (y - kHeaderBand) / kCell * 4;
    if (cell < 0 || cell > kLastCell || x < 0) return 1;
    if (!PressCell(self, c, cell)) return 1;
  }
  _Redraw(self, REDRAW_WHOLE, 0, nullptr, nullptr);
  return result;
}

}  // namespace kesto
