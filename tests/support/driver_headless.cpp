// The test driver natively: the headless display, its virtual clock and its framebuffers.
#include <gtest/gtest.h>

#include "kesto/platform/backend.h"
#include "kesto/platform/headless/display.h"
#include "kesto/platform/headless/framebuffer.h"
#include "tests/support/driver.h"

namespace kesto::testing {

namespace {

using platform::headless::Display;

// Drives the in-process display: time, scripted actions and input go to the one Display object,
// while pixels are read straight from a window's framebuffer. The constructor routes the display's
// idle failures into gtest, so the driver has to exist before a test relies on them. Mouse input
// names a window only to place its point, and key input doesn't use the window at all. Pictures
// are exchanged with framebuffers by copying, so a captured Picture stays as it was when the
// window paints again.
class HeadlessDriver final : public Driver {
 public:
  HeadlessDriver() : display_(platform::headless::display()) {
    display_.setIdleFailureHandler([](const std::string& text) { ADD_FAILURE() << text; });
  }

  void reset() override { display_.reset(); }

  std::uint32_t now() override { return display_.clock().now(); }
  void advance(unsigned ms) override { display_.advance(ms); }
  void runUntilIdle() override { display_.runUntilIdle(); }
  void at(std::uint32_t timeMs, std::function<void()> action) override {
    display_.schedule(timeMs, std::move(action));
  }

  void mouseMove(KHWND window, int x, int y) override {
    // The display takes mouse input at screen points without a window, so the client point is
    // converted first, using the window's position at this moment.
    display_.injectMouseMove(display_.clientToScreen(window, x, y));
  }
  void mouseDown(KHWND window, int x, int y, int button) override {
    display_.injectButton(display_.clientToScreen(window, x, y), button, true);
  }
  void mouseUp(KHWND window, int x, int y, int button) override {
    display_.injectButton(display_.clientToScreen(window, x, y), button, false);
  }
  void wheel(KHWND window, int x, int y, int delta) override {
    display_.injectWheel(display_.clientToScreen(window, x, y), delta);
  }
  void keyDown(KHWND, int virtualKey) override { display_.injectKey(virtualKey, true); }
  void keyUp(KHWND, int virtualKey) override { display_.injectKey(virtualKey, false); }
  void character(KHWND, KCHAR ch) override { display_.injectCharacter(ch); }

  std::vector<unsigned> beeps() override { return display_.beeps(); }

  int cursorShape() override { return display_.cursorShape(); }
  KCOLOR pixel(KHWND window, int x, int y) override {
    const platform::headless::Framebuffer* pixels = platform::headless::framebuffer(window);
    // A missing framebuffer or a point outside it gives 0, which can't be mistaken for a pixel
    // because the line below makes the top byte 0xFF: a stored 0x00102030 is returned as
    // 0xFF102030.
    if (!pixels || !pixels->contains(x, y)) return 0;
    return pixels->at(x, y) | 0xFF000000u;
  }
  bool savePng(KHWND window, const std::string& path) override {
    const platform::headless::Framebuffer* pixels = platform::headless::framebuffer(window);
    return pixels && platform::headless::writePng(*pixels, path);
  }
  bool capture(KHWND window, Picture& picture) override {
    const platform::headless::Framebuffer* pixels = platform::headless::framebuffer(window);
    // On failure the caller's picture is left untouched.
    if (!pixels) return false;
    picture.width = pixels->width;
    picture.height = pixels->height;
    picture.pixels = pixels->pixels;
    // Sets the top byte as pixel() does, so that both ways of reading give equal values.
    for (std::uint32_t& p : picture.pixels) p |= 0xFF000000u;
    return true;
  }
  bool savePng(const Picture& picture, const std::string& path) override {
    platform::headless::Framebuffer pixels;
    pixels.width = picture.width;
    pixels.height = picture.height;
    pixels.pixels = picture.pixels;
    return platform::headless::writePng(pixels, path);
  }

 private:
  // Not owned: the driver refers to the display that platform::headless::display() returns.
  Display& display_;
};

}  // namespace

Driver& Driver::get() {
  static HeadlessDriver driver;
  return driver;
}

}  // namespace kesto::testing
