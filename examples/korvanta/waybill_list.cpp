// The waybill list in the toolkit's list control (waybill_list.h): one column per field of a
// waybill, one row per waybill of the page, the pager showing the page numbers from 1.
#include "waybill_list.h"

#include "waybills.h"

namespace korvanta {

namespace {

// Wide enough for the longest texts of each column at 12 points; together wider than the list,
// so that the list scrolls sideways with the waybill number pinned.
constexpr int kWidths[kColumnCount] = {126, 118, 76, 70, 70, 70, 96, 160};

const KCHAR* K(const std::u16string& s) { return reinterpret_cast<const KCHAR*>(s.c_str()); }
const KCHAR* K(const char16_t* s) { return reinterpret_cast<const KCHAR*>(s); }

}  // namespace

HGUI MakeWaybillList(HGUI parent, int x, int y, int width, int height, int id) {
  const HGUI list = _List(x, y, width, height, parent, id);
  if (!list) return 0;
  for (int c = 0; c < kColumnCount; ++c) _AddColumnToList(list, K(ColumnTitle(c)), kWidths[c]);
  return list;
}

void ShowWaybillPage(HGUI list, const std::vector<int>& rows, int page) {
  _ClearList(list);
  const int count = static_cast<int>(rows.size());
  for (int i = page * kPageSize; i < count && i < (page + 1) * kPageSize; ++i) {
    const int index = rows[static_cast<std::size_t>(i)];
    const Waybill w = MakeWaybill(index);
    const int row = _AddItemToList(list, K(w.cells[0]), 0, index) - 1;
    // A remark left empty makes no cell: such rows sort as rows without text.
    for (int c = 1; c < kColumnCount; ++c)
      if (row >= 0 && !w.cells[c].empty()) _SetItemText(list, row, c, K(w.cells[c]));
  }
  _SetLsitPageCount(list, PageCount(count));
  _SetCurrentPage(list, page + 1);
  _Redraw(list, REDRAW_WHOLE, 0, nullptr, nullptr);
}

int WaybillRowCount(HGUI list) { return _GetListItemCount(list); }

std::u16string WaybillCell(HGUI list, int row, int column) {
  KCHAR text[64] = {};
  if (!_GetListItemText(list, row, column, text, 63)) return {};
  return std::u16string(reinterpret_cast<const char16_t*>(text));
}

void PinNumberColumn(HGUI list, bool pinned) { _LockFirstHeader(list, pinned ? 1 : 0); }

}  // namespace korvanta
