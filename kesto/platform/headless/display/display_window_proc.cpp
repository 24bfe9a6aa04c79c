// Default processing of the headless display's windows (DefWindowProcW): what a window does with
// the messages its procedure leaves, as Win32 does for a window of a plain class: creation goes
// on, a close destroys it, a paint validates it, the cursor is the class's arrow, the big and
// small icons are kept, and a press on the caption or a border runs the system's move and size
// loop through WM_SYSCOMMAND, as do its other commands (close, minimize, maximize, restore).
#include "kesto/platform/headless/display/display.h"

namespace kesto::platform::headless {

namespace {

constexpr unsigned kWmSetCursor = 0x0020, kWmSysCommand = 0x0112;
constexpr unsigned kScSize = 0xF000, kScMove = 0xF010, kScMinimize = 0xF020,
                   kScMaximize = 0xF030, kScClose = 0xF060, kScRestore = 0xF120;
constexpr int kIconSmall2 = 2;

}  // namespace

LResult Display::defWindowProc(WindowHandle handle, unsigned message, KWPARAM wParam,
                               KLPARAM lParam) {
  Window* window = find(handle);
  if (!window) return 0;
  switch (message) {
    case kWmNcCreate:
      return 1;
    case kWmNcActivate:
      return 1;
    case WM_CLOSE:
      destroyWindow(handle);
      return 0;
    case kWmPaint:
      window->needsPaint = false;
      return 0;
    case kWmSetCursor:
      cursorShape_ = kCursorArrow;  // the class cursor
      return 1;
    case kWmSetIcon: {
      const int which = static_cast<int>(wParam) == kIconBig ? kIconBig : kIconSmall;
      if (static_cast<int>(wParam) != kIconBig && static_cast<int>(wParam) != kIconSmall &&
          static_cast<int>(wParam) != kIconSmall2) {
        return 0;
      }
      const std::intptr_t previous = window->icons[which];
      window->icons[which] = lParam;
      return previous;
    }
    case kWmGetIcon:
      if (static_cast<int>(wParam) == kIconBig) return window->icons[kIconBig];
      return static_cast<int>(wParam) == kIconSmall || static_cast<int>(wParam) == kIconSmall2
                 ? window->icons[kIconSmall]
                 : 0;
    case kWmNcLButtonDown: {
      const int hit = static_cast<int>(wParam);
      if (hit == kHitCaption) {
        return sendMessage(handle, kWmSysCommand, kScMove | kHitCaption, lParam);
      }
      if (hit >= kHitLeft && hit <= kHitBottomRight) {
        return sendMessage(handle, kWmSysCommand, kScSize | static_cast<unsigned>(hit - 9),
                           lParam);
      }
      return 0;
    }
    case kWmSysCommand: {
      const unsigned command = static_cast<unsigned>(wParam) & 0xFFF0u;
      if (command == kScMove) return pump().moveSizeLoop(handle, kHitCaption);
      if (command == kScSize) {
        const int edge = static_cast<int>(wParam & 0xF);
        return edge >= 1 && edge <= 8 ? pump().moveSizeLoop(handle, edge + 9) : 0;
      }
      if (command == kScClose) return sendMessage(handle, WM_CLOSE, 0, 0);
      if (command == kScMinimize) showWindow(handle, kShowMinimized);
      if (command == kScMaximize) showWindow(handle, kShowMaximize);
      if (command == kScRestore) showWindow(handle, kShowNormal);
      return 0;
    }
    default:
      return 0;
  }
}

}  // namespace kesto::platform::headless
