// One run of text on one line in one font, measured and drawn as Wine's GDI or GDI+ does it:
// no kerning and no ligatures, glyphs on a baseline from a pen origin, at whole-pixel positions.
//  - GDI: each glyph advances by its hinted width rounded up (FreeType's outline hinting, no
//    bitmap strikes); in a fixed-pitch face a full-width glyph advances by two half-width cells.
//  - GDI+: glyphs advance by their unhinted widths at the fractional em; each pen position is
//    rounded to a whole pixel.
#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <string>

#include "kesto/kesto.h"

namespace kesto::platform::headless {

enum class RunMetrics { Gdi, GdiPlus };

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD, so that one bad unit does not lose the run.
std::string utf8Of(const KCHAR* text, int length);

// The run's width in pixels (GetTextExtentPoint32W for GDI, the sum of advances for GDI+).
double runWidth(const PangoFontDescription* font, RunMetrics metrics, const KCHAR* text,
                int length);

// Draws the run with its pen origin at x and its baseline at y, in `color` (0xAARRGGBB, not
// premultiplied) with grey anti-aliasing, through whatever clip and matrix `cr` has.
void drawRun(cairo_t* cr, const PangoFontDescription* font, RunMetrics metrics,
             const KCHAR* text, int length, double x, double y, KCOLOR color,
             bool underline = false, bool strikeOut = false);

}  // namespace kesto::platform::headless
