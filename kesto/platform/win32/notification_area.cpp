// Shell_NotifyIconW with the first form of NOTIFYICONDATAW: size, window, id, flags, callback
// message, icon and a 64-character tooltip, 152 bytes in all, which every version of the shell
// takes. The record is zero-filled; the tooltip is copied up to its terminator and never past
// its 64 characters.
#include <windows.h>
#include <shellapi.h>

#include <cstddef>

#include "kesto/platform/win32/notification_area.h"
#include "kesto/platform/win32/win32_handles.h"

namespace kesto::platform::win32 {

namespace {

// The first form of NOTIFYICONDATAW: the later forms begin with the same fields and lengthen
// the tooltip to 128 characters; a record of this size tells the shell which form it is.
struct NotifyIconDataV1 {
  DWORD cbSize;
  HWND hWnd;
  UINT uID;
  UINT uFlags;
  UINT uCallbackMessage;
  HICON hIcon;
  WCHAR szTip[64];
};
static_assert(sizeof(NotifyIconDataV1) == NOTIFYICONDATAW_V1_SIZE);
static_assert(NOTIFYICONDATAW_V1_SIZE == 152);
static_assert(offsetof(NotifyIconDataV1, szTip) == offsetof(NOTIFYICONDATAW, szTip));
static_assert(sizeof(TrayIcon::tip) == sizeof(NotifyIconDataV1::szTip));

}  // namespace

bool NotifyIcon(TrayAction action, const TrayIcon& icon) {
  NotifyIconDataV1 data{};
  data.cbSize = sizeof data;
  data.hWnd = HwndOf(icon.window);
  data.uID = icon.id;
  data.uFlags = icon.flags & (NIF_MESSAGE | NIF_ICON | NIF_TIP);
  data.uCallbackMessage = icon.callbackMessage;
  data.hIcon = reinterpret_cast<HICON>(icon.icon);
  for (int i = 0; i < kTrayTipLength && icon.tip[i]; ++i) data.szTip[i] = icon.tip[i];
  const DWORD message = action == TrayAction::kAdd      ? NIM_ADD
                        : action == TrayAction::kModify ? NIM_MODIFY
                                                        : NIM_DELETE;
  return Shell_NotifyIconW(message, reinterpret_cast<NOTIFYICONDATAW*>(&data)) != FALSE;
}

}  // namespace kesto::platform::win32
