// The fixture of the month calendar's tests: a calendar (id 7) on the controls' page, recorded
// like every object, its date set, and the presses a person makes on it given in its own
// coordinates: the header's arrows and title, the cells of the 4 x 3 views and the days of the
// day grid. The virtual clock runs every animation to its end between presses.
#pragma once

#include <vector>

#include "kesto/controls/calendar/calendar.h"
#include "tests/controls/common/control_fixture.h"

namespace kesto::tests {

class CalendarTest : public ControlTest {
 protected:
  static constexpr int kLeft = 20, kTop = 20, kId = 7;
  // Seven frames 30 ms apart and the paint that shows the view: well within 400 ms.
  static constexpr unsigned kAnimationTime = 400;

  void SetUp() override {
    ControlTest::SetUp();
    cal_ = Recorded(_MonthCal(kLeft, kTop, page_, kId));
    Paint();
    ClearLog();
  }

  CalendarRecord* C() { return LookupCalendar(cal_); }

  // The calendar on a date, its animation (if any) run to its end.
  void SetTo(int year, int month, int day) {
    ASSERT_EQ(_SetDate(cal_, year, month, day), 1);
    Settle();
  }
  void Settle() { driver().advance(kAnimationTime); }

  // A click at a point of the calendar, with the pause that keeps the next one from making a
  // double click; the animation it starts runs to its end.
  void ClickCal(int x, int y) {
    Click(kLeft + x, kTop + y);
    Settle();
  }
  void Previous() { ClickCal(7, 12); }
  void Next() { ClickCal(152, 12); }
  void Title() { ClickCal(80, 25); }
  // Cell c (0..11, row by row) of the month, year and decade views.
  void Cell(int c) { ClickCal(40 * (c % 4) + 20, 40 + 40 * (c / 4) + 20); }
  // Cell g (0..41) of the day grid.
  void Day(int g) { ClickCal(23 * (g % 7) + 11, 50 + 17 * (g / 7) + 8); }
  // From the day view out to `view` by the title.
  void OutTo(int view) {
    while (C()->view < view) Title();
  }

  // What the page heard of `message`, as the wParams, and that every one named the calendar.
  std::vector<KWPARAM> Told(unsigned message) {
    std::vector<KWPARAM> out;
    for (const Event& e : Log().Events(message, page_)) {
      EXPECT_EQ(e.lParam, kId);
      out.push_back(e.wParam);
    }
    return out;
  }
  std::size_t Notes() {
    return Log().Messages(page_, {WM_APP_CAL_YEAR, WM_APP_CAL_MONTH, WM_APP_CAL_DAY}).size();
  }

  HGUI cal_ = 0;
};

}  // namespace kesto::tests
