// The tray icon (resource type 6): _Pallet, _ModifyPallet, _RemovePallet, the release every way
// of going shares (_RemovePallet, _DestroyHGUI, the window's destruction, _UnKesto), and the
// window's WM_APP_TRAY. Each pallet is found in its window's `pallets` vector by its id, the
// first in the order they were added; only pallets of that very window count, so a handle freed
// and issued again to another window's pallet is never taken for one of this window's.
//
// Sends: the pallet's own message to its window (wParam the pallet's id, lParam the mouse
// message), delivered at once, for each WM_APP_TRAY the shell posts.
#include "kesto/controls/tray/tray.h"

#include <cstdlib>

#include "kesto/core/delivery.h"
#include "kesto/core/registry.h"
#include "kesto/image/image_records.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

// The pallet in the window's vector with that id, the first added, and its place there.
HGUI FindPallet(const WindowRecord* w, HGUI window, int id, std::uint32_t* index = nullptr) {
  if (!w->pallets) return 0;
  for (std::uint32_t i = 0; i < w->pallets->count; ++i) {
    const auto h = static_cast<HGUI>(w->pallets->items[i]);
    const PalletRecord* p = LookupPallet(h);
    if (p && p->window == window && p->id == id) {
      if (index) *index = i;
      return h;
    }
  }
  return 0;
}

}  // namespace

PalletRecord* LookupPallet(HGUI h) {
  return ObjectType(h) == RES_PALLET ? static_cast<PalletRecord*>(LookupObject(h)) : nullptr;
}

int ReleasePallet(HGUI pallet) {
  PalletRecord* p = LookupPallet(pallet);
  if (!p) return 0;
  UnregisterObject(pallet);
  if (p->image) _ReleaseImage(p->image);
  if (const WindowRecord* w = LookupWindow(p->window)) {
    pf::windowing().notifyIcon(pf::TrayAction::kDelete, ShellRecord(w->hwnd, pallet, 0));
    // Its frame timer goes too: the handle may name another object by its next tick.
    pf::windowing().killTimer(w->hwnd, pallet);
  }
  std::free(p);
  return 1;
}

int DestroyPallet(HGUI pallet) {
  const PalletRecord* p = LookupPallet(pallet);
  if (!p) return 0;
  if (const WindowRecord* w = LookupWindow(p->window); w && w->pallets)
    PtrVectorRemove(w->pallets, pallet);
  return ReleasePallet(pallet);
}

void ReleaseWindowPallets(WindowRecord* w) {
  if (PtrVector* pallets = w->pallets) {
    for (std::uint32_t i = 0; i < pallets->count; ++i) {
      const auto h = static_cast<HGUI>(pallets->items[i]);
      const PalletRecord* p = LookupPallet(h);
      if (p && LookupWindow(p->window) == w) ReleasePallet(h);
    }
  }
  DestroyPtrVector(&w->pallets);
}

int OnTrayNotification(HGUI window, KWPARAM pallet, KLPARAM mouseMessage) {
  // Anyone may post the message: only this window's own pallets are answered.
  const PalletRecord* p = LookupPallet(static_cast<HGUI>(pallet));
  if (p && p->window == window)
    DeliverMessage(window, static_cast<unsigned>(p->message), static_cast<KWPARAM>(p->id),
                   mouseMessage);
  return 1;
}

}  // namespace kesto

using namespace kesto;

extern "C" {

HGUI KESTO_API _Pallet(HGUI window, unsigned int message, HGUI image, const KCHAR* tooltip,
                       int id) {
  WindowRecord* w = LookupWindow(window);
  if (!w) return 0;
  auto* p = static_cast<PalletRecord*>(std::calloc(1, sizeof(PalletRecord)));
  if (!p) return 0;
  const HGUI h = RegisterObject(p);
  if (!h) {
    std::free(p);
    return 0;
  }
  const bool isImage = HoldImage(image) != 0;
  p->resType = RES_PALLET;
  p->id = id;
  p->image = isImage ? image : 0;
  p->window = window;
  p->message = static_cast<std::int32_t>(message);
  const pf::TrayIcon record = ShellRecord(w->hwnd, h, pf::kTrayMessage | pf::kTrayIcon, tooltip);
  if (NotifyShell(pf::TrayAction::kAdd, record, p->image)) {
    // The shell's call may let messages of other threads in: the window is looked up again.
    if ((w = LookupWindow(window)) != nullptr) {
      if (!w->pallets) w->pallets = NewPtrVector();
      if (w->pallets && PtrVectorAppend(w->pallets, h)) {
        if (_GetImageCount(p->image) > 1) RestartFrameTimer(w, h, p);
        return h;
      }
    }
    pf::windowing().notifyIcon(pf::TrayAction::kDelete, record);
  }
  if (isImage) UnholdImage(image);
  UnregisterObject(h);
  std::free(p);
  return 0;
}

int KESTO_API _ModifyPallet(HGUI window, int id, HGUI image, const KCHAR* tooltip) {
  const WindowRecord* w = LookupWindow(window);
  const HGUI h = w ? FindPallet(w, window, id) : 0;
  if (!h) return 0;
  const HGUI shown = LookupImage(image) ? image : 0;
  if (!NotifyShell(pf::TrayAction::kModify, ShellRecord(w->hwnd, h, pf::kTrayIcon, tooltip),
                   shown))
    return 1;  // refused: the pallet stays as it was
  PalletRecord* p = LookupPallet(h);
  if (!p || !(w = LookupWindow(window))) return 1;
  // The new image is held before the old one goes: the same image again stays alive.
  HoldImage(shown);
  if (p->image) _ReleaseImage(p->image);
  p->image = shown;
  p->frame = 0;
  RestartFrameTimer(w, h, p);
  return 1;
}

int KESTO_API _RemovePallet(HGUI window, int id) {
  const WindowRecord* w = LookupWindow(window);
  std::uint32_t index = 0;
  const HGUI h = w ? FindPallet(w, window, id, &index) : 0;
  if (!h) return 0;
  ReleasePallet(h);
  if ((w = LookupWindow(window)) != nullptr && w->pallets) PtrVectorRemoveAt(w->pallets, index);
  return 1;
}

}  // extern "C"
