// The wizard's background picture: 450 x 263 RGBA, a port and a road with a truck under a pale
// sky, in blues that sit on the installer's theme colour 0xFF4965A4.
#pragma once

#include "tools/artwork/rgba_image.h"

namespace artwork {

constexpr int kBackgroundWidth = 450;
constexpr int kBackgroundHeight = 263;

RgbaImage DrawBackground();

}  // namespace artwork
