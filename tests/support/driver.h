// The test driver: one way for behaviour tests to drive either backend deterministically, a thin
// C++ layer over the public testing kit (kesto/testing.h) that applications use too. Time is
// virtual on both: the headless backend has its own clock; on Windows the real window system is
// wrapped so that timers and the tick count follow the driver's clock and timer ticks are
// injected as WM_TIMER messages. Nothing waits on the wall clock. The kit's failures (a message
// loop left with nothing to wait for) become GoogleTest failures.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kesto/kesto.h"
#include "tests/support/picture.h"

namespace kesto::tests {

class Driver {
 public:
  // The driver, installed on first use.
  static Driver& get();

  // Back to a clean state between tests: no windows left, no script, no pending input.
  void reset();

  // ---- Time ----
  std::uint32_t now();  // the virtual clock, milliseconds
  // Moves the clock forward by ms, firing due timers and scripted actions in time order and
  // dispatching every message they cause.
  void advance(unsigned ms);
  // Dispatches what is queued without moving the clock.
  void runUntilIdle();
  // Schedules an action at an absolute virtual time; it runs inside whatever message loop is
  // running then (or inside advance). A message loop that has no timer, posted message or scripted
  // action left to wait for fails the test and ends instead of hanging.
  void at(std::uint32_t timeMs, std::function<void()> action);

  // ---- Input at client points of a platform window; the messages are queued at once ----
  void mouseMove(KHWND window, int x, int y);
  void mouseDown(KHWND window, int x, int y, int button = 0);  // 0 left, 1 right, 2 middle
  void mouseUp(KHWND window, int x, int y, int button = 0);
  void wheel(KHWND window, int x, int y, int delta);
  void keyDown(KHWND window, int virtualKey);
  void keyUp(KHWND window, int virtualKey);
  void character(KHWND window, KCHAR ch);

  // ---- Windows the test did not make ----
  // The active toolkit window, else the top-most shown one; 0 for none (KestoTestActiveWindow).
  HGUI activeWindow();
  // The toolkit's windows, top first, hidden ones too (KestoTestWindows).
  std::vector<HGUI> windows();

  // ---- What is heard ----
  // The MessageBeep types asked for since the last reset, in order; no sound is made.
  std::vector<unsigned> beeps();

  // ---- What is on screen ----
  // The standard cursor shown now (a Win32 IDC_* number, platform::kCursor*), 0 for another.
  int cursorShape();
  KCOLOR pixel(KHWND window, int x, int y);  // client point, 0xFFRRGGBB
  bool savePng(KHWND window, const std::string& path);
  // The whole client area in one read (on Windows one screen capture instead of one per pixel).
  bool capture(KHWND window, Picture& picture);
  bool savePng(const Picture& picture, const std::string& path);

 private:
  Driver();

  // The actions given to at(), kept until the next reset (the kit drops those not yet run).
  std::vector<std::unique_ptr<std::function<void()>>> actions_;
};

}  // namespace kesto::tests
