// The window frame: dragging the background moves the window, the 5-pixel border zones resize
// it; the minimum size, the size handler and the task bar's system-menu request.
#include "kesto/core/caption.h"
#include "kesto/core/dispatch.h"
#include "kesto/core/element_lookup.h"
#include "kesto/platform/size_limits.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

struct Zone {
  int cursor = 0;  // 0: not in a border zone
  int hit = 0;
};

// Five pixels from each edge; four counted as inside the top and left zones.
Zone BorderZone(const WindowRecord* w, int x, int y) {
  KRECT c{};
  pf::windowing().clientRect(w->hwnd, c);
  const int r = c.right, b = c.bottom;
  const bool left = x <= 4, right = x > r - 5, top = y <= 4, bottom = y > b - 5;
  if (left || right) {
    if (top) return left ? Zone{pf::kCursorSizeNWSE, pf::kHitTopLeft}
                         : Zone{pf::kCursorSizeNESW, pf::kHitTopRight};
    if (bottom) return left ? Zone{pf::kCursorSizeNESW, pf::kHitBottomLeft}
                            : Zone{pf::kCursorSizeNWSE, pf::kHitBottomRight};
    return Zone{pf::kCursorSizeWE, left ? pf::kHitLeft : pf::kHitRight};
  }
  if (top) return Zone{pf::kCursorSizeNS, pf::kHitTop};
  if (bottom) return Zone{pf::kCursorSizeNS, pf::kHitBottom};
  return Zone{};
}

bool Active(const WindowRecord* w) {
  auto& win = pf::windowing();
  return win.focus() == w->hwnd && win.isWindowVisible(w->hwnd) && win.isWindowEnabled(w->hwnd);
}

}  // namespace

void FrameBackgroundMove(WindowRecord* w, int x, int y, KWPARAM keys) {
  if (!Active(w)) return;
  auto& win = pf::windowing();
  const bool zoomed = win.isZoomed(w->hwnd);
  if ((keys & 1) && (w->styleFlags & STYLE_MOVABLE) && !zoomed && w->backgroundPress == 513) {
    win.defWindowProc(w->hwnd, pf::kWmNcLButtonDown, pf::kHitCaption, 0);
    return;
  }
  if ((w->styleFlags & STYLE_RESIZABLE) && !zoomed) {
    if (const Zone z = BorderZone(w, x, y); z.cursor) win.setCursor(z.cursor);
  }
}

void FrameBackgroundPress(WindowRecord* w, int x, int y) {
  if (!Active(w) || !(w->styleFlags & STYLE_RESIZABLE) || pf::windowing().isZoomed(w->hwnd))
    return;
  const Zone z = BorderZone(w, x, y);
  if (!z.cursor) return;
  pf::windowing().setCursor(z.cursor);
  pf::windowing().postMessage(w->hwnd, pf::kWmNcLButtonDown, static_cast<KWPARAM>(z.hit), 0);
}

// The minimum size, and no more than the largest window there is, bound what a size loop makes.
int OnGetMinMaxInfo(WindowRecord* w, KLPARAM lParam) {
  auto* info = reinterpret_cast<pf::MinMaxInfo*>(lParam);
  if (!info) return 1;
  info->minTrackSize = KPOINT{pf::ClampWindowSide(w->minWidth), pf::ClampWindowSide(w->minHeight)};
  info->maxTrackSize.x = std::min(info->maxTrackSize.x, pf::kMaxWindowSide);
  info->maxTrackSize.y = std::min(info->maxTrackSize.y, pf::kMaxWindowSide);
  return 1;
}

// A maximized window is kept on the work area; rounded windows get their region again.
int OnSize(WindowRecord* w, HGUI self, KWPARAM wParam, KLPARAM lParam) {
  auto& win = pf::windowing();
  KRECT r{};
  win.windowRect(w->hwnd, r);
  int width = r.right - r.left, height = r.bottom - r.top;
  if (win.isZoomed(w->hwnd)) {
    const KRECT area = win.workArea();
    const int aw = area.right - area.left, ah = area.bottom - area.top;
    if (aw != width || ah != height) {
      win.setWindowPos(w->hwnd, 0, area.left, area.top, aw, ah,
                       pf::kSwpNoZOrder | pf::kSwpNoRedraw | pf::kSwpNoActivate);
      // That sent a size message of its own, whose callback may have destroyed the window.
      if (LookupWindow(self) != w) return 1;
      width = aw;
      height = ah;
    }
  }
  if (w->styleFlags & STYLE_ROUNDED) win.setWindowRoundRegion(w->hwnd, width + 1, height + 1, 5, 5);
  DeliverMessage(self, WM_SIZE, wParam, lParam);
  _Redraw(self, REDRAW_WHOLE, 0, nullptr, nullptr);
  return 1;
}

int OnSysMenuRequest(WindowRecord* w, HGUI self) {
  if (!pf::windowing().isWindowEnabled(w->hwnd)) return 1;
  // The toolkit's own system menu (minimize, maximize, close) at the cursor, unless the window
  // keeps it shut.
  if (DeliverMessage(self, WM_INITMENUPOPUP, 0, 0) == 0 && LookupWindow(self)) {
    const KPOINT cursor = pf::windowing().cursorPos();
    _PopupSysMenu(self, cursor.x, cursor.y);
  }
  return 0;
}

}  // namespace kesto
