// Creating and releasing toolkit windows, and plain top-level windows (_Window, _RunWindow).
#include "kesto/core/window.h"

#include <cstdlib>

#include "kesto/controls/tray/tray.h"
#include "kesto/core/delivery.h"
#include "kesto/core/int_math.h"
#include "kesto/core/paint.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/image/image_records.h"
#include "kesto/platform/size_limits.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {

constexpr int kMinWidth = 200, kMinHeight = 100;
constexpr int kCornerEllipse = 5;

// Takes apart a window whose creation failed after its platform window was made, with whatever
// its WM_CREATE made in it. Marked as destroying, the window procedure gives its destruction
// default processing only.
HGUI Abandon(WindowRecord* record, HGUI h) {
  ReleaseWindowContents(record);
  record->destroying = 1;
  platform::windowing().destroyWindow(record->hwnd);
  UnregisterObject(h);
  std::free(record);
  return 0;
}

// Destroys the objects of `vector` from the first, each once, even when its destroyer does not
// take it out of the vector; objects added meanwhile are destroyed too.
void DestroyEach(PtrVector* vector) {
  while (vector && vector->count) {
    const auto h = static_cast<HGUI>(vector->items[0]);
    _DestroyHGUI(h);
    if (vector->count && vector->items[0] == h) PtrVectorRemoveAt(vector, 0);
  }
}

}  // namespace

HGUI CreateToolkitWindow(WindowRecord* record, int x, int y, int width, int height,
                         const KCHAR* title, HGUI owner, unsigned flags, KCALLBACK classCallback,
                         KCALLBACK userCallback, KLPARAM param, int resType) {
  if (!record) return 0;
  const HGUI h = RegisterObject(record);
  if (!h) {
    std::free(record);
    return 0;
  }
  platform::Windowing& windowing = platform::windowing();
  const platform::WindowHandle ownerHwnd = _GetHWND(owner);
  // Sizes and positions are held to what a window may have (size_limits.h).
  width = platform::ClampWindowSide(width);
  height = platform::ClampWindowSide(height);

  if (flags & STYLE_CENTER) {
    KRECT area{};
    if (ownerHwnd) {
      windowing.windowRect(ownerHwnd, area);
    } else {
      area = windowing.desktopRect();
    }
    // Arithmetic shifts: a window wider than its owner starts left of the owner's edge.
    x = SaturateToInt(area.left + ((std::int64_t{area.right} - area.left - width) >> 1));
    y = SaturateToInt(area.top + ((std::int64_t{area.bottom} - area.top - height) >> 1));
  }
  x = platform::ClampWindowPosition(x);
  y = platform::ClampWindowPosition(y);

  std::uint32_t style =
      platform::kStylePopup | platform::kStyleClipSiblings | platform::kStyleClipChildren;
  if (flags & STYLE_RESIZABLE) style |= platform::kStyleThickFrame;

  const platform::WindowHandle hwnd = windowing.createWindow(
      title, style, x, y, width, height, ownerHwnd, Toolkit().instance, h);
  if (!hwnd) {
    UnregisterObject(h);
    std::free(record);
    return 0;
  }
  record->hwnd = hwnd;

  if (flags & STYLE_ROUNDED) {
    windowing.setWindowRoundRegion(hwnd, width + 1, height + 1, kCornerEllipse, kCornerEllipse);
  }

  record->children = NewPtrVector();
  record->paintList = NewPtrVector();
  record->timers = NewPtrVector();
  if (!record->children || !record->paintList || !record->timers) return Abandon(record, h);

  record->resType = resType;
  record->ownerHwnd = ownerHwnd;
  record->styleFlags = flags;
  record->minWidth = kMinWidth;
  record->minHeight = kMinHeight;
  record->classCallback = classCallback;
  record->userCallback = userCallback;

  const int refused = DeliverMessage(h, WM_CREATE, 0, param);
  // A callback that destroyed the window has had it released already.
  if (LookupWindow(h) != record) return 0;
  if (refused) return Abandon(record, h);

  if (flags & STYLE_SHOW) {
    windowing.setForegroundWindow(hwnd);
    windowing.updateWindow(hwnd);
    // A callback of the activation or the first paint may have destroyed the window.
    if (LookupWindow(h) != record) return 0;
    ShowWindowPainted(record, h, platform::kShow);
    // A paint callback that destroyed the window has had it released already.
    if (LookupWindow(h) != record) return 0;
  }
  return h;
}

void DestroyToolkitWindow(WindowRecord* window) {
  if (!window || window->destroying) return;
  window->closing = 1;
  platform::windowing().destroyWindow(window->hwnd);
}

bool WindowGoingAway(HGUI window, bool dialogOnly) {
  const WindowRecord* record = LookupWindow(window);
  if (!record || (dialogOnly && record->resType != RES_DIALOG)) return true;
  return record->closing || record->destroying || Toolkit().stopping;
}

void RunMessageLoop(HGUI window, bool dialogOnly) {
  platform::Windowing& windowing = platform::windowing();
  platform::Message message;
  while (!WindowGoingAway(window, dialogOnly)) {
    if (windowing.getMessage(message)) {
      windowing.translateMessage(message);
      windowing.dispatchMessage(message);
    }
  }
}

void ReleaseWindowContents(WindowRecord* window) {
  // Toolkit timers go from the last to the first; each kill takes its entry out of the vector.
  if (PtrVector* timers = window->timers) {
    for (std::uint32_t i = timers->count; i-- > 0;) {
      if (i < timers->count) _KillTimer2(static_cast<HGUI>(timers->items[i]));
    }
  }
  DestroyPtrVector(&window->timers);
  DestroyPtrVector(&window->paintList);
  DestroyEach(window->children);
  DestroyPtrVector(&window->children);
  ReleaseWindowPallets(window);
  ReleaseWindowIcon(window);
}

void PaintWindowBackground(HGUI window, HGUI draw) {
  const WindowRecord* record = LookupWindow(window);
  KRECT outer{};
  if (!record || !platform::windowing().windowRect(record->hwnd, outer)) return;
  // The theme's picture stretched over the whole window, or else the theme colour, opaque.
  const KRECT area{0, 0, WidthOf(outer), HeightOf(outer)};
  const HGUI picture = CurrentTheme().backgroundImage;
  if (_IsImage(picture)) {
    _DrawImageEx(draw, picture, 0, 0, area.right, area.bottom);
  } else {
    _FillRect(draw, &area, CurrentTheme().themeColor | 0xFF000000u);
  }
}

int KESTO_API WindowClassCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  switch (message) {
    case WM_CLOSE:
      DestroyToolkitWindow(LookupWindow(self));
      return 1;
    case WM_COMMAND:
      // The system menu's close item closes at once, without asking through WM_CLOSE.
      if (IsSystemClose(wParam)) DestroyToolkitWindow(LookupWindow(self));
      return 0;
    case WM_APP_DRAW:
      PaintWindowBackground(self, static_cast<HGUI>(wParam));
      return 1;
    default:
      return 0;
  }
}

}  // namespace kesto

using namespace kesto;

extern "C" {

HGUI KESTO_API _Window(int x, int y, int width, int height, const KCHAR* title, HGUI owner,
                       unsigned int flags, KCALLBACK callback, KLPARAM param) {
  if (!Toolkit().started) return 0;
  auto* record = static_cast<WindowRecord*>(std::calloc(1, sizeof(WindowRecord)));
  return CreateToolkitWindow(record, x, y, width, height, title, owner, flags,
                             &WindowClassCallback, callback, param, RES_WINDOW);
}

int KESTO_API _RunWindow(HGUI window) {
  if (!Toolkit().started) return 0;
  // Only the window's end ends the loop; a quit message does not. A loop started on a window
  // that is going away (from a callback of its destruction, say) ends at once.
  RunMessageLoop(window, false);
  return 1;
}

int KESTO_API _SetMiniSize(HGUI window, int width, int height) {
  WindowRecord* record = LookupWindow(window);
  if (!record) return 0;
  record->minWidth = width;
  record->minHeight = height;
  return 1;
}

}  // extern "C"
