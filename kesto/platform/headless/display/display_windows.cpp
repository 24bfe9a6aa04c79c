// The headless display's windows: the window class, creation and destruction, what a window
// keeps (its word, styles, layered attributes and text) and what a test sees of it (its state
// and its pixels), the cursor, the system icons and the clipboard, and the reset between tests.
// Their geometry is display_geometry.cpp's, their default processing display_window_proc.cpp's.
#include <algorithm>

#include "kesto/platform/backend.h"
#include "kesto/platform/headless/display/display.h"
#include "kesto/platform/headless/display/framebuffer.h"
#include "kesto/platform/headless/display/system_icons.h"
#include "kesto/platform/size_limits.h"

namespace kesto::platform::headless {

namespace {

// Handles start well above the small values that setWindowPos() treats specially.
constexpr WindowHandle kFirstHandle = 0x10000;
constexpr std::uint32_t kStyleVisible = 0x10000000u;

char moduleTag;  // its address is the executable's module handle

}  // namespace

Display& display() {
  // Built on the first call and shared by the whole program, so tests separate themselves with
  // reset().
  static Display instance;
  return instance;
}

Display::Display()
    : SimulatedWindowing(std::make_unique<Port>(*this), "headless display", "Every window") {
  desktop_ = KRECT{0, 0, kDefaultWidth, kDefaultHeight};
  workArea_ = desktop_;
  // reset() repeats these starting values; a new default belongs in both places.
  nextHandle_ = kFirstHandle;
  resetSimulation(KPOINT{kDefaultWidth - 1, kDefaultHeight - 1});
}

// The framebuffers free themselves at exit; the windows need no messages then.
Display::~Display() = default;

// ---- Lookup ----

Display::Window* Display::find(WindowHandle window) {
  // A successful lookup is the test for a live window. The pointer survives additions to windows_,
  // since each Window is held by its own unique_ptr, but it dies with freeWindow(). Code that
  // sends a message must therefore look the handle up again afterwards.
  const auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.get();
}

const Display::Window* Display::find(WindowHandle window) const {
  const auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.get();
}

bool Display::windowState(WindowHandle handle, WindowState& state) const {
  const Window* window = find(handle);
  if (!window) return false;
  state = WindowState{};
  state.rect = window->rect;
  state.visible = window->visible;
  state.enabled = window->enabled;
  state.zoomed = window->zoomed;
  state.minimized = window->minimized;
  // Foreground and focus belong to the display, not to the window, and are derived by comparing
  // handles.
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

// The framebuffers hold what the blits wrote, opaque; a pixel of the screen has no alpha.
KCOLOR Display::pixel(WindowHandle window, int x, int y) {
  const Framebuffer* pixels = FramebufferOf(window);
  // With the alpha forced to 255 below, 0 cannot be a real pixel: even black comes back as
  // 0xFF000000.
  if (!pixels || !pixels->contains(x, y)) return 0;
  return pixels->at(x, y) | 0xFF000000u;
}

bool Display::capture(WindowHandle window, ScreenPixels& out) {
  const Framebuffer* pixels = FramebufferOf(window);
  if (!pixels) return false;
  // A copy, so later drawing does not change a picture already taken.
  out = *pixels;
  for (std::uint32_t& p : out.pixels) p |= 0xFF000000u;
  return true;
}

bool Display::savePng(const ScreenPixels& pixels, const std::string& path) {
  return WritePng(pixels, path);
}

bool Display::loadPng(const std::string& path, ScreenPixels& pixels) {
  return ReadPng(path, pixels);
}

// ---- Module and class ----

KMODULE Display::executableModule() { return &moduleTag; }

bool Display::registerWindowClass(KMODULE module, WindowProc proc) {
  // One procedure for each module: a second registration is refused until the first is removed.
  if (!proc || classes_.count(module)) return false;
  classes_[module] = proc;
  return true;
}

// Existing windows go on working, as each copied its procedure when it was created.
void Display::unregisterWindowClass(KMODULE module) { classes_.erase(module); }

// ---- Creation and destruction ----

WindowHandle Display::createWindow(const KCHAR* title, std::uint32_t style, int x, int y, int w,
                                   int h, WindowHandle owner, KMODULE module,
                                   std::uint32_t creationValue) {
  // Nothing is registered until both checks have passed, so these failures need no cleanup.
  const auto cls = classes_.find(module);
  if (cls == classes_.end()) return 0;
  if (owner && !find(owner)) return 0;

  auto window = std::make_unique<Window>();
  // Handles are not reused before reset(), so a stale one finds nothing instead of another window.
  const WindowHandle handle = nextHandle_++;
  window->handle = handle;
  window->proc = cls->second;
  if (title) window->title = title;
  // The visible bit is left out of the stored style. It is acted on at the end through
  // showWindow(), after WM_CREATE, with the usual messages.
  window->style = style & ~kStyleVisible;
  window->owner = owner;
  // Held to what a window may be (size_limits.h), as on Windows.
  window->rect = WindowRectAt(x, y, w, h);
  window->normalRect = window->rect;
  const KRECT rect = window->rect;
  windows_[handle] = std::move(window);
  zOrder_.insert(zOrder_.begin(), handle);
  bringToTop(handle);
  CreateFramebuffer(handle, rect.right - rect.left, rect.bottom - rect.top);

  MinMaxInfo limits{};
  // The creation messages go out in a fixed order: limits, kWmNcCreate, kWmNcCalcSize, WM_CREATE,
  // then those of showing. Each handler may destroy the window, hence the lookup after every step.
  if (!queryMinMax(handle, limits)) return 0;
  if (sendMessage(handle, kWmNcCreate, 0, static_cast<KLPARAM>(creationValue)) == 0) {
    if (find(handle)) {
      // A refused kWmNcCreate ends with kWmNcDestroy alone, without WM_DESTROY. The flag makes a
      // destroyWindow() call from that handler return early, so the window is freed only once.
      find(handle)->destroying = true;
      sendMessage(handle, kWmNcDestroy, 0, 0);
      freeWindow(handle);
    }
    return 0;
  }
  if (!find(handle)) return 0;
  KRECT proposed = find(handle)->rect;
  // The handler gets a local copy; what it writes there does not change the window's rectangle.
  sendMessage(handle, kWmNcCalcSize, 0, reinterpret_cast<KLPARAM>(&proposed));
  if (!find(handle)) return 0;
  // By now the window is complete, so -1 takes it through the full destruction with both messages.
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
  // A handler may ask for the destruction again while it is running; the outer call finishes the
  // work.
  if (window->destroying) return true;
  window->destroying = true;
  // Hidden first, so that activation passes to another window.
  window->visible = false;
  passActivationOn(handle);
  // The windows it owns go before it.
  for (bool found = true; found;) {
    found = false;
    // Walks a copy, because destroying changes zOrder_, and starts over after each window, since
    // its handlers may have changed the others too. Windows already marked as destroying are
    // skipped, or the loop would not end.
    for (const WindowHandle other : std::vector<WindowHandle>(zOrder_)) {
      const Window* owned = find(other);
      if (owned && owned->owner == handle && !owned->destroying) {
        destroyWindow(other);
        found = true;
        break;
      }
    }
  }
  // The window can still be looked up during both messages; it is freed only after the second
  // sweep.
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

// Sends no messages. It removes what refers to the handle (pump, queue, activation, focus,
// capture, z-order, framebuffer) and drops the Window itself last. Posted messages without a
// window stay queued.
void Display::freeWindow(WindowHandle handle) {
  pump().windowGone(handle);
  std::erase_if(posted_, [&](const Message& m) { return m.window == handle; });
  // Usually passed on already, but a refused creation skips that step and a handler may have
  // activated the window again during its destruction.
  if (foreground_ == handle) foreground_ = 0;
  if (focus_ == handle) focus_ = 0;
  if (capture_ == handle) capture_ = 0;
  std::erase(zOrder_, handle);
  ReleaseFramebuffer(handle);
  windows_.erase(handle);
}

void Display::destroyAll() {
  // Top-level windows in z-order; each takes the windows it owns along.
  for (int round = 0; round < 64 && !windows_.empty(); ++round) {
    // Handlers may create windows while others close, so the pass is repeated; the bound of 64
    // rounds ends it even if they never stop.
    for (const WindowHandle handle : std::vector<WindowHandle>(zOrder_)) {
      const Window* window = find(handle);
      if (window && !window->destroying && !(window->owner && find(window->owner))) {
        destroyWindow(handle);
      }
    }
    // Takes what the first pass left, whatever its owner.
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
  // Set to true even for an unknown handle; that case shows in the return value, 0.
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
  // count includes the closing zero: a title of 5 characters with a count of 4 copies 3 and
  // returns 3.
  const int copied = std::min(static_cast<int>(window->title.size()), count - 1);
  std::copy_n(window->title.begin(), copied, buffer);
  buffer[copied] = 0;
  return copied;
}

bool Display::setWindowText(WindowHandle handle, const KCHAR* text) {
  Window* window = find(handle);
  if (!window) return false;
  // A null text empties the title. No message is sent for the change.
  window->title = text ? KString(text) : KString();
  return true;
}

// ---- Cursor, system icons, clipboard ----

void Display::setCursor(int standardCursor) { cursorShape_ = standardCursor; }

// Stand-ins drawn by code (system_icons.h).
IconHandle Display::loadSystemIcon(int id) { return SystemIcon(id); }

bool Display::setClipboardText(const KString& text) {
  clipboard_ = text;
  // Kept apart from the text, so an empty string on the clipboard differs from no text at all.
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
  // Goes first, while the state is intact, because it runs window procedures. The clearing after
  // it also removes windows left over and messages those handlers posted.
  destroyAll();
  windows_.clear();
  zOrder_.clear();
  ReleaseAllFramebuffers();
  posted_.clear();
  // Numbering starts again, so a handle kept from before the reset may name a new window.
  nextHandle_ = kFirstHandle;
  foreground_ = focus_ = capture_ = 0;
  desktop_ = KRECT{0, 0, kDefaultWidth, kDefaultHeight};
  workArea_ = desktop_;
  // From here the work area follows setDesktopSize() again.
  workAreaSet_ = false;
  resetSimulation(KPOINT{kDefaultWidth - 1, kDefaultHeight - 1});
  cursorShape_ = kCursorArrow;
  clipboard_.clear();
  clipboardHasText_ = false;
}

}  // namespace kesto::platform::headless

namespace kesto::platform {

Windowing& DefaultWindowing() { return headless::display(); }

}  // namespace kesto::platform
