// The wizard's background picture: 450 x 263 RGBA, a port and a road with a truck under a pale
// sky, in blues that sit on the installer's theme colour 0xFF4965A4.
#pragma once

#include <vector>

#include "tools/artwork/palette_quantiser.h"
#include "tools/artwork/rgba_image.h"

namespace artwork {

constexpr int kBackgroundWidth = 450;
constexpr int kBackgroundHeight = 263;

// What the picture is shown over: the band of page 1 (the theme colour lightened with white at
// alpha 60, then at alpha 100) and of page 2 (at alpha 100 only). Its palette is chosen by how
// its colours look there.
inline const std::vector<Background> kBackgroundShownOver = {{171, 183, 212}, {144, 161, 200}};

RgbaImage DrawBackground();

}  // namespace artwork
