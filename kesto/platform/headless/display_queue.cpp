// The thread message queue of the headless display and the passing of virtual time: send and
// post, the order in which messages are handed out, timers, the driver's pumps, and the failure
// of a loop that has nothing left to wait for.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "kesto/platform/headless/display.h"

namespace kesto::platform::headless {

namespace {
// A loop that keeps failing without anything happening in between would spin for ever.
constexpr unsigned kFailuresBeforeAbort = 1000;
constexpr std::uint32_t kForever = std::numeric_limits<std::uint32_t>::max();
}  // namespace

// ---- Send, post, dispatch ----

LResult Display::sendMessage(WindowHandle handle, unsigned message, KWPARAM wParam,
                             KLPARAM lParam) {
  const Window* window = find(handle);
  if (!window || !window->proc) return 0;
  const WindowProc proc = window->proc;
  return proc(handle, message, wParam, lParam);
}

bool Display::postMessage(WindowHandle handle, unsigned message, KWPARAM wParam,
                          KLPARAM lParam) {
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

// ---- Taking from the queue ----

bool Display::takePaint(Message& message) {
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

Display::Taken Display::take(std::uint32_t limit, bool wait) {
  for (;;) {
    Taken taken;
    if (!posted_.empty()) {
      taken.kind = Taken::Kind::Posted;
      taken.message = posted_.front();
      posted_.pop_front();
      return taken;
    }
    if (!input_.empty()) {
      taken.kind = Taken::Kind::Input;
      taken.input = input_.front();
      input_.pop_front();
      lastActivity_ = clock_.now();
      failuresInARow_ = 0;
      return taken;
    }
    if (takePaint(taken.message)) {
      taken.kind = Taken::Kind::Paint;
      return taken;
    }

    // Scripted actions and timer ticks, in time order; waiting moves the clock to the next one.
    std::uint32_t bound = clock_.now();
    const std::optional<std::uint32_t> next = clock_.nextTime();
    if (!next || *next > bound) {
      if (!wait) {
        bound = std::max(limit, bound);
      } else if (!next) {
        failIdle("no window has a timer and no scripted action is pending");
        taken.kind = Taken::Kind::Failed;
        return taken;
      } else if (!clock_.hasScript() && *next > lastActivity_ + idleBudgetMs_) {
        failIdle("no scripted action is pending and only timers ran for " +
                 std::to_string(idleBudgetMs_) + " ms since the last input or action");
        taken.kind = Taken::Kind::Failed;
        return taken;
      } else {
        bound = *next;
      }
    }
    std::optional<VirtualClock::Due> due = clock_.takeNext(bound);
    if (!due) return taken;  // Nothing up to the limit
    if (!due->isTimer) {
      lastActivity_ = clock_.now();
      failuresInARow_ = 0;
      if (due->action) due->action();
      if (wait) {
        taken.kind = Taken::Kind::Ran;
        return taken;
      }
      continue;
    }
    if (!due->window) {
      hoverDue();
      continue;
    }
    if (!find(due->window)) continue;
    taken.kind = Taken::Kind::Timer;
    taken.message = Message{due->window, WM_TIMER, static_cast<KWPARAM>(due->timerId), 0};
    return taken;
  }
}

void Display::failIdle(const std::string& why) {
  if (++failuresInARow_ > kFailuresBeforeAbort) {
    std::fprintf(stderr, "headless display: a message loop keeps waiting for nothing\n");
    std::abort();
  }
  const std::string text = "A message loop waits for nothing: " + why + " (virtual time " +
                           std::to_string(clock_.now()) +
                           " ms). Every window is destroyed so that the loop ends.";
  if (idleFailure_) {
    idleFailure_(text);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  destroyAll();
}

std::function<void(const std::string&)> Display::setIdleFailureHandler(
    std::function<void(const std::string&)> handler) {
  std::swap(idleFailure_, handler);
  return handler;
}

// ---- Message loops ----

int Display::getMessage(Message& message) {
  for (;;) {
    Taken taken = take(kForever, true);
    switch (taken.kind) {
      case Taken::Kind::Posted:
        message = taken.message;
        return message.message == kWmQuit ? 0 : 1;
      case Taken::Kind::Input:
        if (inputMessage(taken.input, message)) return 1;
        break;
      case Taken::Kind::Paint:
      case Taken::Kind::Timer:
        message = taken.message;
        return 1;
      case Taken::Kind::Ran:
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
        if (!inputMessage(taken.input, message)) continue;
        break;
      case Taken::Kind::Paint:
      case Taken::Kind::Timer:
        message = taken.message;
        break;
    }
    translateMessage(message);
    dispatchMessage(message);
  }
}

void Display::advance(unsigned ms) {
  const std::uint32_t target = clock_.now() + ms;
  pumpUntil(target);
  clock_.moveTo(target);
}

void Display::runUntilIdle() { pumpUntil(clock_.now()); }

void Display::schedule(std::uint32_t timeMs, std::function<void()> action) {
  clock_.schedule(timeMs, std::move(action));
}

}  // namespace kesto::platform::headless
