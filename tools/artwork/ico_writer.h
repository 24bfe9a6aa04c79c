// Icon files (.ico) as Windows reads them: a directory of images, each either a PNG stream or a
// 32-bit DIB with its AND mask.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/artwork/rgba_image.h"

namespace artwork {

struct IconImage {
  RgbaImage picture;  // square, 1 to 256 pixels
  bool asPng = false;  // stored PNG-compressed rather than as a DIB
};

std::vector<std::uint8_t> WriteIco(const std::vector<IconImage>& images);

}  // namespace artwork
