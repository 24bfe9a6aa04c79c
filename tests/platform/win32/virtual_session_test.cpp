// The Windows test session on the real window system: virtual timers and tick count, the idle
// failure, injected input with its key state and cursor, leave notification, and the emulated
// move and size loops.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kesto/platform/backend.h"
#include "kesto/platform/win32/testing/virtual_session.h"

namespace kesto::platform::win32 {
namespace {

// Drives a session whose clock moves only when told to, and checks which messages reach a window,
// in what order and at what virtual time. Tests queue input or schedule actions, then let the
// session run by runUntilIdle, advance or a message loop. The window procedure records input
// messages in a shared list and, steered by a few globals, asks for leave notices or starts a move
// or size loop. The session and these globals are shared by the suite, so the fixture resets them
// before a test, and tests with several cases repeat that reset themselves.
VirtualSession* session = nullptr;

// One recorded message. The time is the virtual tick count on arrival, which counts from 0 after a
// reset, so it can be compared with scheduled times directly.
struct Seen {
  WindowHandle window;
  unsigned message;
  KWPARAM wParam;
  KLPARAM lParam;
  std::uint32_t time;
};
// Filled by TestProc in order of arrival, nested loops included. Tests clear it midway to look at
// just one phase.
std::vector<Seen> seen;
// What the test procedure does besides recording.
bool trackLeave = false;          // WM_MOUSEMOVE asks for a leave notification
int dragHit = 0;                  // WM_MOUSEMOVE with the left button starts this loop
int pressHit = 0;                 // WM_LBUTTONDOWN posts WM_NCLBUTTONDOWN with this code
KPOINT minimum{0, 0};             // WM_GETMINMAXINFO's minimum tracking size

// Input at client points of a window, as the testing kit queues it.
constexpr int kLeft = 0, kRight = 1;
// The client point is turned into a screen point when this runs, not when the input is taken. In a
// scheduled action it is therefore relative to where the window is at that moment, which matters
// while a drag is moving it.
void Move(WindowHandle window, int x, int y) {
  session->mouseMove(session->clientToScreen(window, x, y));
}
void Button(WindowHandle window, int x, int y, int button, bool down) {
  session->mouseButton(session->clientToScreen(window, x, y), button, down);
}
void Wheel(WindowHandle window, int x, int y, int delta) {
  session->wheel(session->clientToScreen(window, x, y), delta);
}

// Picks what gets recorded. Painting, activation and other messages the system sends by itself are
// left out, so tests can compare exact counts. Non-client presses fall outside these ranges too,
// while WM_APP is let in as a marker for posted messages.
bool IsInput(unsigned m) {
  return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || m == WM_MOUSELEAVE || m == WM_TIMER ||
         m == WM_MOUSEHOVER || (m >= WM_KEYFIRST && m <= WM_KEYLAST) || m == WM_APP;
}

LResult TestProc(WindowHandle window, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  // Recording comes before acting, because a move that starts a drag doesn't return until the drag
  // is over. Recorded later, it would appear behind everything that happened during the loop.
  if (IsInput(message))
    seen.push_back(Seen{window, message, wParam, lParam, session->tickCount()});
  switch (message) {
    case WM_MOUSEMOVE:
      // Asked again on every move, which also starts the hover time of 3000 ms anew.
      if (trackLeave) session->trackMouseEvent(window, kTrackHover | kTrackLeave, 3000);
      // The whole move loop runs inside this call. Without the button check, plain moves before
      // the press or after the release would start a loop as well.
      if (dragHit && (wParam & MK_LBUTTON))
        return session->defWindowProc(window, WM_NCLBUTTONDOWN, dragHit, 0);
      return 0;
    case WM_LBUTTONDOWN:
      // Posted, not called, so the press has been fully handled before the size loop begins.
      if (pressHit) session->postMessage(window, WM_NCLBUTTONDOWN, pressHit, 0);
      return 0;
    case kWmGetMinMaxInfo:
      // A minimum with x 0 means that the system's own limit stays as it is.
      if (minimum.x) reinterpret_cast<MinMaxInfo*>(lParam)->minTrackSize = minimum;
      return 0;
  }
  return session->defWindowProc(window, message, wParam, lParam);
}

class VirtualSessionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    session = new VirtualSession(DefaultWindowing());
    session->registerWindowClass(session->executableModule(), TestProc);
  }
  static void TearDownTestSuite() {
    // Leftover windows have to be destroyed before their class can be unregistered, and both need
    // the session, which is deleted last.
    session->reset();
    session->unregisterWindowClass(session->executableModule());
    delete session;
    session = nullptr;
  }
  void SetUp() override {
    // Comes before the list is cleared, since destroying old windows can still call TestProc,
    // which would leave stale records for the next test.
    session->reset();
    failures_.clear();
    // The handler captures this fixture object, and a test has its own, so it must be installed
    // again in every SetUp. Failures are collected instead of ending the test, which lets tests
    // expect them.
    session->setIdleFailureHandler([this](const std::string& text) { failures_.push_back(text); });
    seen.clear();
    trackLeave = false;
    dragHit = pressHit = 0;
    minimum = KPOINT{0, 0};
  }

  // The default popup style has no frame, so client (0, 0) is the window's top-left corner and the
  // size is also the client size. Callers need not destroy the window: the next reset does.
  WindowHandle make(int x, int y, int w, int h, std::uint32_t style = kStylePopup) {
    WindowHandle window =
        session->createWindow(L"", style, x, y, w, h, 0, session->executableModule(), 0);
    EXPECT_NE(window, 0u);
    session->showWindow(window, kShow);
    return window;
  }
  // Runs a toolkit-style loop until the window is gone or the session ends it.
  void runLoop(WindowHandle window) {
    Message m;
    // The window is checked before each wait, so a window destroyed by the last message ends the
    // loop without waiting again.
    while (session->isWindow(window) && session->getMessage(m)) {
      session->translateMessage(m);
      session->dispatchMessage(m);
    }
  }
  std::vector<Seen> only(unsigned message) const {
    std::vector<Seen> out;
    for (const Seen& s : seen)
      if (s.message == message) out.push_back(s);
    return out;
  }
  KRECT rectOf(WindowHandle window) {
    KRECT r{};
    session->windowRect(window, r);
    return r;
  }

  std::vector<std::string> failures_;
};

TEST_F(VirtualSessionTest, TimersTickInVirtualTimeAsWmTimerMessages) {
  WindowHandle w = make(100, 100, 50, 50);
  // The id has its high bit set, so it shows whether ids survive as unsigned values on the way to
  // wParam.
  ASSERT_TRUE(session->setTimer(w, 0xFFFFFFF0u, 100));  // any 32-bit id
  ASSERT_TRUE(session->setTimer(w, 7, 250));
  EXPECT_FALSE(session->setTimer(0x7FFF0000u, 1, 10));  // no such window
  session->clock().schedule(320, [w] { session->killTimer(w, 7); });
  // Destroying the window is what ends the loop. The clock then stands at 450, the time of the
  // last event, and not at the timer's next tick at 500.
  session->clock().schedule(450, [w] { session->destroyWindow(w); });
  runLoop(w);

  std::vector<std::pair<std::uint32_t, std::uint32_t>> ticks;  // (time, id)
  for (const Seen& s : only(WM_TIMER)) {
    EXPECT_EQ(s.lParam, 0);
    ticks.emplace_back(s.time, static_cast<std::uint32_t>(s.wParam));
  }
  // The timers interleave by due time: the 250 ms one fits between the ticks at 200 and 300.
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected = {
      {100, 0xFFFFFFF0u}, {200, 0xFFFFFFF0u}, {250, 7}, {300, 0xFFFFFFF0u}, {400, 0xFFFFFFF0u}};
  EXPECT_EQ(ticks, expected);
  EXPECT_EQ(session->tickCount(), 450u);
  EXPECT_TRUE(failures_.empty());
}

TEST_F(VirtualSessionTest, AdvanceRunsDueEventsInOrderAndRunUntilIdleKeepsTheClock) {
  WindowHandle w = make(100, 100, 50, 50);
  session->setTimer(w, 1, 30);
  std::vector<std::uint32_t> actions;
  session->clock().schedule(45, [&] { actions.push_back(session->tickCount()); });
  session->clock().schedule(60, [&] { actions.push_back(session->tickCount()); });
  // Ends at exactly 100, though the last event is due at 90: the clock moves on to the requested
  // time even when nothing happens there.
  session->advance(100);
  EXPECT_EQ(session->clock().now(), 100u);
  EXPECT_EQ(actions, (std::vector<std::uint32_t>{45, 60}));
  EXPECT_EQ(only(WM_TIMER).size(), 3u);  // 30, 60, 90; at 60 the action comes first
  EXPECT_EQ(seen.size(), 3u);

  session->postMessage(w, WM_APP, 1, 2);
  // Handles what is already queued without moving time, so the timer's next tick, due at 120, does
  // not come.
  session->runUntilIdle();
  EXPECT_EQ(session->clock().now(), 100u);
  ASSERT_EQ(only(WM_APP).size(), 1u);
  EXPECT_EQ(only(WM_TIMER).size(), 3u);
}

TEST_F(VirtualSessionTest, ALoopWithNothingToWaitForFailsThroughTheHookAndEnds) {
  WindowHandle w = make(100, 100, 50, 50);
  Message m;
  // Starts as nonzero, so a final 0 can only have come from getMessage.
  int result = 1;
  // No timer, script or input exists here, so once the queue is empty nothing could ever wake the
  // loop. The session reports that as a failure, destroys the window and returns 0.
  while (session->isWindow(w) && (result = session->getMessage(m)) != 0)
    session->dispatchMessage(m);  // whatever the system queued for the new window
  EXPECT_EQ(result, 0);
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_NE(failures_[0].find("waits for nothing"), std::string::npos);
  EXPECT_FALSE(session->isWindow(w));  // so that the toolkit's loops end
}

TEST_F(VirtualSessionTest, PeriodicTimersAloneGetSixtySecondsAfterTheLastScriptedAction) {
  struct Case {
    const char* name;
    // 0 schedules nothing, so the 60 seconds count from the start.
    std::uint32_t scripted;  // a scripted action that does not end the loop
    std::uint32_t failsAt;
  } cases[] = {{"no script", 0, 60000}, {"action at 5 s", 5000, 65000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Called by hand so that each case starts with the clock at 0 and no failures or messages from
    // the one before.
    SetUp();
    WindowHandle w = make(100, 100, 50, 50);
    session->setTimer(w, 1, 1000);
    if (c.scripted) session->clock().schedule(c.scripted, [] {});
    runLoop(w);
    ASSERT_EQ(failures_.size(), 1u);
    EXPECT_EQ(session->clock().now(), c.failsAt);
    // The tick due at the limit itself is still delivered: a 1000 ms timer gives 60 ticks by 60000
    // and 65 by 65000.
    EXPECT_EQ(only(WM_TIMER).size(), c.failsAt / 1000);
    EXPECT_FALSE(session->isWindow(w));
  }

  // A scripted action far ahead is waited for, however long it takes.
  SetUp();
  WindowHandle w = make(100, 100, 50, 50);
  session->setTimer(w, 1, 1000);
  // 200 seconds is well past the limit, but a pending scripted action holds the failure off,
  // because the limit only counts once the script has run out.
  session->clock().schedule(200000, [w] { session->destroyWindow(w); });
  runLoop(w);
  EXPECT_TRUE(failures_.empty());
  EXPECT_EQ(session->clock().now(), 200000u);
}

TEST_F(VirtualSessionTest, QueuedInputBecomesMessagesOfTheWindowUnderTheCursorAndTheFocus) {
  WindowHandle w = make(200, 150, 100, 80);
  // Keys go to the window with the focus, wherever the cursor is, so the window needs it before
  // any key is queued.
  session->setForegroundWindow(w);
  ASSERT_EQ(session->focus(), w);
  Button(w, 10, 20, kLeft, true);  // a move comes first
  // The key state is negative while a key is down, as its high bit is the sign. Input changes it
  // only when a loop takes the event, so right after queuing the button still counts as up.
  EXPECT_GE(session->keyState(kVkLButton), 0);  // queued, not taken yet
  session->runUntilIdle();
  EXPECT_LT(session->keyState(kVkLButton), 0);
  // The window sits at (200, 150) without a frame, so client (10, 20) is screen (210, 170).
  EXPECT_EQ(session->cursorPos().x, 210);
  EXPECT_EQ(session->cursorPos().y, 170);

  session->key(kVkShift, true);
  Move(w, 30, 25);
  Move(w, -3, 30);  // over no window: nobody gets it
  // The release reaches no window, as the cursor is outside and nothing captured the mouse. The
  // button's state changes all the same, which the later moves show by carrying no MK_LBUTTON.
  Button(w, -3, 30, kLeft, false);
  session->key(kVkShift, false);
  Button(w, 5, 6, kRight, true);
  Button(w, 5, 6, kRight, false);
  Wheel(w, 1, 2, -120);
  // Shift is up again by now, so the translated character is the small letter.
  session->key('A', true);  // types 'a' when the loop translates it
  session->character(L'x');
  session->key('A', false);
  session->runUntilIdle();
  // Only the high bit tells whether a key is down. The low bit is a toggle state and may be set
  // either way.
  EXPECT_EQ(session->keyState(kVkLButton) & 0x8000, 0);
  EXPECT_EQ(session->keyState(kVkShift) & 0x8000, 0);

  // Mouse positions are packed with y in the high word: 20 << 16 | 10 is (10, 20). The wheel
  // message carries its delta the same way, so -120 becomes 0xFF88 in the high word of wParam. A
  // button or wheel event at a new point brings a move before it; the right release at an
  // unchanged point brings none.
  struct Expected {
    unsigned message;
    KWPARAM wParam;
    KLPARAM lParam;  // for keys: the repeat count and the transition bits
  } expected[] = {
      {WM_MOUSEMOVE, 0, 20 << 16 | 10},
      {WM_LBUTTONDOWN, MK_LBUTTON, 20 << 16 | 10},
      {WM_KEYDOWN, VK_SHIFT, 1},
      {WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, 25 << 16 | 30},
      {WM_KEYUP, VK_SHIFT, static_cast<KLPARAM>(0xC0000001u)},
      {WM_MOUSEMOVE, 0, 6 << 16 | 5},
      {WM_RBUTTONDOWN, MK_RBUTTON, 6 << 16 | 5},
      {WM_RBUTTONUP, 0, 6 << 16 | 5},
      {WM_MOUSEMOVE, 0, 2 << 16 | 1},
      {WM_MOUSEWHEEL, static_cast<KWPARAM>(0xFF880000u), 152 << 16 | 201},  // screen point
      {WM_KEYDOWN, 'A', 1},
      {WM_CHAR, L'a', 1},
      {WM_CHAR, L'x', 1},
      {WM_KEYUP, 'A', static_cast<KLPARAM>(0xC0000001u)},
  };
  // Has to stop the test on a mismatch, since the loop indexes the expected table by the position
  // in the recorded list.
  ASSERT_EQ(seen.size(), std::size(expected));
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].window, w);
    EXPECT_EQ(seen[i].message, expected[i].message);
    EXPECT_EQ(seen[i].wParam, expected[i].wParam);
    const bool key = seen[i].message >= WM_KEYFIRST && seen[i].message <= WM_KEYLAST;
    // For keys the mask keeps the repeat count and the top two bits, previous state and
    // transition. It drops the scan code between them, which depends on the keyboard.
    EXPECT_EQ(key ? seen[i].lParam & static_cast<KLPARAM>(0xC000FFFFu) : seen[i].lParam,
              expected[i].lParam);
  }
}

TEST_F(VirtualSessionTest, PostedMessagesComeBeforeQueuedInput) {
  WindowHandle w = make(100, 100, 50, 50);
  Move(w, 1, 1);
  // Posted after the move was queued and still delivered first: posted messages have priority over
  // input, as in the real message queue.
  session->postMessage(w, WM_APP, 0, 0);
  session->runUntilIdle();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].message, static_cast<unsigned>(WM_APP));
  EXPECT_EQ(seen[1].message, static_cast<unsigned>(WM_MOUSEMOVE));
}

TEST_F(VirtualSessionTest, AClickActivatesItsWindowAndADisabledWindowSwallowsInput) {
  WindowHandle a = make(100, 100, 100, 100);
  WindowHandle b = make(300, 100, 100, 100);
  session->setForegroundWindow(a);
  // The other window has the focus at this point. The click must both activate this one and reach
  // it, so exactly one press is recorded.
  Button(b, 5, 5, kLeft, true);
  Button(b, 5, 5, kLeft, false);
  session->runUntilIdle();
  EXPECT_EQ(session->focus(), b);
  EXPECT_EQ(only(WM_LBUTTONDOWN).size(), 1u);

  seen.clear();
  session->enableWindow(b, false);
  Move(b, 20, 20);
  Button(b, 20, 20, kLeft, true);
  Button(b, 20, 20, kLeft, false);
  session->runUntilIdle();
  // Even the moves are gone, and nothing is passed on to the other window either.
  EXPECT_TRUE(seen.empty());
}

TEST_F(VirtualSessionTest, LeaveAndHoverFollowTheCursor) {
  trackLeave = true;
  WindowHandle a = make(100, 100, 100, 100);
  WindowHandle b = make(300, 100, 100, 100);
  Move(a, 10, 10);
  Move(a, 50, 50);
  // Two moves within one window ask for tracking twice, yet give no leave, because the cursor
  // never left.
  session->runUntilIdle();
  EXPECT_TRUE(only(WM_MOUSELEAVE).empty());
  // Running until idle took no virtual time, so the last move happened at 0 and the hover is due
  // at exactly 3000. One millisecond earlier there must be none.
  session->advance(2999);
  EXPECT_TRUE(only(WM_MOUSEHOVER).empty());
  session->advance(1);  // 3000 ms without a move
  auto hovers = only(WM_MOUSEHOVER);
  ASSERT_EQ(hovers.size(), 1u);
  EXPECT_EQ(hovers[0].window, a);
  EXPECT_EQ(hovers[0].lParam, 50 << 16 | 50);

  // A second move on the new window checks that the old one gets a single leave, not one per move.
  Move(b, 10, 10);  // onto the other window
  Move(b, 20, 10);
  session->runUntilIdle();
  auto leaves = only(WM_MOUSELEAVE);
  ASSERT_EQ(leaves.size(), 1u);
  EXPECT_EQ(leaves[0].window, a);

  seen.clear();
  // The window is 100 wide, so client x 150 lies to its right, over the bare desktop. Its leave is
  // then the only thing recorded.
  Move(b, 150, 10);  // off every window
  Move(b, 160, 10);
  session->runUntilIdle();
  leaves = only(WM_MOUSELEAVE);
  ASSERT_EQ(leaves.size(), 1u);
  EXPECT_EQ(leaves[0].window, b);
  EXPECT_TRUE(only(WM_MOUSEMOVE).empty());

  // Asking for it while the cursor is elsewhere is answered at once.
  seen.clear();
  session->trackMouseEvent(a, kTrackLeave, 0);
  session->runUntilIdle();
  leaves = only(WM_MOUSELEAVE);
  ASSERT_EQ(leaves.size(), 1u);
  EXPECT_EQ(leaves[0].window, a);
}

TEST_F(VirtualSessionTest, CaptionDragMovesTheWindowWithTheCursorUntilRelease) {
  dragHit = kHitCaption;
  WindowHandle w = make(100, 100, 200, 150);
  // This brings a move and a press at (10, 10), but no move with the button down yet, so the drag
  // starts only with the next line.
  Button(w, 10, 10, kLeft, true);
  Move(w, 20, 10);  // the loop starts here: the cursor keeps client (20, 10)
  // Client (50, 40) is screen (150, 140). Keeping the cursor at client (20, 10) puts the window at
  // (130, 130).
  session->clock().schedule(10, [w] { Move(w, 50, 40); });
  // Counted from the window's new place, (-50, 15) is screen (80, 145), so the window goes to (60,
  // 135).
  session->clock().schedule(20, [w] { Move(w, 20 - 70, 10 + 5); });
  session->clock().schedule(30, [w] { Button(w, 20, 10, kLeft, false); });
  session->clock().schedule(40, [w] { Move(w, 60, 60); });  // after the loop
  // The drag loop runs nested inside this call and gets its input from the actions scheduled
  // above. Without a scheduled release it would have nothing to end it.
  session->advance(50);
  const KRECT r = rectOf(w);
  EXPECT_EQ(r.left, 100 + 30 - 70);
  EXPECT_EQ(r.top, 100 + 30 + 5);
  EXPECT_EQ(r.right - r.left, 200);
  EXPECT_EQ(r.bottom - r.top, 150);
  // The loop took the mouse input meant for it; the move after it reached the window.
  const auto moves = only(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 3u);  // to the press point, the one that started the loop, the last
  EXPECT_EQ(moves[2].lParam, 60 << 16 | 60);
  EXPECT_TRUE(only(WM_LBUTTONUP).empty());
  EXPECT_TRUE(failures_.empty());
}

TEST_F(VirtualSessionTest, EscapeEndsTheMoveLoopWithTheWindowBackInPlace) {
  dragHit = kHitCaption;
  WindowHandle w = make(100, 100, 200, 150);
  // Escape goes to the window with the focus, so the loop would not see the key without this.
  session->setForegroundWindow(w);
  Button(w, 10, 10, kLeft, true);
  Move(w, 20, 10);
  // Shifts the window by (40, 40) first, so finding it at (100, 100) later proves that it was put
  // back.
  session->clock().schedule(10, [w] { Move(w, 60, 50); });
  session->clock().schedule(20, [] { session->key(VK_ESCAPE, true); });
  session->clock().schedule(30, [] { session->key(VK_ESCAPE, false); });
  session->advance(40);
  const KRECT r = rectOf(w);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 100);
  // The press is used up by the loop, which ends with it, so the release is ordinary input again.
  EXPECT_TRUE(only(WM_KEYDOWN).empty());  // the loop took the key
  EXPECT_EQ(only(WM_KEYUP).size(), 1u);   // the release came after it
}

TEST_F(VirtualSessionTest, BorderDragResizesByItsEdgesDownToTheMinimumSize) {
  struct Case {
    const char* name;
    int hit;
    int pressX, pressY;  // client point of the press
    int dx, dy;          // cursor travel
    // Screen edges, starting from {100, 100, 300, 250}. Edges that are not dragged stay, and
    // travel along an axis the hit code doesn't cover is ignored. At the minimum of 160 by 120 the
    // dragged edge stops: pulling the left edge 100 to the right would leave a width of 100, so it
    // is held at 300 - 160 = 140.
    KRECT expected;
  } cases[] = {
      {"bottom-right grows", kHitBottomRight, 199, 149, 30, 20, {100, 100, 330, 270}},
      {"bottom-right held at the minimum", kHitBottomRight, 199, 149, -150, -100,
       {100, 100, 260, 220}},
      {"left edge moves", kHitLeft, 0, 70, -40, 25, {60, 100, 300, 250}},
      {"left edge stops at the minimum, the right one stays", kHitLeft, 0, 70, 100, 0,
       {140, 100, 300, 250}},
      {"top-left", kHitTopLeft, 0, 0, 10, -10, {110, 90, 300, 250}},
      {"top", kHitTop, 100, 0, 33, 200, {100, 130, 300, 250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Set after SetUp, which clears both values, and before the window gets any input.
    pressHit = c.hit;
    minimum = KPOINT{160, 120};
    WindowHandle w = make(100, 100, 200, 150, kStylePopup | kStyleThickFrame);
    Button(w, c.pressX, c.pressY, kLeft, true);
    // Capturing the case by reference is fine here, since both actions are due within the 30 ms
    // that pass before the loop moves on.
    session->clock().schedule(10, [&, w] { Move(w, c.pressX + c.dx, c.pressY + c.dy); });
    // Released where the cursor is: the window's origin may have moved with a left or top edge.
    session->clock().schedule(20, [&, w] {
      const KRECT now = rectOf(w);
      // Converts the unchanged screen position to client coordinates of the moved window. With the
      // left edge gone from 100 to 60, x is 100 + 0 - 40 - 60 = 0, so the release causes no
      // further travel.
      Button(w, 100 + c.pressX + c.dx - now.left, 100 + c.pressY + c.dy - now.top,
                           kLeft, false);
    });
    session->advance(30);
    const KRECT r = rectOf(w);
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.right, c.expected.right);
    EXPECT_EQ(r.bottom, c.expected.bottom);
    EXPECT_TRUE(failures_.empty());
  }
}

TEST_F(VirtualSessionTest, ResetDestroysLeftoverWindowsAndForgetsTimeAndScript) {
  WindowHandle w = make(100, 100, 50, 50);
  session->setTimer(w, 1, 10);
  session->clock().schedule(500, [] {});
  Button(w, 1, 1, kLeft, true);
  // Leaves something of each kind behind for the reset: a running timer, an action still due at
  // 500 and a held button.
  session->advance(25);
  ASSERT_LT(session->keyState(kVkLButton), 0);
  session->reset();
  EXPECT_FALSE(session->isWindow(w));
  EXPECT_EQ(session->clock().now(), 0u);
  EXPECT_FALSE(session->clock().hasScript());
  // No next event at all means that the window's timer is gone too, not only the script.
  EXPECT_FALSE(session->clock().nextTime().has_value());
  EXPECT_GE(session->keyState(kVkLButton), 0);
  POINT real{};
  // Asks Windows itself instead of the session, to check that the real cursor was moved out of the
  // way of later windows.
  GetCursorPos(&real);
  const KRECT desktop = session->desktopRect();  // the far corner, or as far as the screen goes
  // Coordinates end one before the edge: a desktop 1920 wide gives 1919, and one 1366 wide gives
  // 1365.
  EXPECT_EQ(real.x, std::min(1919, desktop.right - 1));
  EXPECT_EQ(real.y, std::min(1079, desktop.bottom - 1));
}

}  // namespace
}  // namespace kesto::platform::win32
