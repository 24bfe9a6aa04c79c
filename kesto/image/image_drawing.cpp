// Drawing images on draw surfaces: whole at their size, scaled, a source rectangle unscaled, and
// a source rectangle scaled with an alpha factor. These four and the frame draws leave their
// arguments to the caller (cdecl). Natural size means the picture's pixels: GDI+'s own
// natural-size draws scale by the picture's resolution, and a picture saved at 72 dots to the
// inch would come out a third larger.
#include "kesto/image/image_canvas.h"

namespace pf = kesto::platform;
using kesto::ImageCanvas;

extern "C" {

int KESTO_CDECL _DrawImage(HGUI draw, HGUI image, int x, int y) {
  ImageCanvas c(draw, image);
  if (!c.ok()) return 0;
  pf::imaging().draw(c.canvas(), c.picture(), c.Place(x, y, c.width(), c.height()));
  return 1;
}

int KESTO_CDECL _DrawImageEx(HGUI draw, HGUI image, int x, int y, int width, int height) {
  ImageCanvas c(draw, image);
  if (!c.ok()) return 0;
  pf::imaging().draw(c.canvas(), c.picture(), c.Place(x, y, width, height));
  return 1;
}

int KESTO_CDECL _DrawImageEx2(HGUI draw, HGUI image, int x, int y, int srcX, int srcY,
                              int srcWidth, int srcHeight) {
  ImageCanvas c(draw, image);
  if (!c.ok()) return 0;
  pf::imaging().drawSection(c.canvas(), c.picture(), c.Place(x, y, srcWidth, srcHeight),
                            {srcX, srcY, srcWidth, srcHeight}, false, 1.0f);
  return 1;
}

int KESTO_CDECL _DrawImageEx3(HGUI draw, HGUI image, const KRECT* dest, int srcX, int srcY,
                              int srcWidth, int srcHeight, int alpha) {
  if (!dest) return 0;
  ImageCanvas c(draw, image);
  if (!c.ok()) return 0;
  // The colour matrix is the identity but for its alpha entry.
  const auto width = static_cast<int>(std::clamp<std::int64_t>(
      static_cast<std::int64_t>(dest->right) - dest->left, INT32_MIN, INT32_MAX));
  const auto height = static_cast<int>(std::clamp<std::int64_t>(
      static_cast<std::int64_t>(dest->bottom) - dest->top, INT32_MIN, INT32_MAX));
  pf::imaging().drawSection(c.canvas(), c.picture(), c.Place(dest->left, dest->top, width, height),
                            {srcX, srcY, srcWidth, srcHeight}, true,
                            static_cast<float>(alpha / 255.0));
  return 1;
}

}  // extern "C"
