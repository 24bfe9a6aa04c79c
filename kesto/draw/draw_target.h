// Where one primitive draws: a canvas on a draw surface (its offsets, clip and world transform)
// or on an image's bitmap (plain coordinates). Made per call and deleted when the call returns.
#pragma once

#include "kesto/core/records.h"

namespace kesto {

class DrawTarget {
 public:
  // `withTransform` false leaves the surface's world transform off (single dots).
  explicit DrawTarget(HGUI target, bool withTransform = true);
  ~DrawTarget();
  DrawTarget(const DrawTarget&) = delete;
  DrawTarget& operator=(const DrawTarget&) = delete;

  bool ok() const { return canvas != nullptr; }

  platform::Canvas canvas = nullptr;
  bool onSurface = false;
  int ox = 0, oy = 0;  // the surface's offsets; 0 on an image
  // Where in the canvas's coordinates (offsets applied) anything drawn can show: the pre-image
  // of the surface's clip under its world transform, with a pixel to spare, or the image's
  // rectangle. A shape clipped to it first draws the same pixels.
  KRECT visible{0, 0, 0, 0};
};

}  // namespace kesto
