// The testing kit's session on Windows: the real window system inside the virtual test session,
// which makes time and input the kit's, and pixels read back from the screen.
#include <utility>

#include "kesto/platform/backend.h"
#include "kesto/platform/win32/testing/screen_capture.h"
#include "kesto/platform/win32/testing/thread_windows.h"
#include "kesto/platform/win32/testing/virtual_session.h"
#include "kesto/testing/session.h"

namespace kesto::testing {

namespace {

using platform::win32::ScreenImage;
using platform::win32::VirtualSession;

class Win32Session final : public Session {
 public:
  Win32Session() : session_(platform::defaultWindowing()) {
    session_.setFailureHook([](const std::string& text) { ReportFailure(text); });
    platform::setWindowing(&session_);
  }

  const char* backendName() override { return "win32"; }
  void reset() override { session_.reset(); }

  std::uint32_t now() override { return session_.clock().now(); }
  void advance(unsigned ms) override { session_.advance(ms); }
  void runUntilIdle() override { session_.runUntilIdle(); }
  void schedule(std::uint32_t timeMs, std::function<void()> action) override {
    session_.clock().schedule(timeMs, std::move(action));
  }

  void mouseMove(KHWND window, int x, int y) override { session_.mouseMove(window, x, y); }
  void mouseButton(KHWND window, int x, int y, int button, bool down) override {
    session_.mouseButton(window, x, y, toButton(button), down);
  }
  void wheel(KHWND window, int x, int y, int delta) override {
    session_.wheel(window, x, y, delta);
  }
  void key(int virtualKey, bool down) override { session_.key(virtualKey, down); }
  void character(KCHAR ch) override { session_.character(ch); }

  std::vector<unsigned> beeps() override { return session_.beeps(); }
  int cursorShape() override { return session_.cursorShape(); }
  KCOLOR pixel(KHWND window, int x, int y) override {
    return platform::win32::capturePixel(window, x, y);
  }
  bool capture(KHWND window, Pixels& out) override {
    ScreenImage image;
    if (!platform::win32::captureClient(window, image)) return false;
    out.width = image.width;
    out.height = image.height;
    out.pixels = std::move(image.pixels);
    return true;
  }
  bool savePng(const Pixels& in, const std::string& path) override {
    ScreenImage image;
    image.width = in.width;
    image.height = in.height;
    image.pixels = in.pixels;
    return platform::win32::savePng(image, path);
  }
  bool loadPng(const std::string& path, Pixels& out) override {
    ScreenImage image;
    if (!platform::win32::loadPng(path, image)) return false;
    out.width = image.width;
    out.height = image.height;
    out.pixels = std::move(image.pixels);
    return true;
  }

  std::vector<KHWND> windowsTopFirst() override { return platform::win32::ThreadWindowsTopFirst(); }
  KHWND activeWindow() override { return platform::win32::ActiveThreadWindow(); }

 private:
  static VirtualSession::Button toButton(int button) {
    return button == 1 ? VirtualSession::Button::Right
           : button == 2 ? VirtualSession::Button::Middle
                         : VirtualSession::Button::Left;
  }

  VirtualSession session_;
};

}  // namespace

Session& Session::get() {
  static Win32Session session;
  return session;
}

}  // namespace kesto::testing
