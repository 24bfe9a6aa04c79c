// The SliderBar: its making, a press beside the knob that jumps there, a drag of the knob on the
// virtual clock that reports each new value and stops at both ends, _SetSliderRange and
// _SetSliderBarPos, ranges and lengths that would divide by zero, and a bar destroyed by its
// parent while it reports.
#include <climits>

#include "tests/controls/slider/slider_fixture.h"

namespace kesto::tests {
namespace {

class SliderBarTest : public SliderFixture {
 protected:
  HGUI Horizontal(int width, int range, int id = 9) {
    const HGUI b = _SliderBar(20, 240, width, 15, window_, id, 0);
    EXPECT_NE(b, 0u);
    _RegisterCallback(b, Callback());
    if (range) _SetSliderRange(b, range);
    return b;
  }
  std::vector<KWPARAM> Values(HGUI parent) {
    std::vector<KWPARAM> out;
    for (const Event& e : Log().Events(WM_APP_SLIDERBAR_POS, parent)) out.push_back(e.wParam);
    return out;
  }
};

TEST_F(SliderBarTest, MadeThinWithItsRangeTheLengthAndTheKnobAtValueZero) {
  const HGUI h = _SliderBar(20, 240, 108, 30, window_, 4, 0);
  const HGUI v = _SliderBar(250, 20, 20, 100, window_, 5, 1);
  ASSERT_NE(h, 0u);
  ASSERT_NE(v, 0u);
  EXPECT_EQ(ERec(h)->kind, KIND_SLIDERBAR);
  EXPECT_EQ(_GetHeight(h), 15);
  EXPECT_EQ(_GetWidth(v), 15);
  EXPECT_EQ(_GetHeight(_SliderBar(0, 0, 50, 12, window_, 6, 0)), 12);  // thinner ones stay
  EXPECT_EQ(B(h)->range, 108);
  EXPECT_EQ(B(v)->range, 100);
  EXPECT_EQ(B(h)->knobX, 0);
  EXPECT_EQ(B(v)->knobY, 92);  // at the bottom
  EXPECT_EQ(SliderBarValue(B(h)), 0);
  EXPECT_EQ(SliderBarValue(B(v)), 0);
  EXPECT_EQ(_FocusEnabled(h), 0);
}

TEST_F(SliderBarTest, APressBesideTheKnobJumpsThereAndReportsTheValue) {
  const HGUI h = Horizontal(108, 200);
  HoldOn(h, 54, 7);
  EXPECT_EQ(B(h)->knobX, 50);
  EXPECT_EQ(Values(window_), std::vector<KWPARAM>{100});  // trunc(50 * (200 / 100))
  EXPECT_EQ(Log().Events(WM_APP_SLIDERBAR_POS, window_).front().lParam, 9);  // the bar's id
  ReleaseOn(h, 54, 7);
  Ticks(3);
  EXPECT_EQ(B(h)->knobX, 50);  // a jump starts no drag
  EXPECT_EQ(Values(window_).size(), 1u);

  Click(window_, At(h, 107, 7).x, At(h, 107, 7).y);  // past the end: the knob stops there
  EXPECT_EQ(B(h)->knobX, 100);
  Click(window_, At(h, 1, 7).x, At(h, 1, 7).y);
  EXPECT_EQ(B(h)->knobX, 0);
  EXPECT_EQ(Values(window_), (std::vector<KWPARAM>{100, 200, 0}));

  const HGUI v = _SliderBar(150, 20, 15, 108, panel_, 5, 1);  // a child of the panel
  _SetSliderRange(v, 50);
  Click(window_, At(v, 7, 30).x, At(v, 7, 30).y);
  EXPECT_EQ(B(v)->knobY, 26);
  EXPECT_EQ(Values(panel_), std::vector<KWPARAM>{37});  // trunc((100 - 26) * (50 / 100))
}

TEST_F(SliderBarTest, TheKnobFollowsADragReportingEachNewValueAndStopsAtBothEnds) {
  const HGUI h = Horizontal(108, 0);  // range 108 over 100 pixels
  HoldOn(h, 3, 7);                    // on the knob
  EXPECT_TRUE(Values(window_).empty());
  Ticks();
  EXPECT_TRUE(Values(window_).empty());  // not moved yet
  EXPECT_EQ(Rec(window_)->trackingMode, 1);
  DragTo(h, 13, 7);
  Ticks();
  EXPECT_EQ(B(h)->knobX, 10);
  DragTo(h, 14, 40);  // off the bar: only the x counts
  Ticks(2);
  EXPECT_EQ(B(h)->knobX, 11);
  DragTo(h, 300, 7);
  Ticks();
  EXPECT_EQ(B(h)->knobX, 100);
  DragTo(h, -15, 7);
  Ticks();
  EXPECT_EQ(B(h)->knobX, 0);
  EXPECT_EQ(Values(window_), (std::vector<KWPARAM>{10, 11, 108, 0}));
  ReleaseOn(h, -15, 7);
  Ticks();
  EXPECT_EQ(Rec(window_)->trackingMode, 0);
  ClearLog();
  DragTo(h, 50, 7);
  Ticks(3);
  EXPECT_TRUE(Values(window_).empty());  // the drag is over

  // A vertical bar: up is more.
  const HGUI v = _SliderBar(250, 20, 15, 108, window_, 5, 1);
  _RegisterCallback(v, Callback());
  HoldOn(v, 7, 103);
  Ticks();
  DragTo(v, 7, 53);
  Ticks();
  EXPECT_EQ(B(v)->knobY, 50);
  DragTo(v, 7, -15);
  Ticks();
  EXPECT_EQ(B(v)->knobY, 0);
  EXPECT_EQ(Values(window_), (std::vector<KWPARAM>{54, 108}));
  ReleaseOn(v, 7, -15);
  Ticks();
}

TEST_F(SliderBarTest, APositionMovesTheKnobWithinTheRangeWithoutNoticeOrRepaint) {
  const HGUI h = Horizontal(108, 200);
  const HGUI v = _SliderBar(250, 20, 15, 108, window_, 5, 1);
  _SetSliderRange(v, 200);
  Paint();
  const struct {
    int value, knobX, knobY;
  } cases[] = {{-1, 0, 100}, {0, 0, 100}, {1, 0, 100}, {3, 1, 99}, {100, 50, 50},
               {199, 99, 1}, {200, 100, 0}, {201, 100, 0}, {INT_MAX, 100, 0}, {INT_MIN, 0, 100}};
  for (const auto& c : cases) {
    EXPECT_EQ(_SetSliderBarPos(h, c.value), 1);
    EXPECT_EQ(_SetSliderBarPos(v, c.value), 1);
    EXPECT_EQ(B(h)->knobX, c.knobX) << c.value;
    EXPECT_EQ(B(v)->knobY, c.knobY) << c.value;
  }
  EXPECT_TRUE(Values(window_).empty());
  EXPECT_EQ(Rec(window_)->redrawPending, 0);

  // The range is only stored: the knob stays, the next report uses it.
  _SetSliderBarPos(h, 100);
  EXPECT_EQ(_SetSliderRange(h, 1000), 1);
  EXPECT_EQ(B(h)->knobX, 50);
  EXPECT_EQ(SliderBarValue(B(h)), 500);
  // A negative range counts down to it.
  _SetSliderRange(h, -200);
  _SetSliderBarPos(h, -50);
  EXPECT_EQ(B(h)->knobX, 25);
  EXPECT_EQ(SliderBarValue(B(h)), -50);
  _SetSliderBarPos(h, 50);
  EXPECT_EQ(B(h)->knobX, 0);

  for (HGUI notBar : {0u, window_, panel_, 4999u}) {
    EXPECT_EQ(_SetSliderRange(notBar, 5), 0);
    EXPECT_EQ(_SetSliderBarPos(notBar, 5), 0);
  }
  const HGUI slider = PanelBar(10);
  EXPECT_EQ(_SetSliderBarPos(slider, 5), 0);
}

TEST_F(SliderBarTest, ARangeOfZeroOrABarNoLongerThanItsKnobHasOnePlaceAtZero) {
  const HGUI zero = Horizontal(108, 0);
  _SetSliderRange(zero, 0);
  EXPECT_EQ(_SetSliderBarPos(zero, 50), 1);
  EXPECT_EQ(B(zero)->knobX, 0);
  Click(window_, At(zero, 60, 7).x, At(zero, 60, 7).y);
  EXPECT_EQ(B(zero)->knobX, 56);
  EXPECT_EQ(Values(window_), std::vector<KWPARAM>{0});

  for (int length : {-1, 0, 1, 8}) {
    for (int vertical : {0, 1}) {
      const HGUI b = vertical ? _SliderBar(250, 20, 15, length, window_, 5, 1)
                              : _SliderBar(20, 260, length, 15, window_, 5, 0);
      ASSERT_NE(b, 0u);
      EXPECT_EQ(vertical ? B(b)->knobY : B(b)->knobX, 0) << length;
      for (int value : {-1, 0, 5, INT_MAX}) {
        _SetSliderBarPos(b, value);
        EXPECT_EQ(vertical ? B(b)->knobY : B(b)->knobX, 0) << length << " " << value;
        EXPECT_EQ(SliderBarValue(B(b)), 0);
      }
      ClearLog();
      _DestroyHGUI(b);
    }
  }
  // A long bar and a huge range.
  const HGUI huge = _SliderBar(0, 280, 100000, 15, window_, 5, 0);
  _SetSliderRange(huge, INT_MAX);
  _SetSliderBarPos(huge, INT_MAX);
  EXPECT_EQ(B(huge)->knobX, 100000 - 8);
  EXPECT_EQ(SliderBarValue(B(huge)), INT_MAX);
  _SetSliderBarPos(huge, INT_MAX / 2);
  EXPECT_NEAR(B(huge)->knobX, 49996, 1);
  Paint();
}

TEST_F(SliderBarTest, ABarDestroyedByItsParentWhileItReportsIsNotTouchedAgain) {
  {
    const HGUI b = Horizontal(108, 200);
    On(window_, WM_APP_SLIDERBAR_POS, [b] { return _DestroyHGUI(b), -1; });
    Click(window_, At(b, 60, 7).x, At(b, 60, 7).y);
    EXPECT_EQ(LookupElement(b), nullptr);
  }
  ClearLog();
  {
    const HGUI b = Horizontal(108, 200);
    HoldOn(b, 3, 7);
    Ticks();
    On(window_, WM_APP_SLIDERBAR_POS, [b] { return _DestroyHGUI(b), -1; });
    DragTo(b, 30, 7);
    Ticks(3);
    EXPECT_EQ(LookupElement(b), nullptr);
    EXPECT_EQ(Rec(window_)->trackingMode, 0);
    Release(window_, 50, 50);
    ClearLog();
    MoveOn(panel_, 60, 60);
    EXPECT_EQ(Count(panel_, WM_MOUSEMOVE), 1u);
  }
}

}  // namespace
}  // namespace kesto::tests
