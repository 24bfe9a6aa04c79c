// Fonts of the headless backend: the pango font a logical font stands for, and the widths of its
// characters as GetCharWidthW gives them.
#pragma once

#include <pango/pango.h>

#include <string>

#include "kesto/platform/rendering.h"

namespace kesto::platform::headless {

// The pango description of a logical font. The Song face ("宋体", "SimSun") becomes the Ming face
// the Windows test machine substitutes for it, AR PL UMing CN, so both backends measure and draw
// the same glyphs; other faces are left to fontconfig. A negative height is the em size in pixels; a
// positive one is the cell height (ascent plus descent, from the face's OS/2 Windows metrics or
// its horizontal header), turned into the nearest whole em size as GDI does; 0 stands for a cell
// of 16 pixels. The caller frees the description.
PangoFontDescription* fontDescription(const LogicalFont& font);

// The advance of one character in whole pixels, as GDI's widths (text_run.h).
int characterAdvance(const PangoFontDescription* description, KCHAR character);

// The context every text is measured and drawn with: whole-pixel advances, grey anti-aliasing.
PangoContext* measuringContext();

std::string toUtf8(const KCHAR* text, long length);

// The installed family a face name stands for (the Song face's names for AR PL UMing CN), with
// fontconfig's spelling; empty when no family has that name, as GDI+ finds no family then.
std::string installedFamily(const KCHAR* face, long length);

// GDI's text metrics of the description's pixel em: tmAscent and tmDescent from the face's
// Windows ascent and descent (or its horizontal header), each rounded to whole pixels.
struct CellMetrics {
  int ascent = 0, descent = 0;
  int height() const { return ascent + descent; }
};
CellMetrics cellMetrics(const PangoFontDescription* description);

}  // namespace kesto::platform::headless
