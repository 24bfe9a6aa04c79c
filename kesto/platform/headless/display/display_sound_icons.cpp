// The headless display's system icons (stand-ins drawn by code, system_icons.h) and its sound:
// there is none, but every beep asked for is kept for tests to look at.
#include "kesto/platform/headless/display/display.h"
#include "kesto/platform/headless/display/system_icons.h"

namespace kesto::platform::headless {

IconHandle Display::loadSystemIcon(int id) { return systemIcon(id); }

bool Display::messageBeep(unsigned type) {
  beeps_.push_back(type);
  return true;
}

}  // namespace kesto::platform::headless
