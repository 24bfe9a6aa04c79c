// Starting and stopping the toolkit: the window class, the object registry and the rendering
// library, and at the end the destruction of everything still registered.
#include <cstdlib>

#include "kesto/core/delivery.h"
#include "kesto/core/object_types.h"
#include "kesto/core/popup.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/core/window.h"
#include "kesto/core/window_proc.h"
#include "kesto/platform/rendering.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {
ToolkitState state{};
}  // namespace

ToolkitState& Toolkit() { return state; }

namespace {

// What the walk of _UnKesto could not take apart. A window whose platform window is already on
// its way out further up the stack (an owned window's WM_DESTROY stopping the toolkit while its
// owner is being destroyed) is released here by its record, as its own WM_DESTROY would have:
// that arrives when the toolkit no longer knows the window. A record whose WM_DESTROY is running
// (its `destroying` set) is left to that code, which frees it when the callbacks return.
void ReleaseLeftovers() {
  for (HGUI h = 1; h <= kRegistryCapacity; ++h) {
    WindowRecord* window = LookupWindow(h);
    if (!window || window->destroying) continue;
    window->destroying = 1;
    ReleaseWindowContents(window);
    UnregisterObject(h);
    std::free(window);
  }
}

}  // namespace

}  // namespace kesto

using namespace kesto;

extern "C" {

int KESTO_API _Kesto(KMODULE module) {
  if (state.started) return 0;
  platform::Windowing& windowing = platform::windowing();
  // No module means the executable's own, also after an earlier start with another module: that
  // module (a DLL, say) may be gone, and its resources with it.
  state.instance = module ? module : windowing.executableModule();
  ResetTheme();
  if (!windowing.registerWindowClass(state.instance, &ToolkitWindowProc)) return 0;
  state.registry = CreateSlotTable(kRegistryCapacity);
  if (!state.registry) {
    windowing.unregisterWindowClass(state.instance);
    return 0;
  }
  if (!platform::rendering().startup()) {
    DestroySlotTable(&state.registry);
    windowing.unregisterWindowClass(state.instance);
    return 0;
  }
  state.started = 1;
  return 1;
}

int KESTO_API _UnKesto(void) {
  // A second call from a callback of the first (a WM_DESTROY of the walk) finds it stopping.
  if (!state.started || state.stopping) return 0;
  state.stopping = 1;
  // Handle order, not creation order: an element whose window went earlier in the walk is gone
  // when its slot comes up. A slot the first action emptied is not touched again. Nothing new is
  // registered meanwhile, and every message loop ends.
  for (HGUI h = 1; h <= kRegistryCapacity; ++h) {
    if (!LookupObject(h)) continue;
    if (const ResourceType* type = FindResourceType(ObjectType(h)); type && type->shutDown)
      type->shutDown(h);
    if (LookupObject(h)) _DestroyHGUI(h);
  }
  ReleaseLeftovers();
  DiscardAllPackets();
  ForgetPopups();
  DestroySlotTable(&state.registry);
  platform::rendering().shutdown();
  platform::windowing().unregisterWindowClass(state.instance);
  state.started = 0;
  state.stopping = 0;
  return 1;
}

}  // extern "C"
