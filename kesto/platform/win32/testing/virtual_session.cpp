// The Windows test session: real windows and queue, virtual time and input.
#include "kesto/platform/win32/testing/virtual_session.h"

#include <windows.h>

#include <vector>

#include "kesto/platform/simulation/size_loop.h"
#include "kesto/platform/win32/win32_handles.h"

namespace kesto::platform::win32 {

namespace {

// Where the real cursor waits during tests: no test window reaches the far corner, so the real
// display sends no pointer moves over them.
constexpr int kParkX = 1919, kParkY = 1079;

// Mouse and keyboard messages of the real devices: the tests' input is the session's own.
bool IsDeviceInput(unsigned message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK) ||
         message == WM_MOUSELEAVE || message == WM_NCMOUSELEAVE || message == WM_MOUSEHOVER;
}

bool IsToolkitWindow(HWND hwnd) {
  wchar_t name[8] = {};
  return GetClassNameW(hwnd, name, 8) && lstrcmpW(name, L"_gf_") == 0;
}

BOOL CALLBACK CollectToolkitWindow(HWND hwnd, LPARAM list) {
  if (IsToolkitWindow(hwnd)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
  return TRUE;
}

}  // namespace

VirtualSession::VirtualSession(Windowing& real)
    : SimulatedWindowing(port_, "test session", "Every toolkit window", real) {}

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
  resetSimulation(KPOINT{kParkX, kParkY});
}

void VirtualSession::destroyToolkitWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), CollectToolkitWindow,
                    reinterpret_cast<LPARAM>(&windows));
  for (HWND window : windows) {
    // An owner takes its owned windows with it; those are gone by the time they come up.
    if (IsWindow(window)) destroyWindow(HandleOf(window));
  }
}

int VirtualSession::cursorShape() {
  const HCURSOR shown = GetCursor();
  for (int id : {kCursorArrow, kCursorSizeNWSE, kCursorSizeNESW, kCursorSizeWE, kCursorSizeNS,
                 kCursorHand}) {
    if (shown && shown == LoadCursorW(nullptr, MAKEINTRESOURCEW(id))) return id;
  }
  return 0;
}

// ---- Windowing ------------------------------------------------------------------------------

bool VirtualSession::destroyWindow(WindowHandle window) {
  const bool destroyed = inner().destroyWindow(window);
  pump().windowGone(window);
  return destroyed;
}

LResult VirtualSession::defWindowProc(WindowHandle window, unsigned message, KWPARAM wParam,
                                      KLPARAM lParam) {
  if (message == WM_NCLBUTTONDOWN) {
    const int hit = static_cast<int>(wParam);
    if (StartsMoveSizeLoop(hit)) return pump().moveSizeLoop(window, hit);
    return 0;  // other hit codes start loops of their own on real input (menus, buttons)
  }
  return inner().defWindowProc(window, message, wParam, lParam);
}

// What the key types is read from the keyboard layout with the session's own key state, not the
// real keyboard's.
void VirtualSession::translateMessage(const Message& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return;
  const UINT virtualKey = static_cast<UINT>(message.wParam & 0xFF);
  const InputState& keys = pump().router().keys();
  BYTE state[256] = {};
  for (int k : {VK_SHIFT, VK_CONTROL, VK_MENU})
    if (keys.isDown(k)) state[k] = 0x80;
  if (keys.isToggled(VK_CAPITAL)) state[VK_CAPITAL] = 0x01;
  WCHAR typed[4] = {};
  const int count = ToUnicode(virtualKey, MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC), state,
                              typed, 4, 0);
  if (count != 1) return;
  PostMessageW(HwndOf(message.window), message.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR,
               typed[0], message.lParam);
}

LResult VirtualSession::dispatchMessage(const Message& message) {
  if (!message.window) return 0;
  return inner().dispatchMessage(message);
}

// ---- The router's port: the real window system ----------------------------------------------

WindowHandle VirtualSession::Port::windowAt(KPOINT screen) {
  const POINT point{screen.x, screen.y};
  const DWORD thread = GetCurrentThreadId();
  for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) {
    if (GetWindowThreadProcessId(h, nullptr) != thread || !IsWindowVisible(h) || IsIconic(h) ||
        !IsToolkitWindow(h))
      continue;
    RECT r{};
    if (!GetWindowRect(h, &r) || !PtInRect(&r, point)) continue;
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const bool shaped = GetWindowRgn(h, region) != ERROR;
    const bool inside = !shaped || PtInRegion(region, point.x - r.left, point.y - r.top);
    DeleteObject(region);
    if (inside) return HandleOf(h);
  }
  return 0;
}

WindowHandle VirtualSession::Port::captureWindow() { return HandleOf(GetCapture()); }
bool VirtualSession::Port::isLive(WindowHandle window) { return IsWindow(HwndOf(window)); }
bool VirtualSession::Port::isEnabled(WindowHandle window) {
  return IsWindowEnabled(HwndOf(window));
}
bool VirtualSession::Port::isForeground(WindowHandle window) {
  return GetForegroundWindow() == HwndOf(window);
}
void VirtualSession::Port::activateByClick(WindowHandle window) {
  SetForegroundWindow(HwndOf(window));  // a click activates the window
}
KPOINT VirtualSession::Port::clientOrigin(WindowHandle window) {
  RECT r{};
  GetWindowRect(HwndOf(window), &r);  // a borderless window is client area all over
  return KPOINT{r.left, r.top};
}
WindowHandle VirtualSession::Port::focusWindow() { return HandleOf(GetFocus()); }
unsigned VirtualSession::Port::scanCode(int virtualKey) {
  return MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC);
}
LResult VirtualSession::Port::send(WindowHandle window, unsigned message, KWPARAM wParam,
                                   KLPARAM lParam) {
  return SendMessageW(HwndOf(window), message, static_cast<WPARAM>(wParam),
                      static_cast<LPARAM>(lParam));
}
void VirtualSession::Port::post(WindowHandle window, unsigned message, KWPARAM wParam,
                                KLPARAM lParam) {
  PostMessageW(HwndOf(window), message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
}

// ---- The pump's port: the real queue --------------------------------------------------------

// Posted and sent messages first; real timer ticks do not count, time is virtual.
bool VirtualSession::Port::takePosted(Message& message) {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE)) {
    if (msg.message == WM_TIMER) continue;
    message = FromMsg(msg);
    return true;
  }
  return false;
}

// Paints and the other messages the system makes; the real devices' input is dropped (and a
// message posted meanwhile still comes first).
bool VirtualSession::Port::takeSystem(Message& message) {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message != WM_TIMER && !IsDeviceInput(msg.message)) {
      message = FromMsg(msg);
      return true;
    }
    if (takePosted(message)) return true;
  }
  return false;
}

void VirtualSession::Port::translate(const Message& message) {
  session_.translateMessage(message);
}

void VirtualSession::Port::dispatch(const Message& message) { session_.dispatchMessage(message); }

void VirtualSession::Port::requeueQuit(const Message& message) {
  PostQuitMessage(static_cast<int>(message.wParam));
}

void VirtualSession::Port::destroyWindows() { session_.destroyToolkitWindows(); }

bool VirtualSession::Port::sizeLoopLimits(WindowHandle window, MinMaxInfo& limits) {
  const HWND target = HwndOf(window);
  if (!IsWindow(target) || IsZoomed(target) || IsIconic(target)) return false;
  limits = MinMaxInfo{};
  limits.maxSize = KPOINT{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  limits.minTrackSize = KPOINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  limits.maxTrackSize = KPOINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  SendMessageW(target, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  return IsWindow(target);
}

KRECT VirtualSession::Port::windowRect(WindowHandle window) {
  RECT r{};
  GetWindowRect(HwndOf(window), &r);
  return KRECT{r.left, r.top, r.right, r.bottom};
}

void VirtualSession::Port::placeWindow(WindowHandle window, const KRECT& next) {
  const KRECT now = windowRect(window);
  if (now.left == next.left && now.top == next.top && now.right == next.right &&
      now.bottom == next.bottom)
    return;
  SetWindowPos(HwndOf(window), nullptr, next.left, next.top, next.right - next.left,
               next.bottom - next.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kesto::platform::win32
