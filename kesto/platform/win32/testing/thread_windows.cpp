// The thread's top-level windows in z-order (thread_windows.h).
#include "kesto/platform/win32/testing/thread_windows.h"

#include <windows.h>

#include <cstdint>

namespace kesto::platform::win32 {

namespace {

WindowHandle HandleOf(HWND hwnd) {
  return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(hwnd));
}

}  // namespace

std::vector<WindowHandle> ThreadWindowsTopFirst() {
  std::vector<WindowHandle> windows;
  const DWORD thread = GetCurrentThreadId();
  for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT))
    if (GetWindowThreadProcessId(h, nullptr) == thread) windows.push_back(HandleOf(h));
  return windows;
}

WindowHandle ActiveThreadWindow() { return HandleOf(GetActiveWindow()); }

}  // namespace kesto::platform::win32
