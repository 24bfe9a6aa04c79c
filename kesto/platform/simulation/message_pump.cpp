// The message pump of a simulated window system (message_pump.h).
#include "kesto/platform/simulation/message_pump.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "kesto/platform/simulation/size_loop.h"

namespace kesto::platform {

namespace {
// Drives every loop of the simulated window system from one source, take, so that getMessage,
// pumpUntil and moveSizeLoop see messages, input and time in the same order. The clock is stepped
// only when the port and the router have nothing left to hand out. Input comes back from take
// unrouted, because moveSizeLoop consumes it itself while the other two have the router turn it
// into a message. A failed wait destroys the windows and ends the loop that was waiting.
constexpr std::uint32_t kForever = std::numeric_limits<std::uint32_t>::max();
constexpr unsigned kWmEnterSizeMove = 0x0231, kWmExitSizeMove = 0x0232;
}  // namespace

// Members are built in the order of their declaration, so clock_ must stay declared ahead of
// loopClock_ and router_, which are given it by reference.
MessagePump::MessagePump(QueuePort& port, const char* owner, const char* windows)
    : port_(port),
      loopClock_(clock_, kDefaultIdleBudgetMs),
      router_(clock_, port),
      owner_(owner),
      windows_(windows) {}

void MessagePump::reset(KPOINT cursor) {
  clock_.reset();
  loopClock_.reset();
  router_.reset(cursor);
}

std::function<void(const std::string&)> MessagePump::setIdleFailureHandler(
    std::function<void(const std::string&)> handler) {
  // After the swap the parameter holds the previous handler, so a caller can put it back later. An
  // empty function returns failures to the port.
  std::swap(idleFailure_, handler);
  return handler;
}

void MessagePump::failIdle(const std::string& why) {
  const std::string text = loopClock_.failure(why, owner_, windows_);
  if (idleFailure_) {
    idleFailure_(text);
  } else {
    port_.idleFailureUnheard(text);
  }
  // Comes after the handler, which can thus still look at the windows as they were when the loop
  // failed.
  port_.destroyWindows();
}

void QueuePort::idleFailureUnheard(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
}

// ---- Taking ----

MessagePump::Taken MessagePump::take(std::uint32_t limit, bool wait) {
  // Each pass starts again at the posted messages, so whatever an action or a hover has just
  // posted is taken before the clock steps further.
  for (;;) {
    Taken taken;
    if (port_.takePosted(taken.message)) {
      taken.kind = Taken::Kind::Message;
      return taken;
    }
    if (router_.take(taken.input)) {
      // Counts as activity even if the input later turns out to reach no window.
      loopClock_.noteActivity();
      taken.kind = Taken::Kind::Input;
      return taken;
    }
    if (port_.takeSystem(taken.message)) {
      taken.kind = Taken::Kind::Message;
      return taken;
    }

    const LoopClock::Step step = loopClock_.step(limit, wait);
    switch (step.kind) {
      case LoopClock::Step::Kind::Nothing:
        return taken;
      case LoopClock::Step::Kind::Failed:
        failIdle(step.why);
        taken.kind = Taken::Kind::Failed;
        return taken;
      case LoopClock::Step::Kind::Ran:
        // A loop that does not wait goes straight on to what the action queued; a waiting one gets
        // control back.
        if (!wait) continue;
        taken.kind = Taken::Kind::Ran;
        return taken;
      case LoopClock::Step::Kind::Hover:
        // This only posts WM_MOUSEHOVER; the next pass picks it up as a posted message.
        router_.hoverDue();
        continue;
      case LoopClock::Step::Kind::Timer:
        if (!port_.isLive(step.window)) {
          clock_.killWindowTimers(step.window);  // the window went away with its timers
          continue;
        }
        taken.kind = Taken::Kind::Message;
        taken.message = Message{step.window, WM_TIMER, static_cast<KWPARAM>(step.timerId), 0};
        return taken;
    }
  }
}

// ---- Loops ----

int MessagePump::getMessage(Message& message) {
  for (;;) {
    const Taken taken = take(kForever, true);
    switch (taken.kind) {
      case Taken::Kind::Message:
        message = taken.message;
        return message.message == kWmQuit ? 0 : 1;
      case Taken::Kind::Input:
        // Input that reaches no window is dropped and the wait goes on; the caller never hears of
        // it.
        if (router_.toMessage(taken.input, message)) return 1;
        break;
      case Taken::Kind::Ran:
        // Returning 1 keeps the caller's loop alive, and the null message gives it a turn to check
        // its own end condition.
        message = Message{0, kWmNull, 0, 0};
        return 1;
      case Taken::Kind::Failed:
      case Taken::Kind::Nothing:
        // The message is filled in as a quit too, for callers that look at it rather than at the
        // result.
        message = Message{0, kWmQuit, 0, 0};
        return 0;
    }
  }
}

void MessagePump::pumpUntil(std::uint32_t limit) {
  for (;;) {
    const Taken taken = take(limit, false);
    Message message;
    switch (taken.kind) {
      case Taken::Kind::Nothing:
      case Taken::Kind::Failed:
        return;
      case Taken::Kind::Ran:
        continue;
      case Taken::Kind::Message:
        if (taken.message.message == kWmQuit) continue;  // nobody here to quit
        message = taken.message;
        break;
      case Taken::Kind::Input:
        if (!router_.toMessage(taken.input, message)) continue;
        break;
    }
    port_.translate(message);
    port_.dispatch(message);
  }
}

void MessagePump::advance(unsigned ms) {
  // Added in 64 bits and then capped: 4294967290 + 10 would wrap to 4 in 32 bits, but stops at
  // 4294967295.
  const std::uint32_t target = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(std::uint64_t{clock_.now()} + ms, kForever));
  pumpUntil(target);
  // The pump may stop at the last thing that was due, short of the target; this covers the rest of
  // the time.
  clock_.moveTo(target);
}

// ---- Timers ----

bool MessagePump::setTimer(WindowHandle window, std::uint32_t id, unsigned periodMs) {
  // Window 0 is refused because the timer of no window belongs to mouse tracking's hover;
  // killTimer refuses it as well.
  if (!window || !port_.isLive(window)) return false;
  clock_.setTimer(window, id, periodMs);
  return true;
}

bool MessagePump::killTimer(WindowHandle window, std::uint32_t id) {
  return window && clock_.killTimer(window, id);
}

void MessagePump::windowGone(WindowHandle window) {
  clock_.killWindowTimers(window);
  router_.windowGone(window);
}

// ---- The system's move and size loops ----

LResult MessagePump::moveSizeLoop(WindowHandle window, int hitCode) {
  // The release of the button is what normally ends the loop, so it does not start without the
  // button held.
  if (!router_.keys().isDown(kVkLButton)) return 0;
  MinMaxInfo limits{};
  if (!port_.sizeLoopLimits(window, limits)) return 0;
  port_.send(window, kWmEnterSizeMove, 0, 0);
  // The handler of the enter message may have destroyed the window, whose rectangle is needed
  // next.
  if (!port_.isLive(window)) return 0;

  // The start cursor and rectangle are read after the enter message, so a change made by its
  // handler is the starting point.
  const SizeLoop loop(hitCode, router_.cursor(), port_.windowRect(window), limits);
  while (port_.isLive(window) && router_.keys().isDown(kVkLButton)) {
    const Taken taken = take(kForever, true);
    if (taken.kind == Taken::Kind::Failed || taken.kind == Taken::Kind::Nothing) break;
    // Goes back to the loop condition, since the action may have destroyed the window or released
    // the button.
    if (taken.kind == Taken::Kind::Ran) continue;
    if (taken.kind == Taken::Kind::Message) {
      if (taken.message.message == kWmQuit) {
        // Without this the quit would be swallowed here and the outer loop would not end on it.
        port_.requeueQuit(taken.message);
        break;
      }
      port_.translate(taken.message);
      port_.dispatch(taken.message);
      continue;
    }
    // The input goes to the size loop instead of toMessage, so the window gets no ordinary mouse
    // message for it.
    const SizeLoop::Effect effect = loop.take(taken.input, router_.keys(), router_.cursor());
    if (effect.place) port_.placeWindow(window, effect.rect);
    if (effect.ends) break;
  }

  // Also reached when the loop broke off on a quit or a failure, so a surviving window gets its
  // exit message.
  if (port_.isLive(window)) port_.send(window, kWmExitSizeMove, 0, 0);
  // Input taken above bypassed routeMouse and its tracking check, so the check is made up for
  // here, even if the window is gone.
  router_.checkTracking();
  return 0;
}

}  // namespace kesto::platform
