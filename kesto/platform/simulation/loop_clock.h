// The virtual clock as a waiting message loop sees it. A loop takes posted messages, input and
// paints first; only then does it step the clock: to the next scripted action (which runs here)
// or timer tick. A loop that would wait for nothing (no timer and no action pending, or only
// timers for the idle budget after the last input or action) fails instead, so that a test never
// hangs; its owner then destroys the windows so that the loop ends.
#pragma once

#include <cstdint>
#include <string>

#include "kesto/platform/simulation/virtual_clock.h"

namespace kesto::platform {

class LoopClock {
 public:
  struct Step {
    // Nothing: nothing due up to the limit. Ran: a scripted action ran. Hover: the timer of no
    // window (mouse tracking's) came due. Timer: a window's timer ticked.
    enum class Kind { Nothing, Failed, Ran, Hover, Timer } kind = Kind::Nothing;
    WindowHandle window = 0;  // Timer
    std::uint32_t timerId = 0;
    std::string why;  // Failed
  };

  LoopClock(VirtualClock& clock, std::uint32_t idleBudgetMs)
      : clock_(clock), idleBudgetMs_(idleBudgetMs) {}

  void setIdleBudget(std::uint32_t ms) { idleBudgetMs_ = ms; }
  // Forgets the last activity and the failures; the clock is its owner's to reset.
  void reset();
  // Input was taken: the idle budget starts again.
  void noteActivity();

  // One step of the clock. Not waiting, it goes no further than `limit`; waiting, it goes to the
  // next event, or fails with the reason.
  Step step(std::uint32_t limit, bool wait);

  // The text of a failure for the owner's hook: the reason, the virtual time, and `windows`
  // ("Every window") "is destroyed so that the loop ends". After 1000 failures with nothing in
  // between the loop would spin for ever: `owner` is named on stderr and the process aborts.
  std::string failure(const std::string& why, const char* owner, const char* windows);

 private:
  VirtualClock& clock_;
  std::uint32_t idleBudgetMs_;
  std::uint32_t lastActivity_ = 0;  // virtual time of the last input taken or action run
  unsigned failuresInARow_ = 0;
};

}  // namespace kesto::platform
