// The testing kit's session natively: the headless display, and the framebuffers of its windows
// as its pixels.
#include "kesto/platform/headless/display/display.h"
#include "kesto/platform/headless/display/framebuffer.h"
#include "kesto/testing/session.h"

namespace kesto::testing {

namespace {

using platform::headless::Framebuffer;

class PosixSession final : public Session {
 public:
  PosixSession() : Session("headless", platform::headless::display()) {}

  KCOLOR pixel(KHWND window, int x, int y) override {
    const Framebuffer* pixels = platform::headless::FramebufferOf(window);
    if (!pixels || !pixels->contains(x, y)) return 0;
    return pixels->at(x, y) | 0xFF000000u;
  }
  bool capture(KHWND window, Pixels& out) override {
    const Framebuffer* pixels = platform::headless::FramebufferOf(window);
    if (!pixels) return false;
    out = *pixels;
    for (std::uint32_t& p : out.pixels) p |= 0xFF000000u;
    return true;
  }
  bool savePng(const Pixels& pixels, const std::string& path) override {
    return platform::headless::WritePng(pixels, path);
  }
  bool loadPng(const std::string& path, Pixels& pixels) override {
    return platform::headless::ReadPng(path, pixels);
  }
};

}  // namespace

Session& Session::get() {
  static PosixSession session;
  return session;
}

}  // namespace kesto::testing
