// The Windows test session: real windows and queue, virtual time and input.
#include "kesto/platform/win32/virtual_session.h"

#include <windows.h>

#include <algorithm>
#include <limits>

#include "kesto/platform/win32/win32_handles.h"

namespace kesto::platform::win32 {

namespace {

// Where the real cursor waits during tests: no test window reaches the far corner, so the real
// display sends no pointer moves over them.
constexpr int kParkX = 1919, kParkY = 1079;

// Runs real windows on a virtual clock and on mouse and key messages that the test posts into the
// real queue. postInput pairs each posted mouse message with a record in injected_; takeQueued
// matches the two again, which separates test input from that of the real display, and passes the
// record to noteMouseInput. getMessage, advance, runUntilIdle and moveSizeLoop share one order:
// they empty the queue first and only then take the next timer or scripted action from clock_.
// keys_ and cursor_ change when input is posted, while inputPoint_, inputFlags_ and inputWindow_
// change when a loop takes it. idleSince_ marks the last activity, from which the idle budget is
// counted.
KLPARAM packPoint(int x, int y) {
  return static_cast<KLPARAM>((static_cast<std::uint32_t>(y) & 0xFFFFu) << 16 |
                              (static_cast<std::uint32_t>(x) & 0xFFFFu));
}

// The range covers client-area moves, buttons and wheels. WM_MOUSELEAVE and the WM_NC messages lie
// outside it, so they are not matched against injected_ and the move and size loop still
// dispatches them.
bool isMouseMessage(unsigned message) {
  return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}

// Two identical posts compare equal. That does no harm to the order, because takeQueued searches
// from the oldest record and so pairs the first message with the first record.
bool sameMessage(const Message& a, const Message& b) {
  return a.window == b.window && a.message == b.message && a.wParam == b.wParam &&
         a.lParam == b.lParam;
}

BOOL CALLBACK collectToolkitWindow(HWND hwnd, LPARAM list) {
  // Eight characters are enough: a longer class name is cut to seven, which still differs from the
  // four of the toolkit's class.
  wchar_t name[8] = {};
  if (GetClassNameW(hwnd, name, 8) && lstrcmpW(name, L"_gf_") == 0)
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
  // TRUE keeps the enumeration going, so the list ends up with every match and not just the first.
  return TRUE;
}

// A corner code answers true in one horizontal and one vertical test, so HTTOPLEFT moves both the
// left and the top edge.
bool movesLeft(int hit) { return hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT; }
bool movesRight(int hit) { return hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT; }
bool movesTop(int hit) { return hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT; }
bool movesBottom(int hit) {
  return hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
}

// Keeps the span [low, high) between the limits, holding the edge that is not being dragged.
void clampSpan(LONG& low, LONG& high, bool lowMoves, LONG minimum, LONG maximum) {
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow; if the limits conflict, the minimum wins.
  const LONG size = std::clamp(high - low, minimum, std::max(minimum, maximum));
  if (high - low == size) return;
  // With a minimum of 80, the span 100 to 150 becomes 70 to 150 when the low edge is dragged, and
  // 100 to 180 when the high edge is.
  if (lowMoves)
    low = high - size;
  else
    high = low + size;
}

}  // namespace

// Keeps a reference only, so the wrapped backend must outlive the session.
VirtualSession::VirtualSession(Windowing& real) : real_(real) {}

// ---- Session control ------------------------------------------------------------------------

void VirtualSession::reset() {
  SetCursorPos(kParkX, kParkY);
  // Windows go before the queue is drained and the clock is cleared, so that messages and timers
  // their handlers create while being destroyed are dropped too.
  destroyToolkitWindows();
  // Whatever is left in the queue belongs to the previous test. Paint requests are dispatched,
  // because the system repeats WM_PAINT until the window is validated.
  MSG msg;
  // The count bounds the drain: a window that never validates its paint area would otherwise keep
  // PeekMessageW returning WM_PAINT forever.
  for (int guard = 0; guard < 100000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
    if (msg.message == WM_PAINT) DispatchMessageW(&msg);
  }
  clock_.reset();
  idleSince_ = 0;
  std::fill(std::begin(keys_), std::end(keys_), false);
  cursor_ = KPOINT{kParkX, kParkY};
  injected_.clear();
  // Both views of the cursor, the posted one and the taken one, start at the parking point, over
  // no window and with no button down.
  inputPoint_ = cursor_;
  inputWindow_ = 0;
  inputFlags_ = 0;
  leaveTracked_.clear();
  leaveNotified_.clear();
}

void VirtualSession::advance(unsigned ms) {
  // The sum is made in 64 bits and capped, so that a step near the end of the 32-bit clock stops
  // at the maximum and does not wrap to an earlier time: 4294967290 plus 10 gives 4294967295.
  const std::uint64_t target = std::min<std::uint64_t>(
      std::uint64_t{clock_.now()} + ms, std::numeric_limits<std::uint32_t>::max());
  idleSince_ = std::max(idleSince_, clock_.now());
  for (;;) {
    Message message;
    // The queue is emptied again before each due item, so the messages caused by one timer or
    // action are handled before the clock goes on to the next.
    while (takeQueued(message)) {
      if (message.message == WM_QUIT) continue;  // the toolkit's loops do not end on quit
      translateMessage(message);
      real_.dispatchMessage(message);
    }
    auto due = clock_.takeNext(static_cast<std::uint32_t>(target));
    if (!due) break;
    Message tick;
    // A scripted action has already run inside runDue and leaves tick empty, so only timers are
    // dispatched. A timer whose window is gone gives false and is skipped.
    if (runDue(*due, tick) && due->isTimer) real_.dispatchMessage(tick);
  }
  // The last due item may lie before the target, or there may have been none, so the remaining
  // time is added here.
  clock_.moveTo(static_cast<std::uint32_t>(target));
  // Time the driver passes on purpose does not count against the idle budget of a later message
  // loop.
  idleSince_ = std::max(idleSince_, clock_.now());
}

void VirtualSession::runUntilIdle() {
  // The limit is fixed before anything runs, so only items due by this time are taken and the
  // clock is not driven forward.
  const std::uint32_t now = clock_.now();
  idleSince_ = std::max(idleSince_, now);
  for (;;) {
    Message message;
    while (takeQueued(message)) {
      // A quit message is dropped here as in advance, so the messages behind it are still handled.
      if (message.message == WM_QUIT) continue;
      translateMessage(message);
      real_.dispatchMessage(message);
    }
    auto due = clock_.takeNext(now);
    if (!due) break;
    Message tick;
    if (runDue(*due, tick) && due->isTimer) real_.dispatchMessage(tick);
  }
}

// ---- Input ----------------------------------------------------------------------------------

KWPARAM VirtualSession::mouseKeyFlags() const {
  KWPARAM flags = 0;
  if (keys_[VK_LBUTTON]) flags |= MK_LBUTTON;
  if (keys_[VK_RBUTTON]) flags |= MK_RBUTTON;
  if (keys_[VK_MBUTTON]) flags |= MK_MBUTTON;
  if (keys_[VK_SHIFT]) flags |= MK_SHIFT;
  if (keys_[VK_CONTROL]) flags |= MK_CONTROL;
  return flags;
}

// placeholder
void VirtualSession::postInput(WindowHandle window, unsigned message, KWPARAM wParam,
                               KLPARAM lParam, KPOINT screen) {
  idleSince_ = std::max(idleSince_, clock_.now());
  cursor_ = screen;
  // The record goes in before the post and comes out again if the post fails, for example for a
  // destroyed window. A record without a message would stay behind in the list.
  injected_.push_back(Injected{Message{window, message, wParam, lParam}, screen});
  if (!PostMessageW(hwnd(window), message, wParam, lParam)) injected_.pop_back();
}

void VirtualSession::mouseMove(WindowHandle window, int x, int y) {
  // The window's top-left corner serves as the origin of client points, here and in insideClient;
  // the two must stay in step, or hit tests would disagree with the posted positions.
  KRECT r{};
  real_.windowRect(window, r);
  postInput(window, WM_MOUSEMOVE, mouseKeyFlags(), packPoint(x, y),
            KPOINT{r.left + x, r.top + y});
}

void VirtualSession::mouseButton(WindowHandle window, int x, int y, Button button, bool down) {
  static constexpr int kKeys[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
  static constexpr unsigned kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
  static constexpr unsigned kUp[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
  const auto b = static_cast<std::size_t>(button);
  // The key state changes before the flags are read, so a press carries its own button and a
  // release does not. With Shift held, a left press has flags 0x0005 and its release 0x0004;
  // moveSizeLoop depends on this to see the release.
  keys_[kKeys[b]] = down;
  KRECT r{};
  real_.windowRect(window, r);
  postInput(window, down ? kDown[b] : kUp[b], mouseKeyFlags(), packPoint(x, y),
            KPOINT{r.left + x, r.top + y});
}

void VirtualSession::wheel(WindowHandle window, int x, int y, int delta) {
  KRECT r{};
  real_.windowRect(window, r);
  const KPOINT screen{r.left + x, r.top + y};
  // The signed delta is cut to 16 bits for the high word: 120 becomes 0x0078 and -120 becomes
  // 0xFF88. The key flags fill the low word.
  const auto wParam = static_cast<KWPARAM>((static_cast<std::uint32_t>(delta) & 0xFFFFu) << 16 |
                                           mouseKeyFlags());
  // Unlike the other mouse messages, WM_MOUSEWHEEL carries screen coordinates in lParam.
  postInput(window, WM_MOUSEWHEEL, wParam, packPoint(screen.x, screen.y), screen);
}

void VirtualSession::key(WindowHandle window, int virtualKey, bool down) {
  idleSince_ = std::max(idleSince_, clock_.now());
  // The state changes at posting time, so keyState may already report a key whose message is still
  // in the queue. The mask keeps the index within the 256 virtual key codes.
  keys_[virtualKey & 0xFF] = down;
  // lParam: repeat count 1; a release also has the previous-state and transition bits.
  PostMessageW(hwnd(window), down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(virtualKey),
               down ? 1 : static_cast<LPARAM>(0xC0000001u));
}

void VirtualSession::character(WindowHandle window, KCHAR ch) {
  idleSince_ = std::max(idleSince_, clock_.now());
  PostMessageW(hwnd(window), WM_CHAR, static_cast<WPARAM>(ch), 1);
}

bool VirtualSession::insideClient(WindowHandle window, KPOINT screen) {
  KRECT r{}, client{};
  if (!window || !real_.windowRect(window, r) || !real_.clientRect(window, client)) return false;
  const int x = screen.x - r.left, y = screen.y - r.top;
  // The right and bottom edges are outside: with the window at x 100 and a client width of 200,
  // screen x 299 is inside and 300 is not.
  return x >= 0 && y >= 0 && x < client.right && y < client.bottom;
}

void VirtualSession::noteMouseInput(const Injected& input) {
  inputPoint_ = input.screen;
  // For a wheel message the high word is the delta, so only the low word is kept as button and key
  // flags.
  inputFlags_ = input.message.message == WM_MOUSEWHEEL ? (input.message.wParam & 0xFFFFu)
                                                         : input.message.wParam;
  // A message can be posted to a window at a point outside its client area; the cursor then counts
  // as being over no window.
  inputWindow_ = insideClient(input.message.window, input.screen) ? input.message.window : 0;
  // The cursor is over this window again, so its next exit may be notified again.
  if (inputWindow_) std::erase(leaveNotified_, inputWindow_);
  // The cursor left every window that waits for a leave notification and is not under it now.
  std::erase_if(leaveTracked_, [&](WindowHandle window) {
    if (window == inputWindow_) return false;
    // The request is used up by the notification: the window must ask again through
    // trackMouseEvent to hear of a later exit.
    notifyLeave(window);
    return true;
  });
}

void VirtualSession::notifyLeave(WindowHandle window) {
  // Once per exit: a window hears of it again only after the cursor has been over it again.
  if (std::find(leaveNotified_.begin(), leaveNotified_.end(), window) != leaveNotified_.end())
    return;
  // Remembering the window also stops a handler that asks for tracking again on each leave message
  // from causing an endless chain of them while the cursor stays away.
  leaveNotified_.push_back(window);
  PostMessageW(hwnd(window), WM_MOUSELEAVE, 0, 0);
}

bool VirtualSession::takeQueued(Message& message, bool* input) {
  // The flag is cleared first, so it is true only when the returned message matched a record of
  // posted mouse input.
  if (input) *input = false;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_TIMER) continue;  // time is virtual: real timer ticks do not count
    message = fromMsg(msg);
    if (isMouseMessage(msg.message)) {
      // Posted input leaves the queue in order; entries of destroyed windows vanished with them.
      auto it = std::find_if(injected_.begin(), injected_.end(),
                             [&](const Injected& i) { return sameMessage(i.message, message); });
      if (it != injected_.end()) {
        // The input state is updated before the message is handed out, so that a handler which
        // calls trackMouseEvent or starts a move loop sees the state belonging to this message.
        noteMouseInput(*it);
        // Older records go together with the matched one, since their messages can no longer
        // arrive. If the third record matches, the first three are removed.
        injected_.erase(injected_.begin(), it + 1);
        if (input) *input = true;
      } else if (msg.message == WM_MOUSEMOVE) {
        continue;  // a pointer move from the real display, not from the test
      }
    }
    return true;
  }
  return false;
}

// ---- Virtual time ---------------------------------------------------------------------------

std::optional<VirtualClock::Due> VirtualSession::takeDue() {
  // While scripted actions remain, the idle budget does not apply, because the loop still has
  // something to wait for however far ahead it is.
  if (clock_.hasScript()) return clock_.takeNext(std::numeric_limits<std::uint32_t>::max());
  // Without a script, timers alone may run for the budget after the last activity: with idleSince_
  // at 5000 the limit is 65000. The 64-bit sum keeps the limit from wrapping near the end of the
  // clock.
  const std::uint64_t limit = std::min<std::uint64_t>(std::uint64_t{idleSince_} + kIdleBudgetMs,
                                                      std::numeric_limits<std::uint32_t>::max());
  return clock_.takeNext(static_cast<std::uint32_t>(limit));
}

bool VirtualSession::runDue(VirtualClock::Due& due, Message& tick) {
  if (due.isTimer) {
    if (!real_.isWindow(due.window)) {
      // This also covers windows that the system destroyed along with their owner, which never
      // passed through destroyWindow here.
      clock_.killWindowTimers(due.window);  // the window went away with its timers
      return false;
    }
    // The tick is only built, not dispatched: getMessage returns it to its caller, while the other
    // loops dispatch it themselves. It does not touch idleSince_, so a periodic timer cannot keep
    // a stalled loop alive.
    tick = Message{due.window, WM_TIMER, due.timerId, 0};
    return true;
  }
  // The mark moves before the action runs, so a message loop started inside the action begins with
  // a full budget.
  idleSince_ = std::max(idleSince_, due.time);
  if (due.action) due.action();
  return true;
}

void VirtualSession::failIdle() {
  const std::string text =
      "message loop stalled at virtual time " + std::to_string(clock_.now()) +
      " ms: no posted message and no scripted action left, and nothing but periodic timers for " +
      std::to_string(kIdleBudgetMs / 1000) +
      " s; the test's windows are destroyed so that the loops end";
  // The hook runs while the windows still exist; they are destroyed only afterwards.
  if (failureHook_) failureHook_(text);
  destroyToolkitWindows();
}

void VirtualSession::destroyToolkitWindows() {
  // The handles are collected before any window is destroyed, so the enumeration is finished by
  // the time the set of windows changes.
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), collectToolkitWindow,
                    reinterpret_cast<LPARAM>(&windows));
  for (HWND window : windows) {
    // An owner takes its owned windows with it; those are gone by the time they come up.
    if (IsWindow(window)) destroyWindow(handle(window));
  }
}

// ---- The system's move and size loops -------------------------------------------------------

LResult VirtualSession::moveSizeLoop(WindowHandle window, int hitCode) {
  // The test uses the flags of the last mouse input taken, not keys_, which may already reflect a
  // release that is still queued.
  if (!(inputFlags_ & MK_LBUTTON)) return 0;  // the button is already up: no loop
  const HWND target = hwnd(window);
  RECT start{};
  GetWindowRect(target, &start);
  // Start rectangle and origin stay fixed for the whole drag, and each step is computed from them.
  // After the size was held at a limit, the edge therefore meets the cursor again at the right
  // place when it comes back.
  const KPOINT origin = inputPoint_;
  MINMAXINFO limits{};
  limits.ptMaxSize = POINT{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  limits.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  limits.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  // The system metrics are only defaults; the window may replace them in its handler before the
  // drag begins.
  SendMessageW(target, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));

  // The window follows the cursor: moved as a whole for the caption, edge by edge otherwise.
  auto follow = [&](KPOINT cursor) {
    // A caption drag from (300, 200) to (310, 195) gives dx 10 and dy -5, so the window lies 10
    // right of and 5 above its start position.
    const LONG dx = cursor.x - origin.x, dy = cursor.y - origin.y;
    RECT next = start;
    if (hitCode == HTCAPTION) {
      OffsetRect(&next, dx, dy);
    } else {
      if (movesLeft(hitCode)) next.left += dx;
      if (movesRight(hitCode)) next.right += dx;
      if (movesTop(hitCode)) next.top += dy;
      if (movesBottom(hitCode)) next.bottom += dy;
      clampSpan(next.left, next.right, movesLeft(hitCode), limits.ptMinTrackSize.x,
                limits.ptMaxTrackSize.x);
      clampSpan(next.top, next.bottom, movesTop(hitCode), limits.ptMinTrackSize.y,
                limits.ptMaxTrackSize.y);
    }
    RECT now{};
    GetWindowRect(target, &now);
    // Nothing is sent when the rectangle is unchanged, which spares the window position and size
    // messages for input such as a wheel turn or a release in place.
    if (EqualRect(&now, &next)) return;
    SetWindowPos(target, nullptr, next.left, next.top, next.right - next.left,
                 next.bottom - next.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | (hitCode == HTCAPTION ? SWP_NOSIZE : 0));
  };

  for (;;) {
    // Any message or scripted action handled in the last round may have destroyed the window, so
    // this is checked before each one.
    if (!IsWindow(target)) return 0;
    Message message;
    bool input = false;
    if (takeQueued(message, &input)) {
      if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));  // for the loop outside
        return 0;
      }
      if (isMouseMessage(message.message)) {  // the loop takes all mouse input
        // A mouse message that matches no posted input is swallowed: inputPoint_ does not belong
        // to it.
        if (!input) continue;
        // The window follows before the end of the drag is tested, so the release point itself
        // still counts as the final position.
        follow(inputPoint_);
        // A move without the left button also ends the drag, so the loop does not hang on if the
        // release went elsewhere.
        if (message.message == WM_LBUTTONUP ||
            (message.message == WM_MOUSEMOVE && !(message.wParam & MK_LBUTTON)))
          return 0;
        continue;
      }
      real_.dispatchMessage(message);
      continue;
    }
    // The drag is under the same idle budget as getMessage, so a press without a release ends in
    // failIdle once script and budget are used up.
    auto due = takeDue();
    if (!due) {
      failIdle();
      return 0;
    }
    Message tick;
    // Timers keep ticking during the drag, and scripted actions run here too; one of them can post
    // the moves and the release that this loop waits for.
    if (runDue(*due, tick) && due->isTimer) real_.dispatchMessage(tick);
  }
}

// ---- Windowing: time, input and the loops are the session's, the rest is real ----------------

KMODULE VirtualSession::executableModule() { return real_.executableModule(); }
bool VirtualSession::registerWindowClass(KMODULE module, WindowProc proc) {
  return real_.registerWindowClass(module, proc);
}
void VirtualSession::unregisterWindowClass(KMODULE module) { real_.unregisterWindowClass(module); }
WindowHandle VirtualSession::createWindow(const KCHAR* title, std::uint32_t style, int x, int y,
                                          int width, int height, WindowHandle owner,
                                          KMODULE module, std::uint32_t creationValue) {
  return real_.createWindow(title, style, x, y, width, height, owner, module, creationValue);
}
bool VirtualSession::destroyWindow(WindowHandle window) {
  // The bookkeeping is cleared after the real call, because handlers that run during destruction
  // may still set timers or ask for leave tracking.
  const bool destroyed = real_.destroyWindow(window);
  clock_.killWindowTimers(window);
  std::erase(leaveTracked_, window);
  std::erase(leaveNotified_, window);
  return destroyed;
}
bool VirtualSession::isWindow(WindowHandle window) { return real_.isWindow(window); }
void VirtualSession::setWindowWord(WindowHandle window, std::uint32_t value) {
  real_.setWindowWord(window, value);
}
std::uint32_t VirtualSession::windowWord(WindowHandle window) { return real_.windowWord(window); }

LResult VirtualSession::defWindowProc(WindowHandle window, unsigned message, KWPARAM wParam,
                                      KLPARAM lParam) {
  if (message == WM_NCLBUTTONDOWN) {
    const int hit = static_cast<int>(wParam);
    // The eight border and corner codes are consecutive, from HTLEFT to HTBOTTOMRIGHT, so a range
    // test covers them.
    if (hit == HTCAPTION || (hit >= HTLEFT && hit <= HTBOTTOMRIGHT))
      return moveSizeLoop(window, hit);
    return 0;  // other hit codes start loops of their own on real input (menus, buttons)
  }
  return real_.defWindowProc(window, message, wParam, lParam);
}

std::uint32_t VirtualSession::extendedStyle(WindowHandle window) {
  return real_.extendedStyle(window);
}
void VirtualSession::setExtendedStyle(WindowHandle window, std::uint32_t exStyle) {
  real_.setExtendedStyle(window, exStyle);
}
int VirtualSession::setLayeredAttributes(WindowHandle window, std::uint32_t colorKey, int alpha,
                                         std::uint32_t flags, bool& found) {
  return real_.setLayeredAttributes(window, colorKey, alpha, flags, found);
}
int VirtualSession::windowText(WindowHandle window, KCHAR* buffer, int count) {
  return real_.windowText(window, buffer, count);
}
bool VirtualSession::setWindowText(WindowHandle window, const KCHAR* text) {
  return real_.setWindowText(window, text);
}
LResult VirtualSession::sendMessage(WindowHandle window, unsigned message, KWPARAM wParam,
                                    KLPARAM lParam) {
  return real_.sendMessage(window, message, wParam, lParam);
}
bool VirtualSession::postMessage(WindowHandle window, unsigned message, KWPARAM wParam,
                                 KLPARAM lParam) {
  return real_.postMessage(window, message, wParam, lParam);
}

int VirtualSession::getMessage(Message& message) {
  for (;;) {
    // Queued messages come before timers, so a tick is handed out only when the queue is empty.
    if (takeQueued(message)) return message.message == WM_QUIT ? 0 : 1;
    auto due = takeDue();
    if (!due) {
      failIdle();
      // The quit message is made up for this caller and not posted, so nothing is left in the
      // queue for a later loop.
      message = Message{0, WM_QUIT, 0, 0};
      return 0;
    }
    Message tick;
    // The timer belonged to a window that is gone; the loop looks for something else and does not
    // return an empty tick.
    if (!runDue(*due, tick)) continue;
    if (!due->isTimer) {
      // After a scripted action the loop gets its turn to see what changed (its window may be
      // gone): what the action queued, or an empty message.
      if (!takeQueued(message)) message = Message{0, kWmNull, 0, 0};
      return message.message == WM_QUIT ? 0 : 1;
    }
    message = tick;
    return 1;
  }
}

// Characters come only from the driver's character(): a key press makes no WM_CHAR of its own.
void VirtualSession::translateMessage(const Message&) {}
LResult VirtualSession::dispatchMessage(const Message& message) {
  return real_.dispatchMessage(message);
}

bool VirtualSession::setTimer(WindowHandle window, std::uint32_t id, unsigned periodMs) {
  // A timer is refused for a window that does not exist, so no entry is made in the clock that
  // could never be delivered.
  if (!real_.isWindow(window)) return false;
  clock_.setTimer(window, id, periodMs);
  return true;
}
bool VirtualSession::killTimer(WindowHandle window, std::uint32_t id) {
  return clock_.killTimer(window, id);
}
// Code that measures time by tick count thus agrees with the timers, as both read the same clock.
std::uint32_t VirtualSession::tickCount() { return clock_.now(); }

bool VirtualSession::showWindow(WindowHandle window, int command) {
  return real_.showWindow(window, command);
}
bool VirtualSession::isWindowVisible(WindowHandle window) { return real_.isWindowVisible(window); }
bool VirtualSession::enableWindow(WindowHandle window, bool enable) {
  return real_.enableWindow(window, enable);
}
bool VirtualSession::isWindowEnabled(WindowHandle window) { return real_.isWindowEnabled(window); }
bool VirtualSession::isZoomed(WindowHandle window) { return real_.isZoomed(window); }
bool VirtualSession::moveWindow(WindowHandle window, int x, int y, int width, int height,
                                bool repaint) {
  return real_.moveWindow(window, x, y, width, height, repaint);
}
bool VirtualSession::setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y,
                                  int width, int height, unsigned flags) {
  return real_.setWindowPos(window, insertAfter, x, y, width, height, flags);
}
bool VirtualSession::windowRect(WindowHandle window, KRECT& rect) {
  return real_.windowRect(window, rect);
}
bool VirtualSession::clientRect(WindowHandle window, KRECT& rect) {
  return real_.clientRect(window, rect);
}
bool VirtualSession::setForegroundWindow(WindowHandle window) {
  return real_.setForegroundWindow(window);
}
void VirtualSession::updateWindow(WindowHandle window) { real_.updateWindow(window); }
KRECT VirtualSession::desktopRect() { return real_.desktopRect(); }
KRECT VirtualSession::workArea() { return real_.workArea(); }
void VirtualSession::setWindowRoundRegion(WindowHandle window, int right, int bottom,
                                          int ellipseW, int ellipseH) {
  real_.setWindowRoundRegion(window, right, bottom, ellipseW, ellipseH);
}
void VirtualSession::validate(WindowHandle window) { real_.validate(window); }

bool VirtualSession::trackMouseEvent(WindowHandle window, unsigned flags, unsigned) {
  if (!real_.isWindow(window)) return false;
  if (flags & TME_CANCEL) {
    // Cancelling drops the request without a notification.
    if (flags & TME_LEAVE) std::erase(leaveTracked_, window);
    return true;
  }
  if (!(flags & TME_LEAVE)) return true;
  // The comparison uses the window of the last input taken, not the cursor position already set by
  // input still in the queue.
  if (window != inputWindow_) {
    // As on Windows: asking while the cursor is elsewhere is answered at once.
    std::erase(leaveTracked_, window);
    notifyLeave(window);
  } else if (std::find(leaveTracked_.begin(), leaveTracked_.end(), window) ==
             leaveTracked_.end()) {
    leaveTracked_.push_back(window);
  }
  return true;
}

short VirtualSession::keyState(int virtualKey) {
  // 0xFF80 is negative as a short, so both a sign test and a test of the high bit report the key
  // as down. The lowest bit, which Windows uses for the toggle state, stays clear.
  return keys_[virtualKey & 0xFF] ? static_cast<short>(0xFF80) : 0;
}
// This is the point of the last mouse input posted, which may be ahead of the message being
// handled.
KPOINT VirtualSession::cursorPos() { return cursor_; }
WindowHandle VirtualSession::focus() { return real_.focus(); }
WindowHandle VirtualSession::setFocus(WindowHandle window) { return real_.setFocus(window); }
void VirtualSession::setCursor(int standardCursor) { real_.setCursor(standardCursor); }
bool VirtualSession::setClipboardText(const KString& text) { return real_.setClipboardText(text); }
bool VirtualSession::clipboardText(KString& text) { return real_.clipboardText(text); }

}  // namespace kesto::platform::win32
