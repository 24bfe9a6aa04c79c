// Each backend provides the two default implementations of the contracts.
#pragma once

#include "kesto/platform/rendering.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform {

Windowing& defaultWindowing();
Rendering& defaultRendering();

}  // namespace kesto::platform
