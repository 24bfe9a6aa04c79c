// The month calendar driven by real presses: its making on today's date, the arrows of every
// view with their wraps (the months of one year, the decades from the 1900s to the 2090s, the
// two centuries), the title's zoom out view by view, picking a decade, a year, a month and a day,
// the grey cells that step as the arrows do, the presses that do nothing, and what the parent
// hears of each.
#include "tests/controls/calendar/calendar_fixture.h"

namespace kesto::tests {
namespace {

TEST_F(CalendarTest, MadeOnTodayInTheDayViewAlways160Square) {
  // The virtual clock's date: Wednesday 20 May 2026; 1 May 2026 was a Friday.
  EXPECT_EQ(_GetYear(cal_), 2026);
  EXPECT_EQ(_GetMonth(cal_), 5);
  EXPECT_EQ(_GetDay(cal_), 20);
  EXPECT_EQ(ERec(cal_)->kind, KIND_MONTHCAL);
  EXPECT_EQ(_GetWidth(cal_), 160);
  EXPECT_EQ(_GetHeight(cal_), 160);
  EXPECT_EQ(C()->view, kViewDays);
  EXPECT_EQ(C()->firstCell, 5);
  EXPECT_EQ(C()->lastCell, 35);
  EXPECT_EQ(C()->dayCell, 24);
  EXPECT_EQ(C()->yearCell, 7);       // 2026 mod 10 + 1
  EXPECT_EQ(C()->decadeBase, 2019);  // cells 2019 ... 2030
  EXPECT_EQ(C()->centuryBase, 1999);
  EXPECT_EQ(C()->decadeCell, 3);
  EXPECT_EQ(_IsImage(C()->imageA), 1);
  EXPECT_EQ(_IsImage(C()->imageB), 1);
  EXPECT_EQ(C()->shownImage, C()->imageB);
  EXPECT_EQ(C()->frame, kNoAnimation);
  EXPECT_EQ(_FocusEnabled(cal_), 0);
}

TEST_F(CalendarTest, TheDayViewsArrowsStepThroughTheMonthsOfOneYear) {
  SetTo(2013, 1, 31);
  Previous();  // January back is December of the same year
  EXPECT_EQ(_GetYear(cal_), 2013);
  EXPECT_EQ(_GetMonth(cal_), 12);
  Next();
  Next();  // January, then February: the 31st is held to the 28th, and no day is told
  EXPECT_EQ(_GetYear(cal_), 2013);
  EXPECT_EQ(_GetMonth(cal_), 2);
  EXPECT_EQ(_GetDay(cal_), 28);
  EXPECT_EQ(C()->dayCell, 32);
  EXPECT_EQ(Told(WM_APP_CAL_MONTH), (std::vector<KWPARAM>{12, 1, 2}));
  EXPECT_TRUE(Told(WM_APP_CAL_DAY).empty());
  SetTo(2013, 12, 5);
  Next();  // December on is January of the same year
  EXPECT_EQ(_GetYear(cal_), 2013);
  EXPECT_EQ(_GetMonth(cal_), 1);
}

TEST_F(CalendarTest, TheYearViewsArrowsStepByDecadesAndWrapAt1899And2089) {
  SetTo(1905, 6, 1);
  OutTo(kViewYears);
  EXPECT_EQ(C()->decadeBase, 1899);
  Previous();  // before the 1900s come the 2090s
  EXPECT_EQ(C()->decadeBase, 2089);
  Next();  // after the 2090s the 1900s
  EXPECT_EQ(C()->decadeBase, 1899);
  Next();
  EXPECT_EQ(C()->decadeBase, 1909);
  Previous();
  EXPECT_EQ(C()->decadeBase, 1899);
  // The arrows show other decades; the date and the view stay, and nothing is told.
  EXPECT_EQ(_GetYear(cal_), 1905);
  EXPECT_EQ(C()->view, kViewYears);
  EXPECT_EQ(Notes(), 0u);
}

TEST_F(CalendarTest, TheDecadeViewsArrowsGoBetweenTheTwoCenturies) {
  SetTo(2026, 5, 20);
  OutTo(kViewDecades);
  EXPECT_EQ(C()->centuryBase, 1999);
  for (const int want : {1899, 1999, 1899}) {
    Previous();
    EXPECT_EQ(C()->centuryBase, want);
  }
  for (const int want : {1999, 1899, 1999}) {
    Next();
    EXPECT_EQ(C()->centuryBase, want);
  }
  EXPECT_EQ(_GetYear(cal_), 2026);
  EXPECT_EQ(Notes(), 0u);
}

TEST_F(CalendarTest, TheMonthViewsArrowsChangeNothing) {
  SetTo(2026, 5, 20);
  OutTo(kViewMonths);
  const int frame = C()->frame;
  Previous();
  Next();
  EXPECT_EQ(C()->view, kViewMonths);
  EXPECT_EQ(C()->frame, frame);  // no animation started
  EXPECT_EQ(_GetMonth(cal_), 5);
  EXPECT_EQ(Notes(), 0u);
}

TEST_F(CalendarTest, TheTitleZoomsOutViewByViewAboutTheSelectedCell) {
  SetTo(2026, 5, 20);
  struct Step {
    int view, zoomCell;
  };
  // Out to the months about May, to the years about 2026 (cell 7), to the decades about the
  // 2020s (cell 3); the title of the decade view does nothing.
  for (const Step step :
       {Step{kViewMonths, 5}, Step{kViewYears, 8}, Step{kViewDecades, 4}, Step{kViewDecades, 4}}) {
    Title();
    EXPECT_EQ(C()->view, step.view);
    EXPECT_EQ(C()->zoomCell, step.zoomCell);
  }
  EXPECT_EQ(C()->animation, kZoomOut);
  EXPECT_EQ(C()->shownImage, C()->imageA);  // the outer view is entered

  // The title is the date's band and the band below it, each on its own.
  for (const KPOINT p : {KPOINT{21, 4}, KPOINT{139, 16}, KPOINT{31, 18}, KPOINT{129, 31}}) {
    const HGUI other = _MonthCal(kLeft, kTop, page_, 8);
    _DestroyHGUI(cal_);
    cal_ = other;
    ClickCal(p.x, p.y);
    EXPECT_EQ(C()->view, kViewMonths) << p.x << "," << p.y;
  }
}

TEST_F(CalendarTest, PickingADecadeAYearAMonthAndADayComesBackToTheDayView) {
  SetTo(2026, 5, 20);
  OutTo(kViewDecades);
  ClearLog();
  Cell(10);  // the 2090s
  EXPECT_EQ(C()->view, kViewYears);
  EXPECT_EQ(C()->decadeBase, 2089);
  EXPECT_EQ(C()->decadeCell, 10);
  EXPECT_EQ(C()->zoomCell, 11);
  EXPECT_EQ(Notes(), 0u);  // a decade is not told
  Cell(4);                 // 2093
  EXPECT_EQ(C()->view, kViewMonths);
  EXPECT_EQ(_GetYear(cal_), 2093);
  EXPECT_EQ(C()->yearCell, 4);
  EXPECT_EQ(Told(WM_APP_CAL_YEAR), std::vector<KWPARAM>{2093});
  Cell(1);  // February: the 20th stays
  EXPECT_EQ(C()->view, kViewDays);
  EXPECT_EQ(_GetMonth(cal_), 2);
  EXPECT_EQ(C()->zoomCell, 2);
  EXPECT_EQ(C()->animation, kZoomIn);
  EXPECT_EQ(C()->shownImage, C()->imageB);  // the inner view is entered
  EXPECT_EQ(Told(WM_APP_CAL_MONTH), std::vector<KWPARAM>{2});
  const int g = C()->firstCell + 12;  // the 13th
  Day(g);
  EXPECT_EQ(_GetDay(cal_), 13);
  EXPECT_EQ(C()->dayCell, g);
  EXPECT_EQ(Told(WM_APP_CAL_DAY), std::vector<KWPARAM>{13});
  EXPECT_EQ(_GetYear(cal_), 2093);
  EXPECT_EQ(_GetMonth(cal_), 2);
}

TEST_F(CalendarTest, GreyCellsStepAsTheArrowsDo) {
  // February 2013: the 27th to 31st of January before it, the 1st to 9th of March after.
  SetTo(2013, 2, 14);
  Day(40);  // 8 March: on to March, the day kept
  EXPECT_EQ(_GetMonth(cal_), 3);
  EXPECT_EQ(_GetDay(cal_), 14);
  EXPECT_EQ(C()->animation, kSlideForward);
  Day(0);  // a grey day of February: back to February
  EXPECT_EQ(_GetMonth(cal_), 2);
  EXPECT_EQ(C()->animation, kSlideBack);
  EXPECT_EQ(Told(WM_APP_CAL_MONTH), (std::vector<KWPARAM>{3, 2}));
  EXPECT_TRUE(Told(WM_APP_CAL_DAY).empty());

  // The year view's first and last cells step a decade; the decade view's a century.
  OutTo(kViewYears);
  EXPECT_EQ(C()->decadeBase, 2009);
  Cell(11);
  EXPECT_EQ(C()->decadeBase, 2019);
  Cell(0);
  Cell(0);
  EXPECT_EQ(C()->decadeBase, 1999);
  EXPECT_EQ(C()->view, kViewYears);
  Title();
  Cell(11);
  EXPECT_EQ(C()->centuryBase, 1899);  // after 2000-2099 comes 1900-1999
  Cell(0);
  EXPECT_EQ(C()->centuryBase, 1999);
  EXPECT_EQ(C()->view, kViewDecades);
  EXPECT_EQ(_GetYear(cal_), 2013);
}

TEST_F(CalendarTest, PressesOutsideTheArrowsTitleAndCellsDoNothing) {
  SetTo(2013, 2, 14);
  ClearLog();
  for (const KPOINT p : {KPOINT{80, 45},      // between the weekday row and the grid
                         KPOINT{80, 153},     // below the last row
                         KPOINT{16, 12},      // between the arrow and the title
                         KPOINT{150, 30}}) {  // beside the title
    ClickCal(p.x, p.y);
    EXPECT_EQ(C()->view, kViewDays) << p.x << "," << p.y;
    EXPECT_EQ(_GetMonth(cal_), 2) << p.x << "," << p.y;
    EXPECT_EQ(_GetDay(cal_), 14) << p.x << "," << p.y;
    EXPECT_EQ(C()->frame, kNoAnimation) << p.x << "," << p.y;
  }
  EXPECT_EQ(Notes(), 0u);
}

}  // namespace
}  // namespace kesto::tests
