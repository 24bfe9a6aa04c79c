// The headless display: a virtual window system inside the process. It implements the windowing
// contract (windows, z-order, activation and focus, one thread message queue, synchronous send,
// timers and time on a VirtualClock, mouse and keyboard input, the system's move and size loops)
// and offers the test driver what a real screen offers a person: a desktop of a chosen size,
// input at screen points, time that passes on request, and a view of every window's state.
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
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kesto/platform/headless/round_region.h"
#include "kesto/platform/simulation/input_routing.h"
#include "kesto/platform/simulation/scripted_input.h"
#include "kesto/platform/simulation/virtual_clock.h"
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

class Display final : public Windowing {
 public:
  static constexpr int kDefaultWidth = 1920, kDefaultHeight = 1080;
  // Virtual time a message loop may run on timers alone after the last scripted action or input.
  static constexpr std::uint32_t kDefaultIdleBudgetMs = 60000;
  // The exit code of a program whose loop waits for nothing outside a test (EX_UNAVAILABLE).
  static constexpr int kNoDisplayExitCode = 69;

  Display();
  ~Display() override;

  // ---- Driver: the session ----
  // Destroys every window (with its messages), empties the queue, the input and the script,
  // puts the clock at 0, the cursor in the far corner and the desktop back to 1920 x 1080.
  void reset();
  // The work area follows the desktop unless it was set.
  void setDesktopSize(int width, int height);
  void setWorkArea(const KRECT& area);
  void setIdleBudget(std::uint32_t ms) { router_.setIdleBudget(ms); }
  // Told why when a message loop had nothing left to wait for; every window is then destroyed.
  // Returns the handler it replaces. With none (a program, not a test session: this build has
  // no display for anyone to use it on) the process says so on stderr and ends with
  // kNoDisplayExitCode.
  std::function<void(const std::string&)> setIdleFailureHandler(
      std::function<void(const std::string&)> handler);

  // ---- Driver: time ----
  VirtualClock& clock() { return clock_; }
  // Dispatches everything due until the clock has moved forward by ms.
  void advance(unsigned ms);
  // Dispatches posted messages, input, paints and actions due now; the clock stays.
  void runUntilIdle();
  void schedule(std::uint32_t timeMs, std::function<void()> action);

  // ---- Driver: input at screen points (queued; taken by the next message loop) ----
  // A button or wheel event away from the cursor is taken as a move there first, as a real mouse
  // moves before it presses (inside the system's move and size loops the release just ends the
  // loop). translateMessage types by the US layout.
  void injectMouseMove(KPOINT screen);
  void injectButton(KPOINT screen, int button, bool down);  // 0 left, 1 right, 2 middle
  void injectWheel(KPOINT screen, int delta);
  void injectKey(int virtualKey, bool down);
  void injectCharacter(KCHAR ch);  // WM_CHAR to the focus window, as a typed character
  KPOINT clientToScreen(WindowHandle window, int x, int y);

  // ---- Driver: what is on the screen ----
  bool windowState(WindowHandle window, WindowState& state) const;
  std::vector<WindowHandle> windowsTopFirst() const;
  WindowHandle windowAt(KPOINT screen) const;  // topmost shown window whose region holds it
  WindowHandle foreground() const { return foreground_; }
  int cursorShape() const { return cursorShape_; }
  // The MessageBeep types asked for since the last reset, in order (the display makes no sound).
  const std::vector<unsigned>& beeps() const { return beeps_; }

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
  int getMessage(Message& message) override;
  void translateMessage(const Message& message) override;
  LResult dispatchMessage(const Message& message) override;
  bool setTimer(WindowHandle window, std::uint32_t id, unsigned periodMs) override;
  bool killTimer(WindowHandle window, std::uint32_t id) override;
  std::uint32_t tickCount() override;
  LocalTime localTime() override;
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
  void setWindowRoundRegion(WindowHandle window, int right, int bottom, int ellipseW,
                            int ellipseH) override;
  void validate(WindowHandle window) override;
  bool trackMouseEvent(WindowHandle window, unsigned flags, unsigned hoverMs) override;
  short keyState(int virtualKey) override;
  KPOINT cursorPos() override;
  WindowHandle focus() override;
  WindowHandle setFocus(WindowHandle window) override;
  void setCursor(int standardCursor) override;
  IconHandle loadSystemIcon(int id) override;
  bool messageBeep(unsigned type) override;
  bool setClipboardText(const KString& text) override;
  bool clipboardText(KString& text) override;

 private:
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

  // What the queue hands out next. Ran: a scripted action ran while waiting, and the loop gets
  // its turn to look at what changed (its window may be gone).
  struct Taken {
    enum class Kind { Nothing, Posted, Input, Paint, Timer, Ran, Failed } kind = Kind::Nothing;
    Message message;
    ScriptedInput input;
  };

  // ---- windows (windowing_headless.cpp) ----
  Window* find(WindowHandle window);
  const Window* find(WindowHandle window) const;
  bool containsScreenPoint(const Window& window, KPOINT screen) const;
  void freeWindow(WindowHandle window);
  void destroyAll();
  MinMaxInfo defaultMinMax() const;
  // Sends WM_GETMINMAXINFO with the defaults filled in; false when the window went away.
  bool queryMinMax(WindowHandle window, MinMaxInfo& info);
  // Moves and sizes the window: WM_GETMINMAXINFO first when the size changes, WM_MOVE and WM_SIZE
  // after, for what changed.
  void placeWindow(WindowHandle window, const KRECT& rect);
  void notifyPlaced(WindowHandle window, const KRECT& before);
  void bringToTop(WindowHandle window);
  void placeBelow(WindowHandle window, WindowHandle above);
  unsigned sizeType(const Window& window) const;

  // ---- activation and focus (display_focus.cpp) ----
  void activate(WindowHandle window, bool byMouse);
  void activateAnotherThan(WindowHandle leaving);
  WindowHandle changeFocus(WindowHandle window);

  // ---- input (display_input.cpp) ----
  void queueInput(const ScriptedInput& input);
  // Turns taken input into the message it makes; false when it goes nowhere.
  void checkTracking() { router_.checkTracking(); }

  // ---- the queue (display_queue.cpp) ----
  // The next thing to hand out: posted messages, then input, then paints, then (after scripted
  // actions, which run here) timer ticks. Waiting moves the clock up to `limit`; `wait` means
  // "until something comes", with the idle budget instead of a limit.
  Taken take(std::uint32_t limit, bool wait);
  bool takePaint(Message& message);
  void failIdle(const std::string& text);
  // Dispatches everything the queue hands out up to `limit`, without waiting past it.
  void pumpUntil(std::uint32_t limit);

  // ---- the system's move and size loops (display_move_size.cpp) ----
  LResult moveSizeLoop(WindowHandle window, int hitCode);

  VirtualClock clock_;
  std::map<KMODULE, WindowProc> classes_;
  std::map<WindowHandle, std::unique_ptr<Window>> windows_;
  std::vector<WindowHandle> zOrder_;  // top first
  WindowHandle nextHandle_ = 0;
  WindowHandle foreground_ = 0, focus_ = 0;

  KRECT desktop_{};
  KRECT workArea_{};
  bool workAreaSet_ = false;

  std::deque<Message> posted_;
  std::function<void(const std::string&)> idleFailure_;

  // The display as the input router sees it (display_input.cpp).
  class Port final : public InputPort {
   public:
    explicit Port(Display& display) : display_(display) {}
    WindowHandle windowAt(KPOINT screen) override;
    bool isLive(WindowHandle window) override;
    bool isEnabled(WindowHandle window) override;
    bool isForeground(WindowHandle window) override;
    void activateByClick(WindowHandle window) override;
    KPOINT clientOrigin(WindowHandle window) override;
    WindowHandle focusWindow() override;
    unsigned scanCode(int virtualKey) override;
    LResult send(WindowHandle window, unsigned message, KWPARAM wParam, KLPARAM lParam) override;
    void post(WindowHandle window, unsigned message, KWPARAM wParam, KLPARAM lParam) override;
    void idleFailed(const std::string& text) override;

   private:
    Display& display_;
  };
  Port port_{*this};
  InputRouter router_{clock_, port_, kDefaultIdleBudgetMs, "headless display", "Every window"};
  int cursorShape_ = kCursorArrow;

  KString clipboard_;
  bool clipboardHasText_ = false;
  std::vector<unsigned> beeps_;
};

// The one display of the process; also the default windowing of the headless build.
Display& display();

}  // namespace kesto::platform::headless
