// The test driver: one way for behaviour tests to drive either backend deterministically.
// Time is virtual on both: the headless backend has its own clock; on Windows the real window
// system is wrapped so that timers and the tick count follow the driver's clock and timer ticks
// are injected as WM_TIMER messages. Nothing waits on the wall clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kesto/kesto.h"

namespace kesto::testing {

// What a window shows: width x height pixels 0xFFRRGGBB, rows top-down.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

class Driver {
 public:
  virtual ~Driver() = default;

  // The driver of this build's backend, installed on first use.
  static Driver& get();

  // Back to a clean state between tests: no windows left, no script, no pending input.
  virtual void reset() = 0;

  // ---- Time ----
  virtual std::uint32_t now() = 0;  // the virtual clock, milliseconds
  // Moves the clock forward by ms, firing due timers and scripted actions in time order and
  // dispatching every message they cause.
  virtual void advance(unsigned ms) = 0;
  // Dispatches what is queued without moving the clock.
  virtual void runUntilIdle() = 0;
  // Schedules an action at an absolute virtual time; it runs inside whatever message loop is
  // running then (or inside advance). A message loop that has no timer, posted message or scripted
  // action left to wait for fails the test and ends instead of hanging.
  virtual void at(std::uint32_t timeMs, std::function<void()> action) = 0;

  // ---- Input at client points of a platform window; the messages are queued at once ----
  virtual void mouseMove(KHWND window, int x, int y) = 0;
  virtual void mouseDown(KHWND window, int x, int y, int button = 0) = 0;  // 0 left, 1 right, 2 middle
  virtual void mouseUp(KHWND window, int x, int y, int button = 0) = 0;
  virtual void wheel(KHWND window, int x, int y, int delta) = 0;
  virtual void keyDown(KHWND window, int virtualKey) = 0;
  virtual void keyUp(KHWND window, int virtualKey) = 0;
  virtual void character(KHWND window, KCHAR ch) = 0;

  // ---- What is heard ----
  // The MessageBeep types asked for since the last reset, in order; no sound is made.
  virtual std::vector<unsigned> beeps() = 0;

  // ---- What is on screen ----
  // The standard cursor shown now (a Win32 IDC_* number, platform::kCursor*), 0 for another.
  virtual int cursorShape() = 0;
  virtual KCOLOR pixel(KHWND window, int x, int y) = 0;  // client point, 0xFFRRGGBB
  virtual bool savePng(KHWND window, const std::string& path) = 0;
  // The whole client area in one read (on Windows one screen capture instead of one per pixel).
  virtual bool capture(KHWND window, Picture& picture) = 0;
  virtual bool savePng(const Picture& picture, const std::string& path) = 0;
};

}  // namespace kesto::testing
