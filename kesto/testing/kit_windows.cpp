// The testing kit's look at the toolkit's windows (kesto/testing.h): the ones a test did not make
// itself (a message box, a dialog an application opens, later pop-ups and menus) found by the
// session's z-order and activation, never by trying handles.
#include <vector>

#include "kesto/platform/windowing.h"
#include "kesto/testing.h"
#include "kesto/testing/session.h"

namespace kesto::testing {

namespace {

// The toolkit windows among the thread's windows, top first.
std::vector<HGUI> ToolkitWindowsTopFirst() {
  std::vector<HGUI> windows;
  for (KHWND hwnd : Session::get().windowsTopFirst())
    if (const HGUI window = _GetHWINDOW(hwnd)) windows.push_back(window);
  return windows;
}

}  // namespace

}  // namespace kesto::testing

using namespace kesto::testing;

extern "C" {

int KestoTestWindows(HGUI* windows, int count) {
  const std::vector<HGUI> found = ToolkitWindowsTopFirst();
  for (int i = 0; windows && i < count && i < static_cast<int>(found.size()); ++i)
    windows[i] = found[static_cast<std::size_t>(i)];
  return static_cast<int>(found.size());
}

HGUI KestoTestActiveWindow(void) {
  if (const HGUI active = _GetHWINDOW(Session::get().activeWindow())) return active;
  for (HGUI window : ToolkitWindowsTopFirst())
    if (kesto::platform::windowing().isWindowVisible(_GetHWND(window))) return window;
  return 0;
}

}  // extern "C"
