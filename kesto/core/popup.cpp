// The toolkit's pop-up windows (popup.h): opening and placing them, the one that is open, and
// closing it on Esc, on the loss of the focus and when its owner goes.
#include "kesto/core/popup.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "kesto/core/paint.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/core/window.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {

namespace pf = platform;

// HWND_TOPMOST as a 32-bit window handle.
constexpr pf::WindowHandle kTopmost = 0xFFFFFFFFu;
// Closing a pop-up runs its owner's callbacks, which may open another; this many tries and the
// new one gives up.
constexpr int kCloseTries = 8;

HGUI openPopup = 0;

bool IsPopupType(int type) { return type >= RES_POPUPMENU && type <= RES_POPUP13; }

// An owner is a window or element of the toolkit, a platform window, or none at all.
bool OwnerExists(HGUI owner) {
  return owner == 0 || LookupWindow(owner) || LookupElement(owner) ||
         (!LookupObject(owner) && pf::windowing().isWindow(owner));
}

// Whether `owner` is h or lies inside the element or window h.
bool IsInside(HGUI owner, HGUI h) {
  for (std::uint32_t guard = 0; owner && guard < kRegistryCapacity; ++guard) {
    if (owner == h) return true;
    const ElementRecord* e = LookupElement(owner);
    if (!e) return false;
    owner = e->parent;
  }
  return false;
}

// The work area a pop-up of this owner window is kept on: its monitor's.
KRECT WorkAreaOf(pf::WindowHandle owner) { return pf::windowing().monitorWorkArea(owner); }

std::int64_t Clamp(std::int64_t v, std::int64_t low, std::int64_t high) {
  return std::max(low, std::min(v, high));
}

}  // namespace

KRECT PlacePopup(const KRECT& anchor, int width, int height, const KRECT& area) {
  const std::int64_t areaWidth = std::max<std::int64_t>(0, std::int64_t{area.right} - area.left);
  const std::int64_t areaHeight = std::max<std::int64_t>(0, std::int64_t{area.bottom} - area.top);
  const std::int64_t w = Clamp(width, 0, areaWidth), h = Clamp(height, 0, areaHeight);
  // A bottom edge at or below the area's bottom goes above, a right edge at or beyond its right
  // goes left.
  std::int64_t x = anchor.left, y = anchor.bottom;
  if (y + h >= area.bottom) y = std::int64_t{anchor.top} - h;
  if (x + w >= area.right) x = std::int64_t{anchor.right} - w;
  x = Clamp(x, area.left, area.left + areaWidth - w);
  y = Clamp(y, area.top, area.top + areaHeight - h);
  return KRECT{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
               static_cast<std::int32_t>(x + w), static_cast<std::int32_t>(y + h)};
}

HGUI OpenPopup(PopupRecord* record, const PopupRequest& request) {
  if (!record) return 0;
  const auto fail = [record] {
    std::free(record);
    return HGUI{0};
  };
  if (!Toolkit().started || !OwnerExists(request.owner)) return fail();
  for (int i = 0; openPopup && i < kCloseTries; ++i) ClosePopup(openPopup);
  if (openPopup || !OwnerExists(request.owner)) return fail();

  pf::Windowing& windowing = pf::windowing();
  const KRECT place = PlacePopup(request.anchor, request.width, request.height,
                                 WorkAreaOf(_GetHWND(request.owner)));
  record->owner = request.owner;
  const HGUI popup = CreateToolkitWindow(
      &record->window, place.left, place.top, place.right - place.left, place.bottom - place.top,
      nullptr, request.owner, 0, request.classCallback, nullptr, 0, request.resType);
  if (!popup) return 0;
  // Something its creation ran may have opened another meanwhile.
  if (openPopup) ClosePopup(openPopup);
  openPopup = popup;
  const pf::WindowHandle hwnd = record->window.hwnd;
  windowing.updateWindow(hwnd);
  // Above every window that is not topmost, still hidden; then shown and activated, painted as
  // it maps.
  if (request.topmost)
    windowing.setWindowPos(hwnd, kTopmost, 0, 0, 0, 0,
                           pf::kSwpNoMove | pf::kSwpNoSize | pf::kSwpNoActivate);
  if (LookupPopup(popup)) ShowWindowPainted(&record->window, popup, pf::kShow);
  return LookupPopup(popup) ? popup : 0;
}

HGUI OpenPopupWindow() { return LookupPopup(openPopup) ? openPopup : 0; }

PopupRecord* LookupPopup(HGUI h) {
  WindowRecord* w = LookupWindow(h);
  return w && IsPopupType(w->resType) ? reinterpret_cast<PopupRecord*>(w) : nullptr;
}

void ClosePopup(HGUI popup) {
  if (PopupRecord* p = LookupPopup(popup)) DestroyToolkitWindow(&p->window);
}

int PopupWindowMessage(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  if (!LookupPopup(self)) return 0;
  const bool escape = message == WM_KEYDOWN && wParam == static_cast<KWPARAM>(VK_ESCAPE);
  if (!escape && message != WM_KILLFOCUS) return 0;
  ClosePopup(self);
  return 1;
}

void PopupOwnerGoing(HGUI h) {
  const PopupRecord* p = LookupPopup(openPopup);
  if (p && p->owner && IsInside(p->owner, h)) ClosePopup(openPopup);
}

void PopupWindowGone(HGUI window) {
  if (window == openPopup) openPopup = 0;
}

void ForgetPopups() { openPopup = 0; }

}  // namespace kesto
