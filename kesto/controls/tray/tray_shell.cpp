// The tray icon's side of the shell: the record every call hands over, the icon made for each
// call from the image's current frame, and the frame timer that steps an animated picture once
// round (resting on its first frame) on a timer of the window whose id is the pallet's handle.
#include "kesto/controls/tray/tray.h"

#include "kesto/core/registry.h"
#include "kesto/image/image_records.h"
#include "kesto/platform/imaging.h"

namespace pf = kesto::platform;

namespace kesto {

pf::TrayIcon ShellRecord(pf::WindowHandle window, HGUI pallet, std::uint32_t flags,
                         const KCHAR* tooltip) {
  pf::TrayIcon record;
  record.window = window;
  record.id = pallet;
  record.flags = flags;
  record.callbackMessage = WM_APP_TRAY;
  if (tooltip) {
    record.flags |= pf::kTrayTip;
    int n = 0;
    while (n < pf::kTrayTipLength && tooltip[n]) ++n;
    // A cut that would leave the first half of a pair alone leaves out the whole pair.
    if (n == pf::kTrayTipLength && tooltip[n] && (tooltip[n - 1] & 0xFC00) == 0xD800) --n;
    for (int i = 0; i < n; ++i) record.tip[i] = tooltip[i];
    record.tip[n] = 0;
  }
  return record;
}

bool NotifyShell(pf::TrayAction action, pf::TrayIcon record, HGUI image) {
  const ImageRecord* picture = LookupImage(image);
  if (record.flags & pf::kTrayIcon)
    record.icon = picture ? pf::imaging().createIcon(picture->image) : 0;
  const bool accepted = pf::windowing().notifyIcon(action, record);
  if (record.icon) pf::imaging().destroyIcon(record.icon);
  return accepted;
}

void RestartFrameTimer(const WindowRecord* w, HGUI pallet, const PalletRecord* p) {
  if (_GetImageCount(p->image) < 2) {
    pf::windowing().killTimer(w->hwnd, pallet);
  } else {
    pf::windowing().setTimer(w->hwnd, pallet,
                             static_cast<unsigned>(_GetImageFrameTimer(p->image, p->frame)));
  }
}

void PalletFrameTick(WindowRecord* w, HGUI pallet) {
  pf::windowing().killTimer(w->hwnd, pallet);
  PalletRecord* p = LookupPallet(pallet);
  if (!p || LookupWindow(p->window) != w) return;
  const int count = _GetImageCount(p->image);
  if (count < 2) return;
  p->frame = p->frame + 1 >= count ? 0 : p->frame + 1;
  _SetImageFrame(p->image, p->frame);
  const HGUI window = p->window;
  NotifyShell(pf::TrayAction::kModify, ShellRecord(w->hwnd, pallet, pf::kTrayIcon), p->image);
  // The shell's call may let messages of other threads in: look both up again.
  if (!(p = LookupPallet(pallet)) || !(w = LookupWindow(window))) return;
  // Once round: the animation rests on its first frame unless it loops.
  if (p->frame != 0 || p->loop) RestartFrameTimer(w, pallet, p);
}

}  // namespace kesto
