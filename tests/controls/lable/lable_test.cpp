// The label: its hand cursor and its command at once on a click, without taking the focus, and a
// parent that destroys it (or itself) on that command. Its sizes and texts are tested beside the
// static text's (tests/controls/static/static_test.cpp).
#include "kesto/platform/windowing.h"
#include "tests/controls/common/control_fixture.h"

namespace kesto::tests {
namespace {

using StaticLableTest = ControlTest;

TEST_F(StaticLableTest, TheLableShowsTheHandAndCommandsAtOnceWithoutTakingTheFocus) {
  const HGUI l = Recorded(_Lable(20, 20, KTEXT("Run now"), page_, 9, 12));
  const HGUI b = Recorded(_Button(150, 20, 80, 24, KTEXT("OK"), page_, 3));
  ASSERT_EQ(_SetFocus(b), 1);
  auto& d = driver();
  MoveTo(30, 25);
  EXPECT_EQ(d.cursorShape(), platform::kCursorHand);
  MoveTo(200, 150);
  EXPECT_EQ(d.cursorShape(), platform::kCursorArrow);
  for (int button : {kRightButton, kLeftButton}) {
    Pause();
    MoveTo(200, 150);
    d.mouseMove(Hwnd(window_), 30, 25);
    d.mouseDown(Hwnd(window_), 30, 25, button);
    d.runUntilIdle();
    EXPECT_EQ(d.cursorShape(), platform::kCursorHand) << button;
    Release(30, 25, button);
    EXPECT_EQ(d.cursorShape(), platform::kCursorHand) << button;
  }
  ExpectOneCommand(page_, l, 9);
  EXPECT_EQ(Messages(0, {WM_APP_CLICK, WM_COMMAND}),
            (std::vector<unsigned>{WM_APP_CLICK, WM_COMMAND}));
  EXPECT_TRUE(Log().Saw(l, WM_APP_RCLICK));
  EXPECT_EQ(Rec(window_)->focusElement, b);
  EXPECT_EQ(_FocusEnabled(l), 0);
}

// The command is delivered inside the label's own handling of the click; the cursor comes after.
TEST_F(StaticLableTest, AParentMayDestroyTheLableOrItselfOnTheCommand) {
  ExpectDestroyOnCommandIsSafe(
      [](HGUI page) { return _Lable(20, 20, KTEXT("Run now"), page, 9, 12); }, {30, 25});
}

}  // namespace
}  // namespace kesto::tests
