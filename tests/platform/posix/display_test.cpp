// The headless display beyond what both backends share: the exact creation messages, a loop
// that waits for nothing, activation on a press, where mouse and key input go, leave and hover
// notification, paints, framebuffers and the desktop.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kesto/platform/headless/display/display.h"
#include "kesto/platform/headless/display/framebuffer.h"
#include "tests/platform/windowing_fixture.h"

namespace kesto::tests {
namespace {

using namespace kesto::platform;
using headless::display;
using headless::WindowState;
using Answer = std::optional<LResult>;

constexpr unsigned kWmSetCursor = 0x0020, kWmSysCommand = 0x0112;

class HeadlessWindowingTest : public WindowingTest {
 protected:
  WindowState State(WindowHandle window) {
    WindowState state;
    EXPECT_TRUE(display().windowState(window, state));
    return state;
  }
};

TEST_F(HeadlessWindowingTest, CreationSendsWhatWin32SendsInItsOrder) {
  const WindowHandle window = Create(0, 0, 100, 100, 0, 5);
  EXPECT_GE(window, 0x10000u);
  std::vector<unsigned> messages;
  for (const Seen& s : seen()) messages.push_back(s.message);
  EXPECT_EQ(messages,
            (std::vector<unsigned>{kWmGetMinMaxInfo, kWmNcCreate, kWmNcCalcSize, WM_CREATE}));
  EXPECT_EQ(Create(0, 0, 10, 10, window + 999), 0u);  // no such owner
}

TEST_F(HeadlessWindowingTest, DestroyingAWindowThatIsBeingDestroyedDoesNothing) {
  const WindowHandle window = Create(0, 0, 100, 100);
  handler() = [&](WindowHandle self, unsigned message, KWPARAM, KLPARAM) -> Answer {
    if (message == WM_DESTROY || message == kWmNcDestroy) w().destroyWindow(self);
    return std::nullopt;
  };
  w().destroyWindow(window);
  EXPECT_EQ(Messages(window, {WM_DESTROY, kWmNcDestroy}),
            (std::vector<unsigned>{WM_DESTROY, kWmNcDestroy}));
  EXPECT_FALSE(w().isWindow(window));
}

TEST_F(HeadlessWindowingTest, PostedMessagesComeBeforeInputAndInputBeforeTimerTicks) {
  const WindowHandle window = Shown(0, 0, 200, 200);
  driver().runUntilIdle();
  seen().clear();
  ASSERT_TRUE(w().setTimer(window, 1, 10));
  // Due at the same time as the tick, the action runs first and queues the other two.
  driver().at(10, [&] {
    driver().mouseMove(window, 5, 5);
    w().postMessage(window, 0x0400, 0, 0);
  });
  driver().advance(10);
  EXPECT_EQ(Messages(window, {0x0400, WM_MOUSEMOVE, WM_TIMER}),
            (std::vector<unsigned>{0x0400, WM_MOUSEMOVE, WM_TIMER}));
}

TEST_F(HeadlessWindowingTest, WindowStateKeepsWhatItWasGiven) {
  const WindowHandle first = Shown(0, 0, 100, 100);
  const WindowHandle second = Shown(200, 0, 100, 100);
  EXPECT_EQ(w().setFocus(first), second);  // the previous focus
  EXPECT_EQ(display().foreground(), first);
  EXPECT_EQ(w().setFocus(0), first);
  EXPECT_EQ(w().focus(), 0u);

  w().setWindowWord(first, 4711);
  EXPECT_EQ(w().windowWord(first), 4711u);
  w().setExtendedStyle(first, kExStyleLayered);
  EXPECT_EQ(w().extendedStyle(first), kExStyleLayered);
  ASSERT_TRUE(w().setWindowText(first, u"标题"));
  KCHAR text[8] = {};
  EXPECT_EQ(w().windowText(first, text, 2), 1);  // room for one character and the terminator
  EXPECT_EQ(text[0], u'标');
  EXPECT_EQ(text[1], 0);

  KString clip;
  EXPECT_FALSE(w().clipboardText(clip));
  ASSERT_TRUE(w().setClipboardText(u"copy"));
  ASSERT_TRUE(w().clipboardText(clip));
  EXPECT_EQ(clip, u"copy");
}

// ---- A loop that waits for nothing ----

class IdleLoopTest : public HeadlessWindowingTest {
 protected:
  void SetUp() override {
    HeadlessWindowingTest::SetUp();
    previous_ = display().setIdleFailureHandler(
        [this](const std::string& text) { failures_.push_back(text); });
  }
  void TearDown() override {
    display().setIdleFailureHandler(previous_);
    HeadlessWindowingTest::TearDown();
  }
  // The toolkit's loop: runs while the window lives.
  void RunWhile(WindowHandle window) {
    Message message;
    while (w().isWindow(window)) {
      if (w().getMessage(message)) {
        w().translateMessage(message);
        w().dispatchMessage(message);
      }
    }
  }

  std::vector<std::string> failures_;

 private:
  std::function<void(const std::string&)> previous_;
};

// A program's loop, with no test session to tell: this build has no display for anyone to use
// its windows on, which the process says on stderr before it ends with 69.
TEST_F(IdleLoopTest, OutsideATestSessionTheProgramSaysItHasNoDisplayAndEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        display().setIdleFailureHandler(nullptr);
        Create(0, 0, 100, 100);
        Message message;
        while (w().getMessage(message)) w().dispatchMessage(message);
        std::exit(0);
      },
      ::testing::ExitedWithCode(headless::Display::kNoDisplayExitCode),
      "native build of a Kesto application, made with the toolkit's headless backend for "
      "tests and CI: it has no display.*Run the Windows build of the program instead, on "
      "Windows or under Wine");
}

TEST_F(IdleLoopTest, WithNothingAtAllTheLoopFailsAtOnce) {
  Message message;
  EXPECT_EQ(w().getMessage(message), 0);
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_NE(failures_[0].find("waits for nothing"), std::string::npos);
  EXPECT_EQ(driver().now(), 0u);
}

TEST_F(IdleLoopTest, WithOnlyTimersTheLoopFailsAfterTheBudgetAndItsWindowsGo) {
  const WindowHandle window = Create(0, 0, 100, 100);
  const WindowHandle other = Create(0, 0, 100, 100);
  ASSERT_TRUE(w().setTimer(window, 1, 1000));
  driver().at(5000, [] {});
  RunWhile(window);
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_FALSE(w().isWindow(other));
  // The budget counts from the last scripted action.
  EXPECT_EQ(driver().now(), 5000u + MessagePump::kDefaultIdleBudgetMs);
}

TEST_F(IdleLoopTest, APendingScriptedActionKeepsTheLoopWaiting) {
  const WindowHandle window = Create(0, 0, 100, 100);
  ASSERT_TRUE(w().setTimer(window, 1, 10));
  driver().at(200000, [&] { w().destroyWindow(window); });
  RunWhile(window);
  EXPECT_TRUE(failures_.empty());
  EXPECT_EQ(driver().now(), 200000u);
}

// ---- Activation and input ----

TEST_F(HeadlessWindowingTest, APressActivatesTheWindowBeforeThePressArrives) {
  const WindowHandle back = Shown(0, 0, 200, 200);
  const WindowHandle front = Shown(300, 0, 200, 200);
  driver().runUntilIdle();
  ASSERT_EQ(w().focus(), front);
  seen().clear();

  driver().mouseDown(back, 50, 50);
  driver().runUntilIdle();
  EXPECT_EQ(Trace({kWmActivate, WM_KILLFOCUS, WM_SETFOCUS, WM_LBUTTONDOWN}),
            (std::vector<std::pair<WindowHandle, unsigned>>{{front, kWmActivate},
                                                             {back, kWmActivate},
                                                             {front, WM_KILLFOCUS},
                                                             {back, WM_SETFOCUS},
                                                             {back, WM_LBUTTONDOWN}}));
  EXPECT_EQ(Last(back, kWmActivate)->wParam, 2u);  // WA_CLICKACTIVE
  EXPECT_EQ(display().foreground(), back);
  EXPECT_EQ(w().focus(), back);
  EXPECT_EQ(display().windowsTopFirst().front(), back);
  const auto press = Last(back, WM_LBUTTONDOWN);
  EXPECT_EQ(press->wParam, 1u);  // MK_LBUTTON
  EXPECT_EQ(LowWord(press->lParam), 50);
  EXPECT_EQ(HighWord(press->lParam), 50);

  // A press on the active window activates nothing again.
  seen().clear();
  driver().mouseUp(back, 50, 50);
  driver().mouseDown(back, 60, 60);
  driver().runUntilIdle();
  EXPECT_TRUE(Messages(back, {kWmActivate, WM_SETFOCUS}).empty());
}

TEST_F(HeadlessWindowingTest, MouseInputGoesToTheTopmostWindowItsRegionHoldsOrNowhere) {
  const WindowHandle below = Shown(100, 100, 200, 200);
  const WindowHandle rounded = Shown(100, 100, 100, 100, below);  // owned: always above it
  w().setWindowRoundRegion(rounded, 101, 101, 5, 5);
  const WindowHandle disabled = Shown(500, 100, 100, 100);
  w().enableWindow(disabled, false);
  driver().runUntilIdle();

  const struct {
    const char* what;
    KPOINT screen;
    WindowHandle target;  // 0: nobody
  } cases[] = {
      {"inside the rounded window", {150, 150}, rounded},
      {"its cut-off corner", {100, 100}, below},
      {"the corner pixel the ellipse keeps", {101, 101}, rounded},
      {"its last column", {199, 150}, rounded},
      {"the window below", {250, 250}, below},
      {"a disabled window, which swallows it", {550, 150}, 0},
      {"no window", {1000, 900}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    seen().clear();
    display().mouseButton(c.screen, 0, true);
    display().mouseButton(c.screen, 0, false);
    driver().runUntilIdle();
    const auto releases = Trace({WM_LBUTTONUP});
    if (c.target) {
      ASSERT_EQ(releases.size(), 1u);
      EXPECT_EQ(releases[0].first, c.target);
    } else {
      EXPECT_TRUE(releases.empty());
    }
  }
  // No capture: a release away from the window that saw the press goes to nobody.
  seen().clear();
  driver().mouseDown(below, 150, 150);
  display().mouseButton(KPOINT{1000, 900}, 0, false);
  driver().runUntilIdle();
  EXPECT_TRUE(Trace({WM_LBUTTONUP}).empty());
  EXPECT_GE(w().keyState(kVkLButton), 0);
  EXPECT_EQ(w().cursorPos().x, 1000);
}

TEST_F(HeadlessWindowingTest, KeysGoToTheFocusWindowAndTranslateIntoCharacters) {
  const WindowHandle window = Shown(0, 0, 200, 200);
  driver().runUntilIdle();
  const struct {
    std::vector<int> held;
    int key;
    KCHAR typed;  // 0: none
  } cases[] = {
      {{}, 'A', u'a'},          {{kVkShift}, 'A', u'A'}, {{}, '1', u'1'},
      {{kVkShift}, '1', u'!'}, {{kVkControl}, 'C', 3},  {{}, 0x20, u' '},
      {{}, kVkReturn, 13},     {{}, 0x25, 0},           // the left arrow types nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    seen().clear();
    for (int key : c.held) driver().keyDown(window, key);
    driver().keyDown(window, c.key);
    driver().keyUp(window, c.key);
    for (int key : c.held) driver().keyUp(window, key);
    driver().runUntilIdle();
    const auto typed = Last(window, WM_CHAR);
    if (c.typed) {
      ASSERT_TRUE(typed.has_value());
      EXPECT_EQ(typed->wParam, static_cast<KWPARAM>(c.typed));
    } else {
      EXPECT_FALSE(typed.has_value());
    }
  }

  seen().clear();
  driver().keyDown(window, 'Q');
  driver().runUntilIdle();
  EXPECT_LT(w().keyState('Q'), 0);
  driver().keyUp(window, 'Q');
  driver().character(window, u'中');
  driver().runUntilIdle();
  EXPECT_GE(w().keyState('Q'), 0);
  const auto up = Last(window, WM_KEYUP);
  ASSERT_TRUE(up.has_value());
  EXPECT_EQ(static_cast<std::uint32_t>(up->lParam) & 0xC000FFFFu, 0xC0000001u);
  EXPECT_EQ(Last(window, WM_CHAR)->wParam, static_cast<KWPARAM>(u'中'));

  // Without the focus, or while the focus window is disabled, keys go nowhere.
  w().enableWindow(window, false);
  seen().clear();
  driver().keyDown(window, 'A');
  driver().runUntilIdle();
  EXPECT_TRUE(Messages(window, {WM_KEYDOWN}).empty());
  EXPECT_EQ(w().focus(), window);
}

TEST_F(HeadlessWindowingTest, LeaveComesOnceWhenTheCursorLeavesAndHoverAfterItRests) {
  const WindowHandle window = Shown(100, 100, 200, 100);
  const WindowHandle beside = Shown(300, 100, 200, 100);
  driver().runUntilIdle();
  handler() = [&](WindowHandle self, unsigned message, KWPARAM, KLPARAM) -> Answer {
    if (message == WM_MOUSEMOVE) w().trackMouseEvent(self, kTrackHover | kTrackLeave, 3000);
    return std::nullopt;
  };
  driver().mouseMove(window, 10, 20);
  driver().advance(2999);
  EXPECT_TRUE(Messages(window, {WM_MOUSEHOVER}).empty());
  driver().advance(1);
  ASSERT_EQ(Messages(window, {WM_MOUSEHOVER}).size(), 1u);
  const auto hover = Last(window, WM_MOUSEHOVER);
  EXPECT_EQ(LowWord(hover->lParam), 10);
  EXPECT_EQ(HighWord(hover->lParam), 20);
  driver().advance(10000);
  EXPECT_EQ(Messages(window, {WM_MOUSEHOVER}).size(), 1u);  // once per request
  EXPECT_TRUE(Messages(window, {WM_MOUSELEAVE}).empty());

  // Onto the window beside it: one leave, even when the cursor goes on moving.
  driver().mouseMove(beside, 10, 20);
  driver().mouseMove(beside, 50, 20);
  driver().mouseMove(beside, 900, 900);
  driver().runUntilIdle();
  EXPECT_EQ(Messages(window, {WM_MOUSELEAVE}).size(), 1u);
  EXPECT_EQ(Messages(beside, {WM_MOUSELEAVE}).size(), 1u);

  // Asking while the cursor is elsewhere is answered at once.
  seen().clear();
  EXPECT_TRUE(w().trackMouseEvent(window, kTrackLeave, 0));
  driver().runUntilIdle();
  EXPECT_EQ(Messages(window, {WM_MOUSELEAVE}).size(), 1u);
}

TEST_F(HeadlessWindowingTest, MouseMessagesCarryKeyFlagsClientPointsAndTheWheelAScreenPoint) {
  const WindowHandle window = Shown(100, 200, 300, 300);
  driver().runUntilIdle();
  seen().clear();
  driver().keyDown(window, kVkControl);
  driver().mouseDown(window, 20, 30, 1);
  driver().wheel(window, 20, 30, -120);
  driver().runUntilIdle();
  const auto press = Last(window, WM_RBUTTONDOWN);
  ASSERT_TRUE(press.has_value());
  EXPECT_EQ(press->wParam, 0x2u | 0x8u);  // MK_RBUTTON | MK_CONTROL
  EXPECT_EQ(LowWord(press->lParam), 20);
  EXPECT_EQ(HighWord(press->lParam), 30);
  const auto wheel = Last(window, WM_MOUSEWHEEL);
  ASSERT_TRUE(wheel.has_value());
  EXPECT_EQ(wheel->wParam & 0xFFFF, 0x2u | 0x8u);
  EXPECT_EQ(static_cast<std::int16_t>(wheel->wParam >> 16), -120);
  EXPECT_EQ(LowWord(wheel->lParam), 120);
  EXPECT_EQ(HighWord(wheel->lParam), 230);
  // Every mouse message is preceded by WM_SETCURSOR, whose default puts the class arrow back.
  w().setCursor(kCursorSizeWE);
  driver().mouseMove(window, 21, 30);
  driver().runUntilIdle();
  EXPECT_EQ(display().cursorShape(), kCursorArrow);
  EXPECT_FALSE(Messages(window, {kWmSetCursor}).empty());
  // A press away from the cursor moves it there first.
  seen().clear();
  driver().mouseDown(window, 70, 80);
  driver().runUntilIdle();
  EXPECT_EQ(Messages(window, {WM_MOUSEMOVE, WM_LBUTTONDOWN}),
            (std::vector<unsigned>{WM_MOUSEMOVE, WM_LBUTTONDOWN}));
}

// ---- Showing, painting, owned windows, the screen ----

TEST_F(HeadlessWindowingTest, ShowingActivatesAndPaintsOnceAndHidingPassesTheActivationOn) {
  const WindowHandle owner = Shown(0, 0, 400, 400);
  const WindowHandle popup = Create(50, 50, 100, 100, owner);
  driver().runUntilIdle();
  seen().clear();
  handler() = [&](WindowHandle self, unsigned message, KWPARAM, KLPARAM) -> Answer {
    if (message == kWmPaint) w().validate(self);
    return std::nullopt;
  };
  w().showWindow(popup, kShow);
  EXPECT_EQ(Messages(popup, {WM_SHOWWINDOW, kWmActivate, WM_SETFOCUS}),
            (std::vector<unsigned>{WM_SHOWWINDOW, kWmActivate, WM_SETFOCUS}));
  EXPECT_EQ(Last(popup, WM_SHOWWINDOW)->wParam, 1u);
  driver().runUntilIdle();
  driver().advance(100);
  EXPECT_EQ(Messages(popup, {kWmPaint}).size(), 1u);

  // Activating the owner keeps the window it owns above it.
  w().setForegroundWindow(owner);
  EXPECT_EQ(display().windowsTopFirst(), (std::vector<WindowHandle>{popup, owner}));

  w().setForegroundWindow(popup);
  w().showWindow(popup, kShowHide);
  EXPECT_EQ(Last(popup, WM_SHOWWINDOW)->wParam, 0u);
  EXPECT_EQ(display().foreground(), owner);
  EXPECT_EQ(w().focus(), owner);
}

TEST_F(HeadlessWindowingTest, TheFramebufferStartsBlackAndFollowsTheWindowSize) {
  const WindowHandle window = Shown(0, 0, 40, 30);
  EXPECT_EQ(driver().pixel(window, 0, 0), 0xFF000000u);
  EXPECT_EQ(driver().pixel(window, 39, 29), 0xFF000000u);
  EXPECT_EQ(driver().pixel(window, 40, 0), 0u);  // outside

  const std::uint32_t red = 0x00FF0000u;
  headless::CopyToFramebuffer(window, 0, 0, 1, 1, &red, 1);
  EXPECT_EQ(driver().pixel(window, 0, 0), 0xFFFF0000u);
  w().moveWindow(window, 10, 10, 60, 50, false);
  const headless::Framebuffer* pixels = headless::FramebufferOf(window);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels->width, 60);
  EXPECT_EQ(pixels->height, 50);
  EXPECT_EQ(driver().pixel(window, 0, 0), 0xFFFF0000u);  // kept
  EXPECT_EQ(driver().pixel(window, 59, 49), 0xFF000000u);
  const std::string path = ::testing::TempDir() + "windowing_framebuffer.png";
  ASSERT_TRUE(driver().savePng(window, path));
  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  unsigned char signature[4] = {};
  EXPECT_EQ(std::fread(signature, 1, 4, file), 4u);
  std::fclose(file);
  std::remove(path.c_str());
  EXPECT_EQ(signature[1], 'P');
  EXPECT_EQ(signature[2], 'N');

  w().destroyWindow(window);
  EXPECT_EQ(headless::FramebufferOf(window), nullptr);
  EXPECT_FALSE(driver().savePng(window, path));
}

TEST_F(HeadlessWindowingTest, TheDesktopAndWorkAreaCanBeSetAndReset) {
  display().setDesktopSize(1024, 768);
  EXPECT_EQ(w().desktopRect().right, 1024);
  EXPECT_EQ(w().workArea().bottom, 768);
  display().setWorkArea(KRECT{0, 0, 1024, 728});
  const WindowHandle window = Shown(10, 10, 100, 100);
  w().showWindow(window, kShowMaximize);
  EXPECT_EQ(State(window).rect.bottom, 728);
  EXPECT_TRUE(State(window).zoomed);

  driver().reset();
  EXPECT_FALSE(w().isWindow(window));
  EXPECT_EQ(w().desktopRect().right, 1920);
  EXPECT_EQ(w().workArea().bottom, 1080);
  EXPECT_EQ(w().cursorPos().x, 1919);
  EXPECT_EQ(w().cursorPos().y, 1079);
  EXPECT_EQ(driver().now(), 0u);
}

TEST_F(HeadlessWindowingTest, DefaultProcessingKeepsIconsClosesAndStartsTheSystemLoops) {
  const WindowHandle window = Shown(0, 0, 100, 100);
  EXPECT_EQ(w().defWindowProc(window, kWmSetIcon, 1, 0x1234), 0);
  EXPECT_EQ(w().defWindowProc(window, kWmSetIcon, 1, 0x5678), 0x1234);
  EXPECT_EQ(w().defWindowProc(window, kWmSetIcon, 0, 0x9), 0);
  EXPECT_EQ(State(window).bigIcon, 0x5678);
  EXPECT_EQ(State(window).smallIcon, 0x9);

  bool found = false;
  EXPECT_EQ(w().setLayeredAttributes(window, 0x00FF00FF, 128, 3, found), 1);
  EXPECT_TRUE(found);
  EXPECT_EQ(State(window).layeredAlpha, 128);

  // The size loop goes through WM_SYSCOMMAND and does nothing once the button is up.
  w().defWindowProc(window, kWmNcLButtonDown, kHitRight, 0);
  EXPECT_EQ(Last(window, kWmSysCommand)->wParam, 0xF000u | 2u);  // SC_SIZE | WMSZ_RIGHT

  w().defWindowProc(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(w().isWindow(window));
}

}  // namespace
}  // namespace kesto::tests
