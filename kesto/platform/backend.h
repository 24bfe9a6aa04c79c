// Each backend provides the two default implementations of the contracts.
#pragma once

#include "kesto/platform/imaging.h"
#include "kesto/platform/rendering.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform {

Windowing& defaultWindowing();
Rendering& defaultRendering();
Imaging& defaultImaging();

}  // namespace kesto::platform
