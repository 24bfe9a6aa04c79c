// Pixels of images: recolouring in place, and copying what a draw surface holds into an image.
#include "kesto/core/element_lookup.h"
#include "kesto/image/image_canvas.h"

namespace pf = kesto::platform;
using namespace kesto;

extern "C" {

// Pixels with some alpha take the colour's red, green and blue and keep their alpha; transparent
// ones stay as they are. The colour's own alpha is not used.
int KESTO_API _FillColor(HGUI image, KCOLOR color) {
  const ImageRecord* record = LookupImage(image);
  if (!record) return 0;
  pf::imaging().recolor(record->image, color);
  return 1;
}

// The source point is in the surface's current coordinates, like every drawing position on it:
// its offsets take it to the surface's bitmap.
int KESTO_API _DrawToImage(HGUI image, int x, int y, int width, int height, HGUI draw, int srcX,
                           int srcY) {
  const ImageRecord* record = LookupImage(image);
  const DrawSurface* surface = LookupDraw(draw);
  if (!record || !surface) return 0;
  pf::imaging().copyFromSurface(record->image, x, y, width, height, surface->surface,
                                ImageCanvas::Add(srcX, surface->offsetX),
                                ImageCanvas::Add(srcY, surface->offsetY));
  return 1;
}

}  // extern "C"
