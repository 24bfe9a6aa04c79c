// The client's date range, driven by the testing kit as a person uses it: July onwards picked in
// 从's drop-down calendar (its months, then 七月), the 15th of December in 至's (a day of its
// month), each pick keeping the list at once to the waybills whose 日期 lies between; a click
// beside a drop-down and Esc close it; 重置 sets the range back to the whole year. Run from this
// folder (the references lie here) natively or under Wine; exit code 0 when every check holds.
#include <algorithm>
#include <string>
#include <vector>

#include "client_test.h"
#include "date_filter.h"
#include "date_range.h"
#include "kesto/testing.h"
#include "main_window.h"
#include "waybill_list.h"
#include "waybills.h"

namespace {

using namespace korvanta;

// The drop buttons of the range's two pickers, and 重置.
constexpr int kFilterY = kDateRangeY + kDatePickerHeight / 2;
constexpr int kFromButtonX = kDateRangeX + kDateLabelWidth + kDatePickerWidth - 11;
constexpr int kToButtonX = kFromButtonX + kDateGap + kDateLabelWidth + kDatePickerWidth;
constexpr int kResetButtonX = 406, kSearchRowY = 53;
// The calendar lies at (1, 1) of its drop-down; its animations are over within 400 ms.
constexpr int kCalendarLeft = 1, kCalendarTop = 1;
constexpr unsigned kAnimationTime = 400;

void Click(HGUI window, int x, int y) {
  KestoTestClick(window, x, y, KTEST_LEFT);
  KestoTestAdvance(40);
}
// A click at a point of the calendar in a drop-down.
void ClickCalendar(HGUI dropDown, int x, int y) {
  KestoTestClick(dropDown, kCalendarLeft + x, kCalendarTop + y, KTEST_LEFT);
  KestoTestAdvance(kAnimationTime);
}

std::u16string Decimal(int n) {
  std::u16string text;
  for (; n > 0 || text.empty(); n /= 10) text.insert(text.begin(), char16_t(u'0' + n % 10));
  return text;
}

// Whether the status line counts `rows` waybills.
bool Counts(HGUI window, std::size_t rows) {
  return StatusText(window).find(u"共 " + Decimal(static_cast<int>(rows)) + u" 条") == 0;
}

}  // namespace

int main() {
  const HGUI window = StartClient();
  Check(window != 0, "the window opens");
  KestoTestAdvance(40);
  const HGUI list = _GetElement(window, kWaybillList);
  const HGUI from = _GetElement(window, kDateFrom), to = _GetElement(window, kDateTo);
  const std::vector<int> all = FindWaybills(u"", false);
  Check(_GetYear(from) == 2026 && _GetMonth(from) == 1 && _GetDay(from) == 1 &&
            _GetMonth(to) == 12 && _GetDay(to) == 31 && Counts(window, all.size()),
        "the range starts on the whole year, every waybill shown");

  Click(window, kFromButtonX, kFilterY);
  const HGUI fromDrop = KestoTestActiveWindow();
  ClickCalendar(fromDrop, 80, 25);    // the title: out to the months
  ClickCalendar(fromDrop, 100, 100);  // 七月
  Check(_GetResType(fromDrop) == RES_DATELIST && _GetMonth(from) == 7 &&
            Counts(window, WaybillsBetween(all, u"2026-07-01", u"2026-12-31").size()),
        "a month picked in 从's drop-down keeps the waybills from the 1st of July on");
  Click(window, 600, kFilterY);  // beside it, in the filter row
  Check(!_IsWindow(fromDrop), "a click beside the drop-down closes it");

  Click(window, kToButtonX, kFilterY);
  const HGUI toDrop = KestoTestActiveWindow();
  ClickCalendar(toDrop, 23 * 2 + 11, 50 + 17 * 2 + 8);  // Tuesday 15 December 2026
  const std::vector<int> range = WaybillsBetween(all, u"2026-07-01", u"2026-12-15");
  bool within = WaybillRowCount(list) == std::min<int>(kPageSize, static_cast<int>(range.size()));
  for (int r = 0; r < WaybillRowCount(list); ++r) {
    const std::u16string date = WaybillCell(list, r, kDate);
    within = within && date >= u"2026-07-01" && date <= u"2026-12-15";
  }
  Check(_GetDay(to) == 15 && within && Counts(window, range.size()),
        "a day picked in 至's keeps them to the 15th of December");
  KestoTestKey(toDrop, 0x1B);
  KestoTestAdvance(40);
  Check(!_IsWindow(toDrop), "Esc closes the drop-down");
  const std::string reference = std::string("korvanta_dates_") + KestoTestBackend() + ".png";
  Check(KestoTestMatchPng(window, reference.c_str(), 8, 0.99),
        "the range shown in the filter row, as its reference");

  Click(window, kResetButtonX, kSearchRowY);
  Check(Counts(window, all.size()) && _GetMonth(from) == 1 && _GetDay(to) == 31,
        "重置 sets the range back to the whole year");

  Check(KestoTestFailureCount() == 0, "the session reported no failure");
  _UnKesto();
  KestoTestReset();
  return Checks().Report();
}
