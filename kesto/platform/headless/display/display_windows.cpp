// The headless display's windows: creation and destruction, their state and geometry, z-order,
// the window class, default processing, layered attributes, text, cursor and clipboard.
#include <algorithm>

#include "kesto/platform/backend.h"
#include "kesto/platform/headless/display/display.h"
#include "kesto/platform/headless/display/framebuffer.h"
#include "kesto/platform/headless/display/system_icons.h"

namespace kesto::platform::headless {

namespace {

constexpr WindowHandle kFirstHandle = 0x10000;
constexpr std::uint32_t kStyleVisible = 0x10000000u;
constexpr unsigned kWmEnable = 0x000A, kWmSetCursor = 0x0020, kWmSysCommand = 0x0112;
constexpr unsigned kScSize = 0xF000, kScMove = 0xF010, kScMinimize = 0xF020,
                   kScMaximize = 0xF030, kScClose = 0xF060, kScRestore = 0xF120;
constexpr unsigned kSizeRestored = 0, kSizeMinimized = 1, kSizeMaximized = 2;
constexpr WindowHandle kInsertBottom = 1;
constexpr int kIconSmall = 0, kIconBig = 1, kIconSmall2 = 2;

int width(const KRECT& rect) { return rect.right - rect.left; }
int height(const KRECT& rect) { return rect.bottom - rect.top; }

char moduleTag;  // its address is the executable's module handle

}  // namespace

Display& display() {
  static Display instance;
  return instance;
}

Display::Display() : SimulatedWindowing(port_, "headless display", "Every window") {
  desktop_ = KRECT{0, 0, kDefaultWidth, kDefaultHeight};
  workArea_ = desktop_;
  nextHandle_ = kFirstHandle;
  resetSimulation(KPOINT{kDefaultWidth - 1, kDefaultHeight - 1});
}

// The framebuffers free themselves at exit; the windows need no messages then.
Display::~Display() = default;

// ---- Lookup ----

Display::Window* Display::find(WindowHandle window) {
  const auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.get();
}

const Display::Window* Display::find(WindowHandle window) const {
  const auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.get();
}

bool Display::containsScreenPoint(const Window& window, KPOINT screen) const {
  if (screen.x < window.rect.left || screen.x >= window.rect.right ||
      screen.y < window.rect.top || screen.y >= window.rect.bottom) {
    return false;
  }
  return !window.hasRegion || roundRegionContains(window.region, screen.x - window.rect.left,
                                                  screen.y - window.rect.top);
}

WindowHandle Display::windowAt(KPOINT screen) const {
  for (const WindowHandle handle : zOrder_) {
    const Window* window = find(handle);
    if (window && window->visible && !window->minimized && containsScreenPoint(*window, screen)) {
      return handle;
    }
  }
  return 0;
}

std::vector<WindowHandle> Display::windowsTopFirst() const { return zOrder_; }

bool Display::windowState(WindowHandle handle, WindowState& state) const {
  const Window* window = find(handle);
  if (!window) return false;
  state = WindowState{};
  state.rect = window->rect;
  state.visible = window->visible;
  state.enabled = window->enabled;
  state.zoomed = window->zoomed;
  state.minimized = window->minimized;
  state.foreground = foreground_ == handle;
  state.focused = focus_ == handle;
  state.style = window->style;
  state.exStyle = window->exStyle;
  state.owner = window->owner;
  state.title = window->title;
  state.hasRegion = window->hasRegion;
  state.region = window->region;
  state.smallIcon = window->icons[kIconSmall];
  state.bigIcon = window->icons[kIconBig];
  state.layered = window->layered;
  state.layeredColorKey = window->layeredColorKey;
  state.layeredAlpha = window->layeredAlpha;
  state.layeredFlags = window->layeredFlags;
  return true;
}

// ---- Desktop ----

void Display::setDesktopSize(int w, int h) {
  desktop_ = KRECT{0, 0, std::max(w, 1), std::max(h, 1)};
  if (!workAreaSet_) workArea_ = desktop_;
}

void Display::setWorkArea(const KRECT& area) {
  workArea_ = area;
  workAreaSet_ = true;
}

KRECT Display::desktopRect() { return desktop_; }
KRECT Display::workArea() { return workArea_; }

// ---- Module and class ----

KMODULE Display::executableModule() { return &moduleTag; }

bool Display::registerWindowClass(KMODULE module, WindowProc proc) {
  if (!proc || classes_.count(module)) return false;
  classes_[module] = proc;
  return true;
}

void Display::unregisterWindowClass(KMODULE module) { classes_.erase(module); }

// ---- Creation and destruction ----

WindowHandle Display::createWindow(const KCHAR* title, std::uint32_t style, int x, int y, int w,
                                   int h, WindowHandle owner, KMODULE module,
                                   std::uint32_t creationValue) {
  const auto cls = classes_.find(module);
  if (cls == classes_.end()) return 0;
  if (owner && !find(owner)) return 0;

  auto window = std::make_unique<Window>();
  const WindowHandle handle = nextHandle_++;
  window->handle = handle;
  window->proc = cls->second;
  if (title) window->title = title;
  window->style = style & ~kStyleVisible;
  window->owner = owner;
  window->rect = KRECT{x, y, x + std::max(w, 0), y + std::max(h, 0)};
  window->normalRect = window->rect;
  windows_[handle] = std::move(window);
  zOrder_.insert(zOrder_.begin(), handle);
  bringToTop(handle);
  createFramebuffer(handle, std::max(w, 0), std::max(h, 0));

  MinMaxInfo limits{};
  if (!queryMinMax(handle, limits)) return 0;
  if (sendMessage(handle, kWmNcCreate, 0, static_cast<KLPARAM>(creationValue)) == 0) {
    if (find(handle)) {
      find(handle)->destroying = true;
      sendMessage(handle, kWmNcDestroy, 0, 0);
      freeWindow(handle);
    }
    return 0;
  }
  if (!find(handle)) return 0;
  KRECT proposed = find(handle)->rect;
  sendMessage(handle, kWmNcCalcSize, 0, reinterpret_cast<KLPARAM>(&proposed));
  if (!find(handle)) return 0;
  if (sendMessage(handle, WM_CREATE, 0, static_cast<KLPARAM>(creationValue)) == -1) {
    destroyWindow(handle);
    return 0;
  }
  if (!find(handle)) return 0;
  if (style & kStyleVisible) showWindow(handle, kShow);
  return find(handle) ? handle : 0;
}

bool Display::destroyWindow(WindowHandle handle) {
  Window* window = find(handle);
  if (!window) return false;
  if (window->destroying) return true;
  window->destroying = true;
  // Hidden first, so that activation passes to another window.
  window->visible = false;
  if (foreground_ == handle) {
    activateAnotherThan(handle);
  } else if (focus_ == handle) {
    changeFocus(0);
  }
  // The windows it owns go before it.
  for (bool found = true; found;) {
    found = false;
    for (const WindowHandle other : std::vector<WindowHandle>(zOrder_)) {
      const Window* owned = find(other);
      if (owned && owned->owner == handle && !owned->destroying) {
        destroyWindow(other);
        found = true;
        break;
      }
    }
  }
  sendMessage(handle, WM_DESTROY, 0, 0);
  sendMessage(handle, kWmNcDestroy, 0, 0);
  // Windows made for it while it was being destroyed go with it.
  for (const WindowHandle other : std::vector<WindowHandle>(zOrder_)) {
    const Window* owned = find(other);
    if (owned && owned->owner == handle) destroyWindow(other);
  }
  freeWindow(handle);
  checkTracking();
  return true;
}

void Display::freeWindow(WindowHandle handle) {
  pump().windowGone(handle);
  std::erase_if(posted_, [&](const Message& m) { return m.window == handle; });
  if (foreground_ == handle) foreground_ = 0;
  if (focus_ == handle) focus_ = 0;
  if (capture_ == handle) capture_ = 0;
  std::erase(zOrder_, handle);
  releaseFramebuffer(handle);
  windows_.erase(handle);
}

void Display::destroyAll() {
  // Top-level windows in z-order; each takes the windows it owns along.
  for (int round = 0; round < 64 && !windows_.empty(); ++round) {
    for (const WindowHandle handle : std::vector<WindowHandle>(zOrder_)) {
      const Window* window = find(handle);
      if (window && !window->destroying && !(window->owner && find(window->owner))) {
        destroyWindow(handle);
      }
    }
    for (const WindowHandle handle : std::vector<WindowHandle>(zOrder_)) {
      if (find(handle) && !find(handle)->destroying) destroyWindow(handle);
    }
  }
}

bool Display::isWindow(WindowHandle window) { return find(window) != nullptr; }

// ---- Words, styles, text ----

void Display::setWindowWord(WindowHandle handle, std::uint32_t value) {
  if (Window* window = find(handle)) window->word = value;
}

std::uint32_t Display::windowWord(WindowHandle handle) {
  const Window* window = find(handle);
  return window ? window->word : 0;
}

std::uint32_t Display::extendedStyle(WindowHandle handle) {
  const Window* window = find(handle);
  return window ? window->exStyle : 0;
}

void Display::setExtendedStyle(WindowHandle handle, std::uint32_t exStyle) {
  if (Window* window = find(handle)) window->exStyle = exStyle;
}

int Display::setLayeredAttributes(WindowHandle handle, std::uint32_t colorKey, int alpha,
                                  std::uint32_t flags, bool& found) {
  found = true;
  Window* window = find(handle);
  if (!window) return 0;
  window->layered = true;
  window->layeredColorKey = colorKey;
  window->layeredAlpha = alpha;
  window->layeredFlags = flags;
  return 1;
}

int Display::windowText(WindowHandle handle, KCHAR* buffer, int count) {
  const Window* window = find(handle);
  if (!window || !buffer || count <= 0) return 0;
  const int copied = std::min(static_cast<int>(window->title.size()), count - 1);
  std::copy_n(window->title.begin(), copied, buffer);
  buffer[copied] = 0;
  return copied;
}

bool Display::setWindowText(WindowHandle handle, const KCHAR* text) {
  Window* window = find(handle);
  if (!window) return false;
  window->title = text ? KString(text) : KString();
  return true;
}

// ---- Default processing ----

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

// ---- Visibility, state, geometry ----

unsigned Display::sizeType(const Window& window) const {
  return window.minimized ? kSizeMinimized : window.zoomed ? kSizeMaximized : kSizeRestored;
}

MinMaxInfo Display::defaultMinMax() const {
  MinMaxInfo info{};
  info.maxSize = KPOINT{width(workArea_), height(workArea_)};
  info.maxPosition = KPOINT{workArea_.left, workArea_.top};
  info.minTrackSize = KPOINT{0, 0};
  info.maxTrackSize = KPOINT{width(desktop_), height(desktop_)};
  return info;
}

bool Display::queryMinMax(WindowHandle window, MinMaxInfo& info) {
  info = defaultMinMax();
  sendMessage(window, kWmGetMinMaxInfo, 0, reinterpret_cast<KLPARAM>(&info));
  return find(window) != nullptr;
}

void Display::notifyPlaced(WindowHandle handle, const KRECT& before) {
  Window* window = find(handle);
  if (!window) return;
  const KRECT after = window->rect;
  if (after.left != before.left || after.top != before.top) {
    sendMessage(handle, WM_MOVE, 0, packPoint(after.left, after.top));
  }
  window = find(handle);
  if (!window) return;
  if (width(after) != width(before) || height(after) != height(before)) {
    sendMessage(handle, WM_SIZE, sizeType(*window), packPoint(width(after), height(after)));
  }
}

void Display::placeWindow(WindowHandle handle, const KRECT& rect) {
  Window* window = find(handle);
  if (!window) return;
  const KRECT before = window->rect;
  const bool sized = width(rect) != width(before) || height(rect) != height(before);
  if (sized) {
    MinMaxInfo limits{};
    if (!queryMinMax(handle, limits)) return;
    window = find(handle);
  }
  window->rect = rect;
  if (sized) {
    resizeFramebuffer(handle, width(rect), height(rect));
    if (width(rect) > width(before) || height(rect) > height(before)) window->needsPaint = true;
  }
  checkTracking();
  notifyPlaced(handle, before);
}

bool Display::showWindow(WindowHandle handle, int command) {
  Window* window = find(handle);
  if (!window) return false;
  const bool wasVisible = window->visible;
  const KRECT before = window->rect;

  if (command == kShowHide) {
    if (!wasVisible) return false;
    sendMessage(handle, WM_SHOWWINDOW, 0, 0);
    window = find(handle);
    if (!window) return true;
    window->visible = false;
    if (foreground_ == handle) {
      activateAnotherThan(handle);
    } else if (focus_ == handle) {
      changeFocus(0);
    }
    checkTracking();
    return true;
  }

  constexpr int kShowNoActivate = 4, kMinimize = 6, kShowMinNoActive = 7, kShowNA = 8,
                kRestore = 9, kShowDefault = 10;
  bool activates = true;
  bool stateChanged = false;
  MinMaxInfo limits{};
  switch (command) {
    case kShowMaximize:
      if (!window->zoomed) {
        if (!window->minimized) window->normalRect = window->rect;
        if (!queryMinMax(handle, limits)) return wasVisible;
        window = find(handle);
        window->rect = KRECT{limits.maxPosition.x, limits.maxPosition.y,
                             limits.maxPosition.x + limits.maxSize.x,
                             limits.maxPosition.y + limits.maxSize.y};
        window->zoomed = true;
        window->minimized = false;
        stateChanged = true;
      }
      break;
    case kShowMinimized:
    case kMinimize:
    case kShowMinNoActive:
      activates = command == kShowMinimized;
      if (!window->minimized) {
        window->zoomedBeforeMinimize = window->zoomed;
        window->zoomed = false;
        window->minimized = true;
        stateChanged = true;
      }
      break;
    case kShowNormal:
    case kShowDefault:
    case kRestore:
      if (window->minimized && command == kRestore && window->zoomedBeforeMinimize) {
        window->minimized = false;
        window->zoomed = true;
        stateChanged = true;
      } else if (window->minimized || window->zoomed) {
        if (window->zoomed || window->zoomedBeforeMinimize) window->rect = window->normalRect;
        window->minimized = false;
        window->zoomed = false;
        stateChanged = true;
      }
      break;
    case kShowNoActivate:
    case kShowNA:
      activates = false;
      break;
    default:
      break;
  }

  if (!wasVisible) {
    sendMessage(handle, WM_SHOWWINDOW, 1, 0);
    window = find(handle);
    if (!window) return false;
    window->visible = true;
    window->needsPaint = true;
  }
  const KRECT after = window->rect;
  if (width(after) != width(before) || height(after) != height(before)) {
    resizeFramebuffer(handle, width(after), height(after));
    window->needsPaint = true;
  }
  if (window->minimized) {
    if (activates) {
      activate(handle, false);
      changeFocus(0);
    } else if (foreground_ == handle) {
      activateAnotherThan(handle);
    }
  } else if (activates) {
    activate(handle, false);
  }
  checkTracking();
  if (stateChanged) {
    window = find(handle);
    if (!window) return wasVisible;
    if (window->minimized) {
      sendMessage(handle, WM_SIZE, kSizeMinimized, 0);
    } else {
      const KRECT now = window->rect;
      if (now.left != before.left || now.top != before.top) {
        sendMessage(handle, WM_MOVE, 0, packPoint(now.left, now.top));
      }
      if (find(handle)) {
        sendMessage(handle, WM_SIZE, sizeType(*find(handle)), packPoint(width(now), height(now)));
      }
    }
  }
  return wasVisible;
}

bool Display::isWindowVisible(WindowHandle handle) {
  const Window* window = find(handle);
  return window && window->visible;
}

bool Display::enableWindow(WindowHandle handle, bool enable) {
  Window* window = find(handle);
  if (!window) return false;
  const bool wasDisabled = !window->enabled;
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

bool Display::moveWindow(WindowHandle handle, int x, int y, int w, int h, bool repaint) {
  if (!find(handle)) return false;
  placeWindow(handle, KRECT{x, y, x + std::max(w, 0), y + std::max(h, 0)});
  if (repaint && find(handle)) find(handle)->needsPaint = true;
  return true;
}

bool Display::setWindowPos(WindowHandle handle, WindowHandle insertAfter, int x, int y, int w,
                           int h, unsigned flags) {
  Window* window = find(handle);
  if (!window) return false;
  KRECT rect = window->rect;
  if (!(flags & kSwpNoMove)) {
    rect = KRECT{x, y, x + width(rect), y + height(rect)};
  }
  if (!(flags & kSwpNoSize)) {
    rect.right = rect.left + std::max(w, 0);
    rect.bottom = rect.top + std::max(h, 0);
  }
  const KRECT before = window->rect;
  const bool sized = width(rect) != width(before) || height(rect) != height(before);
  if (sized) {
    MinMaxInfo limits{};
    if (!queryMinMax(handle, limits)) return false;
    window = find(handle);
  }
  window->rect = rect;
  if (sized) {
    resizeFramebuffer(handle, width(rect), height(rect));
    if (width(rect) > width(before) || height(rect) > height(before)) window->needsPaint = true;
  }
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
  if ((flags & kSwpShowWindow) && !window->visible) {
    window->visible = true;
    window->needsPaint = true;
  }
  if ((flags & kSwpHideWindow) && window->visible) {
    window->visible = false;
    if (foreground_ == handle) {
      activateAnotherThan(handle);
    } else if (focus_ == handle) {
      changeFocus(0);
    }
  }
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
  rect = KRECT{0, 0, width(window->rect), height(window->rect)};
  return true;
}

void Display::bringToTop(WindowHandle handle) {
  // The window goes on top, and the windows it owns above it, as owned windows always are.
  std::erase(zOrder_, handle);
  zOrder_.insert(zOrder_.begin(), handle);
  std::vector<WindowHandle> owned;
  for (const WindowHandle other : zOrder_) {
    const Window* window = find(other);
    if (window && window->owner == handle) owned.push_back(other);
  }
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) bringToTop(*it);
}

void Display::placeBelow(WindowHandle handle, WindowHandle above) {
  std::erase(zOrder_, handle);
  const auto it = std::find(zOrder_.begin(), zOrder_.end(), above);
  zOrder_.insert(it == zOrder_.end() ? zOrder_.end() : it + 1, handle);
}

void Display::updateWindow(WindowHandle handle) {
  Window* window = find(handle);
  if (!window || !window->visible || window->minimized || !window->needsPaint) return;
  window->needsPaint = false;
  sendMessage(handle, kWmPaint, 0, 0);
}

void Display::setWindowRoundRegion(WindowHandle handle, int right, int bottom, int ellipseW,
                                   int ellipseH) {
  Window* window = find(handle);
  if (!window) return;
  window->hasRegion = true;
  window->region = RoundRegion{right, bottom, ellipseW, ellipseH};
  checkTracking();
}

void Display::validate(WindowHandle handle) {
  if (Window* window = find(handle)) window->needsPaint = false;
}

// ---- Cursor, system icons, clipboard ----

void Display::setCursor(int standardCursor) { cursorShape_ = standardCursor; }

// Stand-ins drawn by code (system_icons.h).
IconHandle Display::loadSystemIcon(int id) { return systemIcon(id); }

bool Display::setClipboardText(const KString& text) {
  clipboard_ = text;
  clipboardHasText_ = true;
  return true;
}

bool Display::clipboardText(KString& text) {
  if (!clipboardHasText_) return false;
  text = clipboard_;
  return true;
}

// ---- Session ----

void Display::reset() {
  destroyAll();
  windows_.clear();
  zOrder_.clear();
  releaseAllFramebuffers();
  posted_.clear();
  nextHandle_ = kFirstHandle;
  foreground_ = focus_ = capture_ = 0;
  desktop_ = KRECT{0, 0, kDefaultWidth, kDefaultHeight};
  workArea_ = desktop_;
  workAreaSet_ = false;
  resetSimulation(KPOINT{kDefaultWidth - 1, kDefaultHeight - 1});
  cursorShape_ = kCursorArrow;
  clipboard_.clear();
  clipboardHasText_ = false;
}

}  // namespace kesto::platform::headless

namespace kesto::platform {

Windowing& defaultWindowing() { return headless::display(); }

}  // namespace kesto::platform
