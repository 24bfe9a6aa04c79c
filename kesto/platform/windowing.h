// The windowing contract: everything the toolkit asks of the window system. The toolkit's logic
// calls only this interface; the win32 backend maps each operation onto the USER32 call of the
// same name, the headless backend provides a virtual display inside the process.
//
// Messages keep their Win32 numbers and parameters. Window handles are 32-bit values; 0 is none.
#pragma once

#include <cstdint>
#include <string>

#include "kesto/kesto.h"

namespace kesto::platform {

using WindowHandle = KHWND;
using LResult = std::intptr_t;
using KString = std::basic_string<KCHAR>;
// An icon HandleOf (HICON on Windows); 0 is none.
using IconHandle = std::uintptr_t;

// The toolkit's window procedure. WM_CREATE arrives with lParam = the creation value given to
// createWindow (not a CREATESTRUCT); WM_GETMINMAXINFO with lParam = MinMaxInfo*.
using WindowProc = LResult (*)(WindowHandle window, unsigned message, KWPARAM wParam,
                               KLPARAM lParam);

// GetLocalTime's SYSTEMTIME, field for field: the local date and time. dayOfWeek is 0 for Sunday.
struct LocalTime {
  int year = 0, month = 0, dayOfWeek = 0, day = 0;
  int hour = 0, minute = 0, second = 0, milliseconds = 0;
};

struct Message {
  WindowHandle window = 0;
  unsigned message = 0;
  KWPARAM wParam = 0;
  KLPARAM lParam = 0;
};

// Same layout as the Win32 MINMAXINFO.
struct MinMaxInfo {
  KPOINT reserved, maxSize, maxPosition, minTrackSize, maxTrackSize;
};

// Win32 window style bits the toolkit uses.
inline constexpr std::uint32_t kStylePopup = 0x80000000u;
inline constexpr std::uint32_t kStyleClipSiblings = 0x04000000u;
inline constexpr std::uint32_t kStyleClipChildren = 0x02000000u;
inline constexpr std::uint32_t kStyleThickFrame = 0x00040000u;
inline constexpr std::uint32_t kExStyleLayered = 0x00080000u;

// Show commands (the public SW_* of kesto.h).
inline constexpr int kShowHide = SW_HIDE, kShowNormal = SW_SHOWNORMAL,
                     kShowMinimized = SW_SHOWMINIMIZED, kShowMaximize = SW_MAXIMIZE,
                     kShow = SW_SHOW;

// SetWindowPos flags (the public SWP_* of kesto.h).
inline constexpr unsigned kSwpNoSize = SWP_NOSIZE, kSwpNoMove = SWP_NOMOVE,
                          kSwpNoZOrder = SWP_NOZORDER, kSwpNoRedraw = SWP_NOREDRAW,
                          kSwpNoActivate = SWP_NOACTIVATE, kSwpShowWindow = SWP_SHOWWINDOW,
                          kSwpHideWindow = SWP_HIDEWINDOW;

// TrackMouseEvent flags.
inline constexpr unsigned kTrackHover = 0x1, kTrackLeave = 0x2;

// Virtual keys the toolkit reads (the public VK_* of kesto.h).
inline constexpr int kVkLButton = VK_LBUTTON, kVkRButton = VK_RBUTTON, kVkTab = VK_TAB,
                     kVkReturn = VK_RETURN, kVkShift = VK_SHIFT, kVkControl = VK_CONTROL;

// Standard cursors (Win32 IDC_* numbers).
inline constexpr int kCursorArrow = 32512, kCursorIBeam = 32513, kCursorWait = 32514,
                     kCursorSizeNWSE = 32642, kCursorSizeNESW = 32643, kCursorSizeWE = 32644,
                     kCursorSizeNS = 32645, kCursorHand = 32649;

// The system's icons (Win32 IDI_* numbers).
inline constexpr int kIconApplication = 32512, kIconHand = 32513, kIconQuestion = 32514,
                     kIconExclamation = 32515, kIconAsterisk = 32516;

// Non-client hit codes used to start the system's move and size loops.
inline constexpr int kHitCaption = 2, kHitLeft = 10, kHitRight = 11, kHitTop = 12,
                     kHitTopLeft = 13, kHitTopRight = 14, kHitBottom = 15, kHitBottomLeft = 16,
                     kHitBottomRight = 17;

// Win32 message numbers the toolkit handles that the public header does not name.
inline constexpr unsigned kWmNull = 0x0000, kWmPaint = 0x000F, kWmEraseBkgnd = 0x0014,
                          kWmActivateApp = 0x001C, kWmGetMinMaxInfo = 0x0024,
                          kWmGetIcon = 0x007F, kWmSetIcon = 0x0080, kWmNcCreate = 0x0081,
                          kWmNcDestroy = 0x0082,
                          kWmNcCalcSize = 0x0083, kWmNcPaint = 0x0085, kWmNcActivate = 0x0086,
                          kWmActivate = 0x0006, kWmNcLButtonDown = 0x00A1, kWmQuit = 0x0012,
                          kWmSysMenuRequest = 0x0313;

// An icon of the task bar's notification area as the shell takes it: the first form of
// NOTIFYICONDATAW (152 bytes on Windows). `flags` says which of the callback message, the icon
// and the tooltip count (kTray*); the shell keeps its own copy of the icon, which the caller may
// destroy after the call. The tooltip is at most 63 characters and its terminator.
struct TrayIcon {
  WindowHandle window = 0;       // the window the icon's notifications go to
  std::uint32_t id = 0;          // the icon's id among that window's icons
  std::uint32_t flags = 0;
  unsigned callbackMessage = 0;  // posted to the window: wParam the id, lParam the mouse message
  IconHandle icon = 0;
  KCHAR tip[64] = {};
};
inline constexpr std::uint32_t kTrayMessage = 0x1, kTrayIcon = 0x2, kTrayTip = 0x4;  // NIF_*
inline constexpr int kTrayTipLength = 63;
// Shell_NotifyIconW's messages (NIM_*).
enum class TrayAction : unsigned { kAdd = 0, kModify = 1, kDelete = 2 };

class Windowing {
 public:
  virtual ~Windowing() = default;

  // ---- Module and window class "_gf_" ----
  virtual KMODULE executableModule() = 0;
  virtual bool registerWindowClass(KMODULE module, WindowProc proc) = 0;
  virtual void unregisterWindowClass(KMODULE module) = 0;

  // ---- Windows ----
  // Creates a window of class "_gf_". WM_CREATE (and every message before it) is delivered to the
  // window procedure before this returns. Returns 0 on failure, also when WM_CREATE answers -1.
  virtual WindowHandle createWindow(const KCHAR* title, std::uint32_t style, int x, int y,
                                    int width, int height, WindowHandle owner, KMODULE module,
                                    std::uint32_t creationValue) = 0;
  virtual bool destroyWindow(WindowHandle window) = 0;
  virtual bool isWindow(WindowHandle window) = 0;
  // The one 32-bit word of every window (GWL_USERDATA).
  virtual void setWindowWord(WindowHandle window, std::uint32_t value) = 0;
  virtual std::uint32_t windowWord(WindowHandle window) = 0;
  virtual LResult defWindowProc(WindowHandle window, unsigned message, KWPARAM wParam,
                                KLPARAM lParam) = 0;
  virtual std::uint32_t extendedStyle(WindowHandle window) = 0;
  virtual void setExtendedStyle(WindowHandle window, std::uint32_t exStyle) = 0;
  // SetLayeredWindowAttributes looked up at run time; found = false when it does not exist.
  virtual int setLayeredAttributes(WindowHandle window, std::uint32_t colorKey, int alpha,
                                   std::uint32_t flags, bool& found) = 0;
  virtual int windowText(WindowHandle window, KCHAR* buffer, int count) = 0;
  virtual bool setWindowText(WindowHandle window, const KCHAR* text) = 0;

  // ---- Messages ----
  virtual LResult sendMessage(WindowHandle window, unsigned message, KWPARAM wParam,
                              KLPARAM lParam) = 0;
  virtual bool postMessage(WindowHandle window, unsigned message, KWPARAM wParam,
                           KLPARAM lParam) = 0;
  // Blocks until a message is there; returns 0 for a quit message, else nonzero.
  virtual int getMessage(Message& message) = 0;
  virtual void translateMessage(const Message& message) = 0;
  virtual LResult dispatchMessage(const Message& message) = 0;

  // ---- Timers (any 32-bit id; ticks arrive as WM_TIMER with the id in wParam) ----
  virtual bool setTimer(WindowHandle window, std::uint32_t id, unsigned periodMs) = 0;
  virtual bool killTimer(WindowHandle window, std::uint32_t id) = 0;
  virtual std::uint32_t tickCount() = 0;
  // GetLocalTime. The simulated backends answer the virtual clock's date (virtual_clock.h).
  virtual LocalTime localTime() = 0;

  // ---- Window state ----
  virtual bool showWindow(WindowHandle window, int command) = 0;
  virtual bool isWindowVisible(WindowHandle window) = 0;
  virtual bool enableWindow(WindowHandle window, bool enable) = 0;
  virtual bool isWindowEnabled(WindowHandle window) = 0;
  virtual bool isZoomed(WindowHandle window) = 0;
  virtual bool moveWindow(WindowHandle window, int x, int y, int width, int height,
                          bool repaint) = 0;
  virtual bool setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y,
                            int width, int height, unsigned flags) = 0;
  virtual bool windowRect(WindowHandle window, KRECT& rect) = 0;  // screen coordinates
  virtual bool clientRect(WindowHandle window, KRECT& rect) = 0;  // (0, 0, width, height)
  virtual bool setForegroundWindow(WindowHandle window) = 0;
  virtual void updateWindow(WindowHandle window) = 0;
  // GetClientRect(GetDesktopWindow()).
  virtual KRECT desktopRect() = 0;
  // SystemParametersInfoW(SPI_GETWORKAREA).
  virtual KRECT workArea() = 0;
  // The work area of the monitor that holds most of the window, or is nearest to it
  // (MonitorFromWindow, GetMonitorInfoW); on a screen of one monitor, workArea().
  virtual KRECT monitorWorkArea(WindowHandle window) = 0;
  // SetWindowRgn(CreateRoundRectRgn(0, 0, right, bottom, ellipseW, ellipseH)), no redraw.
  virtual void setWindowRoundRegion(WindowHandle window, int right, int bottom, int ellipseW,
                                    int ellipseH) = 0;
  // BeginPaint and EndPaint with nothing drawn: validates the window.
  virtual void validate(WindowHandle window) = 0;

  // ---- Input ----
  virtual bool trackMouseEvent(WindowHandle window, unsigned flags, unsigned hoverMs) = 0;
  virtual short keyState(int virtualKey) = 0;  // negative while the key is down
  virtual KPOINT cursorPos() = 0;              // screen coordinates
  virtual WindowHandle focus() = 0;
  virtual WindowHandle setFocus(WindowHandle window) = 0;  // returns the previous focus
  virtual void setCursor(int standardCursor) = 0;

  // ---- Mouse capture ----
  // SetCapture: the window receives the mouse input wherever the cursor is (client coordinates
  // of that window, negative beyond its left or top edge) until it releases the capture or
  // another window takes it. The window losing it gets WM_CAPTURECHANGED (kWmCaptureChanged)
  // with the window gaining it, 0 for none, in lParam. Returns the window that had the capture.
  virtual WindowHandle setCapture(WindowHandle window) = 0;
  virtual bool releaseCapture() = 0;
  virtual WindowHandle capture() = 0;  // GetCapture: 0 when no window has it

  // ---- System icons and sounds ----
  // LoadIconW(NULL, id) for a system icon (kIcon*); 0 when there is no such icon. System icons
  // are shared: they stay valid for the whole process and are never destroyed.
  virtual IconHandle loadSystemIcon(int id) = 0;
  // MessageBeep(type): the system's sound for the message box type (MB_* bits), if it has one.
  virtual bool messageBeep(unsigned type) = 0;

  // ---- Clipboard (CF_UNICODETEXT) ----
  virtual bool setClipboardText(const KString& text) = 0;
  virtual bool clipboardText(KString& text) = 0;

  // ---- The notification area (Shell_NotifyIconW) ----
  // Adds an icon (refused when the window already has one with that id), changes one or removes
  // one (refused when there is none), as the shell answers.
  virtual bool notifyIcon(TrayAction action, const TrayIcon& icon) = 0;
};

// WM_CAPTURECHANGED: sent to the window that loses the mouse capture.
inline constexpr unsigned kWmCaptureChanged = 0x0215;

// The backend of this build: win32 on Windows, headless elsewhere. Tests may install another
// (for example one that wraps the real backend with a virtual clock); nullptr restores the default.
Windowing& windowing();
void setWindowing(Windowing* replacement);

}  // namespace kesto::platform
