// The backend's test session as the testing kit (kesto/testing.h) drives it: time, queued input
// and pixels, through the platform's session interface (kesto/platform/simulation/test_session.h),
// the same on both backends (session.cpp). Which session serves is the build's:
// session_posix.cpp gives the headless display, session_win32.cpp the Windows test session
// installed over the real window system. kit.cpp builds the kit's C interface on it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kesto/kesto.h"
#include "kesto/platform/screen_pixels.h"
#include "kesto/platform/simulation/notification_area.h"

namespace kesto::platform {
class TestSession;
}  // namespace kesto::platform

namespace kesto::testing {

// Width x height pixels 0xFFRRGGBB, rows top-down: what the backend's screen shows.
using Pixels = platform::ScreenPixels;

class Session {
 public:
  // `simulation` is the backend's session, installed as the windowing of the build.
  Session(const char* backendName, platform::TestSession& simulation);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The session of this build's backend, installed on first use; it reports the failures of
  // message loops through ReportFailure.
  static Session& get();

  const char* backendName() const { return backendName_; }
  void reset();

  std::uint32_t now();
  void advance(unsigned ms);
  void runUntilIdle();
  void schedule(std::uint32_t timeMs, std::function<void()> action);

  // Input at client points of a platform window, queued.
  void mouseMove(KHWND window, int x, int y);
  void mouseButton(KHWND window, int x, int y, int button, bool down);
  void wheel(KHWND window, int x, int y, int delta);
  void key(int virtualKey, bool down);  // to the focus window
  void character(KCHAR ch);             // WM_CHAR to the focus window

  // The MessageBeep types asked for since the last reset, in order; no sound is made.
  std::vector<unsigned> beeps();
  int cursorShape();

  KCOLOR pixel(KHWND window, int x, int y);
  bool capture(KHWND window, Pixels& pixels);
  bool savePng(const Pixels& pixels, const std::string& path);
  bool loadPng(const std::string& path, Pixels& pixels);

  // The thread's top-level windows, top first (hidden ones too), and the active one (0 when
  // none of them is active).
  std::vector<KHWND> windowsTopFirst();
  KHWND activeWindow();

  // The notification area's icons, and the shell's notification for one of them (posted).
  std::vector<platform::TrayEntry> trayIcons();
  bool trayMouse(KHWND window, std::uint32_t id, unsigned mouseMessage);

 private:
  const char* backendName_;
  platform::TestSession& simulation_;
};

// A toolkit window or element names its platform window; anything else is taken as one.
inline KHWND WindowOf(HGUI window) {
  const KHWND hwnd = _GetHWND(window);
  return hwnd ? hwnd : static_cast<KHWND>(window);
}

// Counts the failure and hands it to the kit's failure handler (kit.cpp).
void ReportFailure(const std::string& text);

}  // namespace kesto::testing
