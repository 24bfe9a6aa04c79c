// Starting and stopping the toolkit, and the theme values around it.
#include <gtest/gtest.h>

#include <string>

#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/kesto.h"
#include "kesto/platform/windowing.h"
#include "tests/support/toolkit_fixture.h"

namespace kesto {
namespace {

using platform::windowing;

using tests::user;

// Each test finds the toolkit already started by the base fixture, and stops or starts it again
// with _UnKesto and _Kesto where the test is about that. Results are read back through the public
// getters, through CurrentTheme() and Toolkit(), and, for windows that must be gone, through the
// platform layer. The callback object user is shared by the tests, so what a test puts in it has
// to be taken out again.
class LifecycleTest : public tests::ToolkitTest {
 protected:
  // The action a test leaves in user captures that test's locals by reference, so it is cleared
  // before the base class tears the toolkit down.
  void TearDown() override {
    user.Clear();
    tests::ToolkitTest::TearDown();
  }
};

TEST_F(LifecycleTest, StartsOnceAndKeepsTheThemeOnASecondStart) {
  EXPECT_EQ(Toolkit().started, 1);
  _SetThemeColor(0xFF112233);
  // A start while running returns 0 and must not load the defaults again, which would replace the
  // colour just set.
  EXPECT_EQ(_Kesto(nullptr), 0);
  EXPECT_EQ(_GetThemeColor(), 0xFF112233u);
}

TEST_F(LifecycleTest, StartUpSetsTheDefaultTheme) {
  const Theme& theme = CurrentTheme();
  EXPECT_EQ(_GetThemeColor(), 0xFFC5E1B1u);
  EXPECT_EQ(_GetThemeFontColor(), 0xFF020202u);
  EXPECT_EQ(theme.frameOuterColor, 0xC8505050u);
  EXPECT_EQ(theme.frameInnerColor, 0x64FFFFFFu);
  EXPECT_EQ(theme.borderColor, 0xFA828282u);
  EXPECT_EQ(theme.fontSize, 12);
  // Both sides become strings so that the characters are compared and not the addresses.
  EXPECT_EQ(std::basic_string<KCHAR>(theme.fontFace), std::basic_string<KCHAR>(KTEXT("宋体")));
}

TEST_F(LifecycleTest, ThemeSetBeforeStartIsLostButTheBackgroundPictureStays) {
  ASSERT_EQ(_UnKesto(), 1);
  _SetThemeColor(0xFF000001);
  _SetThemeFontColor(0xFF000002);
  _SetThemeFrameColor(1, 2);
  _SetThemeFontSize(30);
  _SetThemeBkImage(77);
  ASSERT_EQ(_Kesto(nullptr), 1);
  EXPECT_EQ(_GetThemeColor(), 0xFFC5E1B1u);
  EXPECT_EQ(_GetThemeFontColor(), 0xFF020202u);
  EXPECT_EQ(CurrentTheme().frameOuterColor, 0xC8505050u);
  EXPECT_EQ(CurrentTheme().fontSize, 12);
  EXPECT_EQ(_GetThemeBkImage(), 77u);
  // The picture outlives a stop and a start, so 77 would carry over into later tests.
  _SetThemeBkImage(0);
}

TEST_F(LifecycleTest, FontSizeMustBePositive) {
  EXPECT_EQ(_SetThemeFontSize(0), 0);
  EXPECT_EQ(_SetThemeFontSize(-5), 0);
  // A refused size leaves the old one in place.
  EXPECT_EQ(CurrentTheme().fontSize, 12);
  EXPECT_EQ(_SetThemeFontSize(16), 1);
  EXPECT_EQ(CurrentTheme().fontSize, 16);
}

TEST_F(LifecycleTest, StopDestroysEverythingAndHandlesStartAgainAtOne) {
  const HGUI owner = _Window(10, 10, 300, 200, KTEXT("owner"), 0, STYLE_SHOW, nullptr, 0);
  const HGUI owned = _Window(20, 20, 200, 100, nullptr, owner, 0, nullptr, 0);
  const HGUI element = _Element(5, 5, 50, 20, owner, 1, nullptr, 0);
  ASSERT_NE(owner, 0u);
  ASSERT_NE(owned, 0u);
  ASSERT_NE(element, 0u);
  const KHWND ownerHwnd = _GetHWND(owner);
  const KHWND ownedHwnd = _GetHWND(owned);

  // Stop from inside a running dialog: its loop ends because the dialog is gone.
  constexpr unsigned kStop = 0x0401;
  // Neither 0 nor 1, so the check below also shows that the callback ran.
  int stopped = -1;
  HGUI dialog = 0;
  // _DialogBox blocks, so the stop is scheduled beforehand. The lambda reads dialog when it runs,
  // by which time WM_CREATE has filled it in.
  driver().at(driver().now() + 30, [&] { _PostMessage(dialog, kStop, 0, 0); });
  user.action = [&](HGUI self, unsigned message, KWPARAM, KLPARAM) {
    if (message == WM_CREATE) dialog = self;
    if (message == kStop) stopped = _UnKesto();
    return 0;
  };
  EXPECT_EQ(_DialogBox(200, 100, owner, STYLE_SHOW, &tests::UserCallback, 0), 0);
  EXPECT_EQ(stopped, 1);
  // The platform handles were fetched before the stop, because _GetHWND answers 0 afterwards.
  EXPECT_FALSE(windowing().isWindow(ownerHwnd));
  EXPECT_FALSE(windowing().isWindow(ownedHwnd));
  EXPECT_EQ(Toolkit().registry, nullptr);

  ASSERT_EQ(_Kesto(nullptr), 1);
  EXPECT_EQ(_Window(0, 0, 200, 100, nullptr, 0, 0, nullptr, 0), 1u);
}

TEST_F(LifecycleTest, EveryOperationRefusesWhileStopped) {
  ASSERT_EQ(_UnKesto(), 1);
  EXPECT_EQ(_UnKesto(), 0);
  EXPECT_EQ(_Window(0, 0, 200, 100, nullptr, 0, STYLE_SHOW, nullptr, 0), 0u);
  EXPECT_EQ(_DialogBox(200, 100, 0, STYLE_SHOW, nullptr, 0), 0);
  EXPECT_EQ(_RunWindow(1), 0);
  EXPECT_EQ(_EndDialog(1, 5), 0);
  EXPECT_EQ(_SetMiniSize(1, 10, 10), 0);
  EXPECT_EQ(_SendMessage(1, WM_CLOSE, 0, 0), 0);
  EXPECT_EQ(_PostMessage(1, WM_CLOSE, 0, 0), 0);
  EXPECT_EQ(_DestroyHGUI(1), 0);
  EXPECT_EQ(_GetResType(1), 0);
  EXPECT_EQ(_GetHWND(1), 0u);
  EXPECT_EQ(_GetHWINDOW(1), 0u);
  EXPECT_EQ(_GetParent(1), 0u);
  // The theme works without the toolkit.
  EXPECT_EQ(_SetThemeColor(0xFF445566), 1);
  EXPECT_EQ(_GetThemeColor(), 0xFF445566u);
}

}  // namespace
}  // namespace kesto
