// The shell's notification area (SHELL32's Shell_NotifyIconW) for the win32 windowing backend.
#pragma once

#include "kesto/platform/windowing.h"

namespace kesto::platform::win32 {

// One Shell_NotifyIconW call with the first form of NOTIFYICONDATAW, 152 bytes; the shell's
// answer.
bool NotifyIcon(TrayAction action, const TrayIcon& icon);

}  // namespace kesto::platform::win32
