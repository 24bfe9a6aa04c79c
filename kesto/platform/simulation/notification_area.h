// The notification area of a simulated window system: the icons the shell would show, kept as
// the shell keeps them (by window and id, each with its callback message, its tooltip and a copy
// of its icon), so that a test sees what a person would see in the task bar and can use an icon
// as a person would: the shell posts the icon's callback message to its window, with the id in
// wParam and the mouse message in lParam. On the headless display it is the notification area;
// the Windows test session keeps it beside the real shell's, for every call the shell accepted.
// No platform headers.
#pragma once

#include <cstdint>
#include <vector>

#include "kesto/platform/windowing.h"

namespace kesto::platform {

// An icon in the area.
struct TrayEntry {
  WindowHandle window = 0;
  std::uint32_t id = 0;
  unsigned callbackMessage = 0;  // 0: none was given
  KString tip;
  bool hasIcon = false;
  std::uint32_t iconDigest = 0;  // what the icon shows (IconDigest); 0 without an icon
  int iconChanges = 0;           // times an icon was given, the first included
};

class NotificationArea {
 public:
  // Shell_NotifyIconW's rules: an add is refused for a window and id that have an icon already,
  // a change or a removal for one that has none; the icon is copied.
  bool apply(TrayAction action, const TrayIcon& icon);
  const std::vector<TrayEntry>& icons() const { return icons_; }
  const TrayEntry* find(WindowHandle window, std::uint32_t id) const;
  void clear() { icons_.clear(); }

 private:
  std::vector<TrayEntry> icons_;
};

// A number for what an icon shows: its size and every pixel (FNV-1a); equal pictures give equal
// numbers. 0 for no icon or one that cannot be read.
std::uint32_t IconDigest(IconHandle icon);

}  // namespace kesto::platform
