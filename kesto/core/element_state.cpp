// The state words of elements and windows: ids and user data, content offsets, enabling,
// visibility, check state, focus, the default element, callbacks, transparency and penetration.
#include "kesto/core/element_lookup.h"
#include "kesto/core/paint.h"

namespace pf = kesto::platform;
using namespace kesto;

namespace {

// The id and user data calls below go through the common header, so they accept a handle of any
// registered type, not just windows and elements.
ObjectHeader* HeaderOf(HGUI h) { return static_cast<ObjectHeader*>(LookupObject(h)); }

// The started test comes first, so neither the registry nor the platform is asked before _Kesto
// has succeeded. A handle the registry knows is refused, so a toolkit object's number is not
// mistaken for a platform window.
bool IsPlainWindow(HGUI h) {
  return Toolkit().started && !LookupObject(h) && h != 0 && pf::windowing().isWindow(h);
}

}  // namespace

extern "C" {

// A result of 0 can be the stored value or an unknown handle.
int KESTO_API _GetUserData(HGUI h) {
  ObjectHeader* o = HeaderOf(h);
  return o ? o->userData : 0;
}

int KESTO_API _SetUserData(HGUI h, int value) {
  ObjectHeader* o = HeaderOf(h);
  if (!o) return 0;
  o->userData = value;
  return 1;
}

int KESTO_API _GetId(HGUI h) {
  ObjectHeader* o = HeaderOf(h);
  return o ? o->id : 0;
}

// Duplicates are accepted; among siblings sharing an id, _GetElement finds the earliest.
int KESTO_API _SetId(HGUI h, int id) {
  ObjectHeader* o = HeaderOf(h);
  if (!o) return 0;
  o->id = id;
  return 1;
}

// Stores the offset without clamping or redrawing. Hit testing subtracts it from the point: with
// 30 here, a window point at x 50 is compared with the children as x 20, except for the window's
// own scroll bar.
int KESTO_API _SetH_SliderPos(HGUI h, int value) {
  if (WindowRecord* w = LookupWindow(h)) return w->scrollX = value, 1;
  if (ElementRecord* e = LookupElement(h)) return e->scrollX = value, 1;
  return 0;
}

int KESTO_API _SetV_SliderPos(HGUI h, int value) {
  if (WindowRecord* w = LookupWindow(h)) return w->scrollY = value, 1;
  if (ElementRecord* e = LookupElement(h)) return e->scrollY = value, 1;
  return 0;
}

// Changes only the flag: an element that already has the focus keeps it.
int KESTO_API _EnableFocus(HGUI element, int value) {
  ElementRecord* e = LookupElement(element);
  if (!e) return 0;
  e->focusEnabled = value;
  return 1;
}

int KESTO_API _FocusEnabled(HGUI element) {
  ElementRecord* e = LookupElement(element);
  return e ? e->focusEnabled : 0;
}

// Windows get the value reduced to true or false, while an element keeps it as given and _Enabled
// returns that same number.
int KESTO_API _Enable(HGUI h, int value) {
  if (WindowRecord* w = LookupWindow(h)) return pf::windowing().enableWindow(w->hwnd, value != 0);
  if (ElementRecord* e = LookupElement(h)) return e->enabled = value, 1;
  if (IsPlainWindow(h)) return pf::windowing().enableWindow(h, value != 0);
  return 0;
}

int KESTO_API _Enabled(HGUI h) {
  if (WindowRecord* w = LookupWindow(h)) return pf::windowing().isWindowEnabled(w->hwnd);
  if (ElementRecord* e = LookupElement(h)) return e->enabled;
  if (IsPlainWindow(h)) return pf::windowing().isWindowEnabled(h);
  return 0;
}

// Shown through the whole parent chain, up to the window.
int KESTO_API _IsVisible(HGUI h) {
  HGUI cur = h;
  // The walk ends at the first handle that is not an element; unless that is a window, the result
  // is 0.
  for (ElementRecord* e = LookupElement(cur); e; e = LookupElement(cur)) {
    if (!e->visible) return 0;
    cur = e->parent;
  }
  WindowRecord* w = LookupWindow(cur);
  return w && pf::windowing().isWindowVisible(w->hwnd) ? 1 : 0;
}

// Looks at the object's own flag only, so an element inside a hidden parent can still count as
// shown here.
int KESTO_API _IsShow(HGUI h) {
  if (WindowRecord* w = LookupWindow(h)) return pf::windowing().isWindowVisible(w->hwnd);
  ElementRecord* e = LookupElement(h);
  return e ? e->visible : 0;
}

int KESTO_API _Show(HGUI h, int command) {
  if (WindowRecord* w = LookupWindow(h)) {
    if (command != 0 && !pf::windowing().isWindowVisible(w->hwnd)) {
      ShowWindowPainted(w, h, command);
    } else {
      pf::windowing().showWindow(w->hwnd, command);
    }
    DeliverMessage(h, WM_SHOWWINDOW, static_cast<KWPARAM>(command), 0);
    return 1;
  }
  ElementRecord* e = LookupElement(h);
  if (!e) return 0;
  const HGUI parent = e->parent;
  e->visible = command;
  DeliverMessage(h, WM_SHOWWINDOW, static_cast<KWPARAM>(command), 0);
  _Redraw(parent, REDRAW_WHOLE, 0, nullptr, nullptr);
  return 1;
}

int KESTO_API _IsChecked(HGUI element) {
  ElementRecord* e = LookupElement(element);
  return e ? e->checked : 0;
}

int KESTO_API _CheckElement(HGUI element, int value) {
  ElementRecord* e = LookupElement(element);
  if (!e) return 0;
  e->checked = value;
  return 1;
}

// The first direct child, in creation order, with the id.
HGUI KESTO_API _GetElement(HGUI h, int id) {
  PtrVector* children = ChildrenOf(h);
  if (!children) return 0;
  for (std::uint32_t i = 0; i < children->count; ++i) {
    const HGUI child = static_cast<HGUI>(children->items[i]);
    // A handle in the list that no longer names an element is skipped.
    if (ElementRecord* e = LookupElement(child); e && e->id == id) return child;
  }
  return 0;
}

int KESTO_API _RegisterCallback(HGUI h, KCALLBACK callback) {
  if (WindowRecord* w = LookupWindow(h)) return w->userCallback = callback, 1;
  if (ElementRecord* e = LookupElement(h)) return e->userCallback = callback, 1;
  return 0;
}

int KESTO_API _IsMax(HGUI window) {
  WindowRecord* w = LookupWindow(window);
  return w && pf::windowing().isZoomed(w->hwnd) ? 1 : 0;
}

int KESTO_API _SetTransparent(HGUI h, KCOLOR colorKey, int alpha, unsigned flags) {
  if (WindowRecord* w = LookupWindow(h)) {
    auto& win = pf::windowing();
    // The platform accepts layered attributes only on a window with the layered style, so the
    // style is added first and the other style bits are kept.
    win.setExtendedStyle(w->hwnd, win.extendedStyle(w->hwnd) | pf::kExStyleLayered);
    bool found = false;
    const int result = win.setLayeredAttributes(w->hwnd, colorKey, alpha, flags, found);
    return found ? result : 0;
  }
  // An element uses only alpha; the color key and flags are ignored.
  if (ElementRecord* e = LookupElement(h)) return e->alpha = alpha, 1;
  return 0;
}

// The value is a bit mask read by the hit test; with 3, both the element and its children let the
// mouse through.
int KESTO_API _SetMousePenet(HGUI element, int value) {
  ElementRecord* e = LookupElement(element);
  if (!e) return 0;
  e->mousePenetration = value;
  return 1;
}

int KESTO_API _SetDefault(HGUI element) {
  if (!LookupElement(element)) return 0;
  WindowRecord* w = HostWindow(element);
  if (!w) return 0;
  // Kept as a handle, which OnKey looks up again at each Enter, so a destroyed default element is
  // simply passed over.
  w->defaultElement = element;
  return 1;
}

int KESTO_API _SetFocus(HGUI h) {
  if (WindowRecord* w = LookupWindow(h)) {
    // Activation runs the callbacks of the windows involved: the record may be gone after it.
    const pf::WindowHandle hwnd = w->hwnd;
    pf::windowing().setForegroundWindow(hwnd);
    return LookupWindow(h) ? static_cast<int>(pf::windowing().setFocus(hwnd)) : 0;
  }
  ElementRecord* e = LookupElement(h);
  if (!e || !e->enabled || !e->focusEnabled || !e->visible) return 0;
  HGUI window = 0;
  WindowRecord* w = HostWindow(h, &window);
  if (!w) return 0;
  if (ElementRecord* old = LookupElement(w->focusElement)) {
    const HGUI oldHandle = w->focusElement;
    old->focused = 0;
    w->focusElement = 0;
    DeliverMessage(oldHandle, WM_KILLFOCUS, 0, 0);
    if (!(e = LookupElement(h)) || !(w = LookupWindow(window))) return 0;
  }
  e->focused = 1;
  w->focusElement = h;
  DeliverMessage(h, WM_SETFOCUS, 0, 0);
  return 1;
}

}  // extern "C"
