// The calendar's arithmetic (calendar_math.h). Days are counted from Monday 1 January 1900 with
// the Gregorian rule, so that January and February 1900 have their true weekdays and February
// 1900 its 28 days.
#include "kesto/controls/calendar/calendar_math.h"

#include <algorithm>

namespace kesto {

namespace {

constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Leap years from 1900 to year - 1 (1900 itself is none): the multiples of 4 in that span,
// less those of 100, plus those of 400.
int LeapYearsBefore(int year) {
  const int y = year - 1;
  const auto count = [](int to, int every) { return to / every - 1899 / every; };
  return count(y, 4) - count(y, 100) + count(y, 400);
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int MonthLength(int year, int month) {
  const int m = std::clamp(month, 1, 12);
  return kMonthLengths[m - 1] + (m == 2 && IsLeapYear(year) ? 1 : 0);
}

int WeekdayOfFirst(int year, int month) {
  // Days from 1 January 1900 to the 1st of the month.
  int days = 365 * (year - kFirstCalendarYear) + LeapYearsBefore(year);
  for (int m = 1; m < month; ++m) days += MonthLength(year, m);
  // 1 January 1900 was a Monday.
  return (days + 1) % 7;
}

MonthGrid LayoutMonthGrid(int year, int month) {
  MonthGrid grid{};
  const int length = MonthLength(year, month);
  grid.firstCell = WeekdayOfFirst(year, month);
  grid.lastCell = grid.firstCell + length - 1;
  for (int i = 0; i < length; ++i) grid.cells[grid.firstCell + i] = i + 1;
  // The last days of the month before, up to the cell before the 1st.
  const int before = MonthLength(month == 1 ? year - 1 : year, month == 1 ? 12 : month - 1);
  for (int j = 1; j <= grid.firstCell; ++j) grid.cells[grid.firstCell - j] = before - j + 1;
  // The first days of the month after, to the end of the grid.
  for (int k = 1; grid.lastCell + k < kGridCells; ++k) grid.cells[grid.lastCell + k] = k;
  return grid;
}

CalendarDate ClampDate(std::uint32_t year, std::uint32_t month, std::uint32_t day) {
  const int y =
      static_cast<int>(std::clamp<std::uint32_t>(year, kFirstCalendarYear, kLastCalendarYear));
  const int m = static_cast<int>(std::clamp<std::uint32_t>(month, 1, 12));
  const auto length = static_cast<std::uint32_t>(MonthLength(y, m));
  return {y, m, static_cast<int>(std::clamp<std::uint32_t>(day, 1, length))};
}

}  // namespace kesto
