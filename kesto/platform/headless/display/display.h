// The headless display: a virtual window system inside the process. It implements the windowing
// contract (windows, z-order, activation and focus, one thread message queue, synchronous send,
// mouse capture) and is a simulated window system (kesto/platform/simulation/): its message
// loops, timers, time, mouse and keyboard input and the system's move and size loops are the
// shared message pump's, and it is the session a test drives (TestSession: time that passes on
// request, input at screen points). Beyond that it offers the test driver a desktop of a chosen
// size and a view of every window's state.
//
// Messages the display sends, in Win32's order:
//  - createWindow: WM_GETMINMAXINFO, WM_NCCREATE (0 aborts), WM_NCCALCSIZE, WM_CREATE (-1
//    aborts). No WM_SIZE or WM_MOVE follows creation.
//  - destroyWindow: the windows it owns are destroyed first; then WM_DESTROY and WM_NCDESTROY.
//  - activation: WM_NCACTIVATE and WM_ACTIVATE to the window losing it, WM_ACTIVATEAPP when the
//    process gains or loses the foreground, WM_NCACTIVATE and WM_ACTIVATE to the window gaining
//    it, then WM_KILLFOCUS and WM_SETFOCUS as the keyboard focus follows.
//  - geometry: WM_GETMINMAXINFO before a size change, then WM_MOVE and WM_SIZE for what changed.
//  - mouse input: WM_SETCURSOR to the window under the cursor, then the mouse message.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kesto/platform/headless/display/round_region.h"
#include "kesto/platform/simulation/message_pump.h"
#include "kesto/platform/simulation/simulated_windowing.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform::headless {

// What a test can see of a window.
struct WindowState {
  KRECT rect{};  // screen coordinates
  bool visible = false;
  bool enabled = true;
  bool zoomed = false;
  bool minimized = false;
  bool foreground = false;
  bool focused = false;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  WindowHandle owner = 0;
  KString title;
  bool hasRegion = false;
  RoundRegion region;  // client coordinates
  std::intptr_t bigIcon = 0;
  std::intptr_t smallIcon = 0;
  bool layered = false;  // setLayeredAttributes was called
  std::uint32_t layeredColorKey = 0;
  int layeredAlpha = 0;
  std::uint32_t layeredFlags = 0;
};

class Display final : public SimulatedWindowing<Windowing> {
 public:
  static constexpr int kDefaultWidth = 1920, kDefaultHeight = 1080;
  // The exit code of a program whose loop waits for nothing outside a test (EX_UNAVAILABLE).
  static constexpr int kNoDisplayExitCode = 69;

  Display();
  ~Display() override;

  // ---- Driver: the session (the rest is TestSession's) ----
  // Destroys every window (with its messages), empties the queue, the input and the script,
  // puts the clock at 0, the cursor in the far corner and the desktop back to 1920 x 1080.
  void reset() override;
  int cursorShape() override { return cursorShape_; }
  // The work area follows the desktop unless it was set.
  void setDesktopSize(int width, int height);
  void setWorkArea(const KRECT& area);

  // ---- Driver: what is on the screen ----
  // The pixels are the window's framebuffer (framebuffer.h).
  KCOLOR pixel(WindowHandle window, int x, int y) override;
  bool capture(WindowHandle window, ScreenPixels& pixels) override;
  bool savePng(const ScreenPixels& pixels, const std::string& path) override;
  bool loadPng(const std::string& path, ScreenPixels& pixels) override;
  bool windowState(WindowHandle window, WindowState& state) const;
  std::vector<WindowHandle> windowsTopFirst() const override;
  WindowHandle activeWindow() const override { return foreground_; }
  WindowHandle windowAt(KPOINT screen) const;  // topmost shown window whose region holds it
  WindowHandle foreground() const { return foreground_; }

  // ---- Windowing ----
  KMODULE executableModule() override;
  bool registerWindowClass(KMODULE module, WindowProc proc) override;
  void unregisterWindowClass(KMODULE module) override;
  WindowHandle createWindow(const KCHAR* title, std::uint32_t style, int x, int y, int width,
                            int height, WindowHandle owner, KMODULE module,
                            std::uint32_t creationValue) override;
  bool destroyWindow(WindowHandle window) override;
  bool isWindow(WindowHandle window) override;
  void setWindowWord(WindowHandle window, std::uint32_t value) override;
  std::uint32_t windowWord(WindowHandle window) override;
  LResult defWindowProc(WindowHandle window, unsigned message, KWPARAM wParam,
                        KLPARAM lParam) override;
  std::uint32_t extendedStyle(WindowHandle window) override;
  void setExtendedStyle(WindowHandle window, std::uint32_t exStyle) override;
  int setLayeredAttributes(WindowHandle window, std::uint32_t colorKey, int alpha,
                           std::uint32_t flags, bool& found) override;
  int windowText(WindowHandle window, KCHAR* buffer, int count) override;
  bool setWindowText(WindowHandle window, const KCHAR* text) override;
  LResult sendMessage(WindowHandle window, unsigned message, KWPARAM wParam,
                      KLPARAM lParam) override;
  bool postMessage(WindowHandle window, unsigned message, KWPARAM wParam,
                   KLPARAM lParam) override;
  void translateMessage(const Message& message) override;
  LResult dispatchMessage(const Message& message) override;
  bool showWindow(WindowHandle window, int command) override;
  bool isWindowVisible(WindowHandle window) override;
  bool enableWindow(WindowHandle window, bool enable) override;
  bool isWindowEnabled(WindowHandle window) override;
  bool isZoomed(WindowHandle window) override;
  bool moveWindow(WindowHandle window, int x, int y, int width, int height,
                  bool repaint) override;
  bool setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int width,
                    int height, unsigned flags) override;
  bool windowRect(WindowHandle window, KRECT& rect) override;
  bool clientRect(WindowHandle window, KRECT& rect) override;
  bool setForegroundWindow(WindowHandle window) override;
  void updateWindow(WindowHandle window) override;
  KRECT desktopRect() override;
  KRECT workArea() override;
  KRECT monitorWorkArea(WindowHandle window) override;
  void setWindowRoundRegion(WindowHandle window, int right, int bottom, int ellipseW,
                            int ellipseH) override;
  void validate(WindowHandle window) override;
  WindowHandle focus() override;
  WindowHandle setFocus(WindowHandle window) override;
  void setCursor(int standardCursor) override;
  WindowHandle setCapture(WindowHandle window) override;
  bool releaseCapture() override;
  WindowHandle capture() override;
  IconHandle loadSystemIcon(int id) override;
  bool setClipboardText(const KString& text) override;
  bool clipboardText(KString& text) override;

 private:
  // The two icons a window keeps (WM_SETICON's ICON_SMALL and ICON_BIG).
  static constexpr int kIconSmall = 0, kIconBig = 1;

  struct Window {
    WindowHandle handle = 0;
    WindowProc proc = nullptr;
    KString title;
    std::uint32_t style = 0, exStyle = 0;
    WindowHandle owner = 0;
    KRECT rect{};
    KRECT normalRect{};  // where a maximized window goes back to
    bool visible = false, enabled = true, zoomed = false, minimized = false;
    bool zoomedBeforeMinimize = false;
    bool destroying = false;
    bool needsPaint = false;
    std::uint32_t word = 0;
    bool hasRegion = false;
    RoundRegion region;
    std::intptr_t icons[2] = {};  // ICON_SMALL, ICON_BIG
    bool layered = false;
    std::uint32_t layeredColorKey = 0;
    int layeredAlpha = 0;
    std::uint32_t layeredFlags = 0;
  };

  // ---- windows (display_windows.cpp) ----
  Window* find(WindowHandle window);
  const Window* find(WindowHandle window) const;
  void freeWindow(WindowHandle window);
  void destroyAll();

  // ---- geometry (display_geometry.cpp) ----
  bool containsScreenPoint(const Window& window, KPOINT screen) const;
  MinMaxInfo defaultMinMax() const;
  // Sends WM_GETMINMAXINFO with the defaults filled in; false when the window went away.
  bool queryMinMax(WindowHandle window, MinMaxInfo& info);
  // Gives the window `rect`: WM_GETMINMAXINFO first when the size changes, and its framebuffer
  // follows; false when the window went away.
  bool resizeTo(WindowHandle window, const KRECT& rect);
  // Moves and sizes the window as resizeTo does, with WM_MOVE and WM_SIZE after for what changed.
  void placeWindow(WindowHandle window, const KRECT& rect);
  void notifyPlaced(WindowHandle window, const KRECT& before);
  void bringToTop(WindowHandle window);
  void placeBelow(WindowHandle window, WindowHandle above);
  unsigned sizeType(const Window& window) const;
  // The steps of showWindow: hiding (SW_HIDE); the maximized, minimized or restored state a
  // command gives, whether it activates, and whether the state changed (false: the window went
  // away); showing a hidden window (false: it went away); the activation a shown window takes;
  // the WM_MOVE and WM_SIZE of a changed state.
  bool hideWindow(WindowHandle window);
  bool changeShowState(WindowHandle window, int command, bool& activates, bool& changed);
  bool revealWindow(WindowHandle window);
  void activateShown(WindowHandle window, bool activates);
  void notifyShowState(WindowHandle window, const KRECT& before);
  // A window hidden or going away passes the activation, or the focus, on.
  void passActivationOn(WindowHandle window);

  // ---- activation and focus (display_focus.cpp) ----
  void activate(WindowHandle window, bool byMouse);
  void activateAnotherThan(WindowHandle leaving);
  WindowHandle changeFocus(WindowHandle window);

  // ---- the queue (display_queue.cpp) ----
  // The next window to paint: the topmost shown one that was invalidated, handed out once.
  bool takePaint(Message& message);
  void checkTracking() { pump().router().checkTracking(); }

  // The display as the message pump sees it (display_queue.cpp) and the input router
  // (display_input.cpp).
  class Port final : public QueuePort {
   public:
    explicit Port(Display& display) : display_(display) {}
    WindowHandle windowAt(KPOINT screen) override;
    WindowHandle captureWindow() override;
    bool isLive(WindowHandle window) override;
    bool isEnabled(WindowHandle window) override;
    bool isForeground(WindowHandle window) override;
    void activateByClick(WindowHandle window) override;
    KPOINT clientOrigin(WindowHandle window) override;
    WindowHandle focusWindow() override;
    unsigned scanCode(int virtualKey) override;
    LResult send(WindowHandle window, unsigned message, KWPARAM wParam, KLPARAM lParam) override;
    void post(WindowHandle window, unsigned message, KWPARAM wParam, KLPARAM lParam) override;

    bool takePosted(Message& message) override;
    bool takeSystem(Message& message) override;
    void translate(const Message& message) override;
    void dispatch(const Message& message) override;
    void requeueQuit(const Message& message) override;
    void destroyWindows() override;
    bool sizeLoopLimits(WindowHandle window, MinMaxInfo& limits) override;
    KRECT windowRect(WindowHandle window) override;
    void placeWindow(WindowHandle window, const KRECT& rect) override;
    // A program, not a test session: this build has no display for anyone to use its windows
    // on. Says so on stderr and ends the process with kNoDisplayExitCode.
    [[noreturn]] void idleFailureUnheard(const std::string& text) override;

   private:
    Display& display_;
  };

  std::map<KMODULE, WindowProc> classes_;
  std::map<WindowHandle, std::unique_ptr<Window>> windows_;
  std::vector<WindowHandle> zOrder_;  // top first
  WindowHandle nextHandle_ = 0;
  WindowHandle foreground_ = 0, focus_ = 0, capture_ = 0;

  KRECT desktop_{};
  KRECT workArea_{};
  bool workAreaSet_ = false;

  std::deque<Message> posted_;
  int cursorShape_ = kCursorArrow;

  KString clipboard_;
  bool clipboardHasText_ = false;
};

// The one display of the process; also the default windowing of the headless build.
Display& display();

}  // namespace kesto::platform::headless
