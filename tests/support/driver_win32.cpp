// The test driver on Windows: the real window system inside the virtual test session, which
// makes time and input the driver's, and pixels read back from the screen.
#include <gtest/gtest.h>

#include <utility>

#include "kesto/platform/backend.h"
#include "kesto/platform/win32/testing/screen_capture.h"
#include "kesto/platform/win32/testing/virtual_session.h"
#include "tests/support/driver.h"

namespace kesto::testing {

namespace {

using platform::win32::VirtualSession;

// Runs tests against real windows by putting a VirtualSession between the platform code and the
// default windowing backend. The session supplies the clock, the scripted actions and the input,
// and its failures are reported to gtest. Pixels don't come from the session but from screen
// captures of the window, so they show what has really been drawn by then. A ScreenImage carries
// them between the capture functions, the PNG writer and the tests' Picture.
class Win32Driver final : public Driver {
 public:
  Win32Driver() : session_(platform::defaultWindowing()) {
    session_.setFailureHook([](const std::string& text) { ADD_FAILURE() << text; });
    // From here on the backend in use is a member of this object, so the driver must outlive the
    // windowing calls; the static in get() keeps it until the program exits.
    platform::setWindowing(&session_);
  }

  void reset() override { session_.reset(); }

  std::uint32_t now() override { return session_.clock().now(); }
  void advance(unsigned ms) override { session_.advance(ms); }
  void runUntilIdle() override { session_.runUntilIdle(); }
  void at(std::uint32_t timeMs, std::function<void()> action) override {
    session_.clock().schedule(timeMs, std::move(action));
  }

  void mouseMove(KHWND window, int x, int y) override { session_.mouseMove(window, x, y); }
  void mouseDown(KHWND window, int x, int y, int button) override {
    session_.mouseButton(window, x, y, toButton(button), true);
  }
  void mouseUp(KHWND window, int x, int y, int button) override {
    session_.mouseButton(window, x, y, toButton(button), false);
  }
  void wheel(KHWND window, int x, int y, int delta) override {
    session_.wheel(window, x, y, delta);
  }
  // Keys and characters go where the keyboard focus is, as typed keys do.
  void keyDown(KHWND, int virtualKey) override { session_.key(virtualKey, true); }
  void keyUp(KHWND, int virtualKey) override { session_.key(virtualKey, false); }
  void character(KHWND, KCHAR ch) override { session_.character(ch); }

  std::vector<unsigned> beeps() override { return session_.beeps(); }

  int cursorShape() override { return session_.cursorShape(); }
  KCOLOR pixel(KHWND window, int x, int y) override {
    return platform::win32::capturePixel(window, x, y);
  }
  bool savePng(KHWND window, const std::string& path) override {
    platform::win32::ScreenImage image;
    // The && keeps a failed capture from writing a file.
    return platform::win32::captureClient(window, image) &&
           platform::win32::savePng(image, path);
  }
  bool capture(KHWND window, Picture& picture) override {
    platform::win32::ScreenImage image;
    if (!platform::win32::captureClient(window, image)) return false;
    picture.width = image.width;
    picture.height = image.height;
    // Moved rather than copied, since the local image is dropped on return.
    picture.pixels = std::move(image.pixels);
    return true;
  }
  bool savePng(const Picture& picture, const std::string& path) override {
    platform::win32::ScreenImage image;
    image.width = picture.width;
    image.height = picture.height;
    // Copied, because the caller's picture is const and remains usable.
    image.pixels = picture.pixels;
    return platform::win32::savePng(image, path);
  }

 private:
  // Numbers other than 1 and 2 fall through to Left, so 0 and 3 both give the left button.
  static VirtualSession::Button toButton(int button) {
    return button == 1 ? VirtualSession::Button::Right
           : button == 2 ? VirtualSession::Button::Middle
                         : VirtualSession::Button::Left;
  }

  // Its address is registered as the backend, so it must stay in place for the driver's whole
  // life.
  VirtualSession session_;
};

}  // namespace

Driver& Driver::get() {
  // The first call builds the driver and thereby installs the session; windowing calls made
  // earlier go to whatever backend was current then.
  static Win32Driver driver;
  return driver;
}

}  // namespace kesto::testing
