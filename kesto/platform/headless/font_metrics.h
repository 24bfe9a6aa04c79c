// Fonts of the headless backend: the pango font a logical font stands for, and the widths of its
// characters as GetCharWidthW gives them.
#pragma once

#include <pango/pango.h>

#include "kesto/platform/rendering.h"

namespace kesto::platform::headless {

// The pango description of a logical font. The Song face ("宋体", "SimSun") becomes the CJK face
// the Windows test machine substitutes for it, WenQuanYi Zen Hei, so both backends measure the
// same glyphs; other faces are left to fontconfig. A negative height is the em size in pixels; a
// positive one is the cell height (ascent plus descent, from the face's OS/2 Windows metrics or
// its horizontal header), turned into the nearest whole em size as GDI does; 0 stands for a cell
// of 16 pixels. The caller frees the description.
PangoFontDescription* fontDescription(const LogicalFont& font);

// The advance of one character in whole pixels, hinted to the pixel grid like GDI's widths.
int characterAdvance(const PangoFontDescription* description, KCHAR character);

}  // namespace kesto::platform::headless
