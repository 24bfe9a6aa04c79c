// The tray icon (Pallet, resource type 6): an icon in the task bar's notification area that
// belongs to a toolkit window. It is no element: a registered object whose handle is kept in its
// window's `pallets` vector and is the icon's id with the shell. Mouse activity on the icon comes
// back to the window as WM_APP_TRAY (the shell's callback message, wParam the pallet's handle,
// lParam the mouse message), which the window turns into the pallet's own message with the
// pallet's id. An image of several frames steps through them on a timer of the window whose id
// is the pallet's handle, once round, resting on the first frame.
//
// The window procedure, the window's destruction, the timer routing and the type table reach it
// through the functions below.
#pragma once

#include <cstdint>

#include "kesto/core/records.h"

namespace kesto {

struct PalletRecord {
  std::int32_t resType;  // RES_PALLET
  std::int32_t id;       // the application's id of the icon
  std::int32_t userData;
  HGUI window;           // the owning window
  HGUI image;            // held (holders + 1), or 0
  std::int32_t message;  // delivered to the window for mouse activity on the icon
  std::int32_t frame;    // the frame of `image` shown now
  std::int32_t loop;     // the animation repeats when nonzero; nothing sets it
};

// The tray icon under h, or nullptr.
PalletRecord* LookupPallet(HGUI h);

// Removes one tray icon: its handle, its image hold, its icon in the notification area (when its
// window still exists) and its frame timer; 1, or 0 when h is no tray icon. The handle stays in
// the window's `pallets` vector; entries that no longer name a tray icon of that window are
// passed over.
int ReleasePallet(HGUI pallet);
// _DestroyHGUI and the shutdown walk on a tray icon: ReleasePallet, and the entry out of its
// window's vector. 1, or 0 when h is no tray icon.
int DestroyPallet(HGUI pallet);
// The window goes: every tray icon of its vector is released, and the vector freed.
void ReleaseWindowPallets(WindowRecord* window);
// WM_APP_TRAY to `window`: the pallet's message delivered to the window with the pallet's id and
// the mouse message, for a pallet of this window only. Answers 1.
int OnTrayNotification(HGUI window, KWPARAM pallet, KLPARAM mouseMessage);
// The window's timer whose id is a pallet's handle: the next frame of its picture.
void PalletFrameTick(WindowRecord* window, HGUI pallet);

}  // namespace kesto

namespace kesto {

// ---- Inside the tray icon (tray*.cpp) ----

// The shell record of a pallet: its window, its handle as id, and what `flags` names (the
// callback message is always WM_APP_TRAY). The tooltip is cut to the 63 characters the record
// holds, never between the two halves of a surrogate pair; a null tooltip leaves the tip out.
platform::TrayIcon ShellRecord(platform::WindowHandle window, HGUI pallet, std::uint32_t flags,
                               const KCHAR* tooltip = nullptr);
// Hands the record to the shell with an icon made from the image's current frame (none when it
// is no image), destroyed again afterwards: the shell keeps its own copy. The shell's answer.
bool NotifyShell(platform::TrayAction action, platform::TrayIcon record, HGUI image);
// Starts the pallet's frame timer with the delay of the frame shown, or stops it for a picture
// of fewer than two frames.
void RestartFrameTimer(const WindowRecord* window, HGUI pallet, const PalletRecord* record);

}  // namespace kesto
