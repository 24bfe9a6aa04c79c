// Each backend provides the two default implementations of the contracts.
#pragma once

#include "kesto/platform/imaging.h"
#include "kesto/platform/rendering.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform {

Windowing& DefaultWindowing();
Rendering& DefaultRendering();
Imaging& DefaultImaging();

}  // namespace kesto::platform
