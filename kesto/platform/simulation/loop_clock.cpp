// The virtual clock's steps in a message loop, and the failure of a loop that waits for nothing.
#include "kesto/platform/simulation/loop_clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kesto::platform {

namespace {
// Chooses how far the virtual clock may advance, then takes at most one due event and reports its
// kind. Scripted actions run inside step, while timers and hovers are left to the caller. Input
// and actions renew the idle budget and clear the failure count; timer ticks do neither, which is
// how a loop living on timers alone runs out.
constexpr unsigned kFailuresBeforeAbort = 1000;
}  // namespace

void LoopClock::reset() {
  // Zero fits a clock that its owner restarts as well.
  lastActivity_ = 0;
  failuresInARow_ = 0;
}

void LoopClock::noteActivity() {
  lastActivity_ = clock_.now();
  failuresInARow_ = 0;
}

LoopClock::Step LoopClock::step(std::uint32_t limit, bool wait) {
  Step step;
  std::uint32_t bound = clock_.now();
  const std::optional<std::uint32_t> next = clock_.nextTime();
  // An event already due skips these checks and runs even when the budget is spent.
  if (!next || *next > bound) {
    if (!wait) {
      // A limit in the past is raised to the current time.
      bound = std::max(limit, bound);
    } else if (!next) {
      step.kind = Step::Kind::Failed;
      step.why = "no window has a timer and no scripted action is pending";
      return step;
    } else if (!clock_.hasScript() && *next > std::uint64_t{lastActivity_} + idleBudgetMs_) {
      step.kind = Step::Kind::Failed;
      step.why = "no scripted action is pending and only timers ran for " +
                 std::to_string(idleBudgetMs_) + " ms since the last input or action";
      return step;
    } else {
      bound = *next;
    }
  }
  std::optional<VirtualClock::Due> due = clock_.takeNext(bound);
  if (!due) return step;
  if (!due->isTimer) {
    // Noted before the action runs, so its own time counts as the activity.
    noteActivity();
    if (due->action) due->action();
    step.kind = Step::Kind::Ran;
  } else if (!due->window) {
    step.kind = Step::Kind::Hover;
  } else {
    step.kind = Step::Kind::Timer;
    step.window = due->window;
    step.timerId = due->timerId;
  }
  return step;
}

std::string LoopClock::failure(const std::string& why, const char* owner, const char* windows) {
  // The 1000th failure in a row still returns text; the next one aborts.
  if (++failuresInARow_ > kFailuresBeforeAbort) {
    std::fprintf(stderr, "%s: a message loop keeps waiting for nothing\n", owner);
    std::abort();
  }
  return "A message loop waits for nothing: " + why + " (virtual time " +
         std::to_string(clock_.now()) + " ms). " + windows +
         " is destroyed so that the loop ends.";
}

}  // namespace kesto::platform
