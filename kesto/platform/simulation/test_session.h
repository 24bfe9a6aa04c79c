// The session a test drives, the same on both backends: the headless display and the Windows
// test session each are one (simulated_windowing.h). It offers what a real screen offers a
// person: time that passes on request, mouse and keyboard input at screen points, the sounds
// asked for and the cursor shown; a message loop that waits for nothing reports through the idle
// failure handler and ends. What a window shows is read back the same way on both: as pixels,
// saved and loaded as PNG files.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kesto/platform/screen_pixels.h"
#include "kesto/platform/simulation/message_pump.h"
#include "kesto/platform/simulation/notification_area.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform {

class TestSession {
 public:
  virtual ~TestSession() = default;
  TestSession(const TestSession&) = delete;
  TestSession& operator=(const TestSession&) = delete;

  // Back to a clean state: no windows (their messages with them), an empty queue and clipboard,
  // no input, no script, the clock at 0, no beeps; the cursor in the desktop's far corner.
  virtual void reset() = 0;
  // The standard cursor (IDC_* number, kCursor*) shown now; 0 for any other.
  virtual int cursorShape() = 0;

  // ---- Time ----
  VirtualClock& clock() { return pump_.clock(); }
  // Dispatches everything due until the clock has moved forward by ms.
  void advance(unsigned ms) { pump_.advance(ms); }
  // Dispatches posted messages, input, paints and what is due now; the clock stays.
  void runUntilIdle() { pump_.runUntilIdle(); }
  // Runs `action` inside whatever loop is running when the clock reaches `timeMs`.
  void schedule(std::uint32_t timeMs, std::function<void()> action);
  // Told why when a message loop had nothing left to wait for; every window is then destroyed.
  // Returns the handler it replaces.
  std::function<void(const std::string&)> setIdleFailureHandler(
      std::function<void(const std::string&)> handler) {
    return pump_.setIdleFailureHandler(std::move(handler));
  }
  void setIdleBudget(std::uint32_t ms) { pump_.setIdleBudget(ms); }

  // ---- Input at screen points, queued and taken by the next message loop ----
  // A button or wheel event away from where the queued input left the cursor is preceded by a
  // move there, as a real mouse moves before it presses. Keys and characters go to the focus
  // window; a key is typed by the translation of the loop that takes it.
  void mouseMove(KPOINT screen);
  void mouseButton(KPOINT screen, int button, bool down);  // 0 left, 1 right, 2 middle
  void wheel(KPOINT screen, int delta);
  void key(int virtualKey, bool down);
  void character(KCHAR ch);  // WM_CHAR, as a typed character
  // The screen point of a client point of the window (the whole window is client area).
  KPOINT clientToScreen(WindowHandle window, int x, int y);

  // ---- What is heard ----
  // The MessageBeep types asked for since the last reset, in order; no sound is made.
  const std::vector<unsigned>& beeps() const { return beeps_; }

  // ---- The notification area ----
  // The icons the shell shows (notification_area.h): on the headless display its own, in the
  // Windows test session those the real shell accepted.
  const NotificationArea& notificationArea() const { return area_; }
  // What the shell does when a person uses an icon: the icon's callback message posted to its
  // window, wParam the id and lParam the mouse message (WM_LBUTTONDOWN, WM_LBUTTONUP,
  // WM_LBUTTONDBLCLK, ...). False when the window has no icon with that id or it has no
  // callback message.
  bool trayMouse(WindowHandle window, std::uint32_t id, unsigned mouseMessage);

  // ---- What is on the screen: 0xFFRRGGBB pixels of a window's client area, rows top-down ----
  virtual KCOLOR pixel(WindowHandle window, int x, int y) = 0;  // 0 when it cannot be read
  virtual bool capture(WindowHandle window, ScreenPixels& pixels) = 0;
  virtual bool savePng(const ScreenPixels& pixels, const std::string& path) = 0;
  // Alpha in the file is laid over opaque black, as the screen has none.
  virtual bool loadPng(const std::string& path, ScreenPixels& pixels) = 0;

  // ---- The windows on the screen ----
  // The thread's top-level windows, top first (hidden ones too), and the active one (0 when
  // none of them is active).
  virtual std::vector<WindowHandle> windowsTopFirst() const = 0;
  virtual WindowHandle activeWindow() const = 0;

 protected:
  // `port` is the window system as the message pump sees it; the session keeps it.
  TestSession(std::unique_ptr<QueuePort> port, const char* owner, const char* windows);

  MessagePump& pump() { return pump_; }
  // The simulation's part of a reset: clock, script, input, beeps and the icons left in the
  // notification area (dropTrayIcons); the cursor at `cursor`.
  void resetSimulation(KPOINT cursor);
  void noteBeep(unsigned type) { beeps_.push_back(type); }
  NotificationArea& area() { return area_; }
  // Empties the notification area; a session beside a real shell removes its icons there too.
  virtual void dropTrayIcons() { area_.clear(); }

 private:
  void queueMouse(const ScriptedInput& input);

  std::unique_ptr<QueuePort> port_;
  MessagePump pump_;
  KPOINT queuedCursor_{};  // where the queued input leaves the cursor
  std::vector<unsigned> beeps_;
  NotificationArea area_;
};

}  // namespace kesto::platform
