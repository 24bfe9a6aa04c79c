// The FreeBox under the mouse: hover and its flash redraws, the click with its item block that
// the parent may change, the double click and the leave notifications, the drag in both
// directions with the slides of the others and the glide of the dropped item, a locked box, the
// wheel and the scroll bar, and a box taken away or cleared in the middle of all of it.
#include "tests/controls/free_box/free_box_fixture.h"

namespace kesto::tests {
namespace {

class FreeBoxMouseTest : public FreeBoxFixture {};

TEST_F(FreeBoxMouseTest, HoverFollowsTheMouseAndRedrawsForAWhileAfterEachChange) {
  const HGUI b = Box(5);
  MoveTo(OnItem(b, 1));
  EXPECT_EQ(B(b)->hoverIndex, 1);
  EXPECT_EQ(B(b)->prevHover, 0);  // none was hovered before
  EXPECT_EQ(ERec(b)->timerCode, kTickFreeBoxFlash);
  Ticks(3);
  EXPECT_EQ(B(b)->flashCount, 3);
  Ticks(10);
  EXPECT_EQ(B(b)->flashCount, 6);  // the sixth tick stops the timer
  MoveTo(OnItem(b, 2));
  EXPECT_EQ(B(b)->hoverIndex, 2);
  EXPECT_EQ(B(b)->prevHover, 1);
  EXPECT_EQ(B(b)->flashCount, 0);
  MoveTo(At(b, 78, 30));  // in the gap
  EXPECT_EQ(B(b)->hoverIndex, -1);
  EXPECT_EQ(B(b)->prevHover, 2);
  MoveTo(At(b, 79, 31));
  EXPECT_EQ(B(b)->prevHover, 2);  // unchanged: nothing changed

  ClearLog();
  MoveTo(OnItem(b, 3));
  MoveTo({5, 5});  // off the box: the leave keeps the hovered index
  const std::vector<Event> leaves = Log().Events(WM_APP_FREEBOX_LEAVE, window_);
  ASSERT_EQ(leaves.size(), 1u);
  EXPECT_EQ(leaves[0].wParam, 3u);
  EXPECT_EQ(leaves[0].lParam, static_cast<KLPARAM>(b));
  EXPECT_EQ(B(b)->hoverIndex, 3);
}

TEST_F(FreeBoxMouseTest, AClickTellsTheParentWhichItemAndTakesBackWhatItChanged) {
  const HGUI b = Box(5);
  KFREEBOXITEM seen{};
  KRECT rect{};
  Hook(WM_COMMAND, [&] {
    auto* block = reinterpret_cast<KFREEBOXITEM*>(Latest(WM_COMMAND).lParam);
    seen = *block;
    rect = *block->rect;
    block->value1 = 555;
    block->value2 = 666;
    block->id = 44;
    return 0;
  });
  FreeBoxItemAt(B(b), 3)->value3 = 9;
  const KPOINT p = At(b, 20, 75);  // item 3's slot is at (10, 70)
  MoveTo(p);
  Click(window_, p.x, p.y);
  const std::vector<Event> commands = Log().Events(WM_COMMAND, window_);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, 4u);  // the item's id
  EXPECT_EQ(seen.id, 4);
  EXPECT_EQ(seen.value1, 40);
  EXPECT_EQ(seen.value3, 0);  // a click block carries no image, text, state or value3
  EXPECT_EQ(seen.image, 0u);
  EXPECT_EQ(seen.text, nullptr);
  EXPECT_EQ(seen.state, 0);
  EXPECT_EQ(seen.x, 10);
  EXPECT_EQ(seen.y, 5);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 70);
  EXPECT_EQ(rect.right, 74);
  EXPECT_EQ(rect.bottom, 120);
  const FreeBoxItem* item = FreeBoxItemAt(B(b), 3);
  EXPECT_EQ(item->value1, 555);
  EXPECT_EQ(item->value2, 666);
  EXPECT_EQ(item->id, 44);
  EXPECT_EQ(item->value3, 9);

  ClearLog();
  const KPOINT gap = At(b, 78, 30);
  Click(window_, gap.x, gap.y);
  EXPECT_EQ(Count(WM_COMMAND), 0u);
}

TEST_F(FreeBoxMouseTest, ADoubleClickOnTheHoveredItemIsReportedWithItsId) {
  const HGUI b = Box(5);
  const KPOINT p = OnItem(b, 2);
  MoveTo(p);
  DoubleClick(window_, p.x, p.y);
  const std::vector<Event> doubles = Log().Events(WM_APP_FREEBOX_DBLCLK, window_);
  ASSERT_EQ(doubles.size(), 1u);
  EXPECT_EQ(doubles[0].wParam, 3u);
  EXPECT_EQ(doubles[0].lParam, static_cast<KLPARAM>(b));
  EXPECT_EQ(Count(WM_COMMAND), 2u);  // each release was a click
  ClearLog();
  const KPOINT gap = At(b, 78, 30);
  MoveTo(gap);
  Pause();
  DoubleClick(window_, gap.x, gap.y);
  EXPECT_EQ(Count(WM_APP_FREEBOX_DBLCLK), 0u);
}

TEST_F(FreeBoxMouseTest, DraggingAnItemForwardChangesTheOrderAndTheOthersSlideBack) {
  const HGUI b = Box(5);
  const KPOINT target = OnItem(b, 3);
  StartDrag(OnItem(b, 0));
  EXPECT_EQ(B(b)->dragging, 1);
  EXPECT_EQ(B(b)->dragIndex, 0);
  EXPECT_EQ(ERec(b)->timerCode, kTickFreeBoxDrag);
  Ticks();
  EXPECT_EQ(Rec(window_)->trackingMode, 1);
  DragTo(target);
  Ticks();
  EXPECT_EQ(Order(b), (std::vector<int>{2, 3, 4, 1, 5}));
  EXPECT_EQ(B(b)->dragIndex, 3);
  EXPECT_EQ(B(b)->dragTo, 3);
  EXPECT_EQ(B(b)->dragFrom, 0);
  Ticks(10);  // held still: one paint a tick
  // The three that moved back slide from the next slot to their own over eight paints: at the
  // slot moved towards the next one by (distance >> 3) x anim, anim 8 down to 0.
  EXPECT_EQ(PathX(2), (std::vector<int>{84, 82, 73, 64, 55, 46, 37, 28, 19, 10}));
  // Item 4 comes up from the next row: (10 - 158) >> 3 = -19 a step across, 60 >> 3 = 7 up.
  EXPECT_EQ(PathX(4), (std::vector<int>{10, 6, 25, 44, 63, 82, 101, 120, 139, 158}));
  EXPECT_EQ(LastDrawn(4)->y, 10);
  EXPECT_EQ(LastDrawn(1)->state, FREEBOX_ITEM_DRAGGED);
  EXPECT_EQ(drawn().back().id, 1);  // the dragged item is drawn last, over the others
  EXPECT_EQ(Anims(b), (std::vector<int>{0, 0, 0, 0, 0}));

  Release(window_, target.x, target.y);
  Ticks();
  EXPECT_EQ(ERec(b)->timerCode, kTickFreeBoxDrop);
  EXPECT_EQ(Rec(window_)->trackingMode, 0);
  Ticks(10);
  EXPECT_EQ(Count(WM_APP_FREEBOX_DROPPED), 1u);
  EXPECT_EQ(Latest(WM_APP_FREEBOX_DROPPED).lParam, static_cast<KLPARAM>(b));
  EXPECT_EQ(B(b)->dragging, 0);
  EXPECT_EQ(B(b)->dragIndex, -1);
  EXPECT_EQ(B(b)->dragFrom, -1);
  EXPECT_EQ(B(b)->dragTo, -1);
  Ticks(10);
  EXPECT_EQ(Count(WM_APP_FREEBOX_DROPPED), 1u);
  // Positions name the new order.
  EXPECT_EQ(_GetFreeBoxItemValue(b, 3), 10);
}

TEST_F(FreeBoxMouseTest, DraggingAnItemBackChangesTheOrderAndTheOthersSlideForward) {
  const HGUI b = Box(5);
  const KPOINT target = OnItem(b, 1);
  StartDrag(OnItem(b, 3));
  Ticks();
  DragTo(target);
  Ticks();
  EXPECT_EQ(Order(b), (std::vector<int>{1, 4, 2, 3, 5}));
  EXPECT_EQ(B(b)->dragFrom, 3);
  EXPECT_EQ(B(b)->dragTo, 1);
  Ticks(10);
  // From the previous slot to their own: distance x anim / 8, anim 0 up to 8.
  EXPECT_EQ(PathX(2), (std::vector<int>{84, 93, 102, 111, 121, 130, 139, 148, 158}));
  EXPECT_EQ(LastDrawn(3)->x, 10);
  EXPECT_EQ(LastDrawn(3)->y, 70);
  EXPECT_EQ(Anims(b)[2], 8);
  Release(window_, target.x, target.y);
  Ticks(12);
  EXPECT_EQ(Count(WM_APP_FREEBOX_DROPPED), 1u);
  EXPECT_EQ(Order(b), (std::vector<int>{1, 4, 2, 3, 5}));
}

TEST_F(FreeBoxMouseTest, TheDroppedItemGlidesFromTheCursorIntoItsSlotInSixSteps) {
  const HGUI b = Box(5);
  const KPOINT from = OnItem(b, 0);
  StartDrag(from);
  Ticks();
  // Held 110 pixels right of and 5 below where it was taken, over a gap: the order stays.
  const KPOINT off{from.x + 111, from.y + 5};
  DragTo(off);
  Ticks(3);
  EXPECT_EQ(LastDrawn(1)->x, 120);
  EXPECT_EQ(LastDrawn(1)->y, 15);
  Release(window_, off.x, off.y);
  ForgetDrawn();
  Ticks(10);
  // D - ((D - Q) / 6) x anim for anim 6 down to 1 (the division truncates), then the slot.
  EXPECT_EQ(PathX(1), (std::vector<int>{120, 118, 100, 82, 64, 46, 28, 10}));
  EXPECT_EQ(LastDrawn(1)->state, FREEBOX_ITEM_LEFT);  // hovered before the gap
  EXPECT_EQ(Count(WM_APP_FREEBOX_DROPPED), 1u);
  EXPECT_EQ(Order(b), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(FreeBoxMouseTest, ALockedBoxStartsNoDragButHoversClicksAndDoubleClicks) {
  const HGUI b = Box(5);
  _LockFreeBoxItem(b, 1);
  StartDrag(OnItem(b, 0));
  EXPECT_EQ(B(b)->dragging, 0);
  Ticks();
  DragTo(OnItem(b, 3));
  Ticks(3);
  Release(window_, OnItem(b, 3).x, OnItem(b, 3).y);
  Ticks(10);
  EXPECT_EQ(Order(b), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Count(WM_APP_FREEBOX_DROPPED), 0u);
  Pause();
  const KPOINT p = OnItem(b, 4);
  MoveTo(p);
  EXPECT_EQ(B(b)->hoverIndex, 4);
  DoubleClick(window_, p.x, p.y);
  EXPECT_EQ(Count(WM_APP_FREEBOX_DBLCLK), 1u);
  EXPECT_EQ(Count(WM_COMMAND), 2u);
}

TEST_F(FreeBoxMouseTest, TheWheelAndTheBarScrollTheItemsAcrossTheFlow) {
  // 30 items, three a row: ten rows of 60, 610 pixels against a view of 200.
  const HGUI b = Box(30);
  const HGUI bar = _GetElement(b, 1);
  EXPECT_EQ(_IsShow(bar), 1);
  EXPECT_EQ(_IsShow(_GetElement(b, 2)), 0);
  EXPECT_EQ(_GetWidth(bar), 16);
  EXPECT_EQ(_Get_X_Pos(bar), 284);
  EXPECT_EQ(GridOf(B(b)).perLine, 3);  // (284 - 10) / 74 = 3
  MoveTo(OnItem(b, 1));
  KestoTestWheel(window_, OnItem(b, 1).x, OnItem(b, 1).y, -120);
  const int scrolled = ERec(b)->scrollY;
  EXPECT_LT(scrolled, 0);
  // A click at the same place in the view now lands on the content moved up.
  ClearLog();
  const KPOINT view = At(b, 20, 75);
  MoveTo(view);
  Click(window_, view.x, view.y);
  const std::int64_t expect = FreeBoxHitTest(B(b), GridOf(B(b)), {20, 75 - scrolled}, nullptr);
  ASSERT_EQ(Count(WM_COMMAND), 1u);
  EXPECT_EQ(Log().Events(WM_COMMAND, window_)[0].wParam, static_cast<KWPARAM>(expect + 1));
  // Down to the end and back.
  for (int i = 0; i < 40; ++i) KestoTestWheel(window_, view.x, view.y, -120);
  EXPECT_EQ(ERec(b)->scrollY, -410);
  KestoTestWheel(window_, view.x, view.y, 360);
  EXPECT_GT(ERec(b)->scrollY, -410);
  // Fewer items: the offset stays within the new range; none: no bar, no offset.
  _ClearFreeBox(b);
  for (int i = 1; i <= 12; ++i) Add(b, i);
  EXPECT_GE(ERec(b)->scrollY, -50);  // four rows: 250 against 200
  _ClearFreeBox(b);
  EXPECT_EQ(ERec(b)->scrollY, 0);
  EXPECT_EQ(_IsShow(bar), 0);

  // By columns the horizontal bar serves, along the bottom.
  const HGUI c = Box(30, 300, 200, 64, 50, FREEBOX_STYLE_COLUMNS, 20, 230);
  EXPECT_EQ(_IsShow(_GetElement(c, 2)), 1);
  EXPECT_EQ(_IsShow(_GetElement(c, 1)), 0);
  EXPECT_EQ(GridOf(B(c)).perLine, 2);  // (184 - 10) / 60 = 2
  const KPOINT inC = OnItem(c, 0);
  MoveTo(inC);
  KestoTestWheel(window_, inC.x, inC.y, -120);
  EXPECT_LT(ERec(c)->scrollX, 0);
  EXPECT_EQ(ERec(c)->scrollY, 0);
  // Turning the flow turns the bar.
  _SetFreeBoxStyle(c, 0);
  EXPECT_EQ(_IsShow(_GetElement(c, 1)), 1);
  EXPECT_EQ(_IsShow(_GetElement(c, 2)), 0);
  EXPECT_EQ(ERec(c)->scrollX, 0);
  Paint();
}

TEST_F(FreeBoxMouseTest, ADragBeyondTheBottomEdgeScrollsTowardsIt) {
  const HGUI b = Box(30);
  StartDrag(OnItem(b, 0));
  Ticks();
  DragTo(At(b, 40, 230));  // below the box
  Ticks(5);
  EXPECT_LT(ERec(b)->scrollY, 0);
  Release(window_, At(b, 40, 230).x, At(b, 40, 230).y);
  Ticks(10);
  EXPECT_EQ(B(b)->dragging, 0);
}

TEST_F(FreeBoxMouseTest, ABoxTakenAwayOrClearedInTheMiddleLeavesNothingBehind) {
  // Destroyed while the button is held, during the glide, from each notification, and cleared
  // mid-drag: afterwards the window delivers mouse moves again and nothing names a freed item.
  enum Moment { kHeld, kGlide, kDropped, kDrawItem, kCommand, kCleared };
  for (Moment m : {kHeld, kGlide, kDropped, kDrawItem, kCommand, kCleared}) {
    SCOPED_TRACE(m);
    const HGUI b = Box(5);
    const HGUI plain = Element(window_, 330, 20, 60, 60);
    ClearLog();
    auto destroy = [b] {
      _DestroyHGUI(b);
      return 1;
    };
    if (m == kDropped) Hook(WM_APP_FREEBOX_DROPPED, destroy);
    if (m == kDrawItem) Hook(WM_APP_FREEBOX_DRAWITEM, destroy);
    if (m == kCommand) Hook(WM_COMMAND, destroy);
    if (m == kCommand) {
      const KPOINT p = OnItem(b, 1);
      MoveTo(p);
      Click(window_, p.x, p.y);
    } else {
      const KPOINT target = OnItem(b, 3);
      StartDrag(OnItem(b, 0));
      Ticks();
      DragTo(target);
      Ticks();
      if (m == kHeld) _DestroyHGUI(b);
      if (m == kCleared) {
        EXPECT_EQ(_ClearFreeBox(b), 1);
        EXPECT_EQ(B(b)->dragging, 0);
        EXPECT_EQ(Rec(window_)->trackingMode, 0);
      }
      Ticks(2);
      Release(window_, target.x, target.y);
      Ticks();
      if (m == kGlide) _DestroyHGUI(b);
      Ticks(10);
    }
    EXPECT_EQ(_IsElement(b), m == kCleared ? 1 : 0);
    EXPECT_EQ(Rec(window_)->trackingMode, 0);
    ClearLog();
    MoveTo(At(plain, 10, 10));
    EXPECT_EQ(Messages(plain, {WM_MOUSEMOVE}).size(), 1u);
    Paint();
    _DestroyHGUI(plain);
    if (_IsElement(b)) _DestroyHGUI(b);
    Hook(WM_APP_FREEBOX_DROPPED);
    Hook(WM_APP_FREEBOX_DRAWITEM);
    Hook(WM_COMMAND);
    Pause();
  }
}

}  // namespace
}  // namespace kesto::tests
