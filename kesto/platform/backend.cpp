// Which backend serves the contracts: the build's own, unless a test installed another.
#include "kesto/platform/backend.h"

namespace kesto::platform {

namespace {
Windowing* windowingOverride = nullptr;
Rendering* renderingOverride = nullptr;
}  // namespace

Windowing& windowing() { return windowingOverride ? *windowingOverride : defaultWindowing(); }
void setWindowing(Windowing* replacement) { windowingOverride = replacement; }

Rendering& rendering() { return renderingOverride ? *renderingOverride : defaultRendering(); }
void setRendering(Rendering* replacement) { renderingOverride = replacement; }

}  // namespace kesto::platform
