// The Windows test session: real windows and queue, virtual time and input.
#include "kesto/platform/win32/testing/virtual_session.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "kesto/platform/simulation/size_loop.h"
#include "kesto/platform/win32/win32_handles.h"

namespace kesto::platform::win32 {

namespace {

// Where the real cursor waits during tests: no test window reaches the far corner, so the real
// display sends no pointer moves over them.
constexpr int kParkX = 1919, kParkY = 1079;
constexpr std::uint32_t kForever = std::numeric_limits<std::uint32_t>::max();

// Mouse and keyboard messages of the real devices: the tests' input is the session's own.
bool isDeviceInput(unsigned message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK) ||
         message == WM_MOUSELEAVE || message == WM_NCMOUSELEAVE || message == WM_MOUSEHOVER;
}

bool isToolkitWindow(HWND hwnd) {
  wchar_t name[8] = {};
  return GetClassNameW(hwnd, name, 8) && lstrcmpW(name, L"_gf_") == 0;
}

BOOL CALLBACK collectToolkitWindow(HWND hwnd, LPARAM list) {
  if (isToolkitWindow(hwnd)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
  return TRUE;
}

void placeWindow(HWND hwnd, const KRECT& next) {
  RECT now{};
  GetWindowRect(hwnd, &now);
  if (now.left == next.left && now.top == next.top && now.right == next.right &&
      now.bottom == next.bottom)
    return;
  SetWindowPos(hwnd, nullptr, next.left, next.top, next.right - next.left, next.bottom - next.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

VirtualSession::VirtualSession(Windowing& real) : real_(real) {}

// ---- Session control ------------------------------------------------------------------------

void VirtualSession::reset() {
  SetCursorPos(kParkX, kParkY);
  destroyToolkitWindows();
  // Whatever is left in the queue belongs to the previous test. Paint requests are dispatched,
  // because the system repeats WM_PAINT until the window is validated.
  MSG msg;
  for (int guard = 0; guard < 100000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
    if (msg.message == WM_PAINT) DispatchMessageW(&msg);
  }
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
  clock_.reset();
  beeps_.clear();
  queuedCursor_ = KPOINT{kParkX, kParkY};
  router_.reset(queuedCursor_);
}

void VirtualSession::destroyToolkitWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), collectToolkitWindow,
                    reinterpret_cast<LPARAM>(&windows));
  for (HWND window : windows) {
    // An owner takes its owned windows with it; those are gone by the time they come up.
    if (IsWindow(window)) destroyWindow(handle(window));
  }
}

// ---- The queue and virtual time -------------------------------------------------------------

VirtualSession::Taken VirtualSession::take(std::uint32_t limit, bool wait, Message& message,
                                           ScriptedInput& input) {
  for (;;) {
    MSG msg;
    if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE)) {
      if (msg.message == WM_TIMER) continue;  // time is virtual: real ticks do not count
      message = fromMsg(msg);
      return Taken::Message;
    }
    if (router_.take(input)) return Taken::Input;
    if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_TIMER || isDeviceInput(msg.message)) continue;
      message = fromMsg(msg);
      return Taken::Message;
    }

    const LoopClock::Step step = router_.stepClock(limit, wait);
    switch (step.kind) {
      case LoopClock::Step::Kind::Nothing:
        return Taken::Nothing;
      case LoopClock::Step::Kind::Failed:  // reported by the router
        return Taken::Failed;
      case LoopClock::Step::Kind::Ran:
        if (wait) return Taken::Ran;
        continue;
      case LoopClock::Step::Kind::Hover:  // posted by the router
        continue;
      case LoopClock::Step::Kind::Timer:
        if (!IsWindow(hwnd(step.window))) {
          clock_.killWindowTimers(step.window);  // the window went away with its timers
          continue;
        }
        message = Message{step.window, WM_TIMER, static_cast<KWPARAM>(step.timerId), 0};
        return Taken::Message;
    }
  }
}

void VirtualSession::failIdle(const std::string& text) {
  if (failureHook_)
    failureHook_(text);
  else
    std::fprintf(stderr, "%s\n", text.c_str());
  destroyToolkitWindows();
}

int VirtualSession::getMessage(Message& message) {
  for (;;) {
    ScriptedInput input;
    switch (take(kForever, true, message, input)) {
      case Taken::Message:
        return message.message == WM_QUIT ? 0 : 1;
      case Taken::Input:
        if (router_.toMessage(input, message)) return 1;
        break;
      case Taken::Ran:
        // The loop gets its turn to see what the action changed (its window may be gone).
        message = Message{0, kWmNull, 0, 0};
        return 1;
      case Taken::Failed:
      case Taken::Nothing:
        message = Message{0, WM_QUIT, 0, 0};  // the loop ends as if the application had quit
        return 0;
    }
  }
}

void VirtualSession::pumpUntil(std::uint32_t limit) {
  for (;;) {
    Message message;
    ScriptedInput input;
    switch (take(limit, false, message, input)) {
      case Taken::Nothing:
      case Taken::Failed:
        return;
      case Taken::Ran:
        continue;
      case Taken::Message:
        if (message.message == WM_QUIT) continue;  // nobody here to quit
        break;
      case Taken::Input:
        if (!router_.toMessage(input, message)) continue;
        break;
    }
    translateMessage(message);
    dispatchMessage(message);
  }
}

void VirtualSession::advance(unsigned ms) {
  const std::uint32_t target = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(std::uint64_t{clock_.now()} + ms, kForever));
  pumpUntil(target);
  clock_.moveTo(target);
}

void VirtualSession::runUntilIdle() { pumpUntil(clock_.now()); }

// ---- Input ----------------------------------------------------------------------------------

KPOINT VirtualSession::clientToScreen(WindowHandle window, int x, int y) {
  KRECT r{};
  real_.windowRect(window, r);  // a borderless window is client area all over
  return KPOINT{r.left + x, r.top + y};
}

void VirtualSession::mouseMove(WindowHandle window, int x, int y) {
  queuedCursor_ = clientToScreen(window, x, y);
  queueInput(ScriptedInput::move(queuedCursor_));
}

void VirtualSession::mouseButton(WindowHandle window, int x, int y, Button button, bool down) {
  const KPOINT screen = clientToScreen(window, x, y);
  if (!samePoint(screen, queuedCursor_)) mouseMove(window, x, y);
  queueInput(ScriptedInput::press(screen, static_cast<int>(button), down));
}

void VirtualSession::wheel(WindowHandle window, int x, int y, int delta) {
  const KPOINT screen = clientToScreen(window, x, y);
  if (!samePoint(screen, queuedCursor_)) mouseMove(window, x, y);
  queueInput(ScriptedInput::wheel(screen, delta));
}

void VirtualSession::key(int virtualKey, bool down) {
  queueInput(ScriptedInput::key(virtualKey, down));
}

void VirtualSession::character(KCHAR ch) { queueInput(ScriptedInput::typed(ch)); }

// ---- The router's port: the real window system ----

WindowHandle VirtualSession::Port::windowAt(KPOINT screen) {
  const POINT point{screen.x, screen.y};
  const DWORD thread = GetCurrentThreadId();
  for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) {
    if (GetWindowThreadProcessId(h, nullptr) != thread || !IsWindowVisible(h) || IsIconic(h) ||
        !isToolkitWindow(h))
      continue;
    RECT r{};
    if (!GetWindowRect(h, &r) || !PtInRect(&r, point)) continue;
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const bool shaped = GetWindowRgn(h, region) != ERROR;
    const bool inside = !shaped || PtInRegion(region, point.x - r.left, point.y - r.top);
    DeleteObject(region);
    if (inside) return handle(h);
  }
  return 0;
}

bool VirtualSession::Port::isLive(WindowHandle window) { return IsWindow(hwnd(window)); }
bool VirtualSession::Port::isEnabled(WindowHandle window) {
  return IsWindowEnabled(hwnd(window));
}
bool VirtualSession::Port::isForeground(WindowHandle window) {
  return GetForegroundWindow() == hwnd(window);
}
void VirtualSession::Port::activateByClick(WindowHandle window) {
  SetForegroundWindow(hwnd(window));  // a click activates the window
}
KPOINT VirtualSession::Port::clientOrigin(WindowHandle window) {
  return session_.clientToScreen(window, 0, 0);
}
WindowHandle VirtualSession::Port::focusWindow() { return handle(GetFocus()); }
unsigned VirtualSession::Port::scanCode(int virtualKey) {
  return MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC);
}
LResult VirtualSession::Port::send(WindowHandle window, unsigned message, KWPARAM wParam,
                                   KLPARAM lParam) {
  return SendMessageW(hwnd(window), message, static_cast<WPARAM>(wParam),
                      static_cast<LPARAM>(lParam));
}
void VirtualSession::Port::post(WindowHandle window, unsigned message, KWPARAM wParam,
                                KLPARAM lParam) {
  PostMessageW(hwnd(window), message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
}
void VirtualSession::Port::idleFailed(const std::string& text) { session_.failIdle(text); }

// What the key types is read from the keyboard layout with the session's own key state, not the
// real keyboard's.
void VirtualSession::translateMessage(const Message& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return;
  const UINT virtualKey = static_cast<UINT>(message.wParam & 0xFF);
  BYTE state[256] = {};
  for (int k : {VK_SHIFT, VK_CONTROL, VK_MENU})
    if (router_.keys().isDown(k)) state[k] = 0x80;
  if (router_.keys().isToggled(VK_CAPITAL)) state[VK_CAPITAL] = 0x01;
  WCHAR typed[4] = {};
  const int count = ToUnicode(virtualKey, MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC), state,
                              typed, 4, 0);
  if (count != 1) return;
  PostMessageW(hwnd(message.window), message.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR,
               typed[0], message.lParam);
}

LResult VirtualSession::dispatchMessage(const Message& message) {
  if (!message.window) return 0;
  return real_.dispatchMessage(message);
}

// ---- Leave and hover ------------------------------------------------------------------------

bool VirtualSession::trackMouseEvent(WindowHandle window, unsigned flags, unsigned hoverMs) {
  return router_.trackMouseEvent(window, flags, hoverMs);
}

// ---- The system's move and size loops -------------------------------------------------------

LResult VirtualSession::moveSizeLoop(WindowHandle window, int hitCode) {
  const HWND target = hwnd(window);
  if (!IsWindow(target) || IsZoomed(target) || IsIconic(target) ||
      !router_.keys().isDown(VK_LBUTTON))
    return 0;
  MinMaxInfo limits{};
  limits.maxSize = KPOINT{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  limits.minTrackSize = KPOINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  limits.maxTrackSize = KPOINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  SendMessageW(target, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  if (!IsWindow(target)) return 0;
  SendMessageW(target, WM_ENTERSIZEMOVE, 0, 0);
  if (!IsWindow(target)) return 0;

  RECT rect{};
  GetWindowRect(target, &rect);
  const SizeLoop loop(hitCode, router_.cursor(), KRECT{rect.left, rect.top, rect.right, rect.bottom},
                      limits);

  while (IsWindow(target) && router_.keys().isDown(VK_LBUTTON)) {
    Message message;
    ScriptedInput input;
    const Taken taken = take(kForever, true, message, input);
    if (taken == Taken::Failed || taken == Taken::Nothing) break;
    if (taken == Taken::Ran) continue;
    if (taken == Taken::Message) {
      if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));  // for the loop that ends on it
        break;
      }
      translateMessage(message);
      dispatchMessage(message);
      continue;
    }
    const SizeLoop::Effect effect = loop.take(input, router_.keys(), router_.cursor());
    if (effect.place) placeWindow(target, effect.rect);
    if (effect.ends) break;
  }

  if (IsWindow(target)) SendMessageW(target, WM_EXITSIZEMOVE, 0, 0);
  router_.checkTracking();
  return 0;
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
  const bool destroyed = real_.destroyWindow(window);
  clock_.killWindowTimers(window);
  router_.windowGone(window);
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
    if (startsMoveSizeLoop(hit)) return moveSizeLoop(window, hit);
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

bool VirtualSession::setTimer(WindowHandle window, std::uint32_t id, unsigned periodMs) {
  if (!window || !real_.isWindow(window)) return false;
  clock_.setTimer(window, id, periodMs);
  return true;
}
bool VirtualSession::killTimer(WindowHandle window, std::uint32_t id) {
  return window && clock_.killTimer(window, id);
}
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

short VirtualSession::keyState(int virtualKey) { return router_.keys().keyState(virtualKey); }
KPOINT VirtualSession::cursorPos() { return router_.cursor(); }
WindowHandle VirtualSession::focus() { return real_.focus(); }
WindowHandle VirtualSession::setFocus(WindowHandle window) { return real_.setFocus(window); }
void VirtualSession::setCursor(int standardCursor) { real_.setCursor(standardCursor); }
int VirtualSession::cursorShape() {
  const HCURSOR shown = GetCursor();
  for (int id : {kCursorArrow, kCursorWait, kCursorSizeNWSE, kCursorSizeNESW, kCursorSizeWE,
                 kCursorSizeNS, kCursorHand}) {
    if (shown && shown == LoadCursorW(nullptr, MAKEINTRESOURCEW(id))) return id;
  }
  return 0;
}
IconHandle VirtualSession::loadSystemIcon(int id) { return real_.loadSystemIcon(id); }
// Tests make no sound; they look at what was asked for.
bool VirtualSession::messageBeep(unsigned type) {
  beeps_.push_back(type);
  return true;
}

bool VirtualSession::setClipboardText(const KString& text) { return real_.setClipboardText(text); }
bool VirtualSession::clipboardText(KString& text) { return real_.clipboardText(text); }

}  // namespace kesto::platform::win32
