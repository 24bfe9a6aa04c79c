// PNG encoding with fixed settings: 8-bit RGBA or an 8-bit palette (with its alphas), no
// interlace, no ancillary chunks (no time, no text, no gamma), filters chosen by a fixed rule and
// zlib at level 9. The same picture gives the same bytes on every run.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/artwork/palette_quantiser.h"
#include "tools/artwork/rgba_image.h"

namespace artwork {

std::vector<std::uint8_t> EncodePng(const RgbaImage& image);
std::vector<std::uint8_t> EncodePng(const IndexedImage& image);

}  // namespace artwork
