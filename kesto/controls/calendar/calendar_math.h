// The calendar's arithmetic, pure: the Gregorian calendar from 1900 to 2099, the length of each
// month, the weekday of its 1st, and the 42 day numbers of a month's 6 x 7 grid. Nothing here
// touches the toolkit.
#pragma once

#include <array>
#include <cstdint>

namespace kesto {

// The years a calendar shows and takes.
inline constexpr int kFirstCalendarYear = 1900, kLastCalendarYear = 2099;
// The day grid: 6 rows of 7 columns, column 0 Sunday.
inline constexpr int kGridColumns = 7, kGridRows = 6, kGridCells = kGridColumns * kGridRows;

// Gregorian: every fourth year, but not the centuries that 400 does not divide (1900, 2100).
bool IsLeapYear(int year);
// Days in month 1..12 of the year.
int MonthLength(int year, int month);
// The weekday of the 1st of the month, 0 Sunday to 6 Saturday, for the years 1900 to 2099.
int WeekdayOfFirst(int year, int month);

// A month laid out on the day grid: cells[firstCell] is the 1st and cells[lastCell] its last
// day; the cells before hold the last days of the month before (December for January), the
// cells after count 1, 2, ... of the month after.
struct MonthGrid {
  std::array<std::int32_t, kGridCells> cells;
  int firstCell;
  int lastCell;
};
MonthGrid LayoutMonthGrid(int year, int month);

// A date as _SetDate takes it, its parts read as unsigned numbers (so that -1 is the largest):
// the year held to 1900..2099, the month to 1..12, the day to 1..the month's length.
struct CalendarDate {
  int year, month, day;
};
CalendarDate ClampDate(std::uint32_t year, std::uint32_t month, std::uint32_t day);

}  // namespace kesto
