// Opening a canvas on a draw surface or on an image for one primitive.
#include "kesto/draw/draw_target.h"

#include "kesto/core/element_lookup.h"
#include "kesto/core/int_math.h"
#include "kesto/draw/image_target.h"
#include "kesto/draw/world_transform.h"
#include "kesto/image/image_records.h"

namespace kesto {

DrawTarget::DrawTarget(HGUI target, bool withTransform) {
  if (DrawSurface* d = LookupDraw(target)) {
    canvas = platform::rendering().canvasOnSurface(d->surface);
    if (!canvas) return;
    onSurface = true;
    ox = d->offsetX;
    oy = d->offsetY;
    if (withTransform) platform::rendering().setWorldTransform(canvas, d->transform);
    visible = PreimageOf(withTransform ? d->world : kIdentity, d->clip, 2);
    return;
  }
  if (platform::Bitmap bitmap = ImageTargetBitmap(target)) {
    canvas = platform::rendering().canvasOnBitmap(bitmap);
    int width = 0, height = 0;
    ImageSize(target, width, height);
    visible = KRECT{-2, -2, AddSat(width, 2), AddSat(height, 2)};
  }
}

DrawTarget::~DrawTarget() {
  if (canvas) platform::rendering().deleteCanvas(canvas);
}

}  // namespace kesto
