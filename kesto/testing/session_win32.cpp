// The testing kit's session on Windows: the real window system inside the virtual test session,
// which makes time and input the kit's and reads pixels back from the screen.
#include "kesto/platform/backend.h"
#include "kesto/platform/win32/testing/virtual_session.h"
#include "kesto/testing/session.h"

namespace kesto::testing {

namespace {

// The Windows test session takes the place of the real backend before the kit's session uses it.
platform::win32::VirtualSession& InstalledSession() {
  static platform::win32::VirtualSession session(platform::DefaultWindowing());
  platform::setWindowing(&session);
  return session;
}

}  // namespace

Session& Session::get() {
  static Session session("win32", InstalledSession());
  return session;
}

}  // namespace kesto::testing
