// The fuzz target of the calendar's arithmetic: the input is a run of (year, month, day) triples
// of 32 bits each, as a program hands them to _SetDate. Each one is held to a date and checked
// against std::chrono's calendar:
//   - the held date is a real day from 1 January 1900 to 31 December 2099, and a date that was
//     one already stays as it was;
//   - its month's length and the weekday of its 1st are std::chrono's;
//   - the month's day grid starts on that weekday, counts 1 to the month's length, is led by the
//     last days of the month before and followed by 1, 2, ... of the month after.
// A finding is printed and the process aborts.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kesto/controls/calendar/calendar_math.h"

namespace kesto::tests {
namespace {

namespace chr = std::chrono;

[[noreturn]] void Finding(const char* what, std::uint32_t y, std::uint32_t m, std::uint32_t d) {
  std::fprintf(stderr, "calendar: %s for (%u, %u, %u)\n", what, y, m, d);
  std::abort();
}

int ChronoLength(int year, unsigned month) {
  const chr::year_month_day_last last{chr::year{year} / chr::month{month} / chr::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

void Check(std::uint32_t y, std::uint32_t m, std::uint32_t d) {
  const CalendarDate date = ClampDate(y, m, d);
  const chr::year_month_day held{chr::year{date.year},
                                 chr::month{static_cast<unsigned>(date.month)},
                                 chr::day{static_cast<unsigned>(date.day)}};
  if (!held.ok() || date.year < kFirstCalendarYear || date.year > kLastCalendarYear)
    Finding("a held date that is no day of the calendar", y, m, d);
  const bool real = y >= kFirstCalendarYear && y <= kLastCalendarYear && m >= 1 && m <= 12 &&
                    d >= 1 && d <= static_cast<std::uint32_t>(ChronoLength(static_cast<int>(y), m));
  if (real && (date.year != static_cast<int>(y) || date.month != static_cast<int>(m) ||
               date.day != static_cast<int>(d)))
    Finding("a real date held to another", y, m, d);

  const int length = MonthLength(date.year, date.month);
  if (length != ChronoLength(date.year, static_cast<unsigned>(date.month)))
    Finding("a month's length", y, m, d);
  const chr::weekday first{chr::sys_days{held.year() / held.month() / 1}};
  if (WeekdayOfFirst(date.year, date.month) != static_cast<int>(first.c_encoding()))
    Finding("the weekday of a 1st", y, m, d);

  const MonthGrid grid = LayoutMonthGrid(date.year, date.month);
  if (grid.firstCell != static_cast<int>(first.c_encoding()) ||
      grid.lastCell != grid.firstCell + length - 1)
    Finding("where the month lies on the grid", y, m, d);
  const chr::year_month before = held.year() / held.month() - chr::months{1};
  const int beforeLength =
      ChronoLength(static_cast<int>(before.year()), static_cast<unsigned>(before.month()));
  for (int cell = 0; cell < kGridCells; ++cell) {
    int expected = cell - grid.firstCell + 1;
    if (cell < grid.firstCell) expected = beforeLength - (grid.firstCell - cell) + 1;
    if (cell > grid.lastCell) expected = cell - grid.lastCell;
    if (grid.cells[cell] != expected) Finding("a cell of the day grid", y, m, d);
  }
}

}  // namespace
}  // namespace kesto::tests

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at + 12 <= size; at += 12) {
    std::uint32_t part[3];
    std::memcpy(part, data + at, sizeof part);
    kesto::tests::Check(part[0], part[1], part[2]);
  }
  return 0;
}
