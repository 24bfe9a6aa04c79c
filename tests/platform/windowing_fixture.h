// Windows of the contract's window class whose procedure records every message and can be told
// what to answer; on a clean driver for every test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "kesto/platform/windowing.h"
#include "tests/support/driver.h"

// The test driver's namespace is still kesto::testing on this branch; it becomes kesto::tests
// (then these three lines go).
namespace kesto::testing {}
namespace kesto::tests {
using namespace kesto::testing;
}  // namespace kesto::tests

namespace kesto::tests {

struct Seen {
  platform::WindowHandle window;
  unsigned message;
  KWPARAM wParam;
  KLPARAM lParam;
};

class WindowingTest : public ::testing::Test {
 public:
  // What the procedure answers; nullopt leaves the message to default processing.
  using Handler = std::function<std::optional<platform::LResult>(
      platform::WindowHandle, unsigned, KWPARAM, KLPARAM)>;

 protected:
  void SetUp() override {
    Driver::get().reset();
    seen().clear();
    handler() = nullptr;
    ASSERT_TRUE(w().registerWindowClass(w().executableModule(), &Procedure));
  }

  void TearDown() override {
    Driver::get().reset();
    handler() = nullptr;
    w().unregisterWindowClass(w().executableModule());
    seen().clear();
  }

  static platform::Windowing& w() { return platform::windowing(); }
  static Driver& driver() { return Driver::get(); }
  static std::vector<Seen>& seen() {
    static std::vector<Seen> all;
    return all;
  }
  static Handler& handler() {
    static Handler current;
    return current;
  }

  static platform::WindowHandle Create(int x, int y, int width, int height,
                                       platform::WindowHandle owner = 0,
                                       std::uint32_t value = 0) {
    return w().createWindow(KTEXT("test"), platform::kStylePopup | platform::kStyleThickFrame, x,
                            y, width, height, owner, w().executableModule(), value);
  }
  static platform::WindowHandle Shown(int x, int y, int width, int height,
                                      platform::WindowHandle owner = 0) {
    const platform::WindowHandle window = Create(x, y, width, height, owner);
    w().showWindow(window, platform::kShow);
    return window;
  }

  // The messages a window received, only those in `wanted`, in order.
  static std::vector<unsigned> Messages(platform::WindowHandle window,
                                        const std::vector<unsigned>& wanted) {
    std::vector<unsigned> out;
    for (const Seen& s : seen()) {
      if (s.window != window) continue;
      for (unsigned m : wanted) {
        if (m == s.message) out.push_back(m);
      }
    }
    return out;
  }
  // The received messages among `wanted`, with their windows.
  static std::vector<std::pair<platform::WindowHandle, unsigned>> Trace(
      const std::vector<unsigned>& wanted) {
    std::vector<std::pair<platform::WindowHandle, unsigned>> out;
    for (const Seen& s : seen()) {
      for (unsigned m : wanted) {
        if (m == s.message) out.emplace_back(s.window, m);
      }
    }
    return out;
  }
  static std::optional<Seen> Last(platform::WindowHandle window, unsigned message) {
    for (auto it = seen().rbegin(); it != seen().rend(); ++it) {
      if (it->window == window && it->message == message) return *it;
    }
    return std::nullopt;
  }

  static int LowWord(KLPARAM value) { return static_cast<std::int16_t>(value & 0xFFFF); }
  static int HighWord(KLPARAM value) { return static_cast<std::int16_t>((value >> 16) & 0xFFFF); }

 private:
  static platform::LResult Procedure(platform::WindowHandle window, unsigned message,
                                     KWPARAM wParam, KLPARAM lParam) {
    seen().push_back(Seen{window, message, wParam, lParam});
    if (handler()) {
      // A copy: the handler may replace itself.
      const Handler current = handler();
      const std::optional<platform::LResult> answer = current(window, message, wParam, lParam);
      if (answer) return *answer;
    }
    // As the toolkit's windows do: no non-client area, the whole window is client area.
    if (message == platform::kWmNcCalcSize) return 0;
    return w().defWindowProc(window, message, wParam, lParam);
  }
};

}  // namespace kesto::tests
