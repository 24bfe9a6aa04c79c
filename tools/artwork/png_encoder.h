// PNG encoding with fixed settings: 8-bit RGBA, no interlace, no ancillary chunks (no time, no
// text, no gamma), a per-row filter chosen by a fixed rule and zlib at level 9. The same picture
// gives the same bytes on every run.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/artwork/rgba_image.h"

namespace artwork {

std::vector<std::uint8_t> EncodePng(const RgbaImage& image);

}  // namespace artwork
