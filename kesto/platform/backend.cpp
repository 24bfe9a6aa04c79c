// Which backend serves the contracts: the build's own, unless a test installed another.
#include "kesto/platform/backend.h"

namespace kesto::platform {

namespace {
Windowing* windowingOverride = nullptr;
Rendering* renderingOverride = nullptr;
Imaging* imagingOverride = nullptr;
}  // namespace

Windowing& windowing() { return windowingOverride ? *windowingOverride : DefaultWindowing(); }
void setWindowing(Windowing* replacement) { windowingOverride = replacement; }

Rendering& rendering() { return renderingOverride ? *renderingOverride : DefaultRendering(); }
void setRendering(Rendering* replacement) { renderingOverride = replacement; }

Imaging& imaging() { return imagingOverride ? *imagingOverride : DefaultImaging(); }
void setImaging(Imaging* replacement) { imagingOverride = replacement; }

}  // namespace kesto::platform
