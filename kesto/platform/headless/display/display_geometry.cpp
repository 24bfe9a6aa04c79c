// The headless display's geometry: the desktop, where windows are and how large, what shows at a
// screen point, the show commands, moving and sizing with the messages Win32 sends for them, and
// the z-order.
#include <algorithm>

#include "kesto/platform/headless/display/display.h"
#include "kesto/platform/headless/display/framebuffer.h"
#include "kesto/platform/size_limits.h"

namespace kesto::platform::headless {

namespace {

constexpr unsigned kWmEnable = 0x000A;
constexpr unsigned kSizeRestored = 0, kSizeMinimized = 1, kSizeMaximized = 2;
// Cannot be mistaken for a window, since handles are numbered from kFirstHandle (0x10000).
constexpr WindowHandle kInsertBottom = 1;
// Show commands beyond those the contract names.
constexpr int kShowNoActivate = 4, kMinimize = 6, kShowMinNoActive = 7, kShowNA = 8,
              kRestore = 9, kShowDefault = 10;

int Width(const KRECT& rect) { return rect.right - rect.left; }
int Height(const KRECT& rect) { return rect.bottom - rect.top; }
bool SameSize(const KRECT& a, const KRECT& b) {
  return Width(a) == Width(b) && Height(a) == Height(b);
}
// Growth in one direction is enough: from 100x50 to 120x40 counts as grown, although the height
// shrank.
bool Grew(const KRECT& after, const KRECT& before) {
  return Width(after) > Width(before) || Height(after) > Height(before);
}

}  // namespace

// ---- The desktop and what is on it ----

void Display::setDesktopSize(int w, int h) {
  desktop_ = KRECT{0, 0, std::max(w, 1), std::max(h, 1)};
  // The work area follows the desktop until a test sets its own; from then on a new desktop size
  // leaves it alone, until reset().
  if (!workAreaSet_) workArea_ = desktop_;
}

void Display::setWorkArea(const KRECT& area) {
  workArea_ = area;
  workAreaSet_ = true;
}

KRECT Display::desktopRect() { return desktop_; }
KRECT Display::workArea() { return workArea_; }
// The display is one monitor.
KRECT Display::monitorWorkArea(WindowHandle) { return workArea_; }

bool Display::containsScreenPoint(const Window& window, KPOINT screen) const {
  // Left and top edges belong to the window, right and bottom do not: with left 10 and right 20, x
  // from 10 to 19 is inside.
  if (screen.x < window.rect.left || screen.x >= window.rect.right ||
      screen.y < window.rect.top || screen.y >= window.rect.bottom) {
    return false;
  }
  // The region is kept relative to the window's top-left corner, so it moves along with the window
  // and the screen point has to be converted first.
  return !window.hasRegion || RoundRegionContains(window.region, screen.x - window.rect.left,
                                                  screen.y - window.rect.top);
}

WindowHandle Display::windowAt(KPOINT screen) const {
  // zOrder_ runs from top to bottom, so the first hit is the window that shows at the point.
  // Disabled windows are found as well; a point cut off by a round region falls through to the
  // window below.
  for (const WindowHandle handle : zOrder_) {
    const Window* window = find(handle);
    if (window && window->visible && !window->minimized && containsScreenPoint(*window, screen)) {
      return handle;
    }
  }
  return 0;
}

std::vector<WindowHandle> Display::windowsTopFirst() const { return zOrder_; }

// ---- Sizes and their messages ----

unsigned Display::sizeType(const Window& window) const {
  // Minimized is tested first, so it wins if both flags are set.
  return window.minimized ? kSizeMinimized : window.zoomed ? kSizeMaximized : kSizeRestored;
}

MinMaxInfo Display::defaultMinMax() const {
  MinMaxInfo info{};
  // A maximized window fills the work area, while tracking may go up to the whole desktop. With a
  // 1000x800 desktop and a work area of 1000x760 from the top, maxSize is 1000x760 and
  // maxTrackSize 1000x800.
  info.maxSize = KPOINT{Width(workArea_), Height(workArea_)};
  info.maxPosition = KPOINT{workArea_.left, workArea_.top};
  info.minTrackSize = KPOINT{0, 0};
  info.maxTrackSize = KPOINT{Width(desktop_), Height(desktop_)};
  return info;
}

bool Display::queryMinMax(WindowHandle window, MinMaxInfo& info) {
  info = defaultMinMax();
  // The handler edits info in place through the pointer in lParam, which works because the send is
  // synchronous. A false return means that the window was destroyed meanwhile, and a Window
  // pointer fetched before the call must not be used.
  sendMessage(window, kWmGetMinMaxInfo, 0, reinterpret_cast<KLPARAM>(&info));
  return find(window) != nullptr;
}

bool Display::resizeTo(WindowHandle handle, const KRECT& rect) {
  Window* window = find(handle);
  if (!window) return false;
  // Changes the rectangle and the framebuffer but sends neither WM_MOVE nor WM_SIZE. Callers keep
  // the old rectangle and call notifyPlaced() once the rest of their state is settled.
  const KRECT before = window->rect;
  const KRECT limited = LimitedWindowRect(rect);
  const bool sized = !SameSize(limited, before);
  if (sized) {
    MinMaxInfo limits{};
    if (!queryMinMax(handle, limits)) return false;
    // Fetched again because a handler ran in queryMinMax().
    window = find(handle);
  }
  window->rect = limited;
  if (sized) {
    ResizeFramebuffer(handle, Width(limited), Height(limited));
    // Only growth asks for a paint; a pure move or a shrink leaves needsPaint as it was.
    if (Grew(limited, before)) window->needsPaint = true;
  }
  return true;
}

void Display::notifyPlaced(WindowHandle handle, const KRECT& before) {
  Window* window = find(handle);
  if (!window) return;
  // Taken before any message goes out, so WM_SIZE reports the size of this placement even if the
  // WM_MOVE handler places the window again.
  const KRECT after = window->rect;
  if (after.left != before.left || after.top != before.top) {
    sendMessage(handle, WM_MOVE, 0, PackPoint(after.left, after.top));
  }
  // The WM_MOVE handler may have destroyed the window.
  window = find(handle);
  if (!window) return;
  if (!SameSize(after, before)) {
    sendMessage(handle, WM_SIZE, sizeType(*window), PackPoint(Width(after), Height(after)));
  }
}

void Display::placeWindow(WindowHandle handle, const KRECT& rect) {
  const Window* window = find(handle);
  if (!window) return;
  const KRECT before = window->rect;
  if (!resizeTo(handle, rect)) return;
  // Runs before the messages, when the new rectangle is already in place.
  checkTracking();
  notifyPlaced(handle, before);
}

// ---- Show commands ----

bool Display::showWindow(WindowHandle handle, int command) {
  Window* window = find(handle);
  if (!window) return false;
  // The result tells whether the window was visible before, not whether the command worked.
  const bool wasVisible = window->visible;
  if (command == kShowHide) return hideWindow(handle);

  const KRECT before = window->rect;
  bool activates = true, stateChanged = false;
  // Order matters here: first the state flags and rectangle, then visibility, the framebuffer, the
  // activation, and last WM_MOVE and WM_SIZE. False means that a handler destroyed the window
  // while it was asked for its limits.
  if (!changeShowState(handle, command, activates, stateChanged)) return wasVisible;
  window = find(handle);
  if (!wasVisible && !revealWindow(handle)) return false;
  const KRECT after = window->rect;
  // changeShowState() writes the rectangle directly, without resizeTo(), so the framebuffer is
  // brought into step here.
  if (!SameSize(after, before)) {
    ResizeFramebuffer(handle, Width(after), Height(after));
    window->needsPaint = true;
  }
  activateShown(handle, activates);
  checkTracking();
  if (stateChanged) notifyShowState(handle, before);
  return wasVisible;
}

bool Display::hideWindow(WindowHandle handle) {
  // Needs a live handle, which showWindow() has checked. A window already hidden gets no message.
  if (!find(handle)->visible) return false;
  sendMessage(handle, WM_SHOWWINDOW, 0, 0);
  Window* window = find(handle);
  // Destroyed by its own handler; the answer is still true, since it was visible when asked.
  if (!window) return true;
  window->visible = false;
  passActivationOn(handle);
  checkTracking();
  return true;
}

bool Display::changeShowState(WindowHandle handle, int command, bool& activates,
                              bool& changed) {
  Window* window = find(handle);
  switch (command) {
    case kShowMaximize:
      if (!window->zoomed) {
        if (!window->minimized) window->normalRect = window->rect;
        MinMaxInfo limits{};
        // From here the window may be gone, so its state is not touched until the query has
        // succeeded.
        if (!queryMinMax(handle, limits)) return false;
        window = find(handle);
        // The limits give a position and a size, the rectangle needs edges: position 100 and width
        // 900 make a right edge of 1000.
        window->rect = KRECT{limits.maxPosition.x, limits.maxPosition.y,
                             limits.maxPosition.x + limits.maxSize.x,
                             limits.maxPosition.y + limits.maxSize.y};
        window->zoomed = true;
        window->minimized = false;
        changed = true;
      }
      break;
    case kShowMinimized:
    case kMinimize:
    case kShowMinNoActive:
      // Of the three minimize commands only kShowMinimized leaves the window active; the other two
      // pass the activation on in activateShown().
      activates = command == kShowMinimized;
      if (!window->minimized) {
        // Minimizing leaves rect alone and only remembers whether the window was maximized, so
        // that kRestore can return to that state.
        window->zoomedBeforeMinimize = window->zoomed;
        window->zoomed = false;
        window->minimized = true;
        changed = true;
      }
      break;
    case kShowNormal:
    case kShowDefault:
    case kRestore:
      // Only kRestore goes back to maximized. rect needs no change, as it was kept through the
      // minimizing; kShowNormal and kShowDefault take the next branch to the normal size.
      if (window->minimized && command == kRestore && window->zoomedBeforeMinimize) {
        window->minimized = false;
        window->zoomed = true;
        changed = true;
      } else if (window->minimized || window->zoomed) {
        // rect holds the maximized place only if the window is or was maximized. A window
        // minimized from its normal state still has its own rect, and normalRect could be older
        // than its last move.
        if (window->zoomed || window->zoomedBeforeMinimize) window->rect = window->normalRect;
        window->minimized = false;
        window->zoomed = false;
        changed = true;
      }
      break;
    case kShowNoActivate:
    case kShowNA:
      // Shows the window in whatever state it has, without activating it.
      activates = false;
      break;
    default:
      break;
  }
  return true;
}

bool Display::revealWindow(WindowHandle handle) {
  // Sent while the window still counts as hidden; the flag is set only after the handler returns
  // and only if the window survived.
  sendMessage(handle, WM_SHOWWINDOW, 1, 0);
  Window* window = find(handle);
  if (!window) return false;
  window->visible = true;
  window->needsPaint = true;
  return true;
}

void Display::activateShown(WindowHandle handle, bool activates) {
  if (!find(handle)->minimized) {
    if (activates) activate(handle, false);
    return;
  }
  // A minimized window may be the active one, but it has no focus.
  if (activates) {
    activate(handle, false);
    changeFocus(0);
  } else if (foreground_ == handle) {
    // Minimized without activation, the foreground window must not stay active, so another one
    // takes over.
    activateAnotherThan(handle);
  }
}

void Display::notifyShowState(WindowHandle handle, const KRECT& before) {
  const Window* window = find(handle);
  if (!window) return;
  if (window->minimized) {
    // A minimized window reports size 0 and no move, although its rect is unchanged.
    sendMessage(handle, WM_SIZE, kSizeMinimized, 0);
    return;
  }
  const KRECT now = window->rect;
  if (now.left != before.left || now.top != before.top) {
    sendMessage(handle, WM_MOVE, 0, PackPoint(now.left, now.top));
  }
  if (find(handle)) {
    // Sent on every state change that is not to minimized, even at an equal size, since the size
    // type in wParam may be the only news.
    sendMessage(handle, WM_SIZE, sizeType(*find(handle)), PackPoint(Width(now), Height(now)));
  }
}

void Display::passActivationOn(WindowHandle handle) {
  // Used for windows that are hidden or destroyed. One that held only the focus just loses it, and
  // the foreground window stays active.
  if (foreground_ == handle) {
    activateAnotherThan(handle);
  } else if (focus_ == handle) {
    changeFocus(0);
  }
}

// ---- State ----

bool Display::isWindowVisible(WindowHandle handle) {
  const Window* window = find(handle);
  return window && window->visible;
}

bool Display::enableWindow(WindowHandle handle, bool enable) {
  Window* window = find(handle);
  if (!window) return false;
  const bool wasDisabled = !window->enabled;
  // The handler hears only of real changes. The return value is the earlier state: true if the
  // window was disabled.
  if (window->enabled != enable) {
    window->enabled = enable;
    sendMessage(handle, kWmEnable, enable ? 1 : 0, 0);
  }
  return wasDisabled;
}

bool Display::isWindowEnabled(WindowHandle handle) {
  const Window* window = find(handle);
  return window && window->enabled;
}

bool Display::isZoomed(WindowHandle handle) {
  const Window* window = find(handle);
  return window && window->zoomed;
}

// ---- Moving, sizing, z-order ----

bool Display::moveWindow(WindowHandle handle, int x, int y, int w, int h, bool repaint) {
  if (!find(handle)) return false;
  placeWindow(handle, WindowRectAt(x, y, w, h));
  // Looked up again, as the placement messages may have destroyed the window.
  if (repaint && find(handle)) find(handle)->needsPaint = true;
  return true;
}

bool Display::setWindowPos(WindowHandle handle, WindowHandle insertAfter, int x, int y, int w,
                           int h, unsigned flags) {
  Window* window = find(handle);
  if (!window) return false;
  const KRECT before = window->rect;
  KRECT rect = before;
  // Position and size are taken independently. A 100x50 window at (10, 10) moved to (30, 40) with
  // kSwpNoSize stays 100x50; resized to 200x80 with kSwpNoMove it stays at (10, 10).
  if (!(flags & kSwpNoMove)) rect = WindowRectAt(x, y, Width(rect), Height(rect));
  if (!(flags & kSwpNoSize)) rect = WindowRectAt(rect.left, rect.top, w, h);
  if (!resizeTo(handle, rect)) return false;
  window = find(handle);
  if (!(flags & kSwpNoZOrder)) {
    if (insertAfter == kInsertBottom) {
      std::erase(zOrder_, handle);
      zOrder_.push_back(handle);
    } else if (insertAfter == 0 || insertAfter >= 0xFFFFFFFEu || !find(insertAfter)) {
      bringToTop(handle);
    } else if (insertAfter != handle) {
      placeBelow(handle, insertAfter);
    }
  }
  // Shown or hidden by flag, a window gets no WM_SHOWWINDOW, unlike in showWindow().
  if ((flags & kSwpShowWindow) && !window->visible) {
    window->visible = true;
    window->needsPaint = true;
  }
  if ((flags & kSwpHideWindow) && window->visible) {
    window->visible = false;
    passActivationOn(handle);
  }
  // Activation is the default: a plain move also activates, unless kSwpNoActivate or
  // kSwpHideWindow is given.
  if (!(flags & (kSwpNoActivate | kSwpHideWindow))) activate(handle, false);
  checkTracking();
  notifyPlaced(handle, before);
  return true;
}

bool Display::windowRect(WindowHandle handle, KRECT& rect) {
  const Window* window = find(handle);
  if (!window) return false;
  rect = window->rect;
  return true;
}

bool Display::clientRect(WindowHandle handle, KRECT& rect) {
  const Window* window = find(handle);
  if (!window) return false;
  // Windows have no frame here: the client area is the whole window, with its own origin at 0.
  rect = KRECT{0, 0, Width(window->rect), Height(window->rect)};
  return true;
}

void Display::bringToTop(WindowHandle handle) {
  // The window goes on top, and the windows it owns above it, as owned windows always are.
  std::erase(zOrder_, handle);
  zOrder_.insert(zOrder_.begin(), handle);
  // Collected first, because the recursive calls below reorder zOrder_ while it would be iterated.
  std::vector<WindowHandle> owned;
  for (const WindowHandle other : zOrder_) {
    const Window* window = find(other);
    if (window && window->owner == handle) owned.push_back(other);
  }
  // Raised from the lowest up, so their mutual order survives: with B above C, C is raised first
  // and B then lands on top of it. The recursion takes their own owned windows along.
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) bringToTop(*it);
}

void Display::placeBelow(WindowHandle handle, WindowHandle above) {
  std::erase(zOrder_, handle);
  // Searched only after the erase, which shifts positions. Placing A below C in [A, B, C] gives
  // [B, C, A]; if the reference is missing, the window goes to the bottom.
  const auto it = std::find(zOrder_.begin(), zOrder_.end(), above);
  zOrder_.insert(it == zOrder_.end() ? zOrder_.end() : it + 1, handle);
}

// ---- Painting and the region ----

void Display::updateWindow(WindowHandle handle) {
  Window* window = find(handle);
  if (!window || !window->visible || window->minimized || !window->needsPaint) return;
  // Cleared before the handler runs, so an invalidation made while painting is not lost.
  window->needsPaint = false;
  sendMessage(handle, kWmPaint, 0, 0);
}

void Display::setWindowRoundRegion(WindowHandle handle, int right, int bottom, int ellipseW,
                                   int ellipseH) {
  Window* window = find(handle);
  if (!window) return;
  window->hasRegion = true;
  window->region = RoundRegion{right, bottom, ellipseW, ellipseH};
  // The shape decides what windowAt() finds under a point, so tracking is checked again.
  checkTracking();
}

void Display::validate(WindowHandle handle) {
  if (Window* window = find(handle)) window->needsPaint = false;
}

}  // namespace kesto::platform::headless
