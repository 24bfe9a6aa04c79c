// The testing kit's session natively: the headless display, its virtual clock and the
// framebuffers of its windows.
#include "kesto/platform/headless/display/display.h"
#include "kesto/platform/headless/display/framebuffer.h"
#include "kesto/testing/session.h"

namespace kesto::testkit {

namespace {

using platform::headless::Display;
using platform::headless::Framebuffer;

// Adapts the kit's session interface to the headless display. Time, scheduling and input calls are
// forwarded to one shared display, while pixel reads go to a window's framebuffer. Mouse positions
// arrive in client coordinates and are converted to screen coordinates before injection; keys and
// characters carry no window at all. PNG files pass through a temporary framebuffer, so saving and
// loading touch no window.
class HeadlessSession final : public Session {
 public:
  HeadlessSession() : display_(platform::headless::display()) {
    // The lambda captures nothing, so the handler holds no pointer to this session.
    display_.setIdleFailureHandler([](const std::string& text) { ReportFailure(text); });
  }

  const char* backendName() override { return "headless"; }
  void reset() override { display_.reset(); }

  std::uint32_t now() override { return display_.clock().now(); }
  void advance(unsigned ms) override { display_.advance(ms); }
  void runUntilIdle() override { display_.runUntilIdle(); }
  void schedule(std::uint32_t timeMs, std::function<void()> action) override {
    display_.schedule(timeMs, std::move(action));
  }

  void mouseMove(KHWND window, int x, int y) override {
    // The window serves only to convert the point; the injected event itself doesn't name it.
    display_.injectMouseMove(display_.clientToScreen(window, x, y));
  }
  void mouseButton(KHWND window, int x, int y, int button, bool down) override {
    display_.injectButton(display_.clientToScreen(window, x, y), button, down);
  }
  void wheel(KHWND window, int x, int y, int delta) override {
    display_.injectWheel(display_.clientToScreen(window, x, y), delta);
  }
  void key(int virtualKey, bool down) override { display_.injectKey(virtualKey, down); }
  void character(KCHAR ch) override { display_.injectCharacter(ch); }

  std::vector<unsigned> beeps() override { return display_.beeps(); }
  int cursorShape() override { return display_.cursorShape(); }
  KCOLOR pixel(KHWND window, int x, int y) override {
    const Framebuffer* pixels = platform::headless::framebuffer(window);
    if (!pixels || !pixels->contains(x, y)) return 0;
    // Alpha is forced to opaque, so a stored 0x00123456 reads as 0xFF123456, and black stays
    // distinct from the 0 returned for a missing framebuffer or a point outside it.
    return pixels->at(x, y) | 0xFF000000u;
  }
  bool capture(KHWND window, Pixels& out) override {
    const Framebuffer* pixels = platform::headless::framebuffer(window);
    // Returning before any assignment leaves the caller's picture as it was.
    if (!pixels) return false;
    out.width = pixels->width;
    out.height = pixels->height;
    out.pixels = pixels->pixels;
    // Sets the same opaque alpha as pixel(), in the caller's picture only.
    for (std::uint32_t& p : out.pixels) p |= 0xFF000000u;
    return true;
  }
  bool savePng(const Pixels& in, const std::string& path) override {
    Framebuffer pixels;
    pixels.width = in.width;
    pixels.height = in.height;
    pixels.pixels = in.pixels;
    return platform::headless::writePng(pixels, path);
  }
  bool loadPng(const std::string& path, Pixels& out) override {
    Framebuffer pixels;
    // Reading into a local keeps a failed load from altering the caller's picture.
    if (!platform::headless::readPng(path, pixels)) return false;
    out.width = pixels.width;
    out.height = pixels.height;
    out.pixels = std::move(pixels.pixels);
    return true;
  }

 private:
  // Held by reference, not owned: reset() acts on the display that platform code shares.
  Display& display_;
};

}  // namespace

Session& Session::get() {
  // Built on the first call, which also installs the idle failure handler; later calls return the
  // same object.
  static HeadlessSession session;
  return session;
}

}  // namespace kesto::testkit
