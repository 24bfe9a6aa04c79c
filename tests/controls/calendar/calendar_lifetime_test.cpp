// The month calendar and the date picker given bad input, and taken apart at awkward moments:
// _SetDate's years, months and days outside the calendar (each read as an unsigned number), the
// date operations on handles of other kinds and before the toolkit starts, and a calendar
// destroyed in the middle of an animation, from inside its own notifications (by itself, its
// parent or the window), and with the toolkit stopped while it animates. Nothing is touched
// after it is freed (AddressSanitizer natively) and the images go with the calendar.
#include "kesto/controls/date_picker/date_picker.h"
#include "tests/controls/calendar/calendar_fixture.h"

namespace kesto::tests {
namespace {

using CalendarLifetimeTest = CalendarTest;

std::u16string PickerText(HGUI picker) {
  KCHAR text[16] = {};
  _GetText(_GetElement(picker, 1), text, 16);
  return std::u16string(reinterpret_cast<const char16_t*>(text));
}

TEST_F(CalendarLifetimeTest, SetDateHoldsEveryPartToTheCalendarOnBothKinds) {
  const HGUI picker = _DateTime(20, 200, 140, 24, page_, 8, 0);
  ASSERT_NE(picker, 0u);
  struct Case {
    int year, month, day;
    int wantYear, wantMonth, wantDay;
    const char16_t* text;
  };
  const int minusOne = -1;
  const int allOnes = static_cast<int>(0xFFFFFFFFu);
  const Case cases[] = {
      {0, 6, 15, 1900, 6, 15, u"1900-06-15"},
      {1899, 6, 15, 1900, 6, 15, u"1900-06-15"},
      {2100, 6, 15, 2099, 6, 15, u"2099-06-15"},
      {minusOne, 6, 15, 2099, 6, 15, u"2099-06-15"},  // -1 read unsigned: the largest
      {allOnes, allOnes, allOnes, 2099, 12, 31, u"2099-12-31"},
      {2026, 0, 15, 2026, 1, 15, u"2026-01-15"},
      {2026, 13, 15, 2026, 12, 15, u"2026-12-15"},
      {2026, 5, 0, 2026, 5, 1, u"2026-05-01"},
      {2026, 5, 32, 2026, 5, 31, u"2026-05-31"},
      {2013, 2, 30, 2013, 2, 28, u"2013-02-28"},
      {2012, 2, 30, 2012, 2, 29, u"2012-02-29"},
      {1900, 2, 29, 1900, 2, 28, u"1900-02-28"},  // 1900 was no leap year
      {1800, 13, 0, 1900, 12, 1, u"1900-12-01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " " << c.month << " " << c.day);
    for (const HGUI h : {cal_, picker}) {
      ASSERT_EQ(_SetDate(h, c.year, c.month, c.day), 1);
      EXPECT_EQ(_GetYear(h), c.wantYear);
      EXPECT_EQ(_GetMonth(h), c.wantMonth);
      EXPECT_EQ(_GetDay(h), c.wantDay);
    }
    EXPECT_EQ(PickerText(picker), c.text);
    EXPECT_EQ(C()->dayCell, C()->firstCell + c.wantDay - 1);
  }
}

TEST_F(CalendarLifetimeTest, SetDateShowsTheNewDateInTheViewShown) {
  SetTo(2026, 5, 20);
  OutTo(kViewYears);
  ASSERT_EQ(_SetDate(cal_, 2093, 2, 14), 1);
  EXPECT_EQ(C()->view, kViewYears);
  EXPECT_EQ(C()->decadeBase, 2089);
  EXPECT_EQ(C()->frame, kNoAnimation);
  EXPECT_EQ(_IsImage(C()->shownImage), 1);
  EXPECT_TRUE(C()->shownImage == C()->imageA || C()->shownImage == C()->imageB);
}

TEST_F(CalendarLifetimeTest, TheDateOperationsAnswerZeroForOtherHandles) {
  const HGUI button = _Button(200, 20, 60, 24, KTEXT("x"), page_, 9);
  for (const HGUI h : {HGUI{0}, window_, page_, button, HGUI{4999}, HGUI{0xFFFFFFFFu}}) {
    EXPECT_EQ(_GetYear(h), 0) << h;
    EXPECT_EQ(_GetMonth(h), 0) << h;
    EXPECT_EQ(_GetDay(h), 0) << h;
    EXPECT_EQ(_SetDate(h, 2013, 2, 14), 0) << h;
  }
  EXPECT_EQ(_MonthCal(0, 0, 0, 1), 0u);  // no parent
  EXPECT_EQ(_DateTime(0, 0, 100, 20, 0, 1, 0), 0u);
  _UnKesto();
  EXPECT_EQ(_GetYear(cal_), 0);
  EXPECT_EQ(_SetDate(cal_, 2013, 2, 14), 0);
  EXPECT_EQ(_MonthCal(0, 0, window_, 1), 0u);
  EXPECT_EQ(_DateTime(0, 0, 100, 20, window_, 1, 0), 0u);
  ASSERT_EQ(_Kesto(nullptr), 1);
}

TEST_F(CalendarLifetimeTest, DestroyedInTheMiddleOfAnAnimationItsImagesGoWithIt) {
  const HGUI a = C()->imageA, b = C()->imageB;
  Click(kLeft + 152, kTop + 12);
  driver().advance(75);
  ASSERT_GE(C()->frame, 1);
  const HGUI a2 = C()->imageA, b2 = C()->imageB;
  EXPECT_EQ(_IsImage(a), 0);  // replaced by fresh ones
  EXPECT_EQ(_IsImage(b), 0);
  ASSERT_EQ(_DestroyHGUI(cal_), 1);
  EXPECT_EQ(_IsImage(a2), 0);
  EXPECT_EQ(_IsImage(b2), 0);
  driver().advance(500);  // the frame's timer finds nothing and stops
  EXPECT_EQ(_IsWindow(window_), 1);
}

TEST_F(CalendarLifetimeTest, DestroyedByItsParentInsideEachNotification) {
  struct Case {
    const char* what;
    unsigned message;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"a month stepped to", WM_APP_CAL_MONTH, [this] { Next(); }},
      {"a day picked", WM_APP_CAL_DAY, [this] { Day(C()->firstCell + 2); }},
      {"a month picked", WM_APP_CAL_MONTH,
       [this] {
         OutTo(kViewMonths);
         Cell(3);
       }},
      {"a year picked", WM_APP_CAL_YEAR,
       [this] {
         OutTo(kViewYears);
         Cell(4);
       }},
  };
  for (const Case& c : cases) {
    for (int victim = 0; victim < 3; ++victim) {
      SCOPED_TRACE(testing::Message() << c.what << ", victim " << victim);
      window_ = Window(kWidth, kHeight);
      page_ = Element(window_, 0, 0, kWidth, kHeight);
      cal_ = Recorded(_MonthCal(kLeft, kTop, page_, kId));
      Paint();
      const HGUI cal = cal_;
      const HGUI target = victim == 0 ? cal_ : victim == 1 ? page_ : window_;
      On(page_, c.message, [target] {
        _DestroyHGUI(target);
        return 0;
      });
      c.act();
      Settle();
      EXPECT_EQ(_IsElement(cal), 0);
      EXPECT_EQ(_IsWindow(window_), victim == 2 ? 0 : 1);
    }
  }
}

TEST_F(CalendarLifetimeTest, TheToolkitStoppedWhileItAnimates) {
  const HGUI picker = _DateTime(20, 200, 140, 24, page_, 8, 0);
  ASSERT_NE(picker, 0u);
  Click(kLeft + 80, kTop + 25);
  driver().advance(45);
  ASSERT_GE(C()->frame, 0);
  ASSERT_LE(C()->frame, kLastFrame);
  EXPECT_EQ(_UnKesto(), 1);
  driver().advance(500);
  EXPECT_EQ(_GetYear(cal_), 0);
  ASSERT_EQ(_Kesto(nullptr), 1);
}

}  // namespace
}  // namespace kesto::tests
