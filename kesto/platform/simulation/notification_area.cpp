// The simulated notification area: Shell_NotifyIconW's bookkeeping, and the digest of an icon
// read back through the imaging and rendering contracts (the icon as the shell copies it).
#include "kesto/platform/simulation/notification_area.h"

#include <algorithm>

#include "kesto/platform/imaging.h"
#include "kesto/platform/rendering.h"

namespace kesto::platform {

namespace {

// Keeps a list of tray icons keyed by window and id, and reduces each icon's picture to a number
// that can be compared. A request reaches apply(), which looks up the entry and adds, changes or
// erases it. Adding and changing share Take(), which copies just the fields whose flags are set,
// so a change leaves the others as they were. IconDigest() reads the icon while the call runs, so
// an entry keeps a digest and not the handle.
void Take(TrayEntry& entry, const TrayIcon& icon) {
  if (icon.flags & kTrayMessage) entry.callbackMessage = icon.callbackMessage;
  if (icon.flags & kTrayIcon) {
    entry.hasIcon = icon.icon != 0;
    entry.iconDigest = IconDigest(icon.icon);
    // Counted for a zero handle too, which also clears hasIcon and sets the digest to 0.
    ++entry.iconChanges;
  }
  if (icon.flags & kTrayTip) {
    // A tip that fills its whole array has no terminator, so the search stops at the array's end.
    const KCHAR* end = std::find(icon.tip, icon.tip + kTrayTipLength, KCHAR{0});
    entry.tip.assign(icon.tip, end);
  }
}

}  // namespace

bool NotificationArea::apply(TrayAction action, const TrayIcon& icon) {
  const auto found = std::find_if(icons_.begin(), icons_.end(), [&](const TrayEntry& e) {
    return e.window == icon.window && e.id == icon.id;
  });
  switch (action) {
    case TrayAction::kAdd: {
      if (found != icons_.end()) return false;
      TrayEntry entry;
      entry.window = icon.window;
      entry.id = icon.id;
      Take(entry, icon);
      icons_.push_back(entry);
      return true;
    }
    case TrayAction::kModify:
      if (found == icons_.end()) return false;
      Take(*found, icon);
      return true;
    case TrayAction::kDelete:
      if (found == icons_.end()) return false;
      icons_.erase(found);
      return true;
  }
  return false;
}

// The pointer leads into the vector: an add, a removal or clear() can leave it dangling.
const TrayEntry* NotificationArea::find(WindowHandle window, std::uint32_t id) const {
  for (const TrayEntry& e : icons_)
    if (e.window == window && e.id == id) return &e;
  return nullptr;
}

std::uint32_t IconDigest(IconHandle icon) {
  if (!icon) return 0;
  Picture picture = imaging().fromIcon(icon);
  if (!picture) return 0;
  const int width = imaging().width(picture), height = imaging().height(picture);
  Bitmap bitmap = imaging().bitmap(picture);
  std::uint32_t hash = 2166136261u;
  // Each word goes in low byte first, whatever the machine's byte order.
  auto mix = [&hash](std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (word >> shift) & 0xFF;
      hash *= 16777619u;
    }
  };
  // With the size mixed in, a 1x4 and a 2x2 icon of the same pixels hash different input.
  mix(static_cast<std::uint32_t>(width));
  mix(static_cast<std::uint32_t>(height));
  for (int y = 0; bitmap && y < height; ++y)
    for (int x = 0; x < width; ++x) mix(rendering().bitmapPixel(bitmap, x, y));
  imaging().dispose(picture);
  // 0 is kept for no readable icon, so a hash that comes out as 0 is returned as 1.
  return hash ? hash : 1;
}

}  // namespace kesto::platform
