// The deterministic clock: timers keyed by (window, id) and a script of timed actions.
#include "kesto/platform/simulation/virtual_clock.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace kesto::platform {

namespace {
// Holds timers and scripted actions in two unsorted lists and hands them out one at a time in
// order of time. takeNext() picks the earliest event, moves the clock to it and returns it; the
// action or tick is left for the caller to carry out. Anything overdue counts as due now, so the
// clock does not go back except in reset(). Due times of timers are 64-bit, so one past the 32-bit
// end is recognised instead of wrapping round to an early time.
constexpr unsigned kMinimumPeriod = 10;
constexpr std::uint64_t kEnd = std::numeric_limits<std::uint32_t>::max();
}  // namespace

std::uint32_t VirtualClock::now() const { return now_; }

LocalTime VirtualClock::localTime() const {
  namespace chrono = std::chrono;
  constexpr chrono::sys_days kStartDay{chrono::year{2026} / chrono::May / 20};
  constexpr chrono::milliseconds kStartTime = chrono::hours{9};
  const chrono::milliseconds sinceMidnight = kStartTime + chrono::milliseconds{now_};
  // Whole days are split off so that the date rolls over: 15 hours after the start, sinceMidnight
  // is 24 hours, which gives one day and 00:00 on 21 May.
  const chrono::days days = chrono::floor<chrono::days>(sinceMidnight);
  const chrono::sys_days today = kStartDay + days;
  const chrono::year_month_day date{today};
  const chrono::hh_mm_ss<chrono::milliseconds> time{sinceMidnight - days};
  LocalTime t;
  t.year = static_cast<int>(date.year());
  t.month = static_cast<int>(static_cast<unsigned>(date.month()));
  t.day = static_cast<int>(static_cast<unsigned>(date.day()));
  // Sunday is 0, so the starting Wednesday gives 3.
  t.dayOfWeek = static_cast<int>(chrono::weekday{today}.c_encoding());
  t.hour = static_cast<int>(time.hours().count());
  t.minute = static_cast<int>(time.minutes().count());
  t.second = static_cast<int>(time.seconds().count());
  t.milliseconds = static_cast<int>(time.subseconds().count());
  return t;
}

void VirtualClock::reset() {
  now_ = 0;
  nextOrder_ = 0;
  timers_.clear();
  script_.clear();
}

void VirtualClock::setTimer(WindowHandle window, std::uint32_t id, unsigned periodMs) {
  // A period of 0 becomes 10, so a timer's next tick lies later than the one just taken and the
  // clock can move on.
  const unsigned period = std::max(periodMs, kMinimumPeriod);
  for (Timer& timer : timers_) {
    // A timer set again keeps its order number, and with it its place among timers due at the same
    // time.
    if (timer.window == window && timer.id == id) {
      timer.period = period;
      timer.due = std::uint64_t{now_} + period;
      return;
    }
  }
  timers_.push_back(Timer{window, id, period, std::uint64_t{now_} + period, nextOrder_++});
}

bool VirtualClock::killTimer(WindowHandle window, std::uint32_t id) {
  const auto it = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& timer) {
    return timer.window == window && timer.id == id;
  });
  if (it == timers_.end()) return false;
  timers_.erase(it);
  return true;
}

// With window 0 this removes the timers of no window, the hover timer among them.
void VirtualClock::killWindowTimers(WindowHandle window) {
  std::erase_if(timers_, [&](const Timer& timer) { return timer.window == window; });
}

void VirtualClock::schedule(std::uint32_t timeMs, std::function<void()> action) {
  // Timers and actions draw on one counter, so no two entries share an order number.
  script_.push_back(Scripted{timeMs, nextOrder_++, std::move(action)});
}

bool VirtualClock::hasScript() const { return !script_.empty(); }

std::optional<std::uint32_t> VirtualClock::lastScriptTime() const {
  if (script_.empty()) return std::nullopt;
  std::uint32_t last = 0;
  for (const Scripted& entry : script_) last = std::max(last, entry.time);
  return last;
}

// Has no side effects, so a caller can look ahead before it decides how far to go.
std::optional<std::uint32_t> VirtualClock::nextTime() const {
  std::optional<std::uint32_t> next;
  for (const Scripted& entry : script_) {
    // An action scheduled for 50 when the clock stands at 80 is reported as 80.
    const std::uint32_t time = std::max(entry.time, now_);
    if (!next || time < *next) next = time;
  }
  for (const Timer& timer : timers_) {
    if (timer.due > kEnd) continue;  // after the clock's end: never
    const std::uint32_t time = std::max(static_cast<std::uint32_t>(timer.due), now_);
    if (!next || time < *next) next = time;
  }
  return next;
}

std::optional<VirtualClock::Due> VirtualClock::takeNext(std::uint32_t limit) {
  // Scripted actions first: the earliest, and among equal times the one scheduled first.
  auto script = script_.end();
  for (auto it = script_.begin(); it != script_.end(); ++it) {
    const std::uint32_t time = std::max(it->time, now_);
    // Later events are passed over and stay pending for a later call.
    if (time > limit) continue;
    if (script == script_.end()) {
      script = it;
      continue;
    }
    const std::uint32_t best = std::max(script->time, now_);
    // Times are compared after being raised to now, so overdue entries tie and the order number
    // decides: at 100, actions for 90 and 40 run in the order they were scheduled.
    if (time < best || (time == best && it->order < script->order)) script = it;
  }
  auto timer = timers_.end();
  for (auto it = timers_.begin(); it != timers_.end(); ++it) {
    const std::uint64_t time = std::max<std::uint64_t>(it->due, now_);
    // The limit is 32-bit, so a timer due past the clock's end is never picked.
    if (time > limit) continue;
    if (timer == timers_.end()) {
      timer = it;
      continue;
    }
    const std::uint64_t best = std::max<std::uint64_t>(timer->due, now_);
    if (time < best || (time == best && it->order < timer->order)) timer = it;
  }

  const bool haveScript = script != script_.end();
  const bool haveTimer = timer != timers_.end();
  if (!haveScript && !haveTimer) return std::nullopt;

  Due due;
  // The <= lets the action win a tie; the timer stays due and comes on a later call.
  if (haveScript && (!haveTimer || std::max<std::uint64_t>(script->time, now_) <=
                                        std::max<std::uint64_t>(timer->due, now_))) {
    due.time = std::max(script->time, now_);
    // Moved out before the entry is erased, and run by the caller after that, so the action can
    // schedule or set timers without disturbing this search.
    due.action = std::move(script->action);
    script_.erase(script);
  } else {
    // A timer of period 100 due at 100, taken when the clock stands at 350, ticks once at 350 and
    // is next due at 450.
    due.time = std::max(static_cast<std::uint32_t>(timer->due), now_);  // at most `limit`
    due.isTimer = true;
    due.window = timer->window;
    due.timerId = timer->id;
    // The next tick comes one period after this one; ticks missed while nobody took them
    // collapse into this one, as Windows delivers a single WM_TIMER for an overdue timer. A
    // tick that would come after the clock's end never comes.
    timer->due = std::uint64_t{due.time} + timer->period;
  }
  now_ = due.time;
  return due;
}

// Events that are jumped over are not dropped: they stay pending and count as due at the new time.
void VirtualClock::moveTo(std::uint32_t timeMs) { now_ = std::max(now_, timeMs); }

}  // namespace kesto::platform
