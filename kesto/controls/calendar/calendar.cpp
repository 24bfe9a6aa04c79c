// The month calendar (element kind 15), 160 x 160 whatever size it is asked for. This unit has
// the constructor, the kind's descriptor, the class callback, the month's layout and the view
// images; _GetYear, _GetMonth, _GetDay and _SetDate are calendar_date.cpp.
//
// Handles: WM_APP_DRAW (the view, or the next frame of an animation; result 1) and
// WM_LBUTTONDOWN (the arrows, the title and the cells, calendar_input.cpp); anything else 0.
// Sends to its parent, delivered at once: WM_APP_CAL_YEAR (wParam the year, lParam the
// calendar's id) when a year was clicked in the year view, WM_APP_CAL_MONTH (the month) when a
// month was clicked or the day view stepped to another month, WM_APP_CAL_DAY (the day) when a
// day of the shown month was clicked.
//
// The images are the calendar's own; it releases both when it goes.
#include "kesto/controls/calendar/calendar.h"

#include <algorithm>

#include "kesto/core/element.h"
#include "kesto/core/registry.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {

void ReleaseCalendarImages(ElementRecord* record) {
  auto* c = reinterpret_cast<CalendarRecord*>(record);
  _ReleaseImage(c->imageA);
  _ReleaseImage(c->imageB);
  c->imageA = c->imageB = c->shownImage = 0;
}

int KESTO_API CalendarClassCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  CalendarRecord* c = LookupCalendar(self);
  if (!c) return 0;
  switch (message) {
    case WM_APP_DRAW:
      PaintMonthCal(self, *c, static_cast<HGUI>(wParam));
      return 1;
    case WM_LBUTTONDOWN:
      return CalendarLeftDown(self, c, static_cast<std::int16_t>(lParam & 0xFFFF),
                              static_cast<std::int16_t>((lParam >> 16) & 0xFFFF));
    default:
      return 0;
  }
}

}  // namespace

const ElementKind kCalendarKind{.kind = KIND_MONTHCAL,
                                .name = "MonthCal",
                                .recordSize = sizeof(CalendarRecord),
                                .classCallback = &CalendarClassCallback,
                                .releaseFields = &ReleaseCalendarImages};

CalendarDate Today() {
  const platform::LocalTime now = platform::windowing().localTime();
  return ClampDate(static_cast<std::uint32_t>(now.year), static_cast<std::uint32_t>(now.month),
                   static_cast<std::uint32_t>(now.day));
}

CalendarRecord* LookupCalendar(HGUI h) {
  ElementRecord* e = LookupElement(h);
  return e && e->kind == KIND_MONTHCAL ? reinterpret_cast<CalendarRecord*>(e) : nullptr;
}

void LayoutMonth(CalendarRecord& c) {
  const MonthGrid grid = LayoutMonthGrid(c.year, c.month);
  std::copy(grid.cells.begin(), grid.cells.end(), c.cells);
  c.firstCell = grid.firstCell;
  c.lastCell = grid.lastCell;
  c.monthCell = c.month - 1;
  c.yearCell = c.year % 10 + 1;
  c.decadeBase = c.year - c.yearCell;
  c.centuryBase = c.year - c.year % 100 - 1;
  c.decadeCell = c.year % 100 / 10 + 1;
  c.day = std::clamp(c.day, 1, grid.lastCell - grid.firstCell + 1);
  c.dayCell = c.firstCell + c.day - 1;
}

void SetCalendarDate(CalendarRecord& c, const CalendarDate& date) {
  c.year = date.year;
  c.month = date.month;
  c.day = date.day;
  LayoutMonth(c);
  // The shown view says the new date from the next paint on, not only after the next change of
  // view.
  HGUI& shown = c.shownImage == c.imageA ? c.imageA : c.imageB;
  c.shownImage = RenderFreshView(shown, c, c.view);
  c.frame = kNoAnimation;
}

HGUI RenderFreshView(HGUI& slot, const CalendarRecord& c, int view) {
  _ReleaseImage(slot);
  slot = _CreateImage(kCalendarSize, kCalendarSize);
  if (slot) RenderView(slot, c, view);
  return slot;
}

void StartAnimation(CalendarRecord& c, int animation) {
  c.animation = animation;
  c.frame = animation == kZoomIn || animation == kSlideForward ? kFirstFrame : kLastFrame;
}

}  // namespace kesto

using namespace kesto;

extern "C" HGUI KESTO_API _MonthCal(int x, int y, HGUI parent, int id) {
  return CreateControl<CalendarRecord>(
      kCalendarKind, {x, y, kCalendarSize, kCalendarSize, parent, id}, [](HGUI, CalendarRecord& c) {
        c.imageA = _CreateImage(kCalendarSize, kCalendarSize);
        c.imageB = _CreateImage(kCalendarSize, kCalendarSize);
        if (!c.imageA || !c.imageB) return false;
        c.shownImage = c.imageB;
        SetCalendarDate(c, Today());
        return true;
      });
}
