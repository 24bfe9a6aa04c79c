// The waybill list drawn as a plain read-only table, for a toolkit without its list control:
// the page's rows as lines of text under a row of titles, no sorting, no scrolling, no pager.
#include <map>

#include "waybill_list.h"
#include "waybills.h"

namespace korvanta {

namespace {

constexpr int kRowHeight = 22, kHeaderHeight = 28;
// Together 680 pixels, so all columns fit in the main window's 780-pixel list; this table cannot
// scroll sideways.
constexpr int kWidths[kColumnCount] = {120, 110, 70, 60, 60, 60, 90, 110};
const KCHAR kSong[] = {0x5B8B, 0x4F53, 0};  // 宋体

// The page of each table, keyed by its handle. Painting and ShowWaybillPage make the entry on
// first use; WM_DESTROY drops it, so a handle used again later does not start with old rows.
std::map<HGUI, std::vector<Waybill>>& Pages() {
  static std::map<HGUI, std::vector<Waybill>> pages;
  return pages;
}

const KCHAR* K(const std::u16string& s) { return reinterpret_cast<const KCHAR*>(s.c_str()); }

int KESTO_API OnTable(HGUI self, unsigned int message, KWPARAM wParam, KLPARAM) {
  if (message == WM_DESTROY) Pages().erase(self);
  if (message != WM_APP_DRAW) return 0;
  const HGUI d = static_cast<HGUI>(wParam);
  const int w = _GetWidth(self), h = _GetHeight(self);
  const KRECT all{0, 0, w, h}, header{0, 0, w, kHeaderHeight};
  _FillRect(d, &all, 0xFFFFFFFF);
  _FillRect(d, &header, 0xFFF0F0F0);
  // Indexing makes an empty page for a table painted before its first ShowWaybillPage; it then
  // shows its titles alone.
  const std::vector<Waybill>& rows = Pages()[self];
  int left = 0;
  for (int c = 0; c < kColumnCount; ++c) {
    const KRECT title{left + 3, 0, left + kWidths[c], kHeaderHeight};
    _TextOutEx(d, &title, K(ColumnTitle(c)), -1, 0x08, kSong, 12, 0xFF202020, 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const int y = kHeaderHeight + static_cast<int>(r) * kRowHeight;
      // Rows starting below the bottom edge are not drawn, though WaybillRowCount still counts
      // them. In a table 440 high, row 18 starts at 28 + 18 * 22 = 424 and is drawn; row 19 would
      // start at 446.
      if (y >= h) break;
      const KRECT cell{left + 3, y, left + kWidths[c], y + kRowHeight};
      _TextOutEx(d, &cell, K(rows[r].cells[c]), -1, 0x08, kSong, 12, 0xFF202020, 0);
      _DrawLine(d, 0, y + kRowHeight, w, y + kRowHeight, 1, 0xFFC8C8C8);
    }
    left += kWidths[c];
  }
  _FrameRect(d, &all, 0xFF828282);
  return 1;
}

}  // namespace

HGUI MakeWaybillList(HGUI parent, int x, int y, int width, int height, int id) {
  return _Element(x, y, width, height, parent, id, &OnTable, 0);
}

// Keeps its own waybills, so `rows` need not outlive the call. `page` must not be negative, or the
// index into `rows` would be too; a page past the end leaves the table empty.
void ShowWaybillPage(HGUI list, const std::vector<int>& rows, int page) {
  std::vector<Waybill>& shown = Pages()[list];
  shown.clear();
  for (int i = page * kPageSize; i < static_cast<int>(rows.size()) && i < (page + 1) * kPageSize;
       ++i)
    shown.push_back(MakeWaybill(rows[static_cast<std::size_t>(i)]));
  _Redraw(list, REDRAW_WHOLE, 0, nullptr, nullptr);
}

int WaybillRowCount(HGUI list) {
  const auto it = Pages().find(list);
  return it == Pages().end() ? 0 : static_cast<int>(it->second.size());
}

std::u16string WaybillCell(HGUI list, int row, int column) {
  const auto it = Pages().find(list);
  if (it == Pages().end() || row < 0 || row >= static_cast<int>(it->second.size()) ||
      column < 0 || column >= kColumnCount)
    return {};
  return it->second[static_cast<std::size_t>(row)].cells[column];
}

void PinNumberColumn(HGUI, bool) {}

bool WaybillListIsControl() { return false; }

}  // namespace korvanta
