// Conversions between the contract's 32-bit window handles and messages and their Win32 forms.
// Include only from the win32 backend's sources (it brings in windows.h).
#pragma once

#include <windows.h>

#include <cstdint>

#include "kesto/platform/windowing.h"

namespace kesto::platform::win32 {

static_assert(sizeof(HWND) == sizeof(WindowHandle), "the win32 backend is 32-bit only");

inline HWND HwndOf(WindowHandle window) {
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}
inline WindowHandle HandleOf(HWND window) {
  return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(window));
}

inline Message FromMsg(const MSG& msg) {
  return Message{HandleOf(msg.hwnd), msg.message, msg.wParam, msg.lParam};
}
inline MSG ToMsg(const Message& message) {
  MSG msg{};
  msg.hwnd = HwndOf(message.window);
  msg.message = message.message;
  msg.wParam = message.wParam;
  msg.lParam = message.lParam;
  return msg;
}

}  // namespace kesto::platform::win32
