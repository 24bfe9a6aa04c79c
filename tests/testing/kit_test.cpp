// The public testing kit (kesto/testing.h) through its C interface, as an application's tests
// use it: the virtual clock and scripted actions, a message loop left with nothing to wait for,
// and scripted input reaching controls (also from inside a running loop).
#include <algorithm>
#include <string>
#include <vector>

#include "tests/testing/kit_fixture.h"

namespace kesto::tests {
namespace {

TEST_F(KitTest, TheClockMovesOnlyWhenAskedAndRunsActionsInTimeOrder) {
  struct Log {
    std::vector<std::uint32_t> times;
  } log;
  auto note = [](void* data) { static_cast<Log*>(data)->times.push_back(KestoTestNow()); };
  EXPECT_EQ(KestoTestNow(), 0u);
  // Queued out of order on purpose: 100 must still run before 300.
  KestoTestAt(300, note, &log);
  KestoTestAt(100, note, &log);
  KestoTestAt(5000, note, &log);
  // Going idle does not move the clock, so not even the action at 100 is due.
  KestoTestRunUntilIdle();
  EXPECT_TRUE(log.times.empty());
  KestoTestAdvance(250);
  // The action reads 100, not 250: the clock stands at its due time while it runs.
  EXPECT_EQ(log.times, (std::vector<std::uint32_t>{100}));
  KestoTestAdvance(100);
  EXPECT_EQ(log.times, (std::vector<std::uint32_t>{100, 300}));
  EXPECT_EQ(KestoTestNow(), 350u);
  // A reset drops what has not run and starts the clock again.
  _UnKesto();
  KestoTestReset();
  ASSERT_EQ(_Kesto(nullptr), 1);
  EXPECT_EQ(KestoTestNow(), 0u);
  // Goes past 5000, where the dropped action would have added a third entry.
  KestoTestAdvance(6000);
  EXPECT_EQ(log.times.size(), 2u);
  EXPECT_TRUE(std::string(KestoTestBackend()) == "headless" ||
              std::string(KestoTestBackend()) == "win32");
}

TEST_F(KitTest, ALoopWithNothingToWaitForIsReportedAndEnds) {
  const HGUI w = Window();
  // Compared as a difference, so the count need not start at zero for this test.
  const int before = KestoTestFailureCount();
  expectFailure_ = true;
  _RunWindow(w);  // returns: the kit destroys the windows once the idle budget is spent
  EXPECT_EQ(KestoTestFailureCount(), before + 1);
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_FALSE(failures_[0].empty());
  EXPECT_EQ(_IsWindow(w), 0);
}

TEST_F(KitTest, ScriptedInputReachesTheControls) {
  // Movable for the sake of the drag at the end of the test.
  const HGUI w = Window(STYLE_MOVABLE);
  _Button(20, 20, 80, 28, KTEXT("OK"), w, kButtonId);
  const HGUI edit = _Edit(20, 70, 150, 24, w, kEditId, 0);
  KestoTestAdvance(20);

  // The middle of the button, which spans 20 to 100 across and 20 to 48 down.
  KestoTestClick(w, 60, 34, KTEST_LEFT);
  KestoTestAdvance(20);
  EXPECT_EQ(seen_.commands, (std::vector<KWPARAM>{kButtonId}));

  // Inside the edit (70 to 94 down). The click has to come before the typing, which names only the
  // window and not the edit.
  KestoTestClick(w, 60, 82, KTEST_LEFT);
  const KCHAR typed[] = KTEXT("ab\x4E2D");
  // A length of -1 takes the text up to its terminator, and 2 below takes two units: three
  // characters, less the last by Backspace, plus "xy" make "abxy".
  KestoTestText(w, typed, -1);
  KestoTestKey(w, kBack);
  KestoTestText(w, KTEXT("xyz"), 2);
  KCHAR text[16] = {};
  EXPECT_EQ(_GetText(edit, text, 16), 1);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(text)), u"abxy");

  // This point lies outside both controls, so the wheel message is expected at the window's own
  // callback.
  KestoTestWheel(w, 200, 120, 120);
  EXPECT_NE(std::find(seen_.messages.begin(), seen_.messages.end(), WM_MOUSEWHEEL),
            seen_.messages.end());

  // The whole drag is queued before the press starts the window's move loop.
  KestoTestDrag(w, 200, 130, 230, 150, 3, KTEST_LEFT);
  // The window began at (100, 100) and the drag goes 30 right and 20 down; only the direction is
  // checked.
  EXPECT_GT(_Get_X_Pos(w), 100);
  EXPECT_GT(_Get_Y_Pos(w), 100);
}

TEST_F(KitTest, ScriptedActionsDriveARunningLoop) {
  const HGUI w = Window();
  _Button(20, 20, 80, 28, KTEXT("OK"), w, kButtonId);
  struct Script {
    HGUI window;
  } script{w};
  // The press and release are only queued, and the loop inside _RunWindow delivers them. `script`
  // can be a local because both actions run before that call returns.
  KestoTestAt(100, [](void* s) {
    const HGUI window = static_cast<Script*>(s)->window;
    KestoTestQueueMouse(window, KTEST_MOUSE_DOWN, 60, 34, KTEST_LEFT);
    KestoTestQueueMouse(window, KTEST_MOUSE_UP, 60, 34, KTEST_LEFT);
  }, &script);
  // Destroying the window is what ends the loop, so the clock must read exactly 200 afterwards.
  KestoTestAt(200, [](void* s) { _DestroyHGUI(static_cast<Script*>(s)->window); }, &script);
  _RunWindow(w);
  EXPECT_EQ(KestoTestNow(), 200u);
  EXPECT_EQ(seen_.commands, (std::vector<KWPARAM>{kButtonId}));
}

}  // namespace
}  // namespace kesto::tests
