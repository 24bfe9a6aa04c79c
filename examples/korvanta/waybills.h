// The waybills the client shows: a deterministic generator of made-up rows (the same index always
// gives the same waybill, on every machine), the search that picks rows out of them, and the
// paging arithmetic. Pure functions; nothing here touches the toolkit.
#pragma once

#include <string>
#include <vector>

namespace korvanta {

// The columns of a waybill, in the order the list shows them.
enum Column { kNumber, kSender, kReceiver, kOrigin, kDestination, kStatus, kDate, kRemark,
              kColumnCount };

struct Waybill {
  std::u16string cells[kColumnCount];
};

// How many waybills the demo holds, and how many one page of the list shows.
inline constexpr int kWaybillCount = 3000;
inline constexpr int kPageSize = 200;

// The column titles (运单号, 发货人, ...).
const char16_t* ColumnTitle(int column);
// The waybill at index 0 <= index < kWaybillCount: "TV2026" and six digits, a sending company,
// a receiving person, two cities, a status, a date of 2026 ("2026-07-05") and a remark that is
// empty for most rows. Waybill numbers are distinct and do not grow with the index.
Waybill MakeWaybill(int index);
// The status of a delivered waybill.
const char16_t* DeliveredStatus();

// The indices of the waybills that hold `query` in their number, sender or receiver (all of them
// when it is empty), and, with `openOnly`, are not delivered yet; in index order.
std::vector<int> FindWaybills(const std::u16string& query, bool openOnly);
// Pages of kPageSize rows that `rows` fill; at least 1.
int PageCount(int rows);

}  // namespace korvanta
