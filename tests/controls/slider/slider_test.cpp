// The Slider's construction, geometry and scrolling: the thumb's length for a range, the part
// under a point, WM_APP_SCROLL moving the thumb within the track and the owner's content offset
// in proportion, the end notifications, and input from outside that is out of every range.
#include <climits>

#include "tests/controls/slider/slider_fixture.h"

namespace kesto::tests {
namespace {

class SliderTest : public SliderFixture {};

TEST_F(SliderTest, MadeForAWindowOrElementOwnerWithTheThumbFillingTheTrack) {
  const HGUI v = _Slider(183, 0, 17, 200, panel_, panel_, 3, 1);
  const HGUI h = _Slider(0, 183, 200, 17, panel_, window_, 4, 0);
  ASSERT_NE(v, 0u);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(ERec(v)->kind, KIND_SLIDER);
  EXPECT_EQ(_GetId(v), 3);
  EXPECT_EQ(_FocusEnabled(v), 1);
  EXPECT_EQ(S(v)->owner, panel_);
  EXPECT_EQ(S(h)->owner, window_);
  const KRECT& tv = S(v)->thumb;
  EXPECT_EQ((std::vector<int>{tv.left, tv.top, tv.right, tv.bottom}),
            (std::vector<int>{0, 17, 17, 183}));
  const KRECT& th = S(h)->thumb;
  EXPECT_EQ((std::vector<int>{th.left, th.top, th.right, th.bottom}),
            (std::vector<int>{17, 0, 183, 17}));

  // The owner must be a window or an element; nothing is left behind otherwise.
  const HGUI timer = _SetTimer(window_, 1, 1000, nullptr);
  const std::size_t children = ERec(panel_)->children->count;
  for (HGUI owner : {0u, timer, 4999u}) EXPECT_EQ(_Slider(0, 0, 17, 100, panel_, owner, 1, 1), 0u);
  EXPECT_EQ(ERec(panel_)->children->count, children);
  EXPECT_EQ(_Slider(0, 0, 17, 100, 0, panel_, 1, 1), 0u);
}

TEST_F(SliderTest, TheThumbShrinksByTheHiddenContentAndThenSlowerDownToFourteen) {
  // 17 x 200: track 166, half 83; past half the length is 83 - trunc(range / 21).
  const struct {
    int maxPos, length;
  } cases[] = {{0, 166}, {1, 165}, {50, 116}, {83, 83}, {84, 79}, {200, 74}, {1000, 36},
               {1512, 14}, {2000, 14}, {INT_MAX, 14}};
  for (bool vertical : {true, false}) {
    for (const auto& c : cases) {
      const HGUI s = vertical ? PanelBar(c.maxPos) : Bar(panel_, panel_, 0, 183, 200, 17, false,
                                                          c.maxPos);
      EXPECT_EQ(Length(s), c.length) << c.maxPos << (vertical ? " vertical" : " horizontal");
      EXPECT_EQ(S(s)->maxPos, c.maxPos);
      _DestroyHGUI(s);
    }
  }
}

TEST_F(SliderTest, ARangeKeepsTheThumbsPlaceUnlessItWouldPassTheFarArrow) {
  const HGUI s = PanelBar(200);                 // 74 long
  ScrollSliderBy(s, 1000);                      // at the bottom: 109 .. 183
  ASSERT_EQ(Top(s), 109);
  ERec(panel_)->scrollY = -123;
  ASSERT_EQ(_SetSliderMaxPos(s, 50), 1);        // 116 long: pulled back up by 42
  EXPECT_EQ(Top(s), 67);
  EXPECT_EQ(S(s)->thumb.bottom, 183);
  EXPECT_EQ(ERec(panel_)->scrollY, -123);       // the owner's offset is not touched
  ScrollSliderBy(s, -20);                       // 47 .. 163
  ASSERT_EQ(_SetSliderMaxPos(s, 5000), 1);      // 14 long, one pixel higher
  EXPECT_EQ(Top(s), 46);
  EXPECT_EQ(Length(s), 14);
  ScrollSliderBy(s, -1000);
  ASSERT_EQ(_SetSliderMaxPos(s, 6000), 1);      // never above the top arrow
  EXPECT_EQ(Top(s), 17);

  EXPECT_EQ(_SetSliderMaxPos(s, -1), 0);
  EXPECT_EQ(S(s)->maxPos, 6000);
  for (HGUI notSlider : {0u, window_, panel_, 4999u}) EXPECT_EQ(_SetSliderMaxPos(notSlider, 5), 0);
}

TEST_F(SliderTest, ANewSizeRefitsTheThumb) {
  const HGUI s = PanelBar(50);
  ASSERT_EQ(Length(s), 116);
  _Move(s, 183, 0, 17, 300, 0);  // track 266
  EXPECT_EQ(Length(s), 216);
  _SetPos(s, 0, 0, 0, 17, 100, platform::kSwpNoMove);  // track 66: half 33, 33 - trunc(50 / 9)
  EXPECT_EQ(Length(s), 28);
}

TEST_F(SliderTest, EveryPointFindsItsPartArrowsFirst) {
  const HGUI v = PanelBar(100);  // thumb 17 .. 96
  const HGUI h = Bar(panel_, panel_, 0, 183, 200, 17, false, 100);
  const struct {
    HGUI s;
    int x, y, part;
  } cases[] = {
      {v, 8, 0, kSliderTopArrow},      {v, 8, 17, kSliderTopArrow},   // y <= w
      {v, 8, 18, kSliderThumb},        {v, 8, 95, kSliderThumb},
      {v, 8, 96, kSliderTrackBelow},   {v, 8, 183, kSliderTrackBelow},
      {v, 8, 184, kSliderBottomArrow}, {v, 8, 199, kSliderBottomArrow},
      {h, 0, 8, kSliderLeftArrow},     {h, 17, 8, kSliderLeftArrow},
      {h, 50, 8, kSliderThumb},        {h, 120, 8, kSliderTrackRight},
      {h, 184, 8, kSliderRightArrow},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SliderHitTest(S(c.s), c.x, c.y), c.part) << c.x << "," << c.y;
  ScrollSliderBy(v, 60);
  ScrollSliderBy(h, 60);
  EXPECT_EQ(SliderHitTest(S(v), 8, 40), kSliderTrackAbove);
  EXPECT_EQ(SliderHitTest(S(h), 40, 8), kSliderTrackLeft);
}

TEST_F(SliderTest, AScrollMovesTheThumbWithinTheTrackAndTheOwnerInProportion) {
  // 74 long, 92 pixels to travel: the content moves 200 / 92 pixels per pixel.
  const HGUI s = PanelBar(200);
  const struct {
    int step, position, top, scrollY;
  } moves[] = {
      {10, 0, 27, -21},      // trunc(10 * 2.173913)
      {0, 60, 60, -93},      // a position puts the top there
      {0, 0, 60, -93},       // no step and no position: nothing moves
      {-5, 0, 55, -82},
      {500, 0, 109, -200},   // stops at the bottom arrow
      {0, 3, 17, 0},         // and at the top one
      {INT_MAX, 0, 109, -200},
      {INT_MIN, 0, 17, 0},
      {0, INT_MAX, 109, -200},
      {0, INT_MIN, 17, 0},
  };
  for (const auto& m : moves) {
    EXPECT_EQ(DeliverMessage(s, WM_APP_SCROLL, static_cast<KWPARAM>(m.step),
                             static_cast<KLPARAM>(m.position)),
              0);
    EXPECT_EQ(Top(s), m.top) << m.step << " " << m.position;
    EXPECT_EQ(Length(s), 74);
    EXPECT_EQ(ERec(panel_)->scrollY, m.scrollY) << m.step << " " << m.position;
  }
  EXPECT_EQ(ERec(panel_)->scrollX, 0);
}

TEST_F(SliderTest, ArrivingAtTheFarEndIsPostedToTheParentOnceEachTime) {
  const HGUI v = PanelBar(50);
  const HGUI h = Bar(panel_, window_, 0, 183, 200, 17, false, 50);
  for (HGUI s : {v, h}) {
    const unsigned end = s == v ? WM_APP_SCROLL_END_V : WM_APP_SCROLL_END_H;
    ScrollSliderBy(s, 100);
    ScrollSliderBy(s, 3);  // still past the end: no second notice
    EXPECT_EQ(Count(panel_, end), 0u);  // posted, not sent
    driver().runUntilIdle();
    EXPECT_EQ(Count(panel_, end), 1u);
    const Event e = Log().Events(end, panel_).front();
    EXPECT_EQ(e.wParam, 0u);
    EXPECT_EQ(e.lParam, 0);
    ScrollSliderBy(s, -1);
    ScrollSliderBy(s, 1);  // exactly at the end is not past it
    ScrollSliderBy(s, 1);
    driver().runUntilIdle();
    EXPECT_EQ(Count(panel_, end), 2u);
  }
  EXPECT_EQ(Rec(window_)->scrollX, -50);  // the horizontal bar scrolls its owner, the window
  EXPECT_EQ(ERec(panel_)->scrollY, -50);
}

TEST_F(SliderTest, AThumbFillingTheTrackOrAnOwnerThatIsGoneLeavesOffsetsAlone) {
  const HGUI full = PanelBar(0);
  ERec(panel_)->scrollY = -7;
  ScrollSliderBy(full, 30);
  EXPECT_EQ(Top(full), 17);
  EXPECT_EQ(ERec(panel_)->scrollY, -7);

  // A scroll of the owner repaints it whole.
  const HGUI other = Element(window_, 220, 10, 100, 100);
  const HGUI s = Bar(window_, other, 330, 10, 17, 200, true, 50);
  Paint();
  ASSERT_EQ(Rec(window_)->redrawPending, 0);
  ScrollSliderBy(s, 10);
  EXPECT_EQ(ERec(other)->scrollY, -10);
  EXPECT_EQ(Rec(window_)->redrawPending, 1);
  EXPECT_EQ(ERec(other)->paintRequest.reason, REDRAW_WHOLE);

  _DestroyHGUI(other);
  ScrollSliderBy(s, 10);  // the thumb still moves; nothing is written
  EXPECT_EQ(Top(s), 37);
}

TEST_F(SliderTest, SizesRangesAndStepsOutOfEveryRangeGiveDefinedResults) {
  _UnKesto();
  EXPECT_EQ(_Slider(0, 0, 17, 100, 1, 1, 0, 1), 0u);
  EXPECT_EQ(_SetSliderMaxPos(1, 0), 0);
  ASSERT_EQ(_Kesto(nullptr), 1);
  window_ = Window(360, 340);

  const int sizes[] = {-1, 0, 1, 8, 17, 40, 100000};
  for (int vertical : {0, 1}) {
    for (int thick : sizes) {
      for (int length : sizes) {
        const int width = vertical ? thick : length, height = vertical ? length : thick;
        const HGUI s = _Slider(0, 0, width, height, window_, window_, 1, vertical);
        ASSERT_NE(s, 0u);
        for (int range : {0, 1, 50, INT_MAX}) {
          ASSERT_EQ(_SetSliderMaxPos(s, range), 1);
          for (int step : {INT_MAX, INT_MIN, 3}) ScrollSliderBy(s, step);
          MoveSliderThumbTo(s, INT_MAX);
          const SliderAxis a = AxisOf(S(s));
          if (a.track() >= 14) {  // room for the thumb: it stays between the arrows
            EXPECT_GE(*a.start, a.thick) << width << "x" << height << " " << range;
            EXPECT_LE(*a.end, a.length - a.thick) << width << "x" << height << " " << range;
            EXPECT_LE(Rec(window_)->scrollX, 0);
            EXPECT_LE(Rec(window_)->scrollY, 0);
          }
        }
        _Move(s, 0, 0, height, width, 0);  // WM_SIZE refits with the new size
        // Painted too, but not at 100000 pixels: GDI+ under Wine fills shapes that size for
        // minutes, however little of them the window shows.
        if (thick < 1000 && length < 1000) {
          _Redraw(s, REDRAW_WHOLE, 0, nullptr, nullptr);
          Paint();
        }
        _DestroyHGUI(s);
      }
    }
  }
}

}  // namespace
}  // namespace kesto::tests
