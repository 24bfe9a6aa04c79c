// The records the registry holds. Every record begins with the common object header (resource
// type, id, user data) and is zero-filled before its constructor fills it. Fields that hold
// pointers, callbacks or platform objects are as wide as a pointer; handles stay 32-bit.
#pragma once

#include <cstdint>

#include "kesto/core/ptr_vector.h"
#include "kesto/core/wide_string.h"
#include "kesto/kesto.h"
#include "kesto/platform/rendering.h"
#include "kesto/platform/windowing.h"

namespace kesto {

struct ObjectHeader {
  std::int32_t resType;
  std::int32_t id;
  std::int32_t userData;
};

// The window, dialog and popup record. Popup kinds (menus, drop-downs) continue after it.
struct WindowRecord {
  std::int32_t resType;
  std::int32_t id;
  std::int32_t userData;
  platform::WindowHandle hwnd;
  platform::WindowHandle ownerHwnd;
  std::uint32_t styleFlags;
  std::int32_t minWidth, minHeight;
  KRECT dirtyRect;
  std::int32_t redrawPending;
  std::int32_t paintBusy;
  KPAINTREQUEST paintRequest;
  std::uint32_t captionButtonState;  // high 16 bits: button (1 close, 2 max, 3 min); low: 1 hover, 2 pressed
  std::int32_t closeGlow, maxGlow, minGlow;
  std::int32_t backgroundPress;
  std::int32_t scrollX, scrollY;
  std::int32_t lastPressX, lastPressY, lastPressMsg, pressCount;
  std::int32_t trackingMode;
  std::int32_t painting;
  PtrVector* children;
  PtrVector* paintList;
  PtrVector* timers;
  PtrVector* pallets;
  HGUI iconImage;
  std::int32_t iconFrame;
  std::int32_t iconLoop;
  HGUI hoverElement, focusElement, defaultElement;
  KCALLBACK classCallback;
  KCALLBACK userCallback;
  std::int32_t timerCode, timerRedrawReason;
  std::int32_t destroying;  // WM_DESTROY has begun
  // The toolkit has asked for the window's end (its destruction, or _EndDialog), which may not
  // have reached WM_DESTROY yet: a message loop on the window ends at once.
  std::int32_t closing;
};

// The common header of every element. Controls continue after it with their own fields.
struct ElementRecord {
  std::int32_t resType;
  std::int32_t id;
  std::int32_t userData;
  std::int32_t kind;
  HGUI parent;
  HGUI prevSibling, nextSibling;
  std::int32_t left, top, right, bottom;
  platform::Region hitRegion;
  std::int32_t scrollX, scrollY;
  std::int32_t mousePenetration;  // bit 0: never hit itself; bit 1: children not searched
  std::int32_t alpha;
  std::int32_t tabStop;
  std::int32_t focusEnabled;
  std::int32_t focused;
  std::int32_t checked;
  std::int32_t enabled;
  std::int32_t visible;
  std::int32_t mouseState;
  KPAINTREQUEST paintRequest;
  PtrVector* children;
  platform::Font font;
  KCOLOR fontColor;
  std::int32_t destroying;
  KCALLBACK classCallback;
  KCALLBACK userCallback;
  std::int32_t timerCode, timerRedrawReason;
};

struct ToolkitTimerRecord {
  std::int32_t resType;
  std::int32_t id;
  std::int32_t userData;
  HGUI target;
  std::uint32_t interval;
  std::uint32_t lastTick;
  KTIMERPROC callback;
};

// An affine map of points, x' = xx x + xy y + x0 and y' = yx x + yy y + y0.
struct Affine {
  double xx, yx, xy, yy, x0, y0;
};

// The off-screen target of one paint.
struct DrawSurface {
  std::int32_t resType;
  std::int32_t id;
  std::int32_t userData;
  platform::Surface surface;  // memory DC and its DIB section
  HGUI target;
  platform::Matrix transform;
  std::int32_t keepTransform;
  std::int32_t offsetX, offsetY;
  std::int32_t x, y;
  std::int32_t width, height;
  // The same world transform as `transform` and the clip of the current target, both as the
  // toolkit set them: what a primitive needs to know where its pixels can show
  // (world_transform.h).
  Affine world;
  KRECT clip;
};

}  // namespace kesto
