// The List's rows under real input through the test driver, on the virtual clock: a click selects
// one row and Ctrl toggles rows, a drag selects a range (with Ctrl the range takes the anchor's
// state) and scrolls 4 pixels a tick when it leaves the rows, the right press, the wheel, the
// notifications of every button message in the rows and in the header, and a list inside a
// parent whose content is scrolled.
#include "tests/controls/list/list_ui_fixture.h"

namespace kesto::tests {
namespace {

using ListMouseTest = ListUiTest;

int RowY(int row) { return 28 + 22 * row + 10; }

TEST_F(ListMouseTest, AClickSelectsOneRowAndCtrlTogglesRows) {
  _SelListItem(list_, 7, 1);
  ClickOn(100, RowY(2));
  EXPECT_EQ(Selected(), (std::vector<int>{2}));
  EXPECT_EQ(Notes(), (std::vector<int>{WM_LBUTTONDOWN, WM_APP_CLICK}));
  Ticks(2);
  EXPECT_EQ(L()->tracking, 0);
  EXPECT_EQ(Tracking(), 0);

  Pause();
  CtrlDown();
  ClickOn(100, RowY(4));
  Ticks();
  Pause();
  ClickOn(100, RowY(5));
  Ticks();
  Pause();
  ClickOn(100, RowY(2));  // toggled off again
  Ticks();
  CtrlUp();
  EXPECT_EQ(Selected(), (std::vector<int>{4, 5}));

  // Below the last row a press only clears the selection.
  Pause();
  _ClearList(list_);
  _AddItemToList(list_, K("only").data(), 0, 0);
  _SelListItem(list_, 0, 1);
  ClickOn(100, RowY(3));
  EXPECT_TRUE(Selected().empty());
}

TEST_F(ListMouseTest, ADragSelectsTheRowsFromThePressToTheCursor) {
  _SelListItem(list_, 9, 1);
  HoldOn(100, RowY(2));
  DragTo(100, RowY(5));
  Ticks();
  EXPECT_EQ(L()->tracking, 1);
  EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 4, 5}));
  DragTo(100, RowY(3));  // back up: the range shrinks
  Ticks();
  EXPECT_EQ(Selected(), (std::vector<int>{2, 3}));
  DragTo(100, RowY(0));  // above the anchor
  Ticks();
  EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2}));
  ReleaseOn(100, RowY(0));
  Ticks();
  EXPECT_EQ(L()->tracking, 0);
  EXPECT_EQ(Tracking(), 0);

  // With Ctrl the rows after the anchor take its state, the others keep theirs.
  Pause();
  _CancelListSelect(list_);
  _SelListItem(list_, 8, 1);
  _SelListItem(list_, 4, 1);
  CtrlDown();
  HoldOn(100, RowY(2));  // toggles row 2 on
  DragTo(100, RowY(5));
  Ticks();
  EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 4, 5, 8}));
  ReleaseOn(100, RowY(5));
  Ticks();
  Pause();
  HoldOn(100, RowY(3));  // toggles row 3 off: the range clears
  DragTo(100, RowY(4));
  Ticks();
  ReleaseOn(100, RowY(4));
  Ticks();
  CtrlUp();
  EXPECT_EQ(Selected(), (std::vector<int>{2, 5, 8}));
}

TEST_F(ListMouseTest, DraggingPastTheRowsScrollsFourPixelsATick) {
  const HGUI bar = L()->vScrollBar;
  HoldOn(100, RowY(3));
  DragTo(100, kH + 30);  // below the list
  ClearLog();
  Ticks(3);
  std::vector<KWPARAM> steps;
  for (const Event& e : Log().Events(WM_APP_SCROLL, bar)) steps.push_back(e.wParam);
  EXPECT_EQ(steps, (std::vector<KWPARAM>(3, 4)));
  EXPECT_LT(L()->element.scrollY, 0);
  // The rows down to the one under the cursor are selected as the content moves under it.
  const std::vector<int> selected = Selected();
  ASSERT_FALSE(selected.empty());
  EXPECT_EQ(selected.front(), 3);

  DragTo(100, 5);  // over the header: back up
  ClearLog();
  Ticks(2);
  steps.clear();
  for (const Event& e : Log().Events(WM_APP_SCROLL, bar)) steps.push_back(e.wParam);
  EXPECT_EQ(steps, (std::vector<KWPARAM>(2, static_cast<KWPARAM>(-4))));
  DragTo(100, RowY(4));  // inside the rows: no scrolling
  ClearLog();
  Ticks(2);
  EXPECT_TRUE(Log().Events(WM_APP_SCROLL, bar).empty());
  ReleaseOn(100, RowY(4));
  Ticks();
}

TEST_F(ListMouseTest, ARightPressSelectsItsRowUnlessTheLeftButtonIsDown) {
  _SelListItem(list_, 1, 1);
  ClickOn(100, RowY(3), kRightButton);
  EXPECT_EQ(Selected(), (std::vector<int>{3}));
  EXPECT_EQ(L()->lastSelected, 3);
  EXPECT_EQ(Notes(), (std::vector<int>{WM_RBUTTONDOWN, WM_APP_RCLICK}));

  // With the left button held it only reports itself.
  Pause();
  HoldOn(100, RowY(6));
  ClearLog();
  const KPOINT p = At(100, RowY(5));
  driver().mouseDown(Hwnd(window_), p.x, p.y, kRightButton);
  driver().runUntilIdle();
  EXPECT_EQ(Selected(), (std::vector<int>{6}));
  EXPECT_EQ(L()->lastSelected, 3);
  EXPECT_EQ(Notes(), (std::vector<int>{WM_RBUTTONDOWN}));
  driver().mouseUp(Hwnd(window_), p.x, p.y, kRightButton);
  ReleaseOn(100, RowY(5));
  Ticks();

  // In the header a right press reports 161 and selects nothing.
  Pause();
  ClearLog();
  ClickOn(100, 10, kRightButton);
  EXPECT_EQ(Selected(), (std::vector<int>{6}));
  EXPECT_EQ(Notes(), (std::vector<int>{LIST_NOTIFY_HEADER_LDOWN, LIST_NOTIFY_HEADER_RUP}));
}

TEST_F(ListMouseTest, EveryButtonMessageIsReportedWithItsCodeInTheRowsAndInTheHeader) {
  struct Case {
    int y;
    std::vector<int> left, leftDouble, right, rightDouble, released;
  };
  const Case cases[] = {
      {RowY(1),
       {WM_LBUTTONDOWN, WM_APP_CLICK},
       {WM_LBUTTONDOWN, WM_APP_CLICK, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_APP_CLICK},
       {WM_RBUTTONDOWN, WM_APP_RCLICK},
       {WM_RBUTTONDOWN, WM_APP_RCLICK, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_APP_RCLICK},
       {WM_LBUTTONDOWN, WM_LBUTTONUP}},
      {10,
       {LIST_NOTIFY_HEADER_LDOWN, LIST_NOTIFY_HEADER_LUP},
       {LIST_NOTIFY_HEADER_LDOWN, LIST_NOTIFY_HEADER_LUP, LIST_NOTIFY_HEADER_LDOWN,
        LIST_NOTIFY_HEADER_LDBLCLK, LIST_NOTIFY_HEADER_LUP},
       {LIST_NOTIFY_HEADER_LDOWN, LIST_NOTIFY_HEADER_RUP},
       {LIST_NOTIFY_HEADER_LDOWN, LIST_NOTIFY_HEADER_RUP, LIST_NOTIFY_HEADER_LDOWN,
        LIST_NOTIFY_HEADER_RDBLCLK, LIST_NOTIFY_HEADER_RUP},
       {LIST_NOTIFY_HEADER_LDOWN, LIST_NOTIFY_HEADER_LUP}},
  };
  // The press of a double click comes before the double click, which is posted by it. In the
  // header the press is on the scrolled column c1 (one on the pinned column reports nothing).
  for (const Case& c : cases) {
    const int x = 100;
    auto run = [&](auto action) {
      Pause();
      Ticks(2);
      ClearLog();
      action();
      Ticks(2);
      return Notes();
    };
    const KPOINT p = At(x, c.y);
    EXPECT_EQ(run([&] { ClickOn(x, c.y); }), c.left) << c.y;
    EXPECT_EQ(run([&] {
                ClickOn(x, c.y);
                ClickOn(x, c.y);
              }),
              c.leftDouble)
        << c.y;
    EXPECT_EQ(run([&] { ClickOn(x, c.y, kRightButton); }), c.right) << c.y;
    EXPECT_EQ(run([&] {
                ClickOn(x, c.y, kRightButton);
                ClickOn(x, c.y, kRightButton);
              }),
              c.rightDouble)
        << c.y;
    // A release far from the press is a release, not a click.
    EXPECT_EQ(run([&] {
                MoveTo(window_, p.x, p.y);
                Press(window_, p.x, p.y);
                Release(window_, p.x + 10, p.y);
              }),
              c.released)
        << c.y;
  }
}

TEST_F(ListMouseTest, OneWheelNotchScrollsTwentyPixelsAndOtherDeltasNothing) {
  const HGUI bar = L()->vScrollBar;
  MoveOn(100, RowY(2));
  const KPOINT p = At(100, RowY(2));
  for (const int delta : {-120, -120, 120, 240, -240, 60})
    driver().wheel(Hwnd(window_), p.x, p.y, delta);
  driver().runUntilIdle();
  std::vector<KWPARAM> steps;
  for (const Event& e : Log().Events(WM_APP_SCROLL, bar)) steps.push_back(e.wParam);
  EXPECT_EQ(steps, (std::vector<KWPARAM>{20, 20, static_cast<KWPARAM>(-20)}));
  EXPECT_LT(L()->element.scrollY, 0);
}

TEST_F(ListMouseTest, AListInsideAScrolledParentIsHitWhereItShows) {
  // A panel whose content its own bar has moved 40 pixels up and 30 left.
  const HGUI panel = Element(page_, 20, 20, 390, 290, 5);
  const HGUI list = Make(panel, 60, 70);
  ERec(panel)->scrollX = -30;
  ERec(panel)->scrollY = -40;
  _Redraw(window_, REDRAW_WHOLE, 0, nullptr, nullptr);
  Paint();
  // The list shows at (20 + 60 - 30, 20 + 70 - 40) of the window.
  const int x = 50, y = 50;
  MoveTo(window_, x + 100, y + RowY(3));
  Click(window_, x + 100, y + RowY(3));
  Ticks();
  ListRecord* l = LookupList(list);
  ASSERT_NE(l, nullptr);
  std::vector<int> selected;
  for (int i = 0; i < ListRowCount(l); ++i)
    if (ListRow(l, static_cast<std::uint32_t>(i))->selected) selected.push_back(i);
  EXPECT_EQ(selected, (std::vector<int>{3}));

  // A drag within it selects a range, the ticks measuring the cursor's travel on the screen.
  Pause();
  MoveTo(window_, x + 100, y + RowY(1));
  Press(window_, x + 100, y + RowY(1));
  driver().mouseMove(Hwnd(window_), x + 100, y + RowY(4));
  driver().runUntilIdle();
  Ticks();
  Release(window_, x + 100, y + RowY(4));
  Ticks();
  selected.clear();
  for (int i = 0; i < ListRowCount(l); ++i)
    if (ListRow(l, static_cast<std::uint32_t>(i))->selected) selected.push_back(i);
  EXPECT_EQ(selected, (std::vector<int>{1, 2, 3, 4}));

  // Its header hover and its page box work where they show too.
  Pause();
  MoveTo(window_, x + 100, y + 10);
  EXPECT_EQ(l->hotColumn, 1);
  MoveTo(window_, x + 90, y + kH - 5);
  Click(window_, x + 90, y + kH - 5);
  ASSERT_TRUE(ERec(l->pageEdit)->visible);
  KRECT edit{};
  _GetElePosRc(l->pageEdit, &edit);
  EXPECT_EQ(edit.left, x + 70);
  EXPECT_EQ(edit.top, y + kH - 15);
}

}  // namespace
}  // namespace kesto::tests
