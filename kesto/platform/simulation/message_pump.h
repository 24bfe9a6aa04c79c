// The message pump of a window system whose time and input are simulated, one for the headless
// display and the Windows test session alike. A loop takes, in Windows' order, a posted message,
// then queued input (input_routing.h), then a paint or another message the system makes, and only
// then steps the virtual clock (loop_clock.h): to a scripted action, which runs there, or to a
// timer tick, handed out as WM_TIMER. A loop that would wait for nothing fails instead, through
// the idle failure handler, and every window goes so that the loops end.
//
// The pump also runs the system's modal move and size loops (size_loop.h) on the queued input.
// The few calls that differ between the two window systems are the QueuePort each one gives.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "kesto/platform/simulation/input_routing.h"
#include "kesto/platform/simulation/loop_clock.h"
#include "kesto/platform/simulation/scripted_input.h"
#include "kesto/platform/simulation/virtual_clock.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform {

// What the pump asks of the window system it runs on, besides what the input router asks.
class QueuePort : public InputPort {
 public:
  // The next posted message (on Windows also a message sent from another thread): these come
  // before input.
  virtual bool takePosted(Message& message) = 0;
  // The next paint or other message the system makes itself: these come after input.
  virtual bool takeSystem(Message& message) = 0;
  virtual void translate(const Message& message) = 0;
  virtual void dispatch(const Message& message) = 0;
  // A quit message a move or size loop took goes back for the loop that ends on it.
  virtual void requeueQuit(const Message& message) = 0;
  // Every window (of the toolkit) is destroyed, so that the loops end.
  virtual void destroyWindows() = 0;
  // The limits of a move or size loop on the window, asked of it with WM_GETMINMAXINFO; false
  // when none can start (the window is gone, maximized or minimized).
  virtual bool sizeLoopLimits(WindowHandle window, MinMaxInfo& limits) = 0;
  virtual KRECT windowRect(WindowHandle window) = 0;  // screen coordinates
  // Moves and sizes the window, with the messages of the change.
  virtual void placeWindow(WindowHandle window, const KRECT& rect) = 0;
  // A loop failed with no idle failure handler to tell (a program, not a test session): the
  // text goes to stderr unless the window system has more to say.
  virtual void idleFailureUnheard(const std::string& text);
};

class MessagePump {
 public:
  // Virtual time a loop may run on timers alone after the last scripted action or input.
  static constexpr std::uint32_t kDefaultIdleBudgetMs = 60000;

  // `owner` names the window system, and `windows` what it destroys, in an idle failure's text.
  MessagePump(QueuePort& port, const char* owner, const char* windows);

  VirtualClock& clock() { return clock_; }
  InputRouter& router() { return router_; }

  // The clock at 0 without timers or script, no input queued, no key down, no tracking, the idle
  // budget counted from now; the cursor at `cursor`.
  void reset(KPOINT cursor);
  void setIdleBudget(std::uint32_t ms) { loopClock_.setIdleBudget(ms); }
  // Told why when a loop had nothing left to wait for (without one the port's
  // idleFailureUnheard). Returns the handler it replaces.
  std::function<void(const std::string&)> setIdleFailureHandler(
      std::function<void(const std::string&)> handler);

  // What one step of a loop took. Ran: a scripted action ran while waiting, and the loop gets its
  // turn to look at what changed (its window may be gone).
  struct Taken {
    enum class Kind { Nothing, Message, Input, Ran, Failed } kind = Kind::Nothing;
    Message message;
    ScriptedInput input;
  };
  // The next thing a loop takes. Not waiting, it moves the clock no further than `limit`;
  // waiting, it moves it to the next event within the idle budget, or fails.
  Taken take(std::uint32_t limit, bool wait);

  // GetMessage: waits by moving the clock; 0 for WM_QUIT, and when the loop failed (it ends as
  // if the application had quit). A scripted action that ran answers WM_NULL.
  int getMessage(Message& message);
  // Dispatches everything the queue hands out up to `limit`, without waiting past it.
  void pumpUntil(std::uint32_t limit);
  // Dispatches everything due until the clock has moved forward by ms; the clock stops at its
  // last millisecond rather than wrap.
  void advance(unsigned ms);
  // Dispatches posted messages, input, paints and what is due now; the clock stays.
  void runUntilIdle() { pumpUntil(clock_.now()); }

  // SetTimer and KillTimer on the virtual clock, for a live window.
  bool setTimer(WindowHandle window, std::uint32_t id, unsigned periodMs);
  bool killTimer(WindowHandle window, std::uint32_t id);
  // The window is being destroyed: its timers and its leave and hover requests go.
  void windowGone(WindowHandle window);

  // The system's move and size loop for `hitCode` (the caption or a border), while the left
  // button stays down: the window follows the queued input, other messages, timers and scripted
  // actions go on. WM_ENTERSIZEMOVE and WM_EXITSIZEMOVE frame it.
  LResult moveSizeLoop(WindowHandle window, int hitCode);

 private:
  void failIdle(const std::string& why);

  QueuePort& port_;
  VirtualClock clock_;
  LoopClock loopClock_;
  InputRouter router_;
  const char* owner_;
  const char* windows_;
  std::function<void(const std::string&)> idleFailure_;
};

}  // namespace kesto::platform
