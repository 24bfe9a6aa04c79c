// The main window's date range: 从 [date picker] 至 [date picker] in the filter row below the
// search row, beside the status filter, which keeps the waybill list to the waybills whose 日期
// lies within it. It starts on the whole year of the waybills. Written against the toolkit's
// public header only.
#pragma once

#include <vector>

#include "kesto/kesto.h"

namespace korvanta {

// The ids of the range's elements (beside the window's own, main_window.h).
enum : int { kDateFromLabel = 20, kDateFrom, kDateToLabel, kDateTo };

// The first and last day the range starts on: the year of the waybills.
inline constexpr int kRangeYear = 2026;

// Where the range lies in the filter row (y 74 to 96, between the search row and the list),
// beside the status filter: 从 at x 232, its picker from 252 to 364, 至 at 372, its picker from
// 392 to 504.
inline constexpr int kDateRangeX = 232, kDateRangeY = 74, kDatePickerWidth = 112,
                     kDatePickerHeight = 22, kDateLabelWidth = 20, kDateGap = 8;

// Makes the range's labels and pickers in the window.
void AddDateRange(HGUI window);
// Sets the range back to the whole year (the caller repaints).
void ResetDateRange(HGUI window);
// Whether a message the window received is a picker of the range telling of a new date.
bool IsDateRangeChange(unsigned message, KLPARAM lParam);
// Those of `rows` (generator indices) whose date lies within the range the pickers show.
std::vector<int> WithinDateRange(HGUI window, const std::vector<int>& rows);

}  // namespace korvanta
