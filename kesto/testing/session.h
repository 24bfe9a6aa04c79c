// The backend's test session as the testing kit (kesto/testing.h) drives it: time, queued input
// and pixels of one backend. session_headless.cpp puts it on the headless display,
// session_win32.cpp on the Windows test session; kit.cpp builds the kit's C interface on it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kesto/kesto.h"

namespace kesto::testing {

// Width x height pixels 0xFFRRGGBB, rows top-down.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

class Session {
 public:
  virtual ~Session() = default;

  // The session of this build's backend, installed on first use; it reports the failures of
  // message loops through ReportFailure.
  static Session& get();

  virtual const char* backendName() = 0;
  virtual void reset() = 0;

  virtual std::uint32_t now() = 0;
  virtual void advance(unsigned ms) = 0;
  virtual void runUntilIdle() = 0;
  virtual void schedule(std::uint32_t timeMs, std::function<void()> action) = 0;

  // Input at client points of a platform window, queued.
  virtual void mouseMove(KHWND window, int x, int y) = 0;
  virtual void mouseButton(KHWND window, int x, int y, int button, bool down) = 0;
  virtual void wheel(KHWND window, int x, int y, int delta) = 0;
  virtual void key(int virtualKey, bool down) = 0;  // to the focus window
  virtual void character(KCHAR ch) = 0;             // WM_CHAR to the focus window

  // The MessageBeep types asked for since the last reset, in order; no sound is made.
  virtual std::vector<unsigned> beeps() = 0;
  virtual int cursorShape() = 0;
  virtual KCOLOR pixel(KHWND window, int x, int y) = 0;
  virtual bool capture(KHWND window, Pixels& pixels) = 0;
  virtual bool savePng(const Pixels& pixels, const std::string& path) = 0;
  virtual bool loadPng(const std::string& path, Pixels& pixels) = 0;

  // The thread's top-level windows, top first (hidden ones too), and the active one (0 when
  // none of them is active).
  virtual std::vector<KHWND> windowsTopFirst() = 0;
  virtual KHWND activeWindow() = 0;
};

// A toolkit window or element names its platform window; anything else is taken as one.
inline KHWND WindowOf(HGUI window) {
  const KHWND hwnd = _GetHWND(window);
  return hwnd ? hwnd : static_cast<KHWND>(window);
}

// Counts the failure and hands it to the kit's failure handler (kit.cpp).
void ReportFailure(const std::string& text);

}  // namespace kesto::testing
