// The waybill list's date range as data: a day written as the list writes it ("2026-07-05"), and
// the waybills whose date lies within a range. Pure functions; nothing here touches the toolkit.
#pragma once

#include <string>
#include <vector>

namespace korvanta {

// "2026-07-05" for 5 July 2026.
std::u16string DateText(int year, int month, int day);
// Those of `rows` (generator indices, in order) whose 日期 lies from `from` to `to`, both
// included, as date texts; none when `from` comes after `to`.
std::vector<int> WaybillsBetween(const std::vector<int>& rows, const std::u16string& from,
                                 const std::u16string& to);

}  // namespace korvanta
