// The waybill list's date range as data (date_filter.h). Date texts of one form compare as
// their days do, character by character.
#include "date_filter.h"

#include "waybills.h"

namespace korvanta {

namespace {

std::u16string Digits(int value, int count) {
  std::u16string text;
  for (int n = value < 0 ? 0 : value; n > 0 || static_cast<int>(text.size()) < count; n /= 10)
    text.insert(text.begin(), static_cast<char16_t>(u'0' + n % 10));
  return text;
}

}  // namespace

std::u16string DateText(int year, int month, int day) {
  return Digits(year, 4) + u"-" + Digits(month, 2) + u"-" + Digits(day, 2);
}

std::vector<int> WaybillsBetween(const std::vector<int>& rows, const std::u16string& from,
                                 const std::u16string& to) {
  std::vector<int> within;
  for (const int row : rows) {
    const std::u16string date = MakeWaybill(row).cells[kDate];
    if (from <= date && date <= to) within.push_back(row);
  }
  return within;
}

}  // namespace korvanta
