// Image targets of the primitives: an image's picture as the bitmap a canvas draws into.
#include "kesto/draw/image_target.h"

#include "kesto/image/image_records.h"

namespace kesto {

platform::Bitmap ImageTargetBitmap(HGUI h) {
  const ImageRecord* image = LookupImage(h);
  return image ? platform::imaging().bitmap(image->image) : nullptr;
}

}  // namespace kesto
