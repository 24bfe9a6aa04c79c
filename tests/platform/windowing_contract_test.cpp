// What the toolkit relies on in the window system, on either backend: creation messages and the
// WM_CREATE veto, synchronous re-entrant send, ordered post, timers on the driver's clock, loops
// that wait by moving the clock, a clock that stops at its end, destruction of owned windows, the
// move and size loops, the mouse capture, the maximized state, and the notification area. (Win32 itself repeats
// WM_DESTROY for a window destroyed again inside its own destruction; the headless display does
// not, which its own tests check.)
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "kesto/platform/imaging.h"
#include "kesto/testing.h"
#include "tests/platform/windowing_fixture.h"

namespace kesto::tests {
namespace {

using namespace kesto::platform;
using Answer = std::optional<LResult>;

// Base for the tests' own messages. Offsets tell posted from sent ones within a test.
constexpr unsigned kUser = 0x0400;

class WindowingContractTest : public WindowingTest {};

TEST_F(WindowingContractTest, CreationDeliversTheCreationValueBeforeItReturns) {
  WindowHandle during = 0;
  bool existed = false;
  // The handler only watches: it returns nullopt for every message, so it gives no result of its
  // own.
  handler() = [&](WindowHandle window, unsigned message, KWPARAM, KLPARAM) -> Answer {
    if (message == WM_CREATE) {
      during = window;
      // Checked inside WM_CREATE, because the procedure may use the handle before createWindow has
      // returned it.
      existed = w().isWindow(window);
    }
    return std::nullopt;
  };
  const WindowHandle window = Create(10, 20, 300, 200, 0, 0xCAFE1234u);

  ASSERT_NE(window, 0u);
  EXPECT_EQ(during, window);
  EXPECT_TRUE(existed);
  // Platform handles never look like the toolkit's own handles.
  EXPECT_FALSE(window >= 1 && window <= 5000);
  const auto create = Last(window, WM_CREATE);
  ASSERT_TRUE(create.has_value());
  EXPECT_EQ(static_cast<std::uint32_t>(create->lParam), 0xCAFE1234u);
  EXPECT_EQ(Messages(window, {kWmNcCreate, WM_CREATE}),
            (std::vector<unsigned>{kWmNcCreate, WM_CREATE}));

  KRECT rect{}, client{};
  ASSERT_TRUE(w().windowRect(window, rect));
  ASSERT_TRUE(w().clientRect(window, client));
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 20);
  EXPECT_EQ(client.right, 300);  // the whole window is client area
  EXPECT_EQ(client.bottom, 200);
  EXPECT_FALSE(w().isWindowVisible(window));
}

// Either message can refuse, each with its own value: 0 from WM_NCCREATE, -1 from WM_CREATE.
TEST_F(WindowingContractTest, ARefusedCreationLeavesNoWindow) {
  const struct {
    unsigned message;
    LResult answer;
  } cases[] = {{kWmNcCreate, 0}, {WM_CREATE, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    WindowHandle seenWindow = 0;
    handler() = [&](WindowHandle window, unsigned message, KWPARAM, KLPARAM) -> Answer {
      if (message != c.message) return std::nullopt;
      seenWindow = window;
      return c.answer;
    };
    EXPECT_EQ(Create(0, 0, 100, 100), 0u);
    // Shows that the refusing message was reached, so the isWindow check runs on a handle that
    // once was real.
    ASSERT_NE(seenWindow, 0u);
    EXPECT_FALSE(w().isWindow(seenWindow));
  }
}

TEST_F(WindowingContractTest, SendRunsTheProcedureAtOnceAndReentrantly) {
  const WindowHandle window = Create(0, 0, 100, 100);
  std::vector<int> order;
  handler() = [&](WindowHandle self, unsigned message, KWPARAM wParam, KLPARAM) -> Answer {
    if (message != kUser) return std::nullopt;
    // wParam is the depth. Depth 3 answers 100 without sending on, and each outer call adds 1, so
    // 2 returns 101 and 1 returns 102. The negative entries mark the returns: 1, 2, 3 going in,
    // then -2, -1 coming out.
    const int depth = static_cast<int>(wParam);
    order.push_back(depth);
    if (depth == 3) return 100;
    const LResult inner = w().sendMessage(self, kUser, static_cast<KWPARAM>(depth + 1), 0);
    order.push_back(-depth);
    return inner + 1;
  };
  EXPECT_EQ(w().sendMessage(window, kUser, 1, 0), 102);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, -2, -1}));
  EXPECT_EQ(w().sendMessage(window + 4096, kUser, 1, 0), 0);  // no such window
}

TEST_F(WindowingContractTest, PostedMessagesComeOutInOrderAndQuitEndsTheLoop) {
  const WindowHandle window = Create(0, 0, 100, 100);
  for (KWPARAM i = 0; i < 3; ++i) ASSERT_TRUE(w().postMessage(window, kUser + 1, i, 0));
  // Quit is posted last, so the three messages before it still come out.
  ASSERT_TRUE(w().postMessage(0, kWmQuit, 7, 0));
  // Posting waits for the loop; sending does not.
  EXPECT_EQ(w().sendMessage(window, kUser + 2, 0, 0), 0);
  EXPECT_EQ(Messages(window, {kUser + 1, kUser + 2}), (std::vector<unsigned>{kUser + 2}));

  std::vector<KWPARAM> order;
  Message message;
  while (w().getMessage(message)) {
    if (message.message == kUser + 1) order.push_back(message.wParam);
    w().dispatchMessage(message);
  }
  EXPECT_EQ(message.message, kWmQuit);
  EXPECT_EQ(order, (std::vector<KWPARAM>{0, 1, 2}));
  // Checks the procedure's side too: each of the three was dispatched, not just taken from the
  // queue.
  EXPECT_EQ(Messages(window, {kUser + 1}).size(), 3u);
}

TEST_F(WindowingContractTest, TimersTickInTimeOrderOnTheDriversClock) {
  const WindowHandle window = Create(0, 0, 100, 100);
  // The test does not count on the clock starting at 0, so times are taken as differences.
  const std::uint32_t start = driver().now();
  std::vector<std::pair<std::uint32_t, KWPARAM>> ticks;
  handler() = [&](WindowHandle, unsigned message, KWPARAM wParam, KLPARAM) -> Answer {
    if (message == WM_TIMER) ticks.emplace_back(w().tickCount() - start, wParam);
    return std::nullopt;
  };
  constexpr std::uint32_t kAnyId = 0xFFFFFFF0u;  // ids are any 32-bit value
  ASSERT_TRUE(w().setTimer(window, 7, 30));
  ASSERT_TRUE(w().setTimer(window, kAnyId, 50));
  // Period 30 is due at 30, 60 and 90, period 50 at 50 and 100; a tick due exactly at the end of
  // the span still comes.
  driver().advance(100);
  EXPECT_EQ(ticks, (std::vector<std::pair<std::uint32_t, KWPARAM>>{
                       {30, 7}, {50, kAnyId}, {60, 7}, {90, 7}, {100, kAnyId}}));
  EXPECT_EQ(driver().now() - start, 100u);

  ticks.clear();
  EXPECT_TRUE(w().killTimer(window, 7));
  EXPECT_FALSE(w().killTimer(window, 7));
  // From 100 to 200 the killed timer would have ticked at 120, 150 and 180; only 150 and 200 of
  // the other remain.
  driver().advance(100);
  EXPECT_EQ(ticks, (std::vector<std::pair<std::uint32_t, KWPARAM>>{{150, kAnyId}, {200, kAnyId}}));
}

TEST_F(WindowingContractTest, AWaitingLoopMovesTheClockToTheNextTick) {
  const WindowHandle window = Create(0, 0, 100, 100);
  const std::uint32_t start = driver().now();
  ASSERT_TRUE(w().setTimer(window, 42, 250));
  Message message;
  // With only a timer ahead, getMessage moves the clock by 250 ms and returns the tick as a
  // message.
  ASSERT_EQ(w().getMessage(message), 1);
  EXPECT_EQ(message.window, window);
  EXPECT_EQ(message.message, static_cast<unsigned>(WM_TIMER));
  EXPECT_EQ(message.wParam, 42u);
  EXPECT_EQ(w().tickCount() - start, 250u);
}

TEST_F(WindowingContractTest, AScriptedActionRunsInsideTheLoopThatWaits) {
  const WindowHandle window = Create(0, 0, 100, 100);
  // Ticks every 10 ms keep the loop turning until the scripted action destroys the window; the
  // clock must then stand exactly at that action's time.
  ASSERT_TRUE(w().setTimer(window, 1, 10));
  const std::uint32_t when = driver().now() + 1000;
  driver().at(when, [&] { w().destroyWindow(window); });
  Message message;
  while (w().isWindow(window) && w().getMessage(message)) w().dispatchMessage(message);
  EXPECT_FALSE(w().isWindow(window));
  EXPECT_EQ(driver().now(), when);
}

TEST_F(WindowingContractTest, TheClockStopsAtItsLastMillisecondRatherThanWrapAround) {
  const WindowHandle window = Create(0, 0, 100, 100);
  constexpr std::uint32_t kLast = 0xFFFFFFFFu;
  driver().advance(kLast - 1000 - driver().now());
  std::vector<std::uint32_t> ticks;
  handler() = [&](WindowHandle, unsigned message, KWPARAM, KLPARAM) -> Answer {
    if (message == WM_TIMER) ticks.push_back(w().tickCount());
    return std::nullopt;
  };
  bool ran = false;
  driver().at(kLast - 10, [&] { ran = true; });
  ASSERT_TRUE(w().setTimer(window, 1, 400));
  driver().advance(5000);  // past the clock's end
  EXPECT_TRUE(ran);
  EXPECT_EQ(driver().now(), kLast);
  // The ticks due before the end came; the next one would be after it, and there is no after.
  EXPECT_EQ(ticks, (std::vector<std::uint32_t>{kLast - 600, kLast - 200}));
}

TEST_F(WindowingContractTest, DestroyingAnOwnerDestroysTheWindowsItOwnsFirst) {
  const WindowHandle owner = Create(0, 0, 300, 300);
  const WindowHandle owned = Create(10, 10, 100, 100, owner);
  const WindowHandle ownedByOwned = Create(20, 20, 50, 50, owned);
  // Leaves a timer and a queued message pending on a window that goes away with its owner, for the
  // last check.
  ASSERT_TRUE(w().setTimer(owned, 1, 10));
  ASSERT_TRUE(w().postMessage(owned, kUser, 0, 0));

  ASSERT_TRUE(w().destroyWindow(owner));
  EXPECT_FALSE(w().isWindow(owner));
  EXPECT_FALSE(w().isWindow(owned));
  EXPECT_FALSE(w().isWindow(ownedByOwned));
  const auto destroys = Trace({WM_DESTROY, kWmNcDestroy});
  // Deepest first: each window gets its WM_DESTROY and WM_NCDESTROY together before its owner gets
  // either.
  EXPECT_EQ(destroys, (std::vector<std::pair<WindowHandle, unsigned>>{
                          {ownedByOwned, WM_DESTROY},
                          {ownedByOwned, kWmNcDestroy},
                          {owned, WM_DESTROY},
                          {owned, kWmNcDestroy},
                          {owner, WM_DESTROY},
                          {owner, kWmNcDestroy}}));

  // Nothing of the destroyed windows is delivered afterwards.
  seen().clear();
  // Time for ten ticks of the dead window's 10 ms timer.
  driver().advance(100);
  EXPECT_TRUE(Messages(owned, {kUser, WM_TIMER}).empty());
}

// A press on the window starts the system loop for `hit`, as the toolkit's frame does; the
// drag that follows is scripted input.
class MoveSizeLoopTest : public WindowingTest {
 protected:
  // Only shows the window and sets the handler; the loop starts when the press is dispatched. The
  // handler copies hit and minimum because it runs after this method has returned. A zero minimum
  // leaves the size limits alone.
  WindowHandle StartLoopOnPress(int hit, KPOINT minimum = {0, 0}) {
    const WindowHandle window = Shown(100, 100, 300, 200);
    handler() = [=](WindowHandle self, unsigned message, KWPARAM, KLPARAM lParam) -> Answer {
      if (message == kWmGetMinMaxInfo && (minimum.x || minimum.y)) {
        reinterpret_cast<MinMaxInfo*>(lParam)->minTrackSize = minimum;
        return 0;
      }
      if (message == WM_LBUTTONDOWN) {
        // Returns only when the system loop ends, so the moves and the release have to be queued
        // before the press is handled.
        return w().defWindowProc(self, kWmNcLButtonDown, static_cast<KWPARAM>(hit), 0);
      }
      return std::nullopt;
    };
    return window;
  }
};

TEST_F(MoveSizeLoopTest, TheWindowFollowsTheDragUntilTheRelease) {
  const WindowHandle window = StartLoopOnPress(kHitCaption);
  // Empties the queue of what showing the window left behind, so that the drag begins from a quiet
  // loop.
  driver().runUntilIdle();
  // All four inputs are queued while the window is still at (100, 100), so their client points
  // share that origin. The travel is (60 - 10, 40 - 10) = (50, 30), which gives (150, 130).
  driver().mouseDown(window, 10, 10);
  driver().mouseMove(window, 30, 25);
  driver().mouseMove(window, 60, 40);
  driver().mouseUp(window, 60, 40);
  driver().runUntilIdle();

  KRECT rect{};
  ASSERT_TRUE(w().windowRect(window, rect));
  EXPECT_EQ(rect.left, 150);
  EXPECT_EQ(rect.top, 130);
  EXPECT_EQ(rect.right - rect.left, 300);
  EXPECT_EQ(rect.bottom - rect.top, 200);
  const auto move = Last(window, WM_MOVE);
  ASSERT_TRUE(move.has_value());
  // WM_MOVE carries the client area's origin, which equals the window's here because there is no
  // frame.
  EXPECT_EQ(LowWord(move->lParam), 150);
  EXPECT_EQ(HighWord(move->lParam), 130);
  // The release ended the loop: the button is up and later moves are plain moves again.
  EXPECT_GE(w().keyState(kVkLButton), 0);
  seen().clear();
  driver().mouseMove(window, 5, 5);
  driver().runUntilIdle();
  ASSERT_TRUE(w().windowRect(window, rect));
  EXPECT_EQ(rect.left, 150);
  EXPECT_FALSE(Messages(window, {WM_MOUSEMOVE}).empty());
}

TEST_F(MoveSizeLoopTest, TheSizeLoopMovesTheDraggedEdgesAndStopsAtTheMinimumSize) {
  // The window starts as left 100, top 100, right 400, bottom 300. At the minimum of 150 by 120
  // the dragged edge stops and the opposite one stays. The left edge dragged by 250 would be at
  // 350 and leave a width of 50, so it stops at 400 - 150 = 250. The top edge dragged by 120 would
  // leave a height of 80, so it stops at 300 - 120 = 180.
  const struct {
    int hit;
    KPOINT press;  // client point
    int dx, dy;
    KRECT expected;
  } cases[] = {
      {kHitBottomRight, {299, 199}, 50, 30, {100, 100, 450, 330}},
      {kHitBottomRight, {299, 199}, -250, -150, {100, 100, 250, 220}},  // minimum 150 x 120
      {kHitLeft, {0, 100}, -40, 70, {60, 100, 400, 300}},               // the height stays
      {kHitLeft, {0, 100}, 250, 0, {250, 100, 400, 300}},               // the right edge stays
      {kHitTopRight, {299, 0}, 20, 120, {100, 180, 420, 300}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hit);
    // Each case needs a fresh start, as the window of the one before is still there.
    driver().reset();
    const WindowHandle window = StartLoopOnPress(c.hit, {150, 120});
    driver().runUntilIdle();
    driver().mouseDown(window, c.press.x, c.press.y);
    driver().mouseMove(window, c.press.x + c.dx, c.press.y + c.dy);
    driver().mouseUp(window, c.press.x + c.dx, c.press.y + c.dy);
    driver().runUntilIdle();
    KRECT rect{};
    ASSERT_TRUE(w().windowRect(window, rect));
    EXPECT_EQ(rect.left, c.expected.left);
    EXPECT_EQ(rect.top, c.expected.top);
    EXPECT_EQ(rect.right, c.expected.right);
    EXPECT_EQ(rect.bottom, c.expected.bottom);
    // The last WM_SIZE has to report the final size, since a receiver lays itself out by it.
    const auto size = Last(window, WM_SIZE);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(LowWord(size->lParam), c.expected.right - c.expected.left);
    EXPECT_EQ(HighWord(size->lParam), c.expected.bottom - c.expected.top);
  }
}

TEST_F(WindowingContractTest, TheCapturingWindowGetsTheMouseWhereverTheCursorIs) {
  const WindowHandle first = Shown(100, 100, 200, 150);
  const WindowHandle second = Shown(400, 100, 200, 150);
  w().setForegroundWindow(first);
  driver().runUntilIdle();
  EXPECT_EQ(w().capture(), 0u);
  EXPECT_EQ(w().setCapture(first), 0u);
  EXPECT_EQ(w().capture(), first);
  seen().clear();
  // Over the other window and over no window at all, in the capturing window's coordinates.
  driver().mouseMove(second, 10, 20);
  driver().mouseDown(second, 10, 20);
  driver().mouseMove(first, -50, -30);
  driver().mouseUp(first, -50, -30);
  driver().runUntilIdle();
  const auto mouse = Trace({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP});
  EXPECT_EQ(mouse, (std::vector<std::pair<WindowHandle, unsigned>>{{first, WM_MOUSEMOVE},
                                                                   {first, WM_LBUTTONDOWN},
                                                                   {first, WM_MOUSEMOVE},
                                                                   {first, WM_LBUTTONUP}}));
  const auto press = Last(first, WM_LBUTTONDOWN);
  ASSERT_TRUE(press.has_value());
  EXPECT_EQ(LowWord(press->lParam), 310);
  EXPECT_EQ(HighWord(press->lParam), 20);
  const auto release = Last(first, WM_LBUTTONUP);
  ASSERT_TRUE(release.has_value());
  EXPECT_EQ(LowWord(release->lParam), -50);
  EXPECT_EQ(HighWord(release->lParam), -30);
  EXPECT_EQ(w().focus(), first);  // a press under the capture activates nothing

  // Another window takes it: the first is told which.
  EXPECT_EQ(w().setCapture(second), first);
  auto changed = Last(first, kWmCaptureChanged);
  ASSERT_TRUE(changed.has_value());
  EXPECT_EQ(static_cast<WindowHandle>(changed->lParam), second);
  // Released: the second is told, nobody has it, and the mouse goes by the cursor again.
  EXPECT_TRUE(w().releaseCapture());
  changed = Last(second, kWmCaptureChanged);
  ASSERT_TRUE(changed.has_value());
  EXPECT_EQ(changed->lParam, 0);
  EXPECT_EQ(w().capture(), 0u);
  seen().clear();
  driver().mouseMove(second, 30, 30);
  driver().runUntilIdle();
  EXPECT_EQ(Trace({WM_MOUSEMOVE}),
            (std::vector<std::pair<WindowHandle, unsigned>>{{second, WM_MOUSEMOVE}}));

  // A destroyed window's capture goes with it.
  w().setCapture(second);
  w().destroyWindow(second);
  EXPECT_EQ(w().capture(), 0u);
}

TEST_F(WindowingContractTest, AWindowsMonitorWorkAreaIsTheWorkAreaOnOneMonitor) {
  const WindowHandle window = Shown(100, 100, 300, 200);
  const KRECT work = w().workArea(), monitor = w().monitorWorkArea(window);
  EXPECT_EQ(monitor.left, work.left);
  EXPECT_EQ(monitor.top, work.top);
  EXPECT_EQ(monitor.right, work.right);
  EXPECT_EQ(monitor.bottom, work.bottom);
  EXPECT_EQ(w().monitorWorkArea(0).bottom, work.bottom) << "no window: the primary monitor";
}

TEST_F(WindowingContractTest, MaximizeAndShowNormalPutTheWindowBack) {
  const WindowHandle window = Shown(100, 100, 300, 200);
  driver().runUntilIdle();
  w().showWindow(window, kShowMaximize);
  EXPECT_TRUE(w().isZoomed(window));
  KRECT rect{};
  ASSERT_TRUE(w().windowRect(window, rect));
  const KRECT work = w().workArea();
  // At least the work area, not exactly: a maximized window may reach beyond it.
  EXPECT_GE(rect.right - rect.left, work.right - work.left);
  auto size = Last(window, WM_SIZE);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->wParam, 2u);  // SIZE_MAXIMIZED

  w().showWindow(window, kShowNormal);
  EXPECT_FALSE(w().isZoomed(window));
  ASSERT_TRUE(w().windowRect(window, rect));
  EXPECT_EQ(rect.left, 100);
  EXPECT_EQ(rect.right, 400);
  // Fetched again, since size still holds the message from maximizing.
  size = Last(window, WM_SIZE);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->wParam, 0u);  // SIZE_RESTORED
  EXPECT_EQ(LowWord(size->lParam), 300);
  EXPECT_EQ(HighWord(size->lParam), 200);
}

TEST_F(WindowingContractTest, TheClipboardStartsWithoutTextAndCarriesUnicodeText) {
  KString text;
  EXPECT_FALSE(w().clipboardText(text));  // a clean driver: nothing on the clipboard
  // Latin, Chinese and a character outside the Basic Multilingual Plane (a surrogate pair).
  const KCHAR sample[] = {'D', ':', 0x7269, 0x6D41, 0xD83D, 0xDE00, 0};
  ASSERT_TRUE(w().setClipboardText(sample));
  ASSERT_TRUE(w().clipboardText(text));
  EXPECT_EQ(text, KString(sample));
  // text still holds the sample, so finding it empty shows that it was overwritten.
  ASSERT_TRUE(w().setClipboardText(KString()));
  ASSERT_TRUE(w().clipboardText(text));  // an empty text is still text
  EXPECT_TRUE(text.empty());
}

TEST_F(WindowingContractTest, SystemIconsAreSharedAndBeepsAreHeardByTheDriver) {
  for (int id : {kIconApplication, kIconHand, kIconQuestion, kIconExclamation, kIconAsterisk}) {
    SCOPED_TRACE(id);
    const IconHandle icon = w().loadSystemIcon(id);
    EXPECT_NE(icon, 0u);
    EXPECT_EQ(w().loadSystemIcon(id), icon);  // one shared icon, not a new one each time
  }
  EXPECT_EQ(w().loadSystemIcon(32600), 0u);  // no system icon has that number

  EXPECT_TRUE(w().messageBeep(0x30));
  EXPECT_TRUE(w().messageBeep(0));
  // The driver notes each beep's type in call order, 0 included.
  EXPECT_EQ(driver().beeps(), (std::vector<unsigned>{0x30, 0}));
  driver().reset();
  EXPECT_TRUE(driver().beeps().empty());
}

TEST_F(WindowingContractTest, TheNotificationAreaAddsChangesAndRemovesAWindowsIcons) {
  const WindowHandle window = Create(0, 0, 100, 100);
  platform::Picture picture = imaging().createBlank(16, 16);
  ASSERT_NE(picture, nullptr);
  const IconHandle icon = imaging().createIcon(picture);
  ASSERT_NE(icon, 0u);
  TrayIcon tray;
  tray.window = window;
  tray.id = 7;
  tray.flags = kTrayMessage | kTrayIcon | kTrayTip;
  tray.callbackMessage = kUser + 6;
  tray.icon = icon;
  const char16_t tip[] = u"Kesto \u6258\u76D8";
  std::copy(std::begin(tip), std::end(tip), tray.tip);

  EXPECT_TRUE(w().notifyIcon(TrayAction::kAdd, tray));
  EXPECT_FALSE(w().notifyIcon(TrayAction::kAdd, tray));  // that window has an icon 7 already
  // The shell keeps its own copy of the icon.
  imaging().destroyIcon(icon);
  imaging().dispose(picture);
  KTESTTRAYICON seen[2] = {};
  ASSERT_EQ(KestoTestTrayIcons(seen, 2), 1);
  EXPECT_EQ(seen[0].hwnd, window);
  EXPECT_EQ(seen[0].id, 7u);
  EXPECT_EQ(seen[0].message, kUser + 6);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(seen[0].tip)), tip);
  EXPECT_NE(seen[0].icon, 0u);

  // A person's click on it reaches the window as the icon's message, with its id.
  ASSERT_EQ(KestoTestTrayMouse(window, 7, WM_LBUTTONUP), 1);
  const auto note = Last(window, kUser + 6);
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->wParam, 7u);
  EXPECT_EQ(note->lParam, WM_LBUTTONUP);
  EXPECT_EQ(KestoTestTrayMouse(window, 8, WM_LBUTTONUP), 0);

  TrayIcon change;
  change.window = window;
  change.id = 7;
  change.flags = kTrayTip;
  change.tip[0] = 'K';
  EXPECT_TRUE(w().notifyIcon(TrayAction::kModify, change));
  change.id = 8;
  EXPECT_FALSE(w().notifyIcon(TrayAction::kModify, change));
  KestoTestTrayIcons(seen, 2);
  EXPECT_EQ(seen[0].tip[0], 'K');
  EXPECT_EQ(seen[0].tip[1], 0);

  TrayIcon removal;
  removal.window = window;
  removal.id = 7;
  EXPECT_TRUE(w().notifyIcon(TrayAction::kDelete, removal));
  EXPECT_FALSE(w().notifyIcon(TrayAction::kDelete, removal));
  EXPECT_FALSE(w().notifyIcon(TrayAction::kModify, change));
  EXPECT_EQ(KestoTestTrayIcons(nullptr, 0), 0);

  // An icon left behind goes with the next reset.
  tray.icon = 0;
  EXPECT_TRUE(w().notifyIcon(TrayAction::kAdd, tray));
  driver().reset();
  EXPECT_EQ(KestoTestTrayIcons(nullptr, 0), 0);
}

}  // namespace
}  // namespace kesto::tests
