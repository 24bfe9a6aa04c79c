// The calendar's arithmetic against the standard library's calendar (std::chrono): for every
// month from 1900 to 2099 the weekday of its 1st, its length and every one of the 42 day numbers
// of its grid; the grids the calendar is known by; the Gregorian year 1900, which is no leap
// year and began on a Monday; and the date _SetDate's arguments are held to.
#include "kesto/controls/calendar/calendar_math.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace kesto::tests {
namespace {

namespace chrono = std::chrono;

chrono::year_month Month(int year, int month) {
  return chrono::year{year} / chrono::month{static_cast<unsigned>(month)};
}

TEST(CalendarMathTest, EveryMonthFrom1900To2099AgreesWithStdChrono) {
  int months = 0;
  for (int year = kFirstCalendarYear; year <= kLastCalendarYear; ++year) {
    EXPECT_EQ(IsLeapYear(year), chrono::year{year}.is_leap()) << year;
    for (int month = 1; month <= 12; ++month, ++months) {
      const chrono::year_month ym = Month(year, month);
      const chrono::sys_days first{ym / 1};
      const unsigned length = static_cast<unsigned>((ym / chrono::last).day());
      const unsigned weekday = chrono::weekday{first}.c_encoding();  // 0 Sunday
      EXPECT_EQ(WeekdayOfFirst(year, month), static_cast<int>(weekday)) << year << "-" << month;
      EXPECT_EQ(MonthLength(year, month), static_cast<int>(length)) << year << "-" << month;

      const MonthGrid grid = LayoutMonthGrid(year, month);
      EXPECT_EQ(grid.firstCell, static_cast<int>(weekday)) << year << "-" << month;
      EXPECT_EQ(grid.lastCell, static_cast<int>(weekday + length - 1)) << year << "-" << month;
      // Cell g holds the day of the month of the date g - firstCell days after the 1st.
      for (int g = 0; g < kGridCells; ++g) {
        const chrono::year_month_day date{first + chrono::days{g - grid.firstCell}};
        ASSERT_EQ(grid.cells[static_cast<std::size_t>(g)],
                  static_cast<int>(static_cast<unsigned>(date.day())))
            << year << "-" << month << " cell " << g;
      }
    }
  }
  EXPECT_EQ(months, 2400);
}

TEST(CalendarMathTest, TheGridsTheCalendarIsKnownBy) {
  // February 2013 starts on a Friday: the last five days of January before it, nine days of
  // March after it.
  const MonthGrid february = LayoutMonthGrid(2013, 2);
  EXPECT_EQ(february.firstCell, 5);
  EXPECT_EQ(february.lastCell, 32);
  EXPECT_EQ(std::vector<int>(february.cells.begin(), february.cells.begin() + 5),
            (std::vector<int>{27, 28, 29, 30, 31}));
  EXPECT_EQ(std::vector<int>(february.cells.begin() + 33, february.cells.end()),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Before March 2012 the end of a leap February; before April 2016 the end of March.
  const MonthGrid march = LayoutMonthGrid(2012, 3);
  EXPECT_EQ(std::vector<int>(march.cells.begin(), march.cells.begin() + march.firstCell),
            (std::vector<int>{26, 27, 28, 29}));
  const MonthGrid april = LayoutMonthGrid(2016, 4);
  EXPECT_EQ(std::vector<int>(april.cells.begin(), april.cells.begin() + april.firstCell),
            (std::vector<int>{27, 28, 29, 30, 31}));
  // January's days before come from December of the year before.
  const MonthGrid january = LayoutMonthGrid(2099, 1);
  EXPECT_EQ(january.cells[0], 31 - january.firstCell + 1);
}

TEST(CalendarMathTest, The1900sBeginOnAMondayWithoutA29February) {
  // A year divisible by four but a century not divisible by 400 has no 29 February: neither
  // 1900 nor 2100, while 2000 has one.
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(2100));
  EXPECT_EQ(MonthLength(1900, 2), 28);
  EXPECT_EQ(MonthLength(2000, 2), 29);
  // Monday 1 January 1900 and Thursday 1 February 1900 (counting 1900 as a leap year would put
  // them on Sunday and Wednesday); from March on both rules agree: Thursday 1 March 1900.
  EXPECT_EQ(WeekdayOfFirst(1900, 1), 1);
  EXPECT_EQ(WeekdayOfFirst(1900, 2), 4);
  EXPECT_EQ(WeekdayOfFirst(1900, 3), 4);
  const MonthGrid march = LayoutMonthGrid(1900, 3);
  EXPECT_EQ(march.cells[static_cast<std::size_t>(march.firstCell - 1)], 28);
  const CalendarDate clamped = ClampDate(1900, 2, 29);
  EXPECT_EQ(clamped.day, 28);
}

TEST(CalendarMathTest, DatesAreHeldToTheCalendarsRangeAsUnsignedNumbers) {
  struct Case {
    std::uint32_t year, month, day;
    CalendarDate want;
  };
  const std::uint32_t minusOne = 0xFFFFFFFFu;
  const Case cases[] = {
      {1800, 13, 0, {1900, 12, 1}},
      {0, 0, 0, {1900, 1, 1}},
      {1899, 6, 15, {1900, 6, 15}},
      {2100, 6, 15, {2099, 6, 15}},
      {minusOne, minusOne, minusOne, {2099, 12, 31}},  // -1 as unsigned is the largest
      {2013, 2, 30, {2013, 2, 28}},
      {2012, 2, 30, {2012, 2, 29}},
      {2012, 4, 31, {2012, 4, 30}},
      {2026, 5, 32, {2026, 5, 31}},
      {2026, 5, 20, {2026, 5, 20}},
  };
  for (const Case& c : cases) {
    const CalendarDate got = ClampDate(c.year, c.month, c.day);
    EXPECT_EQ(got.year, c.want.year) << c.year << " " << c.month << " " << c.day;
    EXPECT_EQ(got.month, c.want.month) << c.year << " " << c.month << " " << c.day;
    EXPECT_EQ(got.day, c.want.day) << c.year << " " << c.month << " " << c.day;
  }
}

}  // namespace
}  // namespace kesto::tests
