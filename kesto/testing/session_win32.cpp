// The testing kit's session on Windows: the real window system inside the virtual test session,
// which makes time and input the kit's, and pixels read back from the screen.
#include "kesto/platform/backend.h"
#include "kesto/platform/win32/testing/screen_capture.h"
#include "kesto/platform/win32/testing/virtual_session.h"
#include "kesto/testing/session.h"

namespace kesto::testing {

namespace {

using platform::win32::VirtualSession;

// The Windows test session takes the place of the real backend before the kit's session uses it.
VirtualSession& InstalledSession() {
  static VirtualSession session(platform::DefaultWindowing());
  platform::setWindowing(&session);
  return session;
}

class Win32Session final : public Session {
 public:
  Win32Session() : Session("win32", InstalledSession()) {}

  KCOLOR pixel(KHWND window, int x, int y) override {
    return platform::win32::CapturePixel(window, x, y);
  }
  bool capture(KHWND window, Pixels& pixels) override {
    return platform::win32::CaptureClient(window, pixels);
  }
  bool savePng(const Pixels& pixels, const std::string& path) override {
    return platform::win32::SavePng(pixels, path);
  }
  bool loadPng(const std::string& path, Pixels& pixels) override {
    return platform::win32::LoadPng(path, pixels);
  }
};

}  // namespace

Session& Session::get() {
  static Win32Session session;
  return session;
}

}  // namespace kesto::testing
