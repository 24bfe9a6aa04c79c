// One call that draws an image on a draw surface: the surface's canvas (its offsets, clip and
// world transform) and the image's picture, checked and made together, deleted when the call
// returns.
#pragma once

#include <algorithm>
#include <cstdint>

#include "kesto/core/element_lookup.h"
#include "kesto/draw/draw_target.h"
#include "kesto/image/image_records.h"

namespace kesto {

class ImageCanvas {
 public:
  // ok() is false unless draw is a draw surface and image an image.
  ImageCanvas(HGUI draw, HGUI image)
      : record_(LookupDraw(draw) ? LookupImage(image) : nullptr), target_(record_ ? draw : 0) {}

  bool ok() const { return record_ && target_.ok(); }
  platform::Canvas canvas() const { return target_.canvas; }
  platform::Picture picture() const { return record_->image; }
  int width() const { return platform::imaging().width(record_->image); }
  int height() const { return platform::imaging().height(record_->image); }

  // A rectangle of the surface's current coordinates on its bitmap: moved by the offsets.
  platform::PictureRect Place(int x, int y, int width, int height) const {
    return {Add(x, target_.ox), Add(y, target_.oy), width, height};
  }

  // a + b kept within the range of int.
  static int Add(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(a) + b, INT32_MIN,
                                                      INT32_MAX));
  }

 private:
  ImageRecord* record_;
  DrawTarget target_;
};

}  // namespace kesto
