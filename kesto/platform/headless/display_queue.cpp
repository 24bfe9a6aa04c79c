// The thread message queue of the headless display and the passing of virtual time: send and
// post, the order in which messages are handed out, timers, the driver's pumps, and the failure
// of a loop that has nothing left to wait for.
#include <errno.h>  // program_invocation_short_name

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "kesto/platform/headless/display.h"

namespace kesto::platform::headless {

namespace {

constexpr std::uint32_t kForever = std::numeric_limits<std::uint32_t>::max();

// A program (no test session) whose loop has nothing to wait for: on this backend there is no
// display, so nobody can ever use its windows. Says what this build is and how to run the real
// program, and ends the process at once (its windows and callbacks are left as they are).
[[noreturn]] void ExitForNoDisplay() {
  std::fflush(stdout);
  std::fprintf(stderr,
               "%s: this is a native build of a Kesto application, made with the toolkit's "
               "headless backend for tests and CI: it has no display, so its windows cannot be "
               "shown or used. Run the Windows build of the program instead, on Windows or "
               "under Wine (wine %s.exe).\n",
               program_invocation_short_name, program_invocation_short_name);
  std::_Exit(Display::kNoDisplayExitCode);
}

}  // namespace

// ---- Send, post, dispatch ----

LResult Display::sendMessage(WindowHandle handle, unsigned message, KWPARAM wParam,
                             KLPARAM lParam) {
  const Window* window = find(handle);
  if (!window || !window->proc) return 0;
  // The procedure is copied out first because the handler may destroy its own window; the Window
  // must not be touched once the call has begun.
  const WindowProc proc = window->proc;
  return proc(handle, message, wParam, lParam);
}

bool Display::postMessage(WindowHandle handle, unsigned message, KWPARAM wParam,
                          KLPARAM lParam) {
  // Handle 0 is accepted and makes a message without a window: the loop receives it, but
  // dispatchMessage ignores it. A window may also go after the post; sendMessage then finds
  // nothing and returns 0.
  if (handle && !find(handle)) return false;
  posted_.push_back(Message{handle, message, wParam, lParam});
  return true;
}

LResult Display::dispatchMessage(const Message& message) {
  if (!message.window) return 0;
  return sendMessage(message.window, message.message, message.wParam, message.lParam);
}

// ---- Timers ----

bool Display::setTimer(WindowHandle window, std::uint32_t id, unsigned periodMs) {
  if (!find(window)) return false;
  clock_.setTimer(window, id, periodMs);
  return true;
}

bool Display::killTimer(WindowHandle window, std::uint32_t id) {
  return window && clock_.killTimer(window, id);
}

std::uint32_t Display::tickCount() { return clock_.now(); }
LocalTime Display::localTime() { return clock_.localTime(); }

// ---- Taking from the queue ----

bool Display::takePaint(Message& message) {
  // The topmost window is painted first. Hidden and minimized windows are passed over with
  // needsPaint still set, so their paint comes once they are shown again.
  for (const WindowHandle handle : zOrder_) {
    Window* window = find(handle);
    if (window && window->visible && !window->minimized && window->needsPaint) {
      // Handed out once per invalidation: a window that does not validate is not painted again
      // and again.
      window->needsPaint = false;
      message = Message{handle, kWmPaint, 0, 0};
      return true;
    }
  }
  return false;
}

// Each round starts again at the posted messages, so whatever a scripted action posts is handed
// out before the next input, paint or tick. Handlers that keep posting hold back all of these.
Display::Taken Display::take(std::uint32_t limit, bool wait) {
  for (;;) {
    Taken taken;
    if (!posted_.empty()) {
      taken.kind = Taken::Kind::Posted;
      taken.message = posted_.front();
      posted_.pop_front();
      return taken;
    }
    if (router_.take(taken.input)) {
      taken.kind = Taken::Kind::Input;
      return taken;
    }
    if (takePaint(taken.message)) {
      taken.kind = Taken::Kind::Paint;
      return taken;
    }

    // Reached just when nothing is posted, no input is taken and no paint is due, so virtual time
    // stands still while there is work left.
    const LoopClock::Step step = router_.stepClock(limit, wait);
    switch (step.kind) {
      case LoopClock::Step::Kind::Nothing:
        return taken;
      case LoopClock::Step::Kind::Failed:  // reported by the router
        taken.kind = Taken::Kind::Failed;
        return taken;
      case LoopClock::Step::Kind::Ran:
        // Without wait the caller has no condition of its own to look at again, so the round
        // restarts and picks up what the action caused. A waiting loop such as moveSizeLoop gets
        // control back to test whether its window still exists.
        if (!wait) continue;
        taken.kind = Taken::Kind::Ran;
        return taken;
      case LoopClock::Step::Kind::Hover:  // handled by the router
        continue;
      case LoopClock::Step::Kind::Timer:
        // A tick for a window that no longer exists is dropped and the search goes on.
        if (!find(step.window)) continue;
        taken.kind = Taken::Kind::Timer;
        taken.message = Message{step.window, WM_TIMER, static_cast<KWPARAM>(step.timerId), 0};
        return taken;
    }
  }
}

void Display::failIdle(const std::string& text) {
  if (!idleFailure_) ExitForNoDisplay();
  idleFailure_(text);
  destroyAll();
}

std::function<void(const std::string&)> Display::setIdleFailureHandler(
    std::function<void(const std::string&)> handler) {
  // The swap leaves the former handler in the parameter, which is then returned. Passing an empty
  // function brings back the report on stderr.
  std::swap(idleFailure_, handler);
  return handler;
}

// ---- Message loops ----

int Display::getMessage(Message& message) {
  // Goes round again just when input made no message; otherwise the result is 0 for quit and 1 for
  // the rest.
  for (;;) {
    Taken taken = take(kForever, true);
    switch (taken.kind) {
      case Taken::Kind::Posted:
        message = taken.message;
        return message.message == kWmQuit ? 0 : 1;
      case Taken::Kind::Input:
        if (router_.toMessage(taken.input, message)) return 1;
        break;
      case Taken::Kind::Paint:
      case Taken::Kind::Timer:
        message = taken.message;
        return 1;
      case Taken::Kind::Ran:
        // A message without a window does nothing when dispatched, but it lets the caller's loop
        // turn once and check its own state.
        message = Message{0, kWmNull, 0, 0};
        return 1;
      case Taken::Kind::Failed:
      case Taken::Kind::Nothing:
        // The loop ends as if the application had quit.
        message = Message{0, kWmQuit, 0, 0};
        return 0;
    }
  }
}

void Display::pumpUntil(std::uint32_t limit) {
  for (;;) {
    Taken taken = take(limit, false);
    Message message;
    switch (taken.kind) {
      case Taken::Kind::Nothing:
      case Taken::Kind::Failed:
        return;
      case Taken::Kind::Ran:
        continue;
      case Taken::Kind::Posted:
        if (taken.message.message == kWmQuit) continue;  // nobody here to quit
        message = taken.message;
        break;
      case Taken::Kind::Input:
        if (!router_.toMessage(taken.input, message)) continue;
        break;
      case Taken::Kind::Paint:
      case Taken::Kind::Timer:
        message = taken.message;
        break;
    }
    // Translation comes first so that a typed character is queued ahead of anything the key's own
    // handler posts.
    translateMessage(message);
    dispatchMessage(message);
  }
}

void Display::advance(unsigned ms) {
  // With the clock at 1000, advance(250) pumps up to 1250; a 100 ms timer set at 1000 ticks at
  // 1100 and 1200 on the way. The target is fixed beforehand because the clock moves during the
  // pump, and moveTo then settles it there wherever the pump stopped.
  const std::uint32_t target = clock_.now() + ms;
  pumpUntil(target);
  clock_.moveTo(target);
}

// With the present as its limit, the pump has no time to let pass and stops once nothing more is
// due.
void Display::runUntilIdle() { pumpUntil(clock_.now()); }

void Display::schedule(std::uint32_t timeMs, std::function<void()> action) {
  clock_.schedule(timeMs, std::move(action));
}

}  // namespace kesto::platform::headless
