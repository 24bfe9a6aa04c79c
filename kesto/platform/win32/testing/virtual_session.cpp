// The Windows test session: real windows and queue, virtual time and input.
#include "kesto/platform/win32/testing/virtual_session.h"

#include <windows.h>

#include <memory>
#include <vector>

#include "kesto/platform/simulation/size_loop.h"
#include "kesto/platform/win32/testing/screen_capture.h"
#include "kesto/platform/win32/testing/thread_windows.h"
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

// The thread's toolkit windows go, through the session (their timers and tracking with them).
void DestroyToolkitWindows(VirtualSession& session) {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), CollectToolkitWindow,
                    reinterpret_cast<LPARAM>(&windows));
  for (HWND window : windows) {
    // An owner takes its owned windows with it; those are gone by the time they come up.
    if (IsWindow(window)) session.destroyWindow(HandleOf(window));
  }
}

// The real window system as the message pump and the input router see it.
class SessionPort final : public QueuePort {
 public:
  explicit SessionPort(VirtualSession& session) : session_(session) {}

  // ---- For the router ----
  // The topmost shown toolkit window of this thread whose region holds the screen point.
  WindowHandle windowAt(KPOINT screen) override {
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
  WindowHandle captureWindow() override { return HandleOf(GetCapture()); }
  bool isLive(WindowHandle window) override { return IsWindow(HwndOf(window)); }
  bool isEnabled(WindowHandle window) override { return IsWindowEnabled(HwndOf(window)); }
  bool isForeground(WindowHandle window) override {
    return GetForegroundWindow() == HwndOf(window);
  }
  void activateByClick(WindowHandle window) override { SetForegroundWindow(HwndOf(window)); }
  // A borderless window is client area all over.
  KPOINT clientOrigin(WindowHandle window) override {
    const KRECT r = windowRect(window);
    return KPOINT{r.left, r.top};
  }
  WindowHandle focusWindow() override { return HandleOf(GetFocus()); }
  unsigned scanCode(int virtualKey) override {
    return MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC);
  }
  LResult send(WindowHandle window, unsigned message, KWPARAM wParam, KLPARAM lParam) override {
    return SendMessageW(HwndOf(window), message, static_cast<WPARAM>(wParam),
                        static_cast<LPARAM>(lParam));
  }
  void post(WindowHandle window, unsigned message, KWPARAM wParam, KLPARAM lParam) override {
    PostMessageW(HwndOf(window), message, static_cast<WPARAM>(wParam),
                 static_cast<LPARAM>(lParam));
  }

  // ---- For the pump: the real queue ----
  // Posted and sent messages first; real timer ticks do not count, time is virtual.
  bool takePosted(Message& message) override {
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
  bool takeSystem(Message& message) override {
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
  void translate(const Message& message) override { session_.translateMessage(message); }
  void dispatch(const Message& message) override { session_.dispatchMessage(message); }
  void requeueQuit(const Message& message) override {
    PostQuitMessage(static_cast<int>(message.wParam));
  }
  void destroyWindows() override { DestroyToolkitWindows(session_); }
  bool sizeLoopLimits(WindowHandle window, MinMaxInfo& limits) override {
    const HWND target = HwndOf(window);
    if (!IsWindow(target) || IsZoomed(target) || IsIconic(target)) return false;
    limits = MinMaxInfo{};
    limits.maxSize = KPOINT{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    limits.minTrackSize =
        KPOINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    limits.maxTrackSize =
        KPOINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    SendMessageW(target, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    return IsWindow(target);
  }
  KRECT windowRect(WindowHandle window) override {
    RECT r{};
    GetWindowRect(HwndOf(window), &r);
    return KRECT{r.left, r.top, r.right, r.bottom};
  }
  void placeWindow(WindowHandle window, const KRECT& next) override {
    const KRECT now = windowRect(window);
    if (now.left == next.left && now.top == next.top && now.right == next.right &&
        now.bottom == next.bottom)
      return;
    SetWindowPos(HwndOf(window), nullptr, next.left, next.top, next.right - next.left,
                 next.bottom - next.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }

 private:
  VirtualSession& session_;
};

}  // namespace

VirtualSession::VirtualSession(Windowing& real)
    : SimulatedWindowing(std::make_unique<SessionPort>(*this), "test session",
                         "Every toolkit window", real) {}

// ---- Session control ------------------------------------------------------------------------

void VirtualSession::reset() {
  SetCursorPos(kParkX, kParkY);
  DestroyToolkitWindows(*this);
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

int VirtualSession::cursorShape() {
  const HCURSOR shown = GetCursor();
  for (int id : {kCursorArrow, kCursorWait, kCursorSizeNWSE, kCursorSizeNESW, kCursorSizeWE,
                 kCursorSizeNS, kCursorHand}) {
    if (shown && shown == LoadCursorW(nullptr, MAKEINTRESOURCEW(id))) return id;
  }
  return 0;
}

KCOLOR VirtualSession::pixel(WindowHandle window, int x, int y) {
  return CapturePixel(window, x, y);
}
bool VirtualSession::capture(WindowHandle window, ScreenPixels& pixels) {
  return CaptureClient(window, pixels);
}
bool VirtualSession::savePng(const ScreenPixels& pixels, const std::string& path) {
  return SavePng(pixels, path);
}
bool VirtualSession::loadPng(const std::string& path, ScreenPixels& pixels) {
  return LoadPng(path, pixels);
}
std::vector<WindowHandle> VirtualSession::windowsTopFirst() const {
  return ThreadWindowsTopFirst();
}
WindowHandle VirtualSession::activeWindow() const { return ActiveThreadWindow(); }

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

}  // namespace kesto::platform::win32
