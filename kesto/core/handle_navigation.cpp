// From a handle to the platform window that shows it, the toolkit window that hosts it, and its
// parent. A value that names no toolkit object is tried as a platform window handle.
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {

// The window-like object hosting h (h itself for a window), following element parents.
HGUI HostingWindow(HGUI h) {
  while (const ElementRecord* element = LookupElement(h)) h = element->parent;
  return LookupWindow(h) ? h : 0;
}

// True when h names no toolkit object but is a platform window.
bool IsForeignWindow(HGUI h) {
  return !LookupObject(h) && platform::windowing().isWindow(h);
}

}  // namespace

}  // namespace kesto

using namespace kesto;

extern "C" {

KHWND KESTO_API _GetHWND(HGUI h) {
  if (!Toolkit().started || h == 0) return 0;
  if (LookupObject(h)) {
    const WindowRecord* window = LookupWindow(HostingWindow(h));
    return window ? window->hwnd : 0;
  }
  return platform::windowing().isWindow(h) ? h : 0;
}

HGUI KESTO_API _GetHWINDOW(HGUI h) {
  if (!Toolkit().started || h == 0) return 0;
  if (LookupObject(h)) return HostingWindow(h);
  return IsForeignWindow(h) ? ToolkitWindowOf(h) : 0;
}

HGUI KESTO_API _GetParent(HGUI h) {
  if (!Toolkit().started || h == 0) return 0;
  if (const WindowRecord* window = LookupWindow(h)) return window->ownerHwnd;
  if (const ElementRecord* element = LookupElement(h)) return element->parent;
  if (!IsForeignWindow(h)) return 0;
  const WindowRecord* window = LookupWindow(ToolkitWindowOf(h));
  return window ? window->ownerHwnd : 0;
}

}  // extern "C"
