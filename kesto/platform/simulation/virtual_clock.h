// A deterministic clock with window timers and a script of timed actions. The headless backend
// runs on it; on Windows the test session wraps the real window system with it, so that on both
// backends time passes only when a test or an idle message loop moves it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "kesto/platform/windowing.h"

namespace kesto::platform {

class VirtualClock {
 public:
  // What is due next: a timer tick (to be delivered as WM_TIMER) or a scripted action.
  struct Due {
    std::uint32_t time = 0;
    bool isTimer = false;
    WindowHandle window = 0;  // timer
    std::uint32_t timerId = 0;
    std::function<void()> action;  // scripted action
  };

  std::uint32_t now() const;
  // The local date and time the clock stands for: 09:00 on Wednesday 20 May 2026 at time 0,
  // and as much later as the clock has moved, so that "today" is the same in every test.
  LocalTime localTime() const;
  void reset();  // clock to 0, no timers, no script

  // Timers keyed by (window, id): setting an existing one restarts its period. Periods below
  // 10 ms count as 10 ms, as on Windows.
  void setTimer(WindowHandle window, std::uint32_t id, unsigned periodMs);
  bool killTimer(WindowHandle window, std::uint32_t id);
  void killWindowTimers(WindowHandle window);

  // Runs `action` when the clock reaches `timeMs` (at once, on the next take, if it has passed).
  void schedule(std::uint32_t timeMs, std::function<void()> action);
  bool hasScript() const;
  // Time of the last scripted action still pending, if any.
  std::optional<std::uint32_t> lastScriptTime() const;

  // The time of the earliest pending event (timer tick or scripted action), without taking it.
  std::optional<std::uint32_t> nextTime() const;
  // Takes the earliest event due at or before `limit`: the clock moves to its time (never back),
  // a timer's next tick is planned one period later (none when that is past the clock's end: the
  // clock stops at its last millisecond, it never wraps). Scripted actions come before timers due
  // at the same time; timers due at the same time come in the order they were set.
  std::optional<Due> takeNext(std::uint32_t limit);
  // Moves the clock forward to `timeMs` (never back).
  void moveTo(std::uint32_t timeMs);

 private:
  struct Timer {
    WindowHandle window;
    std::uint32_t id;
    unsigned period;
    std::uint64_t due;  // past the clock's last millisecond: never
    std::uint64_t order;
  };
  struct Scripted {
    std::uint32_t time;
    std::uint64_t order;
    std::function<void()> action;
  };
  std::uint32_t now_ = 0;
  std::uint64_t nextOrder_ = 0;
  std::vector<Timer> timers_;
  std::vector<Scripted> script_;
};

}  // namespace kesto::platform
