// The testing kit's session natively: the headless display.
#include "kesto/platform/headless/display/display.h"
#include "kesto/testing/session.h"

namespace kesto::testing {

Session& Session::get() {
  static Session session("headless", platform::headless::display());
  return session;
}

}  // namespace kesto::testing
