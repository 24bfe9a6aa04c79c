// The window procedure of class "_gf_": it finds the window record through the window's word and
// hands each message to its handler; messages it does not know go to the window's callbacks.
#include "kesto/core/window_proc.h"

#include <cstdlib>

#include "kesto/controls/tray/tray.h"
#include "kesto/core/delivery.h"
#include "kesto/core/dispatch.h"
#include "kesto/core/popup.h"
#include "kesto/core/registry.h"
#include "kesto/core/window.h"

namespace kesto {

namespace {

using platform::LResult;
using platform::WindowHandle;

// WM_DESTROY: the callbacks hear of it first, then everything the window owns is released and
// its handle stops naming it. Later messages get default processing.
int OnDestroy(WindowRecord* window, HGUI self) {
  window->destroying = 1;
  PopupWindowGone(self);
  PopupOwnerGoing(self);
  DeliverMessage(self, WM_DESTROY, 0, 0);
  ReleaseWindowContents(window);
  UnregisterObject(self);
  std::free(window);
  return 1;
}

// A nonzero result means handled; zero lets default processing follow.
int Dispatch(WindowRecord* window, HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  // A pop-up closes on Esc and when it loses the focus, whatever its kind.
  if (PopupWindowMessage(self, message, wParam, lParam)) return 1;
  switch (message) {
    case WM_DESTROY:
      return OnDestroy(window, self);
    case WM_SIZE:
      return OnSize(window, self, wParam, lParam);
    case platform::kWmPaint:
      return OnPaint(window, self);
    case platform::kWmGetMinMaxInfo:
      return OnGetMinMaxInfo(window, lParam);
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
      return OnKey(window, self, message, wParam, lParam);
    case WM_TIMER:
      return OnTimer(window, self, wParam);
    case WM_MOUSEMOVE:
      return OnMouseMove(window, self, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      return OnButtonDown(window, self, message, wParam, lParam);
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      return OnButtonUp(window, self, message, wParam, lParam);
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      return OnDoubleClick(window, self, message, wParam, lParam);
    case WM_MOUSEWHEEL:
      return OnMouseWheel(window, self, wParam, lParam);
    case WM_MOUSELEAVE:
      return OnMouseLeave(window, self);
    case platform::kWmSysMenuRequest:
      return OnSysMenuRequest(window, self);
    case WM_APP_DELIVER:
      return DeliverPacket(lParam);
    case WM_APP_PAINT:
      return PaintWindowNow(window, self);
    case WM_APP_TRAY:
      return OnTrayNotification(self, wParam, lParam);
    default:
      return DeliverMessage(self, message, wParam, lParam);
  }
}

}  // namespace

LResult ToolkitWindowProc(WindowHandle hwnd, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  platform::Windowing& windowing = platform::windowing();
  switch (message) {
    case WM_CREATE:
      // lParam is the handle the window was created for.
      windowing.setWindowWord(hwnd, static_cast<std::uint32_t>(lParam));
      windowing.setTimer(hwnd, TIMER_PAINT_COLLECT, 10);
      windowing.setTimer(hwnd, TIMER_CARET_BLINK, 500);
      windowing.setTimer(hwnd, TIMER_TOOLKIT_TICK, 20);
      return 0;
    // There is no system frame and the background is never erased; icons are set through the
    // default procedure directly.
    case platform::kWmActivate:
    case platform::kWmEraseBkgnd:
    case WM_SHOWWINDOW:
    case platform::kWmSetIcon:
    case platform::kWmNcCalcSize:
    case platform::kWmNcPaint:
    case platform::kWmNcActivate:
      return 1;
    case platform::kWmNcDestroy:
      return windowing.defWindowProc(hwnd, message, wParam, lParam);
    default:
      break;
  }
  const HGUI self = ToolkitWindowOf(hwnd);
  WindowRecord* window = LookupWindow(self);
  if (!window || window->destroying) {
    // A packet sent to a window that cannot take it any more is freed here.
    if (message == WM_APP_DELIVER) DiscardPacket(lParam);
    return windowing.defWindowProc(hwnd, message, wParam, lParam);
  }
  if (Dispatch(window, self, message, wParam, lParam)) return 1;
  return windowing.defWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace kesto
