// What text layout asks of a font: GDI's text metrics and the advance of each character, as
// GetTextMetricsW and GetTextExtentExPointW give them. GDI neither kerns nor joins letters, so
// the width of a run is the sum of its advances, one UTF-16 unit at a time.
#pragma once

namespace kesto::platform::headless {

struct TextMetrics {
  int ascent = 0, descent = 0;  // tmAscent, tmDescent
  int externalLeading = 0;      // tmExternalLeading
  int averageWidth = 0;         // tmAveCharWidth
  int height() const { return ascent + descent; }  // tmHeight
};

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual TextMetrics metrics() const = 0;
  virtual int advance(char16_t unit) const = 0;

  // GetTextExtentPoint32W's width.
  int width(const char16_t* text, int length) const {
    int sum = 0;
    for (int i = 0; i < length; ++i) sum += advance(text[i]);
    return sum;
  }
  // GetTextExtentExPointW's count of the leading characters whose extent is at most maxWidth.
  // GDI compares the extents without sign, so a negative maxWidth lets everything fit.
  int fit(const char16_t* text, int length, int maxWidth) const {
    unsigned sum = 0;
    int n = 0;
    while (n < length) {
      sum += static_cast<unsigned>(advance(text[n]));
      if (sum > static_cast<unsigned>(maxWidth)) break;
      ++n;
    }
    return n;
  }
};

}  // namespace kesto::platform::headless
