// The thread's top-level windows as the testing kit looks for them: every one in z-order, top
// first (hidden ones too), and the active one.
#pragma once

#include <vector>

#include "kesto/platform/windowing.h"

namespace kesto::platform::win32 {

std::vector<WindowHandle> ThreadWindowsTopFirst();
// GetActiveWindow: the thread's active window, 0 when it has none.
WindowHandle ActiveThreadWindow();

}  // namespace kesto::platform::win32
