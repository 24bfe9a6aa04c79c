// The List's header under real input through the test driver, on the virtual clock: the hover
// that marks a column and shows the size cursor over a grip, a click that sorts (ascending, then
// descending, one direction for every column), the resize by a grip with its least width of 1 and
// the scroll bars laid out at its end, and the move by dragging a title (before or after the
// column it is dropped on, with the pinned first column, and exchanging places with Ctrl).
#include "tests/controls/list/list_ui_fixture.h"

namespace kesto::tests {
namespace {

class ListHeaderTest : public ListUiTest {
 protected:
  // A press on a title, a drag to x on the header and the release there.
  void MoveColumn(int fromX, int toX) {
    HoldOn(fromX, 10);
    DragTo((fromX + toX) / 2, 10);
    Ticks();
    DragTo(toX, 10);
    Ticks();
    ReleaseOn(toX, 10);
    Ticks();
    Pause();
  }
};

TEST_F(ListHeaderTest, HoverMarksTheColumnUnderTheMouseAndShowsTheSizeCursorOnAGrip) {
  struct Case {
    int x, y, hot, cursor;  // cursor 0: not the size cursor
  };
  const Case cases[] = {
      {40, 10, 0, 0},                        // the pinned column
      {82, 10, 0, platform::kCursorSizeWE},  // its grip, over c1
      {100, 10, 1, 0},
      {163, 27, 1, platform::kCursorSizeWE},  // c1's grip, over c2, on the last header row
      {200, 5, 2, 0},
      {100, 60, -1, 0},  // the rows
      {250, 3, 3, 0},
  };
  for (const Case& c : cases) {
    MoveOn(150, 100);
    driver().mouseMove(Hwnd(window_), 0, 0);  // a fresh cursor each time
    driver().runUntilIdle();
    MoveOn(c.x, c.y);
    EXPECT_EQ(L()->hotColumn, c.hot) << c.x << "," << c.y;
    if (c.cursor) {
      EXPECT_EQ(driver().cursorShape(), c.cursor) << c.x << "," << c.y;
    } else {
      EXPECT_NE(driver().cursorShape(), platform::kCursorSizeWE) << c.x << "," << c.y;
    }
  }
  // Leaving the list clears the mark.
  MoveOn(250, 10);
  EXPECT_EQ(L()->hotColumn, 3);
  MoveTo(window_, 415, 315);
  EXPECT_EQ(L()->hotColumn, -1);
  EXPECT_EQ(L()->element.mouseState, WM_MOUSELEAVE);

  // Without the pinned column, a list without columns marks nothing.
  _LockFirstHeader(list_, 0);
  MoveOn(40, 10);
  EXPECT_EQ(L()->hotColumn, 0);
  const HGUI bare = _List(10, 220, 200, 90, page_, 8);
  ASSERT_NE(bare, 0u);
  MoveTo(window_, 50, 225);
  EXPECT_EQ(LookupList(bare)->hotColumn, -1);
}

TEST_F(ListHeaderTest, AClickOnATitleSortsAscendingThenDescendingForEveryColumn) {
  for (int r = 0; r < 5; ++r) _SetItemText(list_, r, 2, K(std::string(1, "dbeac"[r])).data());
  ClickOn(200, 10);  // c2
  EXPECT_EQ(Notes(), (std::vector<int>{LIST_NOTIFY_HEADER_LDOWN, LIST_NOTIFY_HEADER_LUP}));
  EXPECT_EQ(L()->sortAscending, 1);
  // "a" .. "e" come before every "r..c2".
  EXPECT_EQ(FirstCell(0), "r3c0");
  EXPECT_EQ(FirstCell(4), "r2c0");
  EXPECT_EQ(FirstCell(5), "r10c0");
  Ticks(2);
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3}));  // the column did not move
  EXPECT_EQ(L()->dropColumn, -1);

  Pause();
  ClickOn(120, 10);  // c1, descending now
  EXPECT_EQ(L()->sortAscending, 0);
  EXPECT_EQ(FirstCell(0), "r9c0");  // "r9c1" is the greatest
  Pause();
  ClickOn(40, 10);  // the pinned column, ascending again; it reports the click only
  EXPECT_EQ(L()->sortAscending, 1);
  EXPECT_EQ(FirstCell(0), "r0c0");
  EXPECT_EQ(FirstCell(1), "r10c0");
}

TEST_F(ListHeaderTest, APinnedTitleSortsByItsOwnColumnWhenTheOthersAreScrolledUnderIt) {
  _SendMessage(L()->hScrollBar, WM_APP_SCROLL, 200, 0);
  ASSERT_LE(L()->element.scrollX, -36);
  ClickOn(60, 10);  // c0's title, over the scrolled c0 and c1 under it
  EXPECT_EQ(FirstCell(0), "r0c0");
  EXPECT_EQ(FirstCell(1), "r10c0");
  Pause();
  ClickOn(60, 10);
  EXPECT_EQ(FirstCell(0), "r9c0");
}

TEST_F(ListHeaderTest, AGripResizesItsColumnAndTheEndOfTheResizeLaysOutTheBars) {
  MoveOn(161, 10);  // c1's grip
  ASSERT_EQ(L()->hotColumn, 1);
  HoldOn(161, 10);
  DragTo(181, 12);
  Ticks();
  EXPECT_EQ(Column(1)->width, 100);
  EXPECT_EQ(L()->totalColumnWidth, 340);
  EXPECT_EQ(L()->tracking, 1);
  DragTo(20, 12);  // far past its left edge: the width stays at 1
  Ticks();
  EXPECT_EQ(Column(1)->width, 1);
  EXPECT_EQ(L()->totalColumnWidth, 241);
  EXPECT_EQ(Notes(), (std::vector<int>{LIST_NOTIFY_HEADER_LDOWN}));
  // Still wider than the list less its bar: the horizontal bar stays.
  DragTo(160, 12);
  Ticks();
  EXPECT_EQ(Column(1)->width, 79);
  ReleaseOn(160, 12);
  Ticks();
  EXPECT_EQ(L()->tracking, 0);
  EXPECT_EQ(L()->hotColumn, 1);  // the cursor is still on the header
  EXPECT_EQ(ERec(L()->hScrollBar)->visible, 1);

  // Narrower than the view: the horizontal bar goes and the content is back at x = 0.
  Pause();
  _SendMessage(L()->hScrollBar, WM_APP_SCROLL, 30, 0);
  const int scrollX = L()->element.scrollX;
  ASSERT_LT(scrollX, 0);
  const int grip = 80 + 79 + scrollX + 1;
  MoveOn(grip, 10);
  ASSERT_EQ(L()->hotColumn, 1);
  HoldOn(grip, 10);
  DragTo(grip - 59, 50);  // 20 pixels wide: 261 in all
  Ticks();
  ReleaseOn(grip - 59, 50);
  Ticks();
  EXPECT_EQ(Column(1)->width, 20);
  EXPECT_EQ(ERec(L()->hScrollBar)->visible, 0);
  EXPECT_EQ(L()->element.scrollX, 0);
  EXPECT_EQ(L()->hotColumn, -1);  // released below the header
}

TEST_F(ListHeaderTest, LeavingTheListDuringAResizeKeepsItsColumnMarked) {
  MoveOn(161, 10);
  HoldOn(161, 10);
  Ticks();
  DragTo(-5, 10);  // onto the page left of the list: the list hears it leave
  Ticks();
  EXPECT_EQ(L()->element.mouseState, WM_MOUSELEAVE);
  EXPECT_EQ(L()->hotColumn, 1);
  EXPECT_EQ(Column(1)->width, 1);
  ReleaseOn(-5, 10);
  Ticks();
  EXPECT_EQ(L()->tracking, 0);
}

TEST_F(ListHeaderTest, AClickOnAGripResizesThatColumnAndSortsByTheNextOne) {
  for (int r = 0; r < 20; ++r) _SetItemText(list_, r, 2, K(std::to_string(99 - r)).data());
  MoveOn(162, 10);
  ClickOn(162, 10);                  // c1's grip lies over c2
  EXPECT_EQ(FirstCell(0), "r19c0");  // "80" sorts first
  Ticks();
  EXPECT_EQ(Column(1)->width, 80);
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ListHeaderTest, ADraggedTitleGoesBeforeOrAfterTheColumnItIsDroppedOn) {
  struct Case {
    int fromX, toX;
    std::vector<int> order;
  };
  const Case cases[] = {
      {200, 20, {2, 0, 1, 3}},   // c2 onto the left half of the pinned c0: first
      {200, 60, {0, 2, 1, 3}},   // onto its right half: after it
      {200, 100, {0, 2, 1, 3}},  // the left half of c1: before it
      {200, 150, {0, 1, 2, 3}},  // its right half: after it, where it was
      {100, 250, {0, 2, 1, 3}},  // c1 right, onto the left half of c3: before it
      {100, 290, {0, 2, 3, 1}},  // its right half: last
      {40, 290, {1, 2, 3, 0}},   // the pinned column itself, moved to the end
      {100, 110, {0, 1, 2, 3}},  // dropped on itself
  };
  for (const Case& c : cases) {
    // A fresh list each time.
    _DestroyHGUI(list_);
    list_ = Make(page_, 10, 10);
    MoveOn(c.fromX, 10);
    MoveColumn(c.fromX, c.toX);
    EXPECT_EQ(Order(), c.order) << c.fromX << " -> " << c.toX;
    EXPECT_EQ(L()->dropColumn, -1);
    EXPECT_EQ(L()->tracking, 0);
  }
}

TEST_F(ListHeaderTest, WithCtrlTheDraggedAndTheDroppedColumnsExchangePlaces) {
  MoveOn(250, 10);
  CtrlDown();
  MoveColumn(250, 30);  // c3 onto c0
  CtrlUp();
  EXPECT_EQ(Order(), (std::vector<int>{3, 1, 2, 0}));
  // Cells stay with their columns: creation index 0 still reads the first texts.
  std::vector<KCHAR> buffer(16, 0);
  ASSERT_EQ(_GetListItemText(list_, 4, 0, buffer.data(), 15), 1);
  EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 4), "r4c0");
}

TEST_F(ListHeaderTest, WhileAColumnMovesItsGhostFollowsTheCursorAndTheTargetIsMarked) {
  MoveOn(100, 10);
  HoldOn(100, 10);
  DragTo(190, 14);
  Ticks();
  EXPECT_EQ(L()->dropColumn, 2);
  EXPECT_EQ(L()->hotColumn, 2);
  EXPECT_EQ(L()->dropBefore, 1);
  EXPECT_EQ(L()->dragColumn, 1);
  EXPECT_EQ(L()->dragColumnX, 80);
  // Before the column right of it is where it is already.
  ReleaseOn(190, 14);
  Ticks();
  Pause();
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3}));
  // A release before the first tick moves nothing.
  HoldOn(100, 10);
  ReleaseOn(250, 10);
  Ticks();
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace kesto::tests
