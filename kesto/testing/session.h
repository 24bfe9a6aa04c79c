// The backend's test session as the testing kit (kesto/testing.h) drives it: time, queued input
// and pixels. Time, input, beeps and the cursor are the platform's session interface
// (kesto/platform/simulation/test_session.h), the same on both backends (session.cpp); only the
// pixels are each backend's: session_posix.cpp reads the headless display's framebuffers,
// session_win32.cpp the screen under the Windows test session. kit.cpp builds the kit's C
// interface on it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kesto/kesto.h"
#include "kesto/platform/screen_pixels.h"

namespace kesto::platform {
class TestSession;
}  // namespace kesto::platform

namespace kesto::testing {

// Width x height pixels 0xFFRRGGBB, rows top-down: what the backend's screen shows.
using Pixels = platform::ScreenPixels;

class Session {
 public:
  virtual ~Session() = default;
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

  // ---- Pixels: the backend's own ----
  virtual KCOLOR pixel(KHWND window, int x, int y) = 0;
  virtual bool capture(KHWND window, Pixels& pixels) = 0;
  virtual bool savePng(const Pixels& pixels, const std::string& path) = 0;
  virtual bool loadPng(const std::string& path, Pixels& pixels) = 0;

 protected:
  // `simulation` is the backend's session, installed as the windowing of the build.
  Session(const char* backendName, platform::TestSession& simulation);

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
