// The client's tray icon and its way out: the Talvo truck in the notification area, its speed
// lines coming and going once when it appears, with the program's title as its tooltip. The
// minimized window leaves the task bar for the tray; a click on the icon shows it again
// (restored and in front); a right click opens the tray's menu at the mouse: 显示主窗口 and 退出,
// which asks first, as closing the window does. Written against the toolkit's public header only
// (the mouse's place aside, which the windowing contract gives).
#pragma once

#include "kesto/kesto.h"

namespace korvanta {

// The message the tray icon's activity reaches the main window as (WM_USER + 1); wParam is the
// icon's id, lParam the mouse message.
inline constexpr unsigned kTrayMessage = 0x0401;
inline constexpr int kTrayIconId = 1;
// The tray menu's command ids, as the window receives them in WM_COMMAND.
enum : int { kTrayMenuShow = 301, kTrayMenuQuit };

// Adds the tray icon to the main window (its picture is resource "GIF" 3); the icon goes with
// the window.
void AddTrayIcon(HGUI window);
// The window's tray message: 1 when it was handled.
int OnTrayIcon(HGUI window, KLPARAM mouseMessage);
// Shows the window again, restored and in front.
void RestoreWindow(HGUI window);
// The window's WM_SIZE: minimized, it hides, and lives on in the tray. Answers 0.
int OnWindowSize(HGUI window, KWPARAM kind);
// Carries out a command of the tray menu: 1 for its ids, 0 for any other (the window may be
// gone afterwards).
int TrayMenuCommand(HGUI window, int id);
// WM_CLOSE and the tray's 退出: asks "确定要退出 Talvo物流软件吗？" and destroys the window when
// the answer is 是. Answers 1: the toolkit's own close is never needed.
int ConfirmQuit(HGUI window);

}  // namespace korvanta
