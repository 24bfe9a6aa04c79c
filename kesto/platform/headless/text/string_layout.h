// GdipDrawString's layout as Wine's GDI+ does it: the string is set in the GDI font of its em
// (text_measure.h), so it wraps and advances exactly as GDI text does.
//  - The layout rectangle loses a padding of a sixth of the em on the left and on the right;
//    a rectangle of no width (or no height) is unbounded that way.
//  - Tabs are left out. A line ends at LF (a CR before it stays, as a character); a line that
//    does not fit the padded width breaks after the spaces that follow its last whole word, or,
//    when a single word is wider than the line, where it stops fitting; the spaces at the end of
//    a broken line are not drawn. When not even the first character fits, nothing more is set.
//  - Lines are the font's cell high. A line is set while the lines above it are no higher than
//    the rectangle; the last one may hang below it. Nothing is clipped to the rectangle.
//  - Each line's pen starts at the padded left, its centre or its right less the line's width,
//    as the alignment asks; the block of lines is moved down by half of (or all of) what the
//    rectangle's height leaves, for the line alignment; the baseline is the font's ascent below
//    the line's top. The pen and the baseline, moved by the world transform, are rounded to
//    whole pixels, half up.
// Under a world transform that scales, the font is the transform's size and the layout is
// worked out in device pixels and brought back (relWidth, relHeight: the lengths the transform
// gives the unit vectors). The arithmetic is in single precision, in GDI+'s order, so that
// halves round alike.
#pragma once

#include <string>
#include <vector>

#include "kesto/platform/headless/text/text_measure.h"
#include "kesto/platform/rendering.h"

namespace kesto::platform::headless {

struct StringBox {
  float x = 0, y = 0, width = 0, height = 0;  // the layout rectangle
  float points = 0;      // the font's size (UnitPoint)
  bool withFormat = false;
  int align = 0, lineAlign = 0;  // StringAlignment: 0 near, 1 centre, 2 far
  float relWidth = 1, relHeight = 1;
};

// The box of a string as the rendering contract gives it.
StringBox BoxOf(const StringDraw& s, float relWidth = 1, float relHeight = 1);

// A line and its pen's origin on the baseline, in world coordinates.
struct StringLine {
  std::u16string text;
  float x = 0, y = 0;
};

int RoundHalfUp(float v);  // GDI+'s rounding to whole pixels

// The GDI font GDI+ draws with for a size in points: an em of this many pixels (a negative
// LOGFONT height), the size at 96 pixels per inch (times relHeight) rounded half up.
int GdiplusEmPixels(float points, float relHeight = 1);

std::vector<StringLine> LayoutString(const char16_t* text, int length, const StringBox& box,
                                     const TextMeasure& measure);

}  // namespace kesto::platform::headless
