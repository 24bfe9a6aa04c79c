// Starting and stopping the toolkit: the window class, the object registry and the rendering
// library, and at the end the destruction of everything still registered.
#include "kesto/core/delivery.h"
#include "kesto/core/object_types.h"
#include "kesto/core/popup.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/core/window_proc.h"
#include "kesto/platform/rendering.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {
ToolkitState state{};
}  // namespace

ToolkitState& Toolkit() { return state; }

}  // namespace kesto

using namespace kesto;

extern "C" {

int KESTO_API _Kesto(KMODULE module) {
  if (state.started) return 0;
  platform::Windowing& windowing = platform::windowing();
  if (module) {
    state.instance = module;
  } else if (!state.instance) {
    state.instance = windowing.executableModule();
  }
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
  if (!state.started) return 0;
  // Handle order, not creation order: an element whose window went earlier in the walk is gone
  // when its slot comes up. A slot the first action emptied is not touched again.
  for (HGUI h = 1; h <= kRegistryCapacity; ++h) {
    if (!LookupObject(h)) continue;
    if (const ResourceType* type = FindResourceType(ObjectType(h)); type && type->shutDown)
      type->shutDown(h);
    if (LookupObject(h)) _DestroyHGUI(h);
  }
  DiscardAllPackets();
  ForgetPopups();
  DestroySlotTable(&state.registry);
  platform::rendering().shutdown();
  platform::windowing().unregisterWindowClass(state.instance);
  state.started = 0;
  return 1;
}

}  // extern "C"
