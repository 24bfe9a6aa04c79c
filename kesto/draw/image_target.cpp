// Image targets of the primitives. The image record arrives with the image objects; until then
// no handle is an image and every primitive given one draws nothing and answers 0.
#include "kesto/draw/image_target.h"

namespace kesto {

platform::Bitmap ImageTargetBitmap(HGUI) { return nullptr; }

}  // namespace kesto
