// Windows and dialogs: placement, the WM_CREATE veto, closing, the dialog loop and its result,
// the window procedure's own answers, and object animation timers.
#include <gtest/gtest.h>

#include "kesto/core/object_timer.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/kesto.h"
#include "kesto/platform/windowing.h"
#include "tests/support/toolkit_fixture.h"

namespace kesto {
namespace {

using platform::windowing;
using tests::user;

// Makes windows and dialogs on the test driver and checks their placement, the messages their
// callback sees and what remains once they are gone. Messages arrive while _Window and _DialogBox
// are still running, so a test installs user.action beforehand; user also keeps the calls for
// later checks. A dialog call returns only when the dialog is over, so whatever must happen
// meanwhile is posted from the callback or scheduled earlier with driver().at. UsedSlots reads the
// registry's count, and 0 at the end means that no object was left behind.
constexpr unsigned kPing = 0x0401;

class WindowTest : public tests::ToolkitTest {
 protected:
  void SetUp() override {
    tests::ToolkitTest::SetUp();
    user.Clear();
    tests::builtIn.Clear();
  }
  void TearDown() override {
    // Must come before the toolkit stops: actions capture locals of the test body by reference,
    // and those no longer exist here, so a callback during shutdown must not find the action.
    user.Clear();
    tests::ToolkitTest::TearDown();
  }
  static HGUI Window(unsigned flags, HGUI owner = 0, int x = 10, int y = 10, int width = 300,
                     int height = 200) {
    return _Window(x, y, width, height, KTEXT("test"), owner, flags, &tests::UserCallback, 0);
  }
  static KRECT Rect(HGUI h) {
    KRECT r{};
    windowing().windowRect(_GetHWND(h), r);
    return r;
  }
  // Runs a dialog whose callback does `action` and answers 0.
  static int Dialog(HGUI owner, unsigned flags, tests::Action action, int width = 300,
                    int height = 200) {
    // Installed before the call, because WM_CREATE already arrives inside _DialogBox.
    user.action = std::move(action);
    return _DialogBox(width, height, owner, flags, &tests::UserCallback, 0);
  }
  // Counts every registered object, elements and hand-made records included, not only windows.
  std::uint32_t UsedSlots() const { return Toolkit().registry->used; }
};

TEST_F(WindowTest, CreationFillsTheRecordAndTellsTheCallback) {
  const HGUI w = _Window(40, 50, 320, 240, KTEXT("t"), 0, STYLE_SHOW | 0x80,
                         &tests::UserCallback, 1234);
  ASSERT_NE(w, 0u);
  const WindowRecord* record = LookupWindow(w);
  EXPECT_EQ(record->resType, RES_WINDOW);
  // The flags are kept as passed, the extra 0x80 bit included.
  EXPECT_EQ(record->styleFlags, unsigned{STYLE_SHOW | 0x80});
  // The default minimum size, which does not follow from the 320 x 240 asked for.
  EXPECT_EQ(record->minWidth, 200);
  EXPECT_EQ(record->minHeight, 100);
  EXPECT_EQ(_GetParent(w), 0u);
  const KHWND hwnd = _GetHWND(w);
  // The link works both ways: the platform window's word holds the toolkit handle, and _GetHWINDOW
  // also accepts a platform window.
  EXPECT_EQ(windowing().windowWord(hwnd), w);
  EXPECT_EQ(_GetHWINDOW(hwnd), w);
  EXPECT_TRUE(windowing().isWindowVisible(hwnd));
  const KRECT r = Rect(w);
  EXPECT_EQ(r.left, 40);
  EXPECT_EQ(r.top, 50);
  EXPECT_EQ(r.right - r.left, 320);
  ASSERT_TRUE(user.Saw(WM_CREATE));
  // WM_CREATE comes before any other message, and its lParam is the last argument of _Window.
  EXPECT_EQ(user.calls.front().message, unsigned{WM_CREATE});
  EXPECT_EQ(user.calls.front().lParam, 1234);

  const HGUI hidden = Window(0);
  EXPECT_FALSE(windowing().isWindowVisible(_GetHWND(hidden)));
}

TEST_F(WindowTest, CentresOnTheOwnerOrTheScreenWithArithmeticShifts) {
  const HGUI owner = Window(0, 0, 100, 100, 300, 200);
  // On the desktop, (1920 - 500) >> 1 is 710 and (1080 - 410) >> 1 is 335. On the owner at 100,
  // 100 the left edge is 100 - 101 = -1 and the top is 100 + ((200 - 101) >> 1) = 149. Dividing by
  // 2 would round -201 towards zero to -100 and give a left edge of 0.
  const struct {
    HGUI owner;
    int width, height, left, top;
  } cases[] = {
      {0, 500, 410, 710, 335},   // on a 1920 x 1080 desktop
      {owner, 501, 101, -1, 149}, // wider than the owner: (300 - 501) >> 1 is -101
  };
  for (const auto& c : cases) {
    // The position 5, 5 is there to be overridden by STYLE_CENTER.
    const HGUI w = Window(STYLE_CENTER, c.owner, 5, 5, c.width, c.height);
    const KRECT r = Rect(w);
    EXPECT_EQ(r.left, c.left) << c.width;
    EXPECT_EQ(r.top, c.top) << c.width;
  }
  // The parent is reported as the owner's platform window, not as its toolkit handle.
  EXPECT_EQ(_GetParent(Window(0, owner)), _GetHWND(owner));
}

TEST_F(WindowTest, ACentredDialogAndTheValueItEndsWith) {
  KRECT placed{};
  const int result = Dialog(0, STYLE_CENTER | STYLE_SHOW, [&](HGUI self, unsigned message,
                                                               KWPARAM, KLPARAM) {
    // Posted rather than handled here, so that the dialog is measured after its creation has
    // finished.
    if (message == WM_CREATE) _PostMessage(self, kPing, 0, 0);
    if (message == kPing) {
      // The rectangle has to be read before the dialog ends, because its window is gone when the
      // call returns.
      placed = Rect(self);
      _EndDialog(self, 7);
    }
    return 0;
  }, 500, 410);
  EXPECT_EQ(result, 7);
  EXPECT_EQ(placed.left, 710);
  EXPECT_EQ(placed.top, 335);
  EXPECT_EQ(UsedSlots(), 0u);
}

TEST_F(WindowTest, ADialogDisablesItsOwnerUntilItEnds) {
  const HGUI owner = Window(STYLE_SHOW);
  // Starts as true, so the false expected below also proves that the scheduled check ran.
  bool ownerEnabled = true;
  HGUI dialog = 0;
  // Scheduled ahead of the dialog, whose call does not return until this ends it. By then
  // WM_CREATE has stored the dialog's handle.
  driver().at(driver().now() + 40, [&] {
    ownerEnabled = windowing().isWindowEnabled(_GetHWND(owner));
    EXPECT_EQ(_EndDialog(owner, 3), 0);  // not a dialog
    EXPECT_EQ(_EndDialog(dialog, 3), 1);
  });
  EXPECT_EQ(Dialog(owner, STYLE_SHOW, [&](HGUI self, unsigned message, KWPARAM, KLPARAM) {
    if (message == WM_CREATE) dialog = self;
    return 0;
  }), 3);
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(windowing().isWindowEnabled(_GetHWND(owner)));
  EXPECT_EQ(_GetResType(dialog), 0);
}

TEST_F(WindowTest, ACreationRefusedOrUndoneInWmCreateLeavesNothing) {
  const struct {
    const char* name;
    bool destroyItself;
    int answer;
  } cases[] = {{"refused", false, 1}, {"destroyed itself", true, 0}, {"both", true, 1}};
  for (const auto& c : cases) {
    KHWND hwnd = 0;
    HGUI child = 0;
    user.Clear();
    user.action = [&](HGUI self, unsigned message, KWPARAM, KLPARAM) {
      if (message != WM_CREATE) return 0;
      hwnd = _GetHWND(self);
      child = _Element(0, 0, 20, 20, self, 1, nullptr, 0);
      // The window is already gone when the answer is returned, so creation has to notice that
      // whether the answer is 0 or 1.
      if (c.destroyItself) _DestroyHGUI(self);
      return c.answer;
    };
    EXPECT_EQ(Window(STYLE_SHOW), 0u) << c.name;
    EXPECT_NE(hwnd, 0u);
    EXPECT_NE(child, 0u);
    EXPECT_FALSE(windowing().isWindow(hwnd)) << c.name;
    EXPECT_EQ(UsedSlots(), 0u) << c.name;  // the element went with it
    // A refused window is removed without WM_DESTROY; the callback gets that message only where it
    // destroyed the window itself.
    EXPECT_EQ(user.Saw(WM_DESTROY), c.destroyItself) << c.name;
  }
  user.Clear();
  // A refused dialog also returns 0, the same value as one that closes with 0.
  EXPECT_EQ(Dialog(0, STYLE_SHOW, [](HGUI, unsigned message, KWPARAM, KLPARAM) {
    return message == WM_CREATE ? 1 : 0;
  }), 0);
}

TEST_F(WindowTest, AWindowDestroyedByACallbackOfItsShowingIsNotMade) {
  // Activation, focus and the first paint come while _Window shows the window.
  for (const unsigned at : {0x001Cu /* WM_ACTIVATEAPP */, unsigned{WM_SETFOCUS},
                            unsigned{WM_APP_DRAW}}) {
    user.Clear();
    bool destroyed = false;
    user.action = [&](HGUI self, unsigned message, KWPARAM, KLPARAM) {
      // The flag stops the action from destroying the window again if the same message arrives
      // once more.
      if (message == at && !destroyed) destroyed = _DestroyHGUI(self) != 0;
      return 0;
    };
    // The handle would name nothing by now, so the caller gets 0 although WM_CREATE was accepted.
    EXPECT_EQ(Window(STYLE_SHOW), 0u) << at;
    EXPECT_TRUE(destroyed) << at;
    EXPECT_EQ(UsedSlots(), 0u) << at;
  }
}

TEST_F(WindowTest, CloseAndTheSystemMenuCloseItem) {
  // A window's close item destroys it at once; WM_CLOSE is answered by the application first.
  const HGUI keep = Window(STYLE_SHOW);
  // A nonzero answer to WM_CLOSE keeps the window open; with the action removed, the same message
  // destroys it.
  user.action = [](HGUI, unsigned message, KWPARAM, KLPARAM) { return message == WM_CLOSE; };
  _SendMessage(keep, WM_CLOSE, 0, 0);
  EXPECT_EQ(_IsWindow(keep), 1);
  user.action = nullptr;
  _SendMessage(keep, WM_CLOSE, 0, 0);
  EXPECT_EQ(_IsWindow(keep), 0);

  const HGUI w = Window(STYLE_SHOW);
  // The first window has already recorded WM_CLOSE, which would make the last check fail.
  user.calls.clear();
  _SendMessage(w, WM_COMMAND, static_cast<KWPARAM>(-3), 0);
  EXPECT_EQ(_IsWindow(w), 0);
  EXPECT_TRUE(user.Saw(WM_COMMAND));
  EXPECT_FALSE(user.Saw(WM_CLOSE));
}

TEST_F(WindowTest, TheSystemMenuCloseItemOfADialogAsksThroughWmClose) {
  int closes = 0;
  const int result = Dialog(0, STYLE_SHOW, [&](HGUI self, unsigned message, KWPARAM, KLPARAM) {
    // Posted, so that the close item is handled in the dialog's loop and not in the middle of its
    // creation.
    if (message == WM_CREATE) _PostMessage(self, WM_COMMAND, static_cast<KWPARAM>(-3), 0);
    if (message != WM_CLOSE) return 0;
    // The first time the dialog stays open; the second time it ends with 0.
    if (++closes == 1) {
      _PostMessage(self, WM_COMMAND, static_cast<KWPARAM>(-3), 0);
      // The nonzero answer refuses the close, and the item posted just before asks a second time.
      return 1;
    }
    return 0;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(closes, 2);
}

TEST_F(WindowTest, RunWindowReturnsWhenTheWindowIsGone) {
  const HGUI w = Window(STYLE_SHOW);
  // WM_CLOSE is answered by destroying the window, inside the loop's dispatch.
  driver().at(driver().now() + 100, [&] { _PostMessage(w, WM_CLOSE, 0, 0); });
  EXPECT_EQ(_RunWindow(w), 1);
  EXPECT_TRUE(user.Saw(WM_DESTROY));
  EXPECT_EQ(UsedSlots(), 0u);
  // A handle that no longer names a window must end the call at once, since no later message
  // could.
  EXPECT_EQ(_RunWindow(w), 1);  // already gone
}

TEST_F(WindowTest, TheWindowProcedureAnswersSomeMessagesItself) {
  const HGUI w = Window(STYLE_SHOW);
  const KHWND hwnd = _GetHWND(w);
  user.calls.clear();
  EXPECT_EQ(windowing().sendMessage(hwnd, platform::kWmEraseBkgnd, 0, 0), 1);
  EXPECT_EQ(windowing().sendMessage(hwnd, platform::kWmNcActivate, 0, 0), 1);
  // Both messages were answered without the callback hearing of them.
  EXPECT_TRUE(user.calls.empty());
  // Anything it does not know goes to the callbacks; a nonzero answer becomes 1.
  user.action = [](HGUI, unsigned message, KWPARAM, KLPARAM) { return message == kPing ? 42 : 0; };
  EXPECT_EQ(windowing().sendMessage(hwnd, kPing, 0, 0), 1);
  EXPECT_TRUE(user.Saw(kPing));
}

TEST_F(WindowTest, MinimumSize) {
  const HGUI w = Window(0);
  EXPECT_EQ(_SetMiniSize(w, 320, 240), 1);
  EXPECT_EQ(LookupWindow(w)->minWidth, 320);
  EXPECT_EQ(LookupWindow(w)->minHeight, 240);
  // A timer's handle is valid but names no window, so it is refused just as 0 is.
  EXPECT_EQ(_SetMiniSize(Fake(RES_TIMER), 1, 1), 0);
  EXPECT_EQ(_SetMiniSize(0, 1, 1), 0);
}

TEST_F(WindowTest, TheBackgroundIsTheOpaqueThemeColour) {
  _SetThemeColor(0x00336699);  // the alpha byte is ignored
  const HGUI w = Window(STYLE_SHOW);
  driver().advance(50);
  // The middle of the 300 x 200 window, away from its edges. The alpha byte 00 that was passed in
  // has become FF.
  EXPECT_EQ(driver().pixel(_GetHWND(w), 150, 100), 0xFF336699u);
}

TEST_F(WindowTest, AnObjectHasOneAnimationTimerAtATime) {
  const HGUI w = Window(STYLE_SHOW);
  ElementRecord* element = nullptr;
  const HGUI e = Fake<ElementRecord>(RES_ELEMENT, &element);
  // The parent link is what leads from the element to the window whose trackingMode is checked
  // below.
  element->parent = w;
  WindowRecord* window = LookupWindow(w);

  EXPECT_EQ(StartObjectTimer(e, 30, 0x83EB, 15), 1);
  // The second start replaces the first, so code and reason are the new ones and a single stop is
  // enough.
  EXPECT_EQ(StartObjectTimer(e, 50, 0x83EE, 4), 1);
  EXPECT_EQ(element->timerCode, 0x83EE);
  EXPECT_EQ(element->timerRedrawReason, 4);
  EXPECT_EQ(StartObjectTimer(w, 20, 0x83F7, 15), 1);  // the window's own, alongside
  EXPECT_EQ(window->timerCode, 0x83F7);

  // Set by hand as if a button were held: stopping the element's timer must also end tracking on
  // its window.
  window->trackingMode = 1;
  EXPECT_EQ(StopObjectTimer(e), 1);
  EXPECT_EQ(window->trackingMode, 0);
  EXPECT_EQ(StopObjectTimer(e), 0);  // only one ran
  // The window's own timer was still running after the element's had been stopped.
  EXPECT_EQ(StopObjectTimer(w), 1);
  const HGUI timer = Fake(RES_TIMER);
  // Animation timers belong to windows and elements; a timer object can neither start nor stop
  // one.
  EXPECT_EQ(StartObjectTimer(timer, 20, 1, 1), 0);
  EXPECT_EQ(StopObjectTimer(timer), 0);
}

}  // namespace
}  // namespace kesto
