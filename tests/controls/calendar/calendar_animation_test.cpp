// The calendar's animations on the virtual clock: seven frames, each painted 30 ms after the one
// before through the element's delayed redraw, counting up for a zoom in and a forward slide and
// down for a zoom out and a backward slide, then one paint of the view and no timer left; and a
// press during an animation that acts on the new state at once and starts the next animation.
// What the frames show is the scene test's (calendar_scenes_test.cpp).
#include "tests/controls/calendar/calendar_fixture.h"

namespace kesto::tests {
namespace {

class CalendarAnimationTest : public CalendarTest {
 protected:
  struct Paint {
    std::uint32_t time;
    int frame;  // the frame the paint draws (before it moves on)
  };
  // The calendar's paints from now on, for `ms` of time.
  std::vector<Paint> PaintsFor(unsigned ms) {
    std::vector<Paint> paints;
    On(cal_, WM_APP_DRAW, [&] {
      paints.push_back({driver().now(), C()->frame});
      return 0;  // the calendar paints
    });
    driver().advance(ms);
    return paints;
  }
  std::vector<int> Frames(const std::vector<Paint>& paints) {
    std::vector<int> frames;
    for (const Paint& p : paints) frames.push_back(p.frame);
    return frames;
  }
  // The press alone, the clock standing.
  void PressCal(int x, int y) { tests::Click(window_, kLeft + x, kTop + y); }
};

TEST_F(CalendarAnimationTest, SevenFramesThirtyMillisecondsApartThenTheView) {
  struct Case {
    const char* what;
    std::function<void()> start;
    std::vector<int> frames;
  };
  const std::vector<int> up{0, 1, 2, 3, 4, 5, 6, kLastFrame + 1};
  const std::vector<int> down{6, 5, 4, 3, 2, 1, 0, kFirstFrame - 1};
  const Case cases[] = {
      {"slide forward", [&] { PressCal(152, 12); }, up},
      {"slide back", [&] { PressCal(7, 12); }, down},
      {"zoom out", [&] { PressCal(80, 25); }, down},
      {"zoom in", [&] { PressCal(60, 100); }, up},  // a month of the month view
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pause();
    c.start();
    const std::uint32_t pressed = driver().now();
    const std::vector<Paint> paints = PaintsFor(1000);
    ASSERT_EQ(Frames(paints), c.frames);
    EXPECT_LE(paints.front().time - pressed, 10u);  // the next collection of the window
    for (std::size_t i = 1; i < paints.size(); ++i) {
      const std::uint32_t gap = paints[i].time - paints[i - 1].time;
      EXPECT_GE(gap, 30u) << i;
      EXPECT_LE(gap, 40u) << i;  // 30 ms, then the collection tick
    }
    // The eighth paint showed the view: nothing more is asked for.
    EXPECT_EQ(PaintsFor(500).size(), 0u);
  }
}

TEST_F(CalendarAnimationTest, APressDuringAnAnimationActsAtOnceAndStartsTheNext) {
  SetTo(2013, 2, 14);
  PressCal(152, 12);  // on to March
  driver().advance(70);
  ASSERT_GT(C()->frame, 0);
  PressCal(152, 12);  // on to April at once, from the first frame again
  EXPECT_EQ(_GetMonth(cal_), 4);
  EXPECT_EQ(C()->frame, kFirstFrame);
  EXPECT_EQ(Told(WM_APP_CAL_MONTH), (std::vector<KWPARAM>{3, 4}));
  driver().advance(70);
  PressCal(80, 25);  // the title: out to the months, from the last frame down
  EXPECT_EQ(C()->view, kViewMonths);
  EXPECT_EQ(C()->animation, kZoomOut);
  EXPECT_EQ(C()->frame, kLastFrame);
  EXPECT_EQ(Frames(PaintsFor(1000)), (std::vector<int>{6, 5, 4, 3, 2, 1, 0, -1}));
}

}  // namespace
}  // namespace kesto::tests
