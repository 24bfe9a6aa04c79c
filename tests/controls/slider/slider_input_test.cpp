// The Slider under real input through the test driver, on the virtual clock: held arrows repeat
// every 20 ms, a press on the track makes the thumb jump to the cursor and follow it, the thumb
// follows a drag and stops at both ends, the owner's wheel drives the bar, the owner's content is
// drawn and hit shifted while its own bar stays put, hover and press states, and bars destroyed
// by their parent or their own callback in the middle of all that.
#include "tests/controls/slider/slider_fixture.h"

namespace kesto::tests {
namespace {

class SliderInputTest : public SliderFixture {
 protected:
  int ScrollY() { return ERec(panel_)->scrollY; }
  int Tracking() { return Rec(window_)->trackingMode; }
};

TEST_F(SliderInputTest, AHeldArrowMovesTheThumbThreePixelsATickWhileTheCursorStaysOnIt) {
  const HGUI bar = PanelBar(50);  // 116 long, 50 to travel: one pixel of content per pixel
  HoldOn(bar, 8, 190);            // the bottom arrow
  EXPECT_EQ(Top(bar), 17);        // nothing before the first tick
  EXPECT_EQ(S(bar)->pressed, 1);
  EXPECT_EQ(S(bar)->hotPart, kSliderBottomArrow);
  Ticks();
  EXPECT_EQ(Top(bar), 20);
  EXPECT_EQ(ScrollY(), -3);
  EXPECT_EQ(Tracking(), 1);
  ClearLog();
  Ticks(2);
  EXPECT_EQ(Top(bar), 26);
  EXPECT_EQ(ScrollY(), -9);

  DragTo(bar, 8, 150);  // off the arrow: the repeat pauses, and no mouse move is delivered
  Ticks(3);
  EXPECT_EQ(Top(bar), 26);
  EXPECT_TRUE(Messages(bar, {WM_MOUSEMOVE}).empty());
  DragTo(bar, 30, 190);  // beside it, level with it: still off
  Ticks();
  EXPECT_EQ(Top(bar), 26);
  DragTo(bar, 4, 196);
  Ticks(30);  // on to the end and held there
  EXPECT_EQ(Top(bar), 67);
  EXPECT_EQ(ScrollY(), -50);
  EXPECT_EQ(Count(panel_, WM_APP_SCROLL_END_V), 1u);

  ReleaseOn(bar, 4, 196);
  Ticks();
  EXPECT_EQ(S(bar)->pressed, 0);
  EXPECT_EQ(Tracking(), 0);
  HoldOn(bar, 8, 5);  // the top arrow: back up
  Ticks(4);
  ReleaseOn(bar, 8, 5);
  Ticks(3);  // the first tick after release ends it
  EXPECT_EQ(Top(bar), 55);
  EXPECT_EQ(ScrollY(), -38);
}

TEST_F(SliderInputTest, APressOnTheTrackCentresTheThumbOnTheCursorAndItFollows) {
  const HGUI bar = PanelBar(200);  // 74 long, 92 to travel
  HoldOn(bar, 8, 130);             // below the thumb
  EXPECT_EQ(S(bar)->hotPart, kSliderTrackBelow);
  Ticks();
  EXPECT_EQ(Top(bar), 130 - 37);
  EXPECT_EQ(ScrollY(), -165);  // trunc(76 * 200 / 92)
  DragTo(bar, 8, 60);
  Ticks();
  EXPECT_EQ(Top(bar), 23);
  EXPECT_EQ(ScrollY(), -13);
  DragTo(bar, 8, 2);  // over the arrow: the thumb stops at the top
  Ticks();
  EXPECT_EQ(Top(bar), 17);
  EXPECT_EQ(ScrollY(), 0);
  ReleaseOn(bar, 8, 2);
  Ticks();
  EXPECT_EQ(Tracking(), 0);
}

TEST_F(SliderInputTest, TheThumbFollowsADragAndStopsAtBothEnds) {
  const HGUI v = PanelBar(50);
  HoldOn(v, 8, 60);  // on the thumb, 17 .. 133
  EXPECT_EQ(S(v)->hotPart, kSliderThumb);
  Ticks();
  EXPECT_EQ(Top(v), 17);
  DragTo(v, 8, 80);
  Ticks();
  EXPECT_EQ(Top(v), 37);
  EXPECT_EQ(ScrollY(), -20);
  DragTo(v, 8, 300);  // far below the bar
  Ticks();
  EXPECT_EQ(Top(v), 67);
  EXPECT_EQ(ScrollY(), -50);
  DragTo(v, 100, 310);
  Ticks();
  driver().runUntilIdle();
  EXPECT_EQ(Count(panel_, WM_APP_SCROLL_END_V), 1u);  // once, however long it stays there
  DragTo(v, 8, 60);
  Ticks();
  EXPECT_EQ(Top(v), 17);
  EXPECT_EQ(ScrollY(), 0);
  DragTo(v, 8, 250);
  Ticks();
  driver().runUntilIdle();
  EXPECT_EQ(Count(panel_, WM_APP_SCROLL_END_V), 2u);  // and again after coming back
  ReleaseOn(v, 8, 250);
  Ticks();

  // A horizontal bar of the window, dragged right and then past its left end.
  const HGUI h = Bar(window_, window_, 100, 300, 200, 17, false, 120);
  HoldOn(h, 40, 8);
  Ticks();
  DragTo(h, 70, 8);
  Ticks();
  EXPECT_EQ(S(h)->thumb.left, 47);
  EXPECT_LT(Rec(window_)->scrollX, 0);
  DragTo(h, -95, 8);
  Ticks();
  EXPECT_EQ(S(h)->thumb.left, 17);
  EXPECT_EQ(Rec(window_)->scrollX, 0);
  EXPECT_EQ(Count(window_, WM_APP_SCROLL_END_H), 0u);
  ReleaseOn(h, -95, 8);
  Ticks();
  EXPECT_EQ(Tracking(), 0);
}

TEST_F(SliderInputTest, TheOwnersWheelDrivesItsBar) {
  const HGUI bar = PanelBar(50);
  // As a list does: a notch up scrolls up 20, anything else down 20.
  On(panel_, WM_MOUSEWHEEL, [&] {
    const auto delta = static_cast<std::int16_t>(Events(WM_MOUSEWHEEL).back().wParam >> 16);
    ScrollSliderBy(bar, delta == 120 ? -20 : 20);
    return 1;
  });
  MoveOn(panel_, 50, 150);
  const KPOINT p = At(panel_, 50, 150);
  driver().wheel(Hwnd(window_), p.x, p.y, -120);
  driver().runUntilIdle();
  EXPECT_EQ(Top(bar), 37);
  EXPECT_EQ(ScrollY(), -20);
  for (int i = 0; i < 3; ++i) driver().wheel(Hwnd(window_), p.x, p.y, -120);
  driver().runUntilIdle();
  EXPECT_EQ(ScrollY(), -50);
  driver().runUntilIdle();
  EXPECT_EQ(Count(panel_, WM_APP_SCROLL_END_V), 1u);
  driver().wheel(Hwnd(window_), p.x, p.y, 120);
  driver().runUntilIdle();
  EXPECT_EQ(ScrollY(), -30);
}

TEST_F(SliderInputTest, TheOwnersChildrenAreDrawnAndHitShiftedWhileItsOwnBarStaysPut) {
  const HGUI bar = PanelBar(50);
  const HGUI red = Painted(panel_, 10, 60, 50, 20, 0xFFE02020);
  Paint();
  const KPOINT arrow = At(bar, 8, 6);  // the top arrow's glyph
  const KCOLOR glyph = driver().pixel(Hwnd(window_), arrow.x, arrow.y);
  const KPOINT before = At(red, 5, 5);
  EXPECT_EQ(driver().pixel(Hwnd(window_), before.x, before.y), 0xFFE02020u);

  HoldOn(bar, 8, 60);
  Ticks();
  DragTo(bar, 8, 90);  // the thumb 30 down: the content 30 up
  Ticks();
  ReleaseOn(bar, 8, 90);
  Ticks();
  Paint();
  ASSERT_EQ(ScrollY(), -30);
  EXPECT_EQ(driver().pixel(Hwnd(window_), before.x, before.y - 30), 0xFFE02020u);
  EXPECT_NE(driver().pixel(Hwnd(window_), before.x, before.y), 0xFFE02020u);
  EXPECT_EQ(driver().pixel(Hwnd(window_), arrow.x, arrow.y), glyph);
  EXPECT_EQ(At(bar, 0, 0).y, 10);

  ClearLog();
  Click(window_, before.x, before.y - 30);
  EXPECT_EQ(Count(red, WM_APP_CLICK), 1u);
  Click(window_, arrow.x, arrow.y);
  EXPECT_EQ(Count(bar, WM_APP_CLICK), 1u);
}

TEST_F(SliderInputTest, ABarInAScrolledParentMovesWithItsContentUnlessItScrollsThatParent) {
  _SetV_SliderPos(window_, -40);
  const HGUI inContent = Bar(window_, panel_, 230, 50, 17, 200, true, 50);  // drawn at y 10
  const HGUI own = Bar(window_, window_, 260, 50, 17, 200, true, 50);       // stays at y 50
  EXPECT_EQ(At(inContent, 0, 0).y, 10);
  EXPECT_EQ(At(own, 0, 0).y, 50);
  MoveTo(window_, 238, 10 + 190);
  EXPECT_EQ(S(inContent)->hotPart, kSliderBottomArrow);
  EXPECT_EQ(ERec(own)->mouseState, 0);
  MoveTo(window_, 268, 50 + 190);
  EXPECT_EQ(S(own)->hotPart, kSliderBottomArrow);

  HoldOn(own, 8, 190);
  Ticks(2);
  ReleaseOn(own, 8, 190);
  Ticks();
  EXPECT_EQ(Rec(window_)->scrollY, -6);  // the window's content, and with it the other bar
  EXPECT_EQ(At(inContent, 0, 0).y, 44);
  EXPECT_EQ(At(own, 0, 0).y, 50);
}

TEST_F(SliderInputTest, HoverFramesThePartUnderTheCursorAndLeavingRestoresIt) {
  const HGUI bar = PanelBar(50);
  MoveOn(bar, 8, 60);
  EXPECT_EQ(ERec(bar)->mouseState, WM_MOUSEMOVE);
  EXPECT_EQ(S(bar)->hotPart, kSliderThumb);
  EXPECT_EQ(ERec(bar)->paintRequest.reason, WM_MOUSEMOVE);
  Paint();
  MoveOn(bar, 9, 70);  // the same part: no repaint
  EXPECT_EQ(Rec(window_)->redrawPending, 0);
  MoveOn(bar, 9, 195);
  EXPECT_EQ(S(bar)->hotPart, kSliderBottomArrow);
  EXPECT_EQ(Rec(window_)->redrawPending, 1);
  MoveOn(panel_, 50, 50);
  EXPECT_EQ(ERec(bar)->mouseState, WM_MOUSELEAVE);
  EXPECT_EQ(ERec(bar)->paintRequest.reason, REDRAW_WHOLE);

  // Pressed, the part is painted pressed; leaving while held keeps that look until release.
  HoldOn(bar, 8, 60);
  EXPECT_EQ(ERec(bar)->paintRequest.reason, WM_LBUTTONDOWN);
  Ticks();
  DragTo(panel_, 50, 50);
  Ticks();
  EXPECT_EQ(ERec(bar)->mouseState, WM_MOUSELEAVE);
  EXPECT_EQ(ERec(bar)->paintRequest.reason, WM_LBUTTONDOWN);
  Release(window_, At(panel_, 50, 50).x, At(panel_, 50, 50).y);
  Ticks();
  EXPECT_EQ(ERec(bar)->paintRequest.reason, WM_MOUSELEAVE);
  EXPECT_EQ(Tracking(), 0);
  ClearLog();
  MoveOn(panel_, 60, 60);
  EXPECT_EQ(Count(panel_, WM_MOUSEMOVE), 1u);  // mouse moves are delivered again
}

TEST_F(SliderInputTest, ABarDisabledWhileHeldStopsMovingAndStillEndsItsDrag) {
  const HGUI bar = PanelBar(50);
  HoldOn(bar, 8, 190);
  Ticks(2);
  ASSERT_EQ(Top(bar), 23);
  _Enable(bar, 0);
  Ticks(2);
  EXPECT_EQ(Top(bar), 23);
  ReleaseOn(bar, 8, 190);
  Ticks();
  EXPECT_EQ(S(bar)->pressed, 0);
  EXPECT_EQ(Tracking(), 0);
}

TEST_F(SliderInputTest, APressGivesTheBarTheFocus) {
  const HGUI bar = PanelBar(50);
  HoldOn(bar, 8, 100);
  ReleaseOn(bar, 8, 100);
  Ticks();
  EXPECT_EQ(Rec(window_)->focusElement, bar);
}

TEST_F(SliderInputTest, ABarDestroyedDuringItsNotificationsOrRepeatsIsNotTouchedAgain) {
  // Its parent takes it away on the end notice while the button is still held.
  {
    const HGUI bar = PanelBar(10);
    On(panel_, WM_APP_SCROLL_END_V, [bar] { return _DestroyHGUI(bar), 0; });
    HoldOn(bar, 8, 190);
    Ticks(10);
    EXPECT_EQ(LookupElement(bar), nullptr);
    EXPECT_EQ(Tracking(), 0);
    ReleaseOn(panel_, 50, 50);
    Ticks(2);
    ClearLog();
    MoveOn(panel_, 60, 60);
    EXPECT_EQ(Count(panel_, WM_MOUSEMOVE), 1u);
  }
  // Its own callback destroys it while it scrolls on a held arrow.
  {
    const HGUI bar = PanelBar(50);
    On(bar, WM_APP_SCROLL, [bar] { return _DestroyHGUI(bar), 0; });
    HoldOn(bar, 8, 190);
    Ticks(3);
    EXPECT_EQ(LookupElement(bar), nullptr);
    EXPECT_EQ(Tracking(), 0);
    ReleaseOn(panel_, 50, 50);
  }
  // Its own callback destroys the whole window during a drag tick.
  {
    const HGUI bar = PanelBar(50);
    HoldOn(bar, 8, 60);
    Ticks();
    On(bar, WM_APP_SCROLL, [this] { return _DestroyHGUI(window_), 0; });
    DragTo(bar, 8, 80);
    Ticks(2);
    EXPECT_EQ(LookupWindow(window_), nullptr);
    EXPECT_EQ(LookupElement(bar), nullptr);
  }
}

}  // namespace
}  // namespace kesto::tests
