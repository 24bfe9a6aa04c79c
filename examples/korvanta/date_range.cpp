// The main window's date range (date_range.h).
#include "date_range.h"

#include "date_filter.h"

namespace korvanta {

namespace {

constexpr KCOLOR kFontColor = 0xFFFEFEFE;
const KCHAR kSong[] = {0x5B8B, 0x4F53, 0};  // 宋体

// The zero padding matters because the range is compared as text: March gives "2026-03-09", which
// sorts before "2026-12-01", while a bare "3" would sort after "12".
std::u16string DateOf(HGUI picker) {
  return DateText(_GetYear(picker), _GetMonth(picker), _GetDay(picker));
}

}  // namespace

void AddDateRange(HGUI window) {
  constexpr int y = kDateRangeY;
  // Running left edge: each width added moves everything to its right.
  int x = kDateRangeX;
  _Static(x, y + 4, KTEXT("从"), window, kDateFromLabel, kSong, 12, kFontColor);
  x += kDateLabelWidth;
  _DateTime(x, y, kDatePickerWidth, kDatePickerHeight, window, kDateFrom, 0);
  x += kDatePickerWidth + kDateGap;
  _Static(x, y + 4, KTEXT("至"), window, kDateToLabel, kSong, 12, kFontColor);
  x += kDateLabelWidth;
  _DateTime(x, y, kDatePickerWidth, kDatePickerHeight, window, kDateTo, 0);
  // Must come last, as it looks both pickers up by id.
  ResetDateRange(window);
}

void ResetDateRange(HGUI window) {
  _SetDate(_GetElement(window, kDateFrom), kRangeYear, 1, 1);
  _SetDate(_GetElement(window, kDateTo), kRangeYear, 12, 31);
}

bool IsDateRangeChange(unsigned message, KLPARAM lParam) {
  // A new date may arrive as a year, month or day message; lParam is matched against the picker
  // ids, so other elements' date messages are ignored.
  const bool dateNote =
      message == WM_APP_CAL_YEAR || message == WM_APP_CAL_MONTH || message == WM_APP_CAL_DAY;
  return dateNote && (lParam == kDateFrom || lParam == kDateTo);
}

std::vector<int> WithinDateRange(HGUI window, const std::vector<int>& rows) {
  // No range is stored: both pickers are read afresh on each call.
  return WaybillsBetween(rows, DateOf(_GetElement(window, kDateFrom)),
                         DateOf(_GetElement(window, kDateTo)));
}

}  // namespace korvanta
