// Frames of animated images: counting them along the picture's first frame dimension, selecting
// one, reading one's delay, and drawing one. A frame's delay is its hundredths of a second times
// 8, which callers use as milliseconds. An image of several frames without delays (a TIFF of
// several pages) draws its frames and answers 0 for their delays.
#include "kesto/image/image_canvas.h"

namespace pf = kesto::platform;
using namespace kesto;

namespace {

// The delay of frame `index` times 8 into `result` (0 when the frame has none); false when the
// delays could not be read for want of memory.
bool FrameTimer(pf::Picture picture, int index, int& result) {
  std::uint32_t hundredths = 0;
  switch (pf::imaging().frameDelay(picture, index, hundredths)) {
    case pf::FrameDelay::NoMemory:
      return false;
    case pf::FrameDelay::Missing:
      result = 0;
      return true;
    case pf::FrameDelay::Found:
      result = static_cast<int>(hundredths << 3);
      return true;
  }
  return false;
}

// One frame drawn into `place`: -1 for an image of one frame (drawn as it is), else the frame's
// timer, or 0 with nothing drawn when its delay could not be read.
int DrawFrame(const ImageCanvas& c, const pf::PictureRect& place, int frame) {
  const int count = pf::imaging().frameCount(c.picture());
  if (count < 2) {
    pf::imaging().draw(c.canvas(), c.picture(), place);
    return -1;
  }
  frame = std::clamp(frame, 0, count - 1);
  int timer = 0;
  if (!FrameTimer(c.picture(), frame, timer)) return 0;
  // The selection stays with the image: later plain draws show this frame.
  pf::imaging().selectFrame(c.picture(), frame);
  pf::imaging().draw(c.canvas(), c.picture(), place);
  return timer;
}

}  // namespace

extern "C" {

int KESTO_CDECL _DrawAnimate(HGUI draw, HGUI image, int x, int y, int frame) {
  ImageCanvas c(draw, image);
  if (!c.ok()) return 0;
  return DrawFrame(c, c.Place(x, y, c.width(), c.height()), frame);
}

int KESTO_CDECL _DrawAnimateEx(HGUI draw, HGUI image, int x, int y, int width, int height,
                               int frame) {
  ImageCanvas c(draw, image);
  if (!c.ok()) return 0;
  return DrawFrame(c, c.Place(x, y, width, height), frame);
}

int KESTO_API _GetImageCount(HGUI image) {
  const ImageRecord* record = LookupImage(image);
  return record ? pf::imaging().frameCount(record->image) : 0;
}

int KESTO_API _SetImageFrame(HGUI image, int index) {
  const ImageRecord* record = LookupImage(image);
  return record && pf::imaging().selectFrame(record->image, index) ? 1 : 0;
}

int KESTO_API _GetImageFrameTimer(HGUI image, int index) {
  const ImageRecord* record = LookupImage(image);
  if (!record) return 0;
  const int count = pf::imaging().frameCount(record->image);
  if (count <= 1 || index < 0 || index >= count) return 0;
  int timer = 0;
  return FrameTimer(record->image, index, timer) ? timer : 0;
}

}  // extern "C"
