// The Windows test session: the real window system with virtual time and scripted input.
//
// It wraps the win32 windowing backend and keeps everything real (windows, z-order, activation
// and focus, the message queue, SendMessageW and PostMessageW, painting) except:
//  - time: timers and the tick count follow a VirtualClock; no real timer is ever set, and a
//    timer tick is handed out as a WM_TIMER message only when nothing else is waiting;
//  - input: the driver queues mouse and key input at screen points. A message loop takes it after
//    the posted messages, as Windows takes device input, and turns it into the message of the
//    window under the cursor (keys and characters: of the focus window). The key state, the
//    cursor position, leave and hover notification follow that input, not the real devices;
//  - sound: MessageBeep is recorded (beeps()) and not played;
//  - the system's move and size loops (WM_NCLBUTTONDOWN with a caption or border hit code), which
//    would wait for real mouse input, are run on the queued input instead.
// A message loop that would wait for nothing (no posted message, no input, no scripted action,
// and only timers for 60 s of virtual time) fails the test through a hook and ends.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kesto/platform/simulation/input_routing.h"
#include "kesto/platform/simulation/virtual_clock.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform::win32 {

class VirtualSession final : public Windowing {
 public:
  // Virtual time a loop may run on timers alone after the last scripted action or input.
  static constexpr std::uint32_t kIdleBudgetMs = 60000;

  explicit VirtualSession(Windowing& real);

  VirtualClock& clock() { return clock_; }
  // Told why when a message loop has nothing left to wait for; the thread's toolkit windows are
  // then destroyed so that the loops end.
  void setFailureHook(std::function<void(const std::string&)> hook) { failureHook_ = std::move(hook); }

  // Parks the real cursor in a far corner, destroys the thread's toolkit windows, empties the
  // queue and the clipboard (as a new headless display starts) and forgets the clock, the script
  // and all input state.
  void reset();

  // Dispatches everything due until the clock has moved forward by ms.
  void advance(unsigned ms);
  // Dispatches posted messages, input, paints and what is due now; the clock stays.
  void runUntilIdle();

  // ---- Input at client points of a window (turned into screen points now; queued) ----
  // A button or wheel event away from the cursor's last queued position is preceded by a move.
  enum class Button { Left, Right, Middle };
  void mouseMove(WindowHandle window, int x, int y);
  void mouseButton(WindowHandle window, int x, int y, Button button, bool down);
  void wheel(WindowHandle window, int x, int y, int delta);
  void key(int virtualKey, bool down);  // to the focus window
  void character(KCHAR ch);             // WM_CHAR to the focus window
  KPOINT clientToScreen(WindowHandle window, int x, int y);
  // The standard cursor (IDC_* number) the thread shows now (GetCursor), 0 for any other.
  int cursorShape();
  // The MessageBeep types asked for since the last reset, in order.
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
  // What one step of a loop took.
  enum class Taken { Message, Input, Ran, Nothing, Failed };

  // The next thing in Windows' order: a posted message, then input, then paints and other
  // system messages, then (moving the clock) a timer tick or a scripted action. A waiting step
  // goes as far as the idle budget allows and fails beyond it; otherwise it stops at `limit`.
  Taken take(std::uint32_t limit, bool wait, Message& message, ScriptedInput& input);
  void pumpUntil(std::uint32_t limit);
  void failIdle(const std::string& text);
  void destroyToolkitWindows();

  void queueInput(const ScriptedInput& input) { router_.queue(input); }

  // The real window system as the input router sees it.
  class Port final : public InputPort {
   public:
    explicit Port(VirtualSession& session) : session_(session) {}
    // The topmost shown toolkit window of this thread whose region holds the screen point.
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
    VirtualSession& session_;
  };

  LResult moveSizeLoop(WindowHandle window, int hitCode);

  Windowing& real_;
  VirtualClock clock_;
  std::function<void(const std::string&)> failureHook_;
  Port port_{*this};
  InputRouter router_{clock_, port_, kIdleBudgetMs, "test session", "Every toolkit window"};
  KPOINT queuedCursor_{};  // where the queued input leaves the cursor
  std::vector<unsigned> beeps_;
};

}  // namespace kesto::platform::win32
