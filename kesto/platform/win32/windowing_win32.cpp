// The win32 windowing backend: every operation is the USER32 call of the same name (with
// _TrackMouseEvent from COMCTL32, and Shell_NotifyIconW from SHELL32 in notification_area.cpp).
// Handles cross the contract as 32-bit values, which is what they are on 32-bit Windows.
#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <cwchar>

#include "kesto/platform/backend.h"
#include "kesto/platform/size_limits.h"
#include "kesto/platform/win32/notification_area.h"
#include "kesto/platform/win32/win32_handles.h"

namespace kesto::platform::win32 {

namespace {

// Registration, creation and unregistration all look the class up by this one string, so they must
// keep using the same constant.
constexpr const wchar_t* kClassName = L"_gf_";

// WM_GETMINMAXINFO's MINMAXINFO reaches the toolkit as it is.
static_assert(sizeof(MinMaxInfo) == sizeof(MINMAXINFO));
// Equal sizes alone would miss swapped fields. The toolkit writes its limits straight into the
// system's structure through lParam, so each field must sit at the same offset.
static_assert(offsetof(MinMaxInfo, minTrackSize) == offsetof(MINMAXINFO, ptMinTrackSize));
static_assert(offsetof(MinMaxInfo, maxTrackSize) == offsetof(MINMAXINFO, ptMaxTrackSize));
static_assert(sizeof(KRECT) == sizeof(RECT) && sizeof(KPOINT) == sizeof(POINT));

// The toolkit's window procedure, as registered with registerWindowClass.
WindowProc toolkitProc = nullptr;

// The class's real window procedure: hands every message to the toolkit's, with WM_CREATE's
// CREATESTRUCT replaced by the creation value given to CreateWindowExW.
LRESULT CALLBACK Trampoline(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!toolkitProc) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_CREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    lParam = static_cast<LPARAM>(reinterpret_cast<std::uintptr_t>(create->lpCreateParams));
  }
  return toolkitProc(HandleOf(hwnd), message, wParam, lParam);
}

KRECT ToKRect(const RECT& r) { return KRECT{r.left, r.top, r.right, r.bottom}; }

class Win32Windowing final : public Windowing {
 public:
  KMODULE executableModule() override { return GetModuleHandleW(nullptr); }

  bool registerWindowClass(KMODULE module, WindowProc proc) override {
    toolkitProc = proc;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;  // 48 bytes
    wc.style = 0;
    wc.lpfnWndProc = Trampoline;
    wc.hInstance = static_cast<HINSTANCE>(module);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    return RegisterClassExW(&wc) != 0;
  }

  // The system refuses to unregister a class that still has windows, so destroy them first. The
  // result is dropped and toolkitProc stays set.
  void unregisterWindowClass(KMODULE module) override {
    UnregisterClassW(kClassName, static_cast<HINSTANCE>(module));
  }

  WindowHandle createWindow(const KCHAR* title, std::uint32_t style, int x, int y, int width,
                            int height, WindowHandle owner, KMODULE module,
                            std::uint32_t creationValue) override {
    // Held to what a window may be (size_limits.h), as on the headless display.
    HWND hwnd =
        CreateWindowExW(0, kClassName, title, style, ClampWindowPosition(x), ClampWindowPosition(y),
                        ClampWindowSide(width), ClampWindowSide(height), HwndOf(owner), nullptr,
                        static_cast<HINSTANCE>(module),
                        reinterpret_cast<LPVOID>(static_cast<std::uintptr_t>(creationValue)));
    return HandleOf(hwnd);
  }

  bool destroyWindow(WindowHandle window) override { return DestroyWindow(HwndOf(window)); }
  bool isWindow(WindowHandle window) override {
    return window != 0 && IsWindow(HwndOf(window));
  }

  void setWindowWord(WindowHandle window, std::uint32_t value) override {
    SetWindowLongW(HwndOf(window), GWL_USERDATA, static_cast<LONG>(value));
  }
  std::uint32_t windowWord(WindowHandle window) override {
    return static_cast<std::uint32_t>(GetWindowLongW(HwndOf(window), GWL_USERDATA));
  }

  LResult defWindowProc(WindowHandle window, unsigned message, KWPARAM wParam,
                        KLPARAM lParam) override {
    return DefWindowProcW(HwndOf(window), message, wParam, lParam);
  }

  std::uint32_t extendedStyle(WindowHandle window) override {
    return static_cast<std::uint32_t>(GetWindowLongW(HwndOf(window), GWL_EXSTYLE));
  }
  void setExtendedStyle(WindowHandle window, std::uint32_t exStyle) override {
    SetWindowLongW(HwndOf(window), GWL_EXSTYLE, static_cast<LONG>(exStyle));
  }

  int setLayeredAttributes(WindowHandle window, std::uint32_t colorKey, int alpha,
                           std::uint32_t flags, bool& found) override {
    using SetLayered = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    FARPROC entry = user32 ? GetProcAddress(user32, "SetLayeredWindowAttributes") : nullptr;
    found = entry != nullptr;
    if (!entry) return 0;
    auto fn = reinterpret_cast<SetLayered>(reinterpret_cast<void (*)()>(entry));
    return fn(HwndOf(window), colorKey, static_cast<BYTE>(alpha), flags);
  }

  int windowText(WindowHandle window, KCHAR* buffer, int count) override {
    return GetWindowTextW(HwndOf(window), buffer, count);
  }
  bool setWindowText(WindowHandle window, const KCHAR* text) override {
    return SetWindowTextW(HwndOf(window), text);
  }

  LResult sendMessage(WindowHandle window, unsigned message, KWPARAM wParam,
                      KLPARAM lParam) override {
    return SendMessageW(HwndOf(window), message, wParam, lParam);
  }
  bool postMessage(WindowHandle window, unsigned message, KWPARAM wParam,
                   KLPARAM lParam) override {
    return PostMessageW(HwndOf(window), message, wParam, lParam);
  }

  int getMessage(Message& message) override {
    MSG msg{};
    BOOL result = GetMessageW(&msg, nullptr, 0, 0);
    if (result == -1) {
      message = Message{};
      return 1;
    }
    message = FromMsg(msg);
    return result ? 1 : 0;
  }
  void translateMessage(const Message& message) override {
    MSG msg = ToMsg(message);
    TranslateMessage(&msg);
  }
  LResult dispatchMessage(const Message& message) override {
    MSG msg = ToMsg(message);
    return DispatchMessageW(&msg);
  }

  bool setTimer(WindowHandle window, std::uint32_t id, unsigned periodMs) override {
    return SetTimer(HwndOf(window), id, periodMs, nullptr) != 0;
  }
  bool killTimer(WindowHandle window, std::uint32_t id) override {
    return KillTimer(HwndOf(window), id);
  }
  std::uint32_t tickCount() override { return GetTickCount(); }
  LocalTime localTime() override {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    return LocalTime{st.wYear, st.wMonth, st.wDayOfWeek, st.wDay,
                     st.wHour, st.wMinute, st.wSecond, st.wMilliseconds};
  }

  bool showWindow(WindowHandle window, int command) override {
    return ShowWindow(HwndOf(window), command);
  }
  bool isWindowVisible(WindowHandle window) override {
    return IsWindowVisible(HwndOf(window));
  }
  bool enableWindow(WindowHandle window, bool enable) override {
    return EnableWindow(HwndOf(window), enable);
  }
  bool isWindowEnabled(WindowHandle window) override {
    return IsWindowEnabled(HwndOf(window));
  }
  bool isZoomed(WindowHandle window) override { return IsZoomed(HwndOf(window)); }
  bool moveWindow(WindowHandle window, int x, int y, int width, int height,
                  bool repaint) override {
    return MoveWindow(HwndOf(window), ClampWindowPosition(x), ClampWindowPosition(y),
                      ClampWindowSide(width), ClampWindowSide(height), repaint);
  }
  bool setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int width,
                    int height, unsigned flags) override {
    return SetWindowPos(HwndOf(window), HwndOf(insertAfter), ClampWindowPosition(x),
                        ClampWindowPosition(y), ClampWindowSide(width), ClampWindowSide(height),
                        flags);
  }
  bool windowRect(WindowHandle window, KRECT& rect) override {
    RECT r{};
    if (!GetWindowRect(HwndOf(window), &r)) return false;
    rect = ToKRect(r);
    return true;
  }
  bool clientRect(WindowHandle window, KRECT& rect) override {
    RECT r{};
    if (!GetClientRect(HwndOf(window), &r)) return false;
    rect = ToKRect(r);
    return true;
  }
  bool setForegroundWindow(WindowHandle window) override {
    return SetForegroundWindow(HwndOf(window));
  }
  void updateWindow(WindowHandle window) override { UpdateWindow(HwndOf(window)); }

  KRECT desktopRect() override {
    RECT r{};
    GetClientRect(GetDesktopWindow(), &r);
    return ToKRect(r);
  }
  KRECT workArea() override {
    RECT r{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
    return ToKRect(r);
  }
  KRECT monitorWorkArea(WindowHandle window) override {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    const HMONITOR monitor =
        window ? MonitorFromWindow(win32::HwndOf(window), MONITOR_DEFAULTTONEAREST)
               : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    if (!monitor || !GetMonitorInfoW(monitor, &info)) return workArea();
    return ToKRect(info.rcWork);
  }

  void setWindowRoundRegion(WindowHandle window, int right, int bottom, int ellipseW,
                            int ellipseH) override {
    HRGN region = CreateRoundRectRgn(0, 0, right, bottom, ellipseW, ellipseH);
    if (!region) return;
    // On success the window owns the region; otherwise it is still ours to free.
    if (!SetWindowRgn(HwndOf(window), region, FALSE)) DeleteObject(region);
  }

  void validate(WindowHandle window) override {
    PAINTSTRUCT ps;
    HWND hwnd = HwndOf(window);
    if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
  }

  bool trackMouseEvent(WindowHandle window, unsigned flags, unsigned hoverMs) override {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = flags;
    track.hwndTrack = HwndOf(window);
    track.dwHoverTime = hoverMs;
    return _TrackMouseEvent(&track);
  }
  short keyState(int virtualKey) override { return GetKeyState(virtualKey); }
  KPOINT cursorPos() override {
    POINT p{};
    GetCursorPos(&p);
    return KPOINT{p.x, p.y};
  }
  WindowHandle focus() override { return HandleOf(GetFocus()); }
  WindowHandle setFocus(WindowHandle window) override {
    return HandleOf(SetFocus(HwndOf(window)));
  }
  void setCursor(int standardCursor) override {
    SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(standardCursor)));
  }

  WindowHandle setCapture(WindowHandle window) override {
    return HandleOf(SetCapture(HwndOf(window)));
  }
  bool releaseCapture() override { return ReleaseCapture(); }
  WindowHandle capture() override { return HandleOf(GetCapture()); }

  IconHandle loadSystemIcon(int id) override {
    return reinterpret_cast<IconHandle>(LoadIconW(nullptr, MAKEINTRESOURCEW(id)));
  }
  bool messageBeep(unsigned type) override { return MessageBeep(type) != 0; }

  bool setClipboardText(const KString& text) override {
    // EmptyClipboard makes the window that opened the clipboard its owner; without one,
    // SetClipboardData fails. A message-only window serves for the one call.
    HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    bool done = false;
    if (OpenClipboard(owner)) {
      // The old contents are gone from here on, even if a later step fails and the method returns
      // false.
      EmptyClipboard();
      const std::size_t length = std::wcslen(text.c_str());  // the clipboard text ends at a NUL
      HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (length + 1) * sizeof(wchar_t));
      if (void* p = memory ? GlobalLock(memory) : nullptr) {
        std::wmemcpy(static_cast<wchar_t*>(p), text.c_str(), length + 1);
        GlobalUnlock(memory);
        // On success the system owns the block, so it must not be touched or freed afterwards; the
        // check below frees it only when the handover did not happen.
        done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
      }
      if (memory && !done) GlobalFree(memory);
      CloseClipboard();
    }
    if (owner) DestroyWindow(owner);
    return done;
  }

  bool clipboardText(KString& text) override {
    if (!OpenClipboard(nullptr)) return false;
    bool done = false;
    // The block stays the clipboard's property and may be used only until CloseClipboard, so the
    // text is copied out and the handle is not freed.
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* p = static_cast<const wchar_t*>(GlobalLock(data))) {
        // Another program wrote this block: read no further than its size, NUL or not.
        const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
        std::size_t length = 0;
        while (length < capacity && p[length] != L'\0') ++length;
        // A 4-byte block holding "ab" with no NUL has a capacity of 2 and yields "ab". Empty text
        // still counts as success; on failure the caller's string is untouched.
        text.assign(p, length);
        GlobalUnlock(data);
        done = true;
      }
    }
    CloseClipboard();
    return done;
  }

  bool notifyIcon(TrayAction action, const TrayIcon& icon) override {
    return NotifyIcon(action, icon);
  }
};

}  // namespace

}  // namespace kesto::platform::win32

namespace kesto::platform {

Windowing& DefaultWindowing() {
  static win32::Win32Windowing instance;
  return instance;
}

}  // namespace kesto::platform
