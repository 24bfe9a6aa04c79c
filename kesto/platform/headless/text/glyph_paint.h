// Glyphs put on pixels as Wine puts them on a 32-bit DIB section.
//  - GDI (ExtTextOutW, DrawTextExW): each glyph's 17 coverage levels mix the text colour into
//    the pixel through a gamma ramp (a pixel of level 1 is left alone, one of level 16 takes the
//    text colour); the text is clipped to the DC's clip region and, when asked, a rectangle. The
//    underline and strike-out of the font are bars as wide as the run.
//  - GDI+ (GdipDrawString on a DC of a 32-bit DIB, or on a bitmap): the run's glyphs of 65
//    levels are added into one mask (at most full), which scales the brush's alpha; the colour
//    is blended premultiplied, over what is there. The font's underline and strike-out are not
//    drawn (Wine's GDI+ draws neither).
// Pixels are cairo ARGB32 images (premultiplied), which the surfaces and bitmaps are.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "kesto/kesto.h"
#include "kesto/platform/headless/text/gdi_font.h"

namespace kesto::platform::headless {

// ExtTextOutW of `text` with its pen at x and its baseline at y, in `colorRef` (0x00BBGGRR),
// within `clip` (nullptr: the whole image) and `rect` (nullptr: no rectangle).
void PaintGdiRun(cairo_surface_t* image, const cairo_region_t* clip, const KRECT* rect,
                 const GdiFont& font, int x, int y, const char16_t* text, int length,
                 std::uint32_t colorRef);

// One line of a GDI+ string with its first pen position at (x, y) on the baseline, in
// `color` (0xAARRGGBB), within `clip` (nullptr: the whole image).
void PaintGdiPlusRun(cairo_surface_t* image, const cairo_region_t* clip, const GdiFont& font,
                     int x, int y, const char16_t* text, int length, KCOLOR color);

}  // namespace kesto::platform::headless
