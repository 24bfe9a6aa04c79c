// The client's main window driven by the testing kit, as a person uses it: it opens with its
// title and the first page of waybills, looks as its reference picture, sorts the page by a
// click on a column's header (ascending, then descending), selects a row, searches, filters and
// pages; its depot cards are dragged into another order and made larger; its tray icon shows the
// truck and brings the minimized window back; 关于 opens its dialog; closing asks first. Run from
// this folder (the references lie here) natively or under Wine; exit code 0 when every check
// holds. With KESTO_PICTURES naming a folder, the sorted page's picture is saved
// there as well (docs/pictures/korvanta_<backend>.png).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "client_test.h"
#include "client_tray.h"
#include "depot_cards.h"
#include "kesto/testing.h"
#include "main_window.h"
#include "waybill_list.h"
#include "waybills.h"

namespace {

using namespace korvanta;

// Points of the window: the list's header band, its pager strip and the search row.
constexpr int kHeaderY = kListY + 14;
constexpr int kNumberHeaderX = kListX + 50, kSenderHeaderX = kListX + 180,
              kReceiverHeaderX = kListX + 280;
constexpr int RowY(int row) { return kListY + 28 + row * 22 + 11; }
constexpr int kPagerY = kListY + kListHeight - 8;
constexpr int kNextPageX = kListX + 175;
constexpr int kSearchFieldX = 150, kSearchRowY = 53, kSearchButtonX = 334, kOpenOnlyX = 466,
              kAboutX = 760;

HGUI List(HGUI window) { return _GetElement(window, kWaybillList); }

std::u16string WindowText(HGUI h) {
  KCHAR text[128] = {};
  _GetText(h, text, 127);
  return std::u16string(reinterpret_cast<const char16_t*>(text));
}

// Whether column `column` of the rows shown runs in order (each row against the next).
bool InOrder(HGUI list, int column, bool ascending) {
  const int rows = WaybillRowCount(list);
  for (int r = 1; r < rows; ++r) {
    const std::u16string a = WaybillCell(list, r - 1, column), b = WaybillCell(list, r, column);
    if (ascending ? b < a : a < b) return false;
  }
  return rows > 1;
}

// Whether the window shows something else than the picture.
bool Changed(HGUI window, const KTESTPICTURE& picture) {
  KTESTPICTURE now{};
  KTESTMATCH match{};
  const bool changed = KestoTestCapture(window, &now) &&
                       KestoTestCompare(&now, &picture, 0, &match) && match.exact < match.total;
  KestoTestFreePicture(&now);
  return changed;
}

void Click(HGUI window, int x, int y) {
  KestoTestClick(window, x, y, KTEST_LEFT);
  KestoTestAdvance(40);
}

// The middle of depot card `index` at the start size, in the window: two cards a row in the box
// under the panel's title.
KPOINT CardCentre(int index) {
  const int w = CardWidth(kZoomStart), h = CardHeight(kZoomStart);
  return {kDepotX + 10 + (index % 2) * (w + 10) + w / 2,
          kListY - 4 + 24 + 10 + (index / 2) * (h + 10) + h / 2};
}

// A person's drag: press, a first move, the held button seen by the box's tick, the cursor over
// the target, held there a while, and the release.
void DragCard(HGUI window, KPOINT from, KPOINT to) {
  KestoTestMove(window, from.x, from.y);
  KestoTestPress(window, from.x, from.y, KTEST_LEFT);
  KestoTestMove(window, from.x + 2, from.y);
  KestoTestAdvance(20);
  KestoTestMove(window, to.x, to.y);
  KestoTestAdvance(200);
  KestoTestRelease(window, to.x, to.y, KTEST_LEFT);
  KestoTestAdvance(300);
}

// Answers the message box in front with its keys once it is up: Enter presses the focused
// button, Right moves the focus to the next.
struct Answer {
  std::vector<int> keys;
  bool seen = false;
};
void AnswerBox(void* data) {
  auto* a = static_cast<Answer*>(data);
  a->seen = KestoTestActiveWindow() != 0;
  for (int key : a->keys) {
    KestoTestQueueKey(0, key, 1);
    KestoTestQueueKey(0, key, 0);
  }
}

}  // namespace

int main() {
  const HGUI window = StartClient();
  Check(window != 0, "the window opens");
  KestoTestAdvance(40);  // the first paint
  const HGUI list = List(window);

  Check(WindowText(window) == kTitle, "its title is the client's name and version");
  Check(WaybillRowCount(list) == kPageSize, "the list holds the first page of waybills");
  Check(WaybillCell(list, 0, kNumber) == MakeWaybill(0).cells[kNumber] &&
            WaybillCell(list, kPageSize - 1, kDate) == MakeWaybill(kPageSize - 1).cells[kDate],
        "in the generator's order");
  Check(StatusText(window) == u"共 3000 条运单，第 1/15 页", "the status line counts them");

  const std::string reference = std::string("korvanta_") + KestoTestBackend() + ".png";
  Check(KestoTestMatchPng(window, reference.c_str(), 8, 0.99), "it looks as its reference");
  // The pictures in docs/pictures show the sorted page (below).
  const char* pictures = std::getenv("KESTO_PICTURES");
  const std::string docs = std::string("korvanta_") + KestoTestBackend() + ".png";

  Click(window, kNumberHeaderX, kHeaderY);
  Check(InOrder(list, kNumber, true), "a click on 运单号 sorts the page ascending");
  Check(WaybillRowCount(list) == kPageSize, "and keeps its rows");
  Click(window, kSenderHeaderX, kHeaderY);
  Check(InOrder(list, kSender, false), "the next click, on 发货人, sorts descending");
  Click(window, kListX + 300, RowY(2));  // the third row selected
  KestoTestMove(window, kReceiverHeaderX, kHeaderY);
  KestoTestAdvance(40);
  Check(_GetSelCount(list) == 1 && _TestMouseMoveSelect(list, (28 + 2 * 22 + 5) << 16) != 0,
        "a click on a row selects it");
  const std::string sorted = std::string("korvanta_sorted_") + KestoTestBackend() + ".png";
  Check(KestoTestMatchPng(window, sorted.c_str(), 8, 0.99),
        "sorted, with a row selected and a header under the mouse, as its reference");
  if (pictures) KestoTestSaveWindowPng(window, (std::string(pictures) + "/" + docs).c_str());
  // One notch towards the user moves the scroll bar's thumb 20 pixels down, and the rows up by
  // as much of the page as that is of the track: the selected row leaves its place.
  KTESTPICTURE before{};
  KestoTestCapture(window, &before);
  KestoTestWheel(window, kListX + 300, RowY(5), -120);
  KestoTestAdvance(40);
  Check(_TestMouseMoveSelect(list, (28 + 2 * 22 + 5) << 16) == 0 && Changed(window, before),
        "a wheel notch scrolls the rows");
  KestoTestFreePicture(&before);

  Click(window, kNextPageX, kPagerY);
  Check(StatusText(window) == u"共 3000 条运单，第 2/15 页" &&
            WaybillCell(list, 0, kNumber) == MakeWaybill(kPageSize).cells[kNumber],
        "the pager's next button shows the second page");

  Click(window, kSearchFieldX, kSearchRowY);
  KestoTestText(window, KTEXT("王"), -1);
  Click(window, kSearchButtonX, kSearchRowY);
  const int found = static_cast<int>(FindWaybills(u"王", false).size());
  Check(found > 0 && found < kPageSize && WaybillRowCount(list) == found &&
            WaybillCell(list, found - 1, kReceiver).find(u"王") == 0,
        "searching for 王 shows the waybills of receivers called 王");
  Click(window, kSearchFieldX, kSearchRowY);  // the field has the focus again, the caret at its end
  KestoTestKey(window, 0x08);  // Backspace: the field is empty again
  KestoTestKey(window, 0x0D);  // Enter in the field searches too
  KestoTestAdvance(40);
  Check(WaybillRowCount(list) == kPageSize, "Enter in the emptied field shows every waybill");

  Click(window, kOpenOnlyX, kSearchRowY);
  bool open = WaybillRowCount(list) == kPageSize;
  for (int r = 0; r < WaybillRowCount(list); ++r)
    open = open && WaybillCell(list, r, kStatus) != DeliveredStatus();
  Check(open, "仅看未签收 leaves the delivered waybills out");

  // The about link opens a modal box over the window; Enter closes it.
  struct About {
    HGUI window;
    bool ownerDisabled = false;
  } about{window};
  KestoTestAt(KestoTestNow() + 200, [](void* data) {
    auto* a = static_cast<About*>(data);
    a->ownerDisabled = !_Enabled(a->window);
    KestoTestQueueKey(0, 0x0D, 1);
    KestoTestQueueKey(0, 0x0D, 0);
  }, &about);
  Click(window, kAboutX, kSearchRowY);
  Check(about.ownerDisabled && _Enabled(window) && _IsWindow(window),
        "关于 shows a dialog that holds the window until Enter closes it");

  // The depot cards: one dragged onto the fourth takes its place, the others make room.
  const HGUI depots = _GetElement(window, kDepotPanel);
  std::vector<std::u16string> order = DepotOrder(depots);
  Check(order.size() == kDepotCount && order[0] == u"北京仓" && order[3] == u"深圳仓",
        "ten depot cards, 北京仓 first");
  DragCard(window, CardCentre(0), CardCentre(3));
  order = DepotOrder(depots);
  Check(order[0] == u"上海仓" && order[2] == u"深圳仓" && order[3] == u"北京仓",
        "北京仓 dragged onto 深圳仓 takes its place");
  // The zoom bar's far end: larger cards, in the order they had.
  const HGUI cards = _GetElement(depots, kDepotBox);
  Click(window, kDepotX + kDepotWidth - 8, kListY - 4 + kListHeight + 4 - 26 + 7);
  Check(_GetElement(depots, kDepotBox) != cards && DepotOrder(depots) == order,
        "卡片大小 makes the cards larger and keeps their order");

  // The tray: the truck with the title, run once round; the minimized window waits there.
  KTESTTRAYICON icon{};
  Check(KestoTestTrayIcons(&icon, 1) == 1 && icon.window == window &&
            std::u16string(reinterpret_cast<const char16_t*>(icon.tip)) == kTitle,
        "the tray shows the client's icon with its title");
  Check(icon.icon != 0 && icon.iconChanges == 5, "its truck's speed lines came and went once");
  Click(window, kWidth - 54, 10);  // the minimize button
  Check(!_IsVisible(window), "minimized, the window leaves the screen for the tray");
  KestoTestTrayClick(window, icon.id);
  KestoTestAdvance(40);
  Check(_IsVisible(window) && KestoTestActiveWindow() == window,
        "a click on the tray icon brings it back in front");
  // The tray's menu: a right click opens it at the mouse; 显示主窗口 brings the window back.
  Click(window, kWidth - 54, 10);
  KestoTestTrayMouse(window, icon.id, 0x0205);  // WM_RBUTTONUP
  KestoTestAdvance(40);
  HGUI menu = KestoTestActiveWindow();
  Check(_GetResType(menu) == RES_POPUPMENU, "a right click on the icon opens the tray's menu");
  Click(menu, 40, 2 + 12);  // its first row
  Check(_IsVisible(window) && _GetResType(menu) == 0, "显示主窗口 brings the window back");

  // Closing asks: 否 keeps the window; the tray's 退出 asks too, and 是 ends the program and takes
  // the icon away.
  Answer no{{0x27, 0x0D}};  // Right to 否, Enter
  KestoTestAt(KestoTestNow() + 100, AnswerBox, &no);
  Click(window, kWidth - 20, 10);  // the close button
  Check(no.seen && _IsWindow(window), "closing asks first, and 否 keeps the window");
  KestoTestTrayMouse(window, icon.id, 0x0205);
  KestoTestAdvance(40);
  menu = KestoTestActiveWindow();
  Answer yes{{0x0D}};  // Enter on 是
  KestoTestAt(KestoTestNow() + 100, AnswerBox, &yes);
  Click(menu, 40, 2 + 2 * 24 + 12);  // 退出, under the separator
  Check(yes.seen && !_IsWindow(window) && KestoTestTrayIcons(nullptr, 0) == 0,
        "the tray's 退出 asks, and 是 closes the window and takes the tray icon away");

  Check(KestoTestFailureCount() == 0, "the session reported no failure");
  _UnKesto();
  KestoTestReset();
  return Checks().Report();
}
