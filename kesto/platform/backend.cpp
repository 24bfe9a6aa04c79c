// Which backend serves the contracts: the build's own, unless a test installed another.
#include "kesto/platform/backend.h"

namespace kesto::platform {

namespace {
Windowing* windowingOverride = nullptr;
Rendering* renderingOverride = nullptr;
Imaging* imagingOverride = nullptr;
}  // namespace

Windowing& windowing() { return windowingOverride ? *windowingOverride : defaultWindowing(); }
void setWindowing(Windowing* replacement) { windowingOverride = replacement; }

Rendering& rendering() { return renderingOverride ? *renderingOverride : defaultRendering(); }
void setRendering(Rendering* replacement) { renderingOverride = replacement; }

Imaging& imaging() { return imagingOverride ? *imagingOverride : defaultImaging(); }
void setImaging(Imaging* replacement) { imagingOverride = replacement; }

}  // namespace kesto::platform
