// The testing kit's notification area (kesto/testing.h): the icons the shell shows and a
// person's use of one, over the session's notification area.
#include <algorithm>

#include "kesto/image/image_records.h"
#include "kesto/platform/imaging.h"
#include "kesto/testing.h"
#include "kesto/testing/session.h"

using namespace kesto::testing;

namespace pf = kesto::platform;

extern "C" {

// Returns the number of all icons, even when count allows fewer to be copied; null icons only asks
// for that number.
int KestoTestTrayIcons(KTESTTRAYICON* icons, int count) {
  const std::vector<pf::TrayEntry> found = Session::get().trayIcons();
  for (int i = 0; icons && i < count && i < static_cast<int>(found.size()); ++i) {
    const pf::TrayEntry& e = found[static_cast<std::size_t>(i)];
    KTESTTRAYICON& out = icons[i];
    out = KTESTTRAYICON{};
    out.window = _GetHWINDOW(e.window);
    out.hwnd = e.window;
    out.id = e.id;
    out.message = e.callbackMessage;
    // At most 63 units are copied into an entry zeroed just above, so the tip ends in a zero: one
    // of 80 units keeps its first 63.
    std::copy_n(e.tip.begin(), std::min<std::size_t>(e.tip.size(), 63), out.tip);
    out.icon = e.iconDigest;
    out.iconChanges = e.iconChanges;
  }
  return static_cast<int>(found.size());
}

int KestoTestTrayMouse(HGUI window, uint32_t id, unsigned int mouseMessage) {
  Session& s = Session::get();
  // A refused message returns 0 at once, without running the message loop.
  if (!s.trayMouse(WindowOf(window), id, mouseMessage)) return 0;
  s.runUntilIdle();
  return 1;
}

int KestoTestTrayClick(HGUI window, uint32_t id) {
  Session& s = Session::get();
  const KHWND hwnd = WindowOf(window);
  // The press decides the result: if it is refused, no release follows. Press and release are both
  // posted before the loop runs.
  if (!s.trayMouse(hwnd, id, WM_LBUTTONDOWN)) return 0;
  s.trayMouse(hwnd, id, WM_LBUTTONUP);
  s.runUntilIdle();
  return 1;
}

// Makes a platform icon from the image just to take its digest, then destroys it, so the caller
// owns nothing. A handle that names no image gives 0.
uint32_t KestoTestImageIcon(HGUI image) {
  const kesto::ImageRecord* record = kesto::LookupImage(image);
  if (!record) return 0;
  const pf::IconHandle icon = pf::imaging().createIcon(record->image);
  const std::uint32_t digest = pf::IconDigest(icon);
  pf::imaging().destroyIcon(icon);
  return digest;
}

}  // extern "C"
