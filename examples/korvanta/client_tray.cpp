// The client's tray icon (client_tray.h). The shell tells a program which mouse message came,
// not where the mouse was: the tray menu opens at the mouse's place, which the toolkit's
// windowing contract gives (GetCursorPos on Windows, the test's cursor natively).
#include "client_tray.h"

#include "kesto/platform/windowing.h"

namespace korvanta {

namespace {

constexpr unsigned kLeftDown = 0x0201, kLeftUp = 0x0202, kLeftDoubleClick = 0x0203,
                   kRightUp = 0x0205;  // the mouse messages the shell reports
constexpr unsigned kYesNo = 0x04, kQuestion = 0x20;  // MB_YESNO | MB_ICONQUESTION
constexpr int kYes = 6;                              // IDYES
constexpr int kRestore = 9, kHide = 0;               // SW_RESTORE, SW_HIDE
constexpr KWPARAM kMinimized = 1;                    // SIZE_MINIMIZED
const KCHAR kSong[] = {0x5B8B, 0x4F53, 0};           // 宋体

void PopupTrayMenu(HGUI window) {
  const HGUI menu = _Menu(24, 0, kSong, 12, 0xFF000000u);
  _AddMenuItem(menu, 0, KTEXT("显示主窗口"), kTrayMenuShow, 0);
  _AddMenuItem(menu, 0, KTEXT(""), 0, 0);  // the separator
  _AddMenuItem(menu, 0, KTEXT("退出"), kTrayMenuQuit, 0);
  const KPOINT at = kesto::platform::windowing().cursorPos();
  if (!_PopupMenu(menu, window, at.x, at.y)) _DestroyMenu(menu);
}

}  // namespace

void AddTrayIcon(HGUI window) {
  const HGUI picture = _ImageResource(nullptr, KESTO_RESOURCE_ID(3), KTEXT("GIF"));
  // The pallet holds the picture and lets it go with itself; without a pallet nothing holds it.
  if (!_Pallet(window, kTrayMessage, picture, KTEXT("Talvo物流软件 V3.1"), kTrayIconId) &&
      picture)
    _ReleaseImage(picture);
}

void RestoreWindow(HGUI window) {
  _Show(window, kRestore);
  _SetFocus(window);
}

int OnWindowSize(HGUI window, KWPARAM kind) {
  if (kind == kMinimized) _Show(window, kHide);
  return 0;
}

int ConfirmQuit(HGUI window) {
  if (_MessageBox(window, KTEXT("确定要退出 Talvo物流软件吗？"), KTEXT("退出"),
                  kYesNo | kQuestion) == kYes)
    _DestroyHGUI(window);
  return 1;
}

int TrayMenuCommand(HGUI window, int id) {
  switch (id) {
    case kTrayMenuShow:
      RestoreWindow(window);
      return 1;
    case kTrayMenuQuit:
      return ConfirmQuit(window);
    default:
      return 0;
  }
}

int OnTrayIcon(HGUI window, KLPARAM mouseMessage) {
  switch (static_cast<unsigned>(mouseMessage)) {
    case kLeftUp:
    case kLeftDoubleClick:
      RestoreWindow(window);
      return 1;
    case kRightUp:
      PopupTrayMenu(window);
      return 1;
    case kLeftDown:
    default:
      return 0;
  }
}

}  // namespace korvanta
