// Opening a canvas on a draw surface or on an image for one primitive.
#include "kesto/draw/draw_target.h"

#include "kesto/core/element_lookup.h"
#include "kesto/draw/image_target.h"

namespace kesto {

DrawTarget::DrawTarget(HGUI target, bool withTransform) {
  if (DrawSurface* d = LookupDraw(target)) {
    canvas = platform::rendering().canvasOnSurface(d->surface);
    if (!canvas) return;
    onSurface = true;
    ox = d->offsetX;
    oy = d->offsetY;
    if (withTransform) platform::rendering().setWorldTransform(canvas, d->transform);
    return;
  }
  if (platform::Bitmap bitmap = ImageTargetBitmap(target)) {
    canvas = platform::rendering().canvasOnBitmap(bitmap);
  }
}

DrawTarget::~DrawTarget() {
  if (canvas) platform::rendering().deleteCanvas(canvas);
}

}  // namespace kesto
