// The bitmap that primitives draw into when their target is an image (resource type 7).
#pragma once

#include "kesto/core/records.h"

namespace kesto {

// The image's bitmap, or nullptr when h is not an image.
platform::Bitmap ImageTargetBitmap(HGUI h);

}  // namespace kesto
