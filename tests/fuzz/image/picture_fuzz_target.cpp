// A fuzz target for the native image loading path: any bytes go through the look at their
// headers and gdk-pixbuf's decoders as _ImageFile's and _ImageResource's bytes do, and whatever
// loads is measured, stepped through its frames, drawn scaled, in part and translucent,
// recoloured, turned into an icon and back, and freed. Built with libFuzzer (tools/fuzz image)
// and, natively, by a test that replays mutations of the image fixtures (replay_test.cpp).
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "kesto/platform/headless/imaging/picture_objects.h"
#include "kesto/platform/imaging.h"
#include "kesto/platform/picture_format.h"
#include "kesto/platform/rendering.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace pf = kesto::platform;
  // Pictures of allowed but large sizes are real pictures, not faults: they only cost time.
  pf::PictureLayout layout;
  if (pf::InspectPicture(data, size, layout) &&
      static_cast<std::uint64_t>(layout.width) * layout.height > (1u << 22))
    return 0;
  pf::Picture picture = pf::headless::DecodePicture(data, size);
  if (!picture) return 0;
  pf::Imaging& im = pf::imaging();
  pf::Rendering& r = pf::rendering();
  const int width = im.width(picture), height = im.height(picture);
  const int frames = im.frameCount(picture);
  for (int i = -1; i <= std::min(frames, 6); ++i) {
    im.selectFrame(picture, i);
    std::uint32_t delay = 0;
    im.frameDelay(picture, i, delay);
  }
  if (pf::Surface surface = r.createSurface(24, 24)) {
    if (pf::Canvas canvas = r.canvasOnSurface(surface)) {
      im.draw(canvas, picture, {0, 0, 24, 24});
      im.draw(canvas, picture, {-2, -2, width, height});
      im.drawSection(canvas, picture, {3, 3, 9, 9}, {width / 2, height / 2, -width, height}, true,
                     0.5f);
      r.deleteCanvas(canvas);
    }
    im.copyFromSurface(picture, -1, -1, 30, 30, surface, 0, 0);
    r.deleteSurface(surface);
  }
  im.recolor(picture, 0xFF20C040);
  const pf::IconHandle icon = im.createIcon(picture);
  im.dispose(im.fromIcon(icon));
  im.destroyIcon(icon);
  im.dispose(picture);
  return 0;
}
