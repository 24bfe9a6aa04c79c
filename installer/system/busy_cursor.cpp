// The wait cursor (see setup_host.h).
#include "installer/system/setup_host.h"
#include "kesto/platform/windowing.h"

namespace installer {

void ShowBusyCursor(bool busy) {
  kesto::platform::windowing().setCursor(busy ? kesto::platform::kCursorWait
                                              : kesto::platform::kCursorArrow);
}

}  // namespace installer
