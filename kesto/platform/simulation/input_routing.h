// The routing of scripted input, shared by the headless display and the Windows test session:
// the queue of input a test made, taking it in its turn, turning it into the message of the
// window under the cursor (mouse) or of the focus window (keys and characters), the clock step a
// waiting loop takes when nothing else is left (with its idle failure), and leave and hover
// notification. The few calls that differ between the two are the InputPort each one gives.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "kesto/platform/simulation/input_state.h"
#include "kesto/platform/simulation/loop_clock.h"
#include "kesto/platform/simulation/mouse_tracking.h"
#include "kesto/platform/simulation/scripted_input.h"
#include "kesto/platform/simulation/virtual_clock.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform {

// What the router asks of the window system it routes for.
class InputPort {
 public:
  virtual ~InputPort() = default;
  // The topmost shown window (of the toolkit's class) whose region holds the screen point; 0.
  virtual WindowHandle windowAt(KPOINT screen) = 0;
  virtual bool isLive(WindowHandle window) = 0;
  virtual bool isEnabled(WindowHandle window) = 0;
  virtual bool isForeground(WindowHandle window) = 0;
  // A press on a window that is not in the foreground activates it.
  virtual void activateByClick(WindowHandle window) = 0;
  // The screen point of the window's client (0, 0).
  virtual KPOINT clientOrigin(WindowHandle window) = 0;
  virtual WindowHandle focusWindow() = 0;
  virtual unsigned scanCode(int virtualKey) = 0;
  virtual LResult send(WindowHandle window, unsigned message, KWPARAM wParam, KLPARAM lParam) = 0;
  virtual void post(WindowHandle window, unsigned message, KWPARAM wParam, KLPARAM lParam) = 0;
  // A waiting loop had nothing left to wait for: report `text` and destroy the windows so that
  // the loop ends.
  virtual void idleFailed(const std::string& text) = 0;
};

class InputRouter {
 public:
  // `owner` and `windows` name the display and what it destroys in a failure's text.
  InputRouter(VirtualClock& clock, InputPort& port, std::uint32_t idleBudgetMs, const char* owner,
              const char* windows);

  // No input queued, no key down, no tracking, the idle budget's count from now; the cursor at
  // `cursor`.
  void reset(KPOINT cursor);
  void setIdleBudget(std::uint32_t ms) { loopClock_.setIdleBudget(ms); }

  void queue(const ScriptedInput& input) { input_.push_back(input); }
  // The next input in the queue, taken (the idle budget starts again); false when there is none.
  bool take(ScriptedInput& input);

  // The clock step of a loop that has handled posted messages, input and paints. A due hover
  // (Hover) has been posted here and a failure (Failed) reported through the port; after either
  // the loop looks at its queue again.
  LoopClock::Step stepClock(std::uint32_t limit, bool wait);

  // The message taken input turns into, with the cursor, key state and tracking it leaves; false
  // when it reaches no window (nothing under the cursor, no focus, a disabled or vanished
  // window). A press or wheel turn away from the cursor is a move first: the press is queued
  // again at the front and comes next.
  bool toMessage(const ScriptedInput& input, Message& message);

  // TrackMouseEvent for a live window.
  bool trackMouseEvent(WindowHandle window, unsigned flags, unsigned hoverMs);
  // The cursor may have left the tracked window (it moved, or windows changed under it).
  void checkTracking();
  // The window is being destroyed: its requests end, and its hover time with them.
  void windowGone(WindowHandle window);

  InputState& keys() { return keys_; }
  KPOINT& cursor() { return cursor_; }  // where the input taken so far left the cursor

 private:
  void hoverDue();

  InputPort& port_;
  LoopClock loopClock_;
  MouseTracking tracking_;
  const char* owner_;
  const char* windows_;
  std::deque<ScriptedInput> input_;
  KPOINT cursor_{};
  InputState keys_;
};

}  // namespace kesto::platform
