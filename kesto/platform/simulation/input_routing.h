// The routing of scripted input, shared by the headless display and the Windows test session
// (through their message pump, message_pump.h): the queue of input a test made, taking it in its
// turn, turning it into the message of the window under the cursor or of the window that has the
// mouse capture (mouse) or of the focus window (keys and characters), and leave and hover
// notification. The few calls that differ between the two are the InputPort each one gives.
#pragma once

#include <deque>

#include "kesto/platform/simulation/input_state.h"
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
  // The window that has the mouse capture (GetCapture); 0 for none.
  virtual WindowHandle captureWindow() = 0;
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
};

class InputRouter {
 public:
  InputRouter(VirtualClock& clock, InputPort& port) : port_(port), tracking_(clock) {}

  // No input queued, no key down, no tracking; the cursor at `cursor`.
  void reset(KPOINT cursor);

  void queue(const ScriptedInput& input) { input_.push_back(input); }
  // The next input in the queue, taken; false when there is none.
  bool take(ScriptedInput& input);

  // The message taken input turns into, with the cursor, key state and tracking it leaves; false
  // when it reaches no window (nothing under the cursor, no focus, a disabled or vanished
  // window). Mouse input goes to the window that has the capture, wherever the cursor is. A
  // press or wheel turn away from the cursor is a move first: the press is queued again at the
  // front and comes next.
  bool toMessage(const ScriptedInput& input, Message& message);

  // TrackMouseEvent for a live window.
  bool trackMouseEvent(WindowHandle window, unsigned flags, unsigned hoverMs);
  // The cursor may have left the tracked window (it moved, or windows changed under it).
  void checkTracking();
  // The hover time ran out (the clock's timer of no window): WM_MOUSEHOVER is posted to the
  // tracked window when the cursor is still over it.
  void hoverDue();
  // The window is being destroyed: its requests end, and its hover time with them.
  void windowGone(WindowHandle window);

  InputState& keys() { return keys_; }
  KPOINT& cursor() { return cursor_; }  // where the input taken so far left the cursor

 private:
  bool routeMouse(const ScriptedInput& input, Message& message);

  InputPort& port_;
  MouseTracking tracking_;
  std::deque<ScriptedInput> input_;
  KPOINT cursor_{};
  InputState keys_;
};

}  // namespace kesto::platform
