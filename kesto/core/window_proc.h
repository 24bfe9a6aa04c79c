// The window procedure of class "_gf_", shared by every toolkit window, dialog and popup.
#pragma once

#include "kesto/platform/windowing.h"

namespace kesto {

platform::LResult ToolkitWindowProc(platform::WindowHandle hwnd, unsigned message,
                                    KWPARAM wParam, KLPARAM lParam);

}  // namespace kesto
