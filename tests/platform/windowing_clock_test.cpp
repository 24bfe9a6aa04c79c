// The virtual clock under the window system's timers: what comes first when several things are
// due, periods, restarts, and a clock that never goes back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "kesto/platform/simulation/virtual_clock.h"

namespace {

using kesto::platform::VirtualClock;

// "t<time>:<window>/<id>" for a tick, "s<time>:<name>" for a scripted action.
std::vector<std::string> TakeAll(VirtualClock& clock, std::uint32_t limit,
                                 std::vector<std::string>& ran) {
  std::vector<std::string> taken;
  while (auto due = clock.takeNext(limit)) {
    std::ostringstream text;
    if (due->isTimer) {
      text << 't' << due->time << ':' << due->window << '/' << due->timerId;
    } else {
      due->action();
      text << 's' << due->time << ':' << ran.back();
    }
    taken.push_back(text.str());
  }
  return taken;
}

TEST(WindowingClockTest, AtTheSameTimeActionsComeFirstThenTimersInTheOrderTheyWereSet) {
  VirtualClock clock;
  std::vector<std::string> ran;
  clock.setTimer(2, 9, 20);
  clock.setTimer(1, 5, 20);
  clock.schedule(20, [&] { ran.push_back("b"); });
  clock.schedule(20, [&] { ran.push_back("c"); });
  clock.schedule(10, [&] { ran.push_back("a"); });
  EXPECT_EQ(clock.nextTime(), 10u);
  EXPECT_EQ(clock.lastScriptTime(), 20u);
  EXPECT_EQ(TakeAll(clock, 40, ran),
            (std::vector<std::string>{"s10:a", "s20:b", "s20:c", "t20:2/9", "t20:1/5", "t40:2/9",
                                      "t40:1/5"}));
  EXPECT_EQ(clock.now(), 40u);
  EXPECT_FALSE(clock.hasScript());
}

TEST(WindowingClockTest, PeriodsHaveAFloorResettingRestartsAndKillingStops) {
  VirtualClock clock;
  std::vector<std::string> ran;
  clock.setTimer(1, 1, 3);  // counts as 10 ms
  clock.setTimer(1, 2, 50);
  EXPECT_EQ(TakeAll(clock, 25, ran), (std::vector<std::string>{"t10:1/1", "t20:1/1"}));
  clock.setTimer(1, 1, 100);  // restarts from now, with the new period
  EXPECT_TRUE(clock.killTimer(1, 2));
  EXPECT_FALSE(clock.killTimer(1, 2));
  EXPECT_EQ(TakeAll(clock, 300, ran), (std::vector<std::string>{"t120:1/1", "t220:1/1"}));
  clock.killWindowTimers(1);
  EXPECT_FALSE(clock.nextTime().has_value());
}

TEST(WindowingClockTest, TheClockNeverGoesBackAndOverdueThingsComeAtOnce) {
  VirtualClock clock;
  std::vector<std::string> ran;
  clock.setTimer(1, 1, 10);
  clock.moveTo(35);  // three periods pass with nobody taking the ticks
  clock.moveTo(20);
  EXPECT_EQ(clock.now(), 35u);
  clock.schedule(5, [&] { ran.push_back("late"); });
  EXPECT_EQ(TakeAll(clock, 35, ran), (std::vector<std::string>{"s35:late", "t35:1/1"}));
  // The overdue ticks came as one; the next is a period after it.
  EXPECT_EQ(clock.nextTime(), 45u);
  EXPECT_FALSE(clock.takeNext(44).has_value());
  EXPECT_EQ(clock.now(), 35u);

  clock.reset();
  EXPECT_EQ(clock.now(), 0u);
  EXPECT_FALSE(clock.nextTime().has_value());
}

}  // namespace
