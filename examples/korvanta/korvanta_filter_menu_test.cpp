// The client's status filter and the list's right-click menu, driven by the testing kit as a
// person uses them: the filter's drop-down narrows the rows to a status and back to all; a right
// click on a row opens the menu there, whose commands show the waybill's details, copy its
// number, mark it as delivered and delete it; a right click on the header opens nothing. Run from
// this folder (the references lie here) natively or under Wine; exit code 0 when every check
// holds. With KESTO_PICTURES naming a folder, the window with the filter open and with the menu
// open is saved there as well (docs/pictures/korvanta_filter_<backend>.png and
// korvanta_menu_<backend>.png).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "client_test.h"
#include "clipboard.h"
#include "kesto/testing.h"
#include "list_menu.h"
#include "main_window.h"
#include "status_filter.h"
#include "waybill_list.h"
#include "waybills.h"

namespace {

using namespace korvanta;

constexpr int kEntryHeight = 25;
constexpr int kFilterButtonX = kFilterX + kFilterWidth - kFilterHeight / 2,
              kFilterButtonY = kFilterRowY + kFilterHeight / 2;
constexpr int kHeaderY = kListY + 14;
constexpr int RowY(int row) { return kListY + 28 + row * 22 + 11; }
constexpr int kRowX = kListX + 300;
constexpr int kMenuRowHeight = 24;

HGUI List(HGUI window) { return _GetElement(window, kWaybillList); }

void Settle() { KestoTestAdvance(40); }

// The pop-up in front (a drop-down, a menu), 0 when the window itself is.
HGUI Front(HGUI window) {
  const HGUI active = KestoTestActiveWindow();
  return active == window ? 0 : active;
}

// The window with the pop-up in front of it where it lies on the screen, as one picture.
bool Sheet(HGUI window, HGUI popup, KTESTPICTURE* sheet) {
  KTESTPICTURE w{}, p{};
  bool ok = KestoTestCapture(window, &w) && KestoTestCapture(popup, &p);
  const int px = _Get_X_Pos(popup) - _Get_X_Pos(window),
            py = _Get_Y_Pos(popup) - _Get_Y_Pos(window);
  const int width = std::max(w.width, px + p.width), height = std::max(w.height, py + p.height);
  ok = ok && KestoTestNewPicture(width, height, 0xFFFFFFFFu, sheet);
  for (int y = 0; ok && y < w.height; ++y)
    for (int x = 0; x < w.width; ++x) sheet->pixels[y * width + x] = w.pixels[y * w.width + x];
  for (int y = 0; ok && y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (px + x >= 0 && py + y >= 0)
        sheet->pixels[(py + y) * width + px + x] = p.pixels[y * p.width + x];
  KestoTestFreePicture(&w);
  KestoTestFreePicture(&p);
  return ok;
}

// The sheet against its reference beside this file, and saved for docs/pictures when asked.
void CheckSheet(HGUI window, HGUI popup, const std::string& name, const char* what) {
  KTESTPICTURE sheet{};
  const bool made = Sheet(window, popup, &sheet);
  const std::string reference = name + "_" + KestoTestBackend() + ".png";
  Check(made && KestoTestMatchPicture(&sheet, reference.c_str(), 8, 0.99, nullptr), what);
  if (const char* pictures = std::getenv("KESTO_PICTURES"))
    KestoTestSavePng(&sheet, (std::string(pictures) + "/" + reference).c_str());
  KestoTestFreePicture(&sheet);
}

// Chooses the filter's entry i (of the four that show without scrolling).
void Choose(HGUI window, int entry) {
  KestoTestClick(window, kFilterButtonX, kFilterButtonY, KTEST_LEFT);
  Settle();
  const HGUI dropDown = Front(window);
  const int y = 2 + entry * kEntryHeight + kEntryHeight / 2;
  KestoTestMove(dropDown, 40, y);
  KestoTestClick(dropDown, 40, y, KTEST_LEFT);
  KestoTestAdvance(600);  // past the double-click time
}

bool AllRowsHave(HGUI list, const std::u16string& status) {
  bool all = WaybillRowCount(list) > 0;
  for (int r = 0; r < WaybillRowCount(list); ++r)
    all = all && WaybillCell(list, r, kStatus) == status;
  return all;
}

int FilteredCount(const std::u16string& status) {
  int n = 0;
  for (int i = 0; i < kWaybillCount; ++i) n += MakeWaybill(i).cells[kStatus] == status;
  return n;
}

// A right click on row `row` and then a click on the menu's row `item`.
void MenuCommand(HGUI window, int row, int item) {
  KestoTestClick(window, kRowX, RowY(row), KTEST_RIGHT);
  Settle();
  const HGUI menu = Front(window);
  const int y = 2 + item * kMenuRowHeight + kMenuRowHeight / 2;
  KestoTestMove(menu, 30, y);
  KestoTestClick(menu, 30, y, KTEST_LEFT);
  KestoTestAdvance(600);
}

std::u16string Decimal(int n) {
  std::u16string s;
  for (; n > 0 || s.empty(); n /= 10) s.insert(s.begin(), static_cast<char16_t>(u'0' + n % 10));
  return s;
}

}  // namespace

int main() {
  const HGUI window = StartClient();
  Settle();
  const HGUI list = List(window);
  const HGUI filter = _GetElement(window, kStatusFilter);
  KCHAR text[16] = {};
  Check(filter && _GetText(filter, text, 15) &&
            std::u16string(reinterpret_cast<char16_t*>(text)) == u"全部",
        "the filter shows 全部");

  // The filter's drop-down, open with the mouse over 已签收.
  KestoTestClick(window, kFilterButtonX, kFilterButtonY, KTEST_LEFT);
  Settle();
  const HGUI dropDown = Front(window);
  Check(dropDown != 0 && _GetResType(dropDown) == RES_COMBOLIST, "its button opens the drop-down");
  KestoTestMove(dropDown, 40, 2 + 2 * kEntryHeight + 12);
  Settle();
  CheckSheet(window, dropDown, "korvanta_filter", "the drop-down over the list, as its reference");
  KestoTestClick(dropDown, 40, 2 + 2 * kEntryHeight + 12, KTEST_LEFT);
  KestoTestAdvance(600);
  Check(AllRowsHave(list, u"已签收") &&
            StatusText(window).find(u"共 " + Decimal(FilteredCount(u"已签收")) + u" 条运单") == 0,
        "choosing 已签收 leaves only the delivered waybills");
  Choose(window, 3);
  Check(AllRowsHave(list, u"问题件") &&
            StatusText(window).find(u"共 " + Decimal(FilteredCount(u"问题件")) + u" 条运单") == 0,
        "问题件 those that need attention");
  Choose(window, 0);
  Check(WaybillRowCount(list) == kPageSize && StatusText(window).find(u"共 3000 条运单") == 0,
        "and 全部 every waybill again");

  // The menu, on the third row.
  KestoTestClick(window, kRowX, RowY(2), KTEST_RIGHT);
  Settle();
  const HGUI menu = Front(window);
  Check(menu != 0 && _GetResType(menu) == RES_POPUPMENU && _GetSelCount(list) == 1,
        "a right click on a row selects it and opens the menu");
  Check(_Get_Y_Pos(menu) == _Get_Y_Pos(window) + RowY(2), "where the click was");
  KestoTestMove(menu, 30, 2 + 2 * kMenuRowHeight + 12);  // over 标记为已签收
  Settle();
  CheckSheet(window, menu, "korvanta_menu", "the menu over the list, as its reference");
  KestoTestKey(menu, 0x1B);
  Settle();
  Check(Front(window) == 0, "Esc closes it");

  const std::u16string third = WaybillCell(list, 2, kNumber);
  MenuCommand(window, 2, 1);
  Check(ClipboardText() == third, "复制运单号 puts the waybill's number on the clipboard");

  // A waybill on its way, marked as delivered.
  int open = -1;
  for (int r = 0; r < WaybillRowCount(list) && open < 0; ++r)
    if (WaybillCell(list, r, kStatus) != DeliveredStatus()) open = r;
  const std::u16string marked = WaybillCell(list, open, kNumber);
  MenuCommand(window, open, 2);
  Check(WaybillCell(list, open, kStatus) == DeliveredStatus() &&
            WaybillCell(list, open, kNumber) == marked,
        "标记为已签收 shows the row as delivered in its place");

  MenuCommand(window, 0, 3);  // the separator
  Check(Front(window) == 0 && WaybillRowCount(list) == kPageSize,
        "a click on the separator closes the menu and does nothing");

  const std::u16string first = WaybillCell(list, 0, kNumber);
  MenuCommand(window, 0, 4);
  Check(WaybillRowCount(list) == kPageSize - 1 && WaybillCell(list, 0, kNumber) != first &&
            StatusText(window).find(u"共 2999 条运单") == 0,
        "删除 takes the waybill out of the list and the count");

  // 查看详情 opens a box over the window; Enter closes it.
  struct Details {
    HGUI window;
    HGUI box = 0;
  } details{window};
  KestoTestAt(
      KestoTestNow() + 700,
      [](void* data) {
        auto* d = static_cast<Details*>(data);
        d->box = KestoTestActiveWindow();
        KestoTestQueueKey(0, 0x0D, 1);
        KestoTestQueueKey(0, 0x0D, 0);
      },
      &details);
  MenuCommand(window, 1, 0);
  Check(details.box != 0 && details.box != window && !_IsWindow(details.box) && _Enabled(window),
        "查看详情 shows the waybill in a box that Enter closes");

  // 仅看未签收: a waybill marked as delivered leaves the list.
  KestoTestClick(window, 466, 53, KTEST_LEFT);
  KestoTestAdvance(600);
  const int rows = WaybillRowCount(list);
  const std::u16string leaving = WaybillCell(list, 0, kNumber);
  MenuCommand(window, 0, 2);
  Check(WaybillRowCount(list) == rows - 1 && WaybillCell(list, 0, kNumber) != leaving,
        "with 仅看未签收 a waybill marked as delivered leaves the list");

  KestoTestClick(window, kRowX, kHeaderY, KTEST_RIGHT);
  Settle();
  Check(Front(window) == 0, "a right click on the header opens no menu");

  Check(KestoTestFailureCount() == 0, "the session reported no failure");
  _UnKesto();
  KestoTestReset();
  return Checks().Report();
}
