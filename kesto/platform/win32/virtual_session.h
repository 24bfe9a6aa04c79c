// The Windows test session: the real window system with virtual time and scripted input.
//
// It wraps the win32 windowing backend and keeps everything real (windows, the message queue,
// SendMessageW and PostMessageW, painting) except:
//  - time: timers and the tick count follow a VirtualClock; no real timer is ever set, and a
//    timer tick is handed out as a WM_TIMER message only when the real queue is empty;
//  - input: the driver posts mouse and key messages to the target window; the key state, the
//    cursor position and mouse-leave notification follow that input instead of the real devices;
//  - the system's move and size loops (WM_NCLBUTTONDOWN with a caption or border hit code), which
//    would wait for real mouse input, are emulated with the scripted input.
// A message loop that would wait for nothing (no posted message, no scripted action, and only
// periodic timers for 60 s of virtual time) fails the test through a hook and ends.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kesto/platform/virtual_clock.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform::win32 {

class VirtualSession final : public Windowing {
 public:
  // Virtual time a loop may run on periodic timers alone after the last scripted action.
  static constexpr std::uint32_t kIdleBudgetMs = 60000;

  explicit VirtualSession(Windowing& real);

  VirtualClock& clock() { return clock_; }
  // Called with a message when a message loop has nothing left to wait for.
  void setFailureHook(std::function<void(const std::string&)> hook) { failureHook_ = std::move(hook); }

  // Parks the real cursor in a far corner, destroys the thread's toolkit windows, empties the
  // queue and forgets the clock, the script and all input state.
  void reset();

  // Moves the clock forward by ms, dispatching due timer ticks, scripted actions and every
  // message they cause, in time order.
  void advance(unsigned ms);
  // Dispatches what is queued, and whatever is due now, without moving the clock.
  void runUntilIdle();

  // ---- Input at client points of a window; the messages are posted at once ----
  enum class Button { Left, Right, Middle };
  void mouseMove(WindowHandle window, int x, int y);
  void mouseButton(WindowHandle window, int x, int y, Button button, bool down);
  void wheel(WindowHandle window, int x, int y, int delta);
  void key(WindowHandle window, int virtualKey, bool down);
  void character(WindowHandle window, KCHAR ch);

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
  bool setClipboardText(const KString& text) override;
  bool clipboardText(KString& text) override;

 private:
  // A mouse message the driver posted, with the screen point it happened at.
  struct Injected {
    Message message;
    KPOINT screen;
  };

  void postInput(WindowHandle window, unsigned message, KWPARAM wParam, KLPARAM lParam,
                 KPOINT screen);
  KWPARAM mouseKeyFlags() const;
  // Takes the next message of the real queue (real timer ticks dropped); notes injected mouse
  // input as it is taken.
  // `input` tells whether it was mouse input the driver posted.
  bool takeQueued(Message& message, bool* input = nullptr);
  void noteMouseInput(const Injected& input);
  void notifyLeave(WindowHandle window);
  // The next due event under the idle budget, if any.
  std::optional<VirtualClock::Due> takeDue();
  // Runs a scripted action, or turns a timer tick into a message; false when the tick's window is
  // gone and it was dropped.
  bool runDue(VirtualClock::Due& due, Message& tick);
  void failIdle();
  void destroyToolkitWindows();
  bool insideClient(WindowHandle window, KPOINT screen);
  LResult moveSizeLoop(WindowHandle window, int hitCode);

  Windowing& real_;
  VirtualClock clock_;
  std::function<void(const std::string&)> failureHook_;
  std::uint32_t idleSince_ = 0;  // virtual time of the last scripted action or driver step

  bool keys_[256] = {};
  KPOINT cursor_{};  // where the driver last put the cursor (screen)
  std::deque<Injected> injected_;  // posted mouse input not yet taken from the queue
  KPOINT inputPoint_{};            // screen point of the mouse input taken last
  WindowHandle inputWindow_ = 0;   // the window it was over, 0 when none
  KWPARAM inputFlags_ = 0;         // its key flags (MK_*)
  std::vector<WindowHandle> leaveTracked_;   // windows that asked for a leave notification
  std::vector<WindowHandle> leaveNotified_;  // windows told of the cursor's leaving since
};

}  // namespace kesto::platform::win32
