// Toolkit timers on the window's 20 ms tick, and element animation ticks.
#include "kesto/core/object_timer.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

// Checks which timers fire, how often and with what arguments, by advancing the driver's time and
// counting. Every test starts with one window and one element inside it. Count is a static
// function without a context argument, so it reaches the running test through current_, which
// SetUp sets before a timer can fire. Timers without a function are followed through the logged
// WM_TIMER messages instead, and the timers of StartObjectTimer through the messages they send to
// the element.
class TimerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    w_ = Window(200, 100);
    e_ = Element(w_, 0, 0, 50, 50);
    fired_.clear();
    current_ = this;
  }
  static int KESTO_API Count(HGUI target, int id, HGUI timer) {
    current_->fired_.push_back({target, id, timer});
    return 0;
  }
  // Records nothing, so a timer that had switched to this function would show no firings.
  static int KESTO_API Other(HGUI, int, HGUI) { return 0; }
  int Fired(HGUI timer) const {
    int n = 0;
    for (const auto& f : fired_) n += f.timer == timer;
    return n;
  }

  struct Firing {
    HGUI target;
    int id;
    HGUI timer;
  };
  static inline TimerTest* current_ = nullptr;
  std::vector<Firing> fired_;
  HGUI w_ = 0, e_ = 0;
};

TEST_F(TimerTest, SettingTheSameTargetAndIdAgainOnlyChangesTheInterval) {
  const HGUI t = _SetTimer(e_, 7, 1000, &Count);
  ASSERT_NE(t, 0u);
  EXPECT_EQ(_SetTimer(e_, 7, 500, &Other), t);
  // The 500 ms are 25 ticks and one more is added as margin. The old interval of 1000 ms would not
  // have run out yet, and neither would a second one of 500.
  driver().advance(520);
  EXPECT_EQ(Fired(t), 1);  // after 500 ms, through the first function
  EXPECT_EQ(fired_.at(0).target, e_);
  EXPECT_EQ(fired_.at(0).id, 7);
  const HGUI twin = _SetTimer(w_, 7, 500, &Count);
  EXPECT_NE(twin, t);  // the same id on another target is another timer
  // An image list cannot be a timer's target, so no timer is made.
  EXPECT_EQ(_SetTimer(Fake(RES_IMAGELIST), 1, 10, &Count), 0u);
}

TEST_F(TimerTest, ShortIntervalsFireOncePerTickAndTimersWithoutAFunctionSendWmTimer) {
  const HGUI zero = _SetTimer(e_, 1, 0, &Count);
  const HGUI five = _SetTimer(e_, 2, 5, &Count);
  const HGUI plain = _SetTimer(w_, 3, 40, nullptr);
  // Ten ticks of 20 ms: intervals of 0 and 5 ms both fire on each tick, and 40 ms on every second
  // one, which makes five messages.
  driver().advance(200);
  EXPECT_EQ(Fired(zero), 10);
  EXPECT_EQ(Fired(five), 10);
  const std::vector<Event> ticks = Events(WM_TIMER);
  ASSERT_EQ(ticks.size(), 5u);
  EXPECT_EQ(ticks[0].self, w_);
  EXPECT_EQ(ticks[0].wParam, 3u);
  // The message carries the timer's id in wParam and its handle in lParam.
  EXPECT_EQ(static_cast<HGUI>(ticks[0].lParam), plain);
}

TEST_F(TimerTest, KillingByTargetAndIdOrByHandleRemovesTheTimerOnce) {
  const HGUI t = _SetTimer(e_, 7, 0, &Count);
  EXPECT_EQ(_KillTimer2(t), 1);
  EXPECT_EQ(_KillTimer(e_, 7), 0);
  EXPECT_EQ(_KillTimer2(t), 0);
  const HGUI u = _SetTimer(e_, 8, 0, &Count);
  EXPECT_EQ(_KillTimer(e_, 8), 1);
  EXPECT_EQ(_IsTimer(u), 0);
  // Five ticks, on each of which a surviving timer of interval 0 would have fired.
  driver().advance(100);
  EXPECT_TRUE(fired_.empty());
}

TEST_F(TimerTest, TimersOfADestroyedElementKeepFiringAndDieWithTheWindow) {
  const HGUI t = _SetTimer(e_, 1, 0, &Count);
  const HGUI quiet = _SetTimer(e_, 2, 0, nullptr);
  _DestroyHGUI(e_);
  ClearLog();
  driver().advance(40);
  EXPECT_EQ(Fired(t), 2);
  EXPECT_TRUE(Events(WM_TIMER).empty());  // dropped: the target is gone
  EXPECT_EQ(_KillTimer2(quiet), 1);       // found although its target is gone
  // The timer was set on the element, yet it goes with the window that contained it.
  _DestroyHGUI(w_);
  EXPECT_EQ(_IsTimer(t), 0);
}

TEST_F(TimerTest, ACallbackMayKillTimersOrDestroyTheWindowDuringATick) {
  const HGUI a = _SetTimer(w_, 1, 0, nullptr);
  const HGUI b = _SetTimer(w_, 2, 0, nullptr);
  const HGUI c = _SetTimer(w_, 3, 0, nullptr);
  On(w_, WM_TIMER, [&] {
    // The log already holds the message when the handler runs, so its last entry is the one being
    // answered.
    const KWPARAM id = Events(WM_TIMER).back().wParam;
    if (id == 1) _KillTimer2(a);  // itself: the next one still fires this tick
    if (id == 3) _DestroyHGUI(w_);
    return 1;
  });
  // A single tick, in which the three timers fire in the order they were made.
  driver().advance(20);
  std::vector<KWPARAM> ids;
  for (const Event& e : Events(WM_TIMER)) ids.push_back(e.wParam);
  EXPECT_EQ(ids, (std::vector<KWPARAM>{1, 2, 3}));
  EXPECT_EQ(_IsWindow(w_), 0);
  EXPECT_EQ(_IsTimer(b) + _IsTimer(c), 0);
}

TEST_F(TimerTest, HeldButtonCodesRepeatWhileTheButtonIsDownAndOnceMoreAfterRelease) {
  constexpr unsigned kListSelect = 0x83EB;
  StartObjectTimer(e_, 20, kListSelect, REDRAW_WHOLE);
  driver().mouseDown(Hwnd(w_), 10, 10);
  driver().advance(40);
  EXPECT_EQ(Rec(w_)->trackingMode, 1);
  // While tracking, moves reach nobody.
  ClearLog();
  driver().mouseMove(Hwnd(w_), 12, 12);
  driver().advance(20);
  EXPECT_TRUE(Events(WM_MOUSEMOVE).empty());
  driver().mouseUp(Hwnd(w_), 12, 12);
  driver().advance(60);
  const std::vector<Event> ticks = Events(kListSelect);
  ASSERT_GE(ticks.size(), 2u);
  // The wParam is 1 while the button is held and 0 in the last message, sent after the release.
  EXPECT_EQ(ticks.front().wParam, 1u);
  EXPECT_EQ(ticks.back().wParam, 0u);
  EXPECT_EQ(Events(kListSelect).size(), ticks.size());
  EXPECT_EQ(Rec(w_)->trackingMode, 0);
  // Tracking has ended, so a move is delivered again.
  driver().mouseMove(Hwnd(w_), 14, 14);
  driver().runUntilIdle();
  EXPECT_EQ(Events(WM_MOUSEMOVE).size(), 1u);
}

TEST_F(TimerTest, ADelayedRedrawRepaintsOnceWithItsReason) {
  // The first paint is done and logged away beforehand, so that only the timed redraw is counted.
  Paint();
  ClearLog();
  StartObjectTimer(e_, 30, 0x83E9, 42);
  // Time enough for three intervals of 30 ms, so a single draw message shows that the timer does
  // not repeat.
  driver().advance(100);
  EXPECT_EQ(Messages(e_, {WM_APP_DRAW}).size(), 1u);
  EXPECT_EQ(ERec(e_)->paintRequest.reason, 42);
}

}  // namespace
}  // namespace kesto::tests
