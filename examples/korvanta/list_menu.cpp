// The waybill list's right-click menu (list_menu.h).
#include "list_menu.h"

#include <algorithm>
#include <map>
#include <string>

#include "clipboard.h"
#include "status_filter.h"
#include "waybill_edits.h"
#include "waybill_list.h"
#include "waybills.h"

namespace korvanta {

namespace {

const KCHAR* K(const std::u16string& s) { return reinterpret_cast<const KCHAR*>(s.c_str()); }
const KCHAR kSong[] = {0x5B8B, 0x4F53, 0};  // 宋体
constexpr int kRowHeight = 24;
constexpr unsigned kInformation = 0x40;  // MB_ICONASTERISK

// The waybill each window's menu was popped up for.
std::map<HGUI, int>& Targets() {
  static std::map<HGUI, int> targets;
  return targets;
}

// The display row of the list that shows the waybill, -1 when none does.
int RowOf(HGUI list, int index) {
  const std::u16string number = MakeWaybill(index).cells[kNumber];
  for (int row = 0; row < WaybillRowCount(list); ++row)
    if (WaybillCell(list, row, kNumber) == number) return row;
  return -1;
}

void ShowDetails(HGUI window, int index, const std::u16string& status) {
  const Waybill w = MakeWaybill(index);
  std::u16string text;
  for (int c = 0; c < kColumnCount; ++c) {
    if (!text.empty()) text += u"\n";
    text += ColumnTitle(c);
    text += u"：";
    text += c == kStatus ? status : w.cells[c].empty() ? u"无" : w.cells[c];
  }
  _MessageBox(window, K(text), KTEXT("运单详情"), kInformation);
}

// The waybill leaves the window's rows and the list.
void Drop(HGUI list, int index, std::vector<int>& rows) {
  rows.erase(std::remove(rows.begin(), rows.end(), index), rows.end());
  if (const int row = RowOf(list, index); row >= 0) _DeleteListItem(list, row);
}

// The list's application callback: a right click (the press selected the row under it) pops the
// menu up where it was; everything goes on to the list as before.
int KESTO_API OnList(HGUI self, unsigned int message, KWPARAM, KLPARAM lParam) {
  // Only on a row, which the press selected; not on the header or the pager.
  if (message != WM_APP_RCLICK || !_TestMouseMoveSelect(self, static_cast<unsigned>(lParam)))
    return 0;
  KPOINT origin{0, 0};
  _PtToRela(&origin, self);  // minus the list's screen origin
  const KPOINT at{static_cast<int>(lParam & 0xFFFF) - origin.x,
                  static_cast<int>((lParam >> 16) & 0xFFFF) - origin.y};
  PopupWaybillMenu(_GetHWINDOW(self), self, at);
  return 0;
}

}  // namespace

void AttachWaybillMenu(HGUI list) { _RegisterCallback(list, &OnList); }

int PopupWaybillMenu(HGUI window, HGUI list, KPOINT at) {
  int row = -1;
  if (_GetListAllSelect(list, &row, 1) != 1) return 0;
  const int index = WaybillIndexOf(WaybillCell(list, row, kNumber));
  if (index < 0) return 0;
  const HGUI menu = _Menu(kRowHeight, 0, kSong, 12, 0xFF000000u);
  _AddMenuItem(menu, 0, KTEXT("查看详情"), kMenuDetails, 0);
  _AddMenuItem(menu, 0, KTEXT("复制运单号"), kMenuCopyNumber, 0);
  _AddMenuItem(menu, 0, KTEXT("标记为已签收"), kMenuMarkDelivered, 0);
  _AddMenuItem(menu, 0, KTEXT(""), 0, 0);  // the separator
  _AddMenuItem(menu, 0, KTEXT("删除"), kMenuDelete, 0);
  if (!_PopupMenu(menu, window, at.x, at.y)) {
    _DestroyMenu(menu);
    return 0;
  }
  Targets()[window] = index;
  return 1;
}

int WaybillMenuCommand(HGUI window, HGUI list, HGUI filter, bool openOnly, int id,
                       std::vector<int>& rows) {
  if (id < kMenuDetails || id > kMenuDelete) return 0;
  const auto target = Targets().find(window);
  if (target == Targets().end()) return 1;
  const int index = target->second;
  WaybillEdits& edits = EditsOf(window);
  switch (id) {
    case kMenuDetails:
      ShowDetails(window, index, StatusOf(edits, index));
      break;
    case kMenuCopyNumber:
      CopyToClipboard(MakeWaybill(index).cells[kNumber]);
      break;
    case kMenuMarkDelivered: {
      edits.delivered.insert(index);
      if (FilterWaybills(window, filter, {index}, openOnly).empty()) {
        Drop(list, index, rows);
      } else if (const int row = RowOf(list, index); row >= 0) {
        _SetItemText(list, row, kStatus, K(std::u16string(DeliveredStatus())));
      }
      break;
    }
    case kMenuDelete:
      edits.deleted.insert(index);
      Drop(list, index, rows);
      break;
  }
  _Redraw(list, REDRAW_WHOLE, 0, nullptr, nullptr);
  return 1;
}

void ShowMarkedStatuses(HGUI window, HGUI list) {
  const WaybillEdits& edits = EditsOf(window);
  if (edits.delivered.empty()) return;
  for (int row = 0; row < WaybillRowCount(list); ++row) {
    const int index = WaybillIndexOf(WaybillCell(list, row, kNumber));
    if (edits.delivered.count(index))
      _SetItemText(list, row, kStatus, K(std::u16string(DeliveredStatus())));
  }
}

}  // namespace korvanta
