// GdipDrawString's layout (string_layout.h), step by step as Wine's gdiplus takes it
// (GdipDrawString, GdipMeasureString and gdip_format_string).
#include "kesto/platform/headless/text/string_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kesto::platform::headless {

namespace {

// GDI+'s scale from points to pixels of a 96 dpi display.
float PointScale() { return static_cast<float>(1.0 * 96.0f / 72.0); }

struct Line {
  int start = 0, length = 0, width = 0, top = 0;
};

// gdip_format_string's lines of the (tab-free) string within nwidth x nheight.
std::vector<Line> Lines(const std::u16string& s, int nwidth, int nheight, const TextMeasure& m) {
  std::vector<Line> out;
  const int length = static_cast<int>(s.size());
  const int cellHeight = m.metrics().height();
  int sum = 0, height = 0;
  auto at = [&](int k) { return k < length ? s[static_cast<std::size_t>(k)] : u'\0'; };
  while (sum < length) {
    int fit = m.fit(s.data() + sum, length - sum, nwidth);
    const int fitcpy = fit;
    if (fit == 0) break;
    int lret = 0;
    while (lret < fit && at(sum + lret) != u'\n') ++lret;
    int lineEnd = 0;
    if (lret < fit) {
      lineEnd = fit = lret;
    } else if (fit < length - sum) {
      if (at(sum + fit) == u' ') {
        while (at(sum + fit) == u' ') ++fit;
      } else {
        while (at(sum + fit - 1) != u' ') {
          --fit;
          if (at(sum + fit) == u'\t') break;
          if (fit == 0) {
            fit = fitcpy;
            break;
          }
        }
      }
      lineEnd = fit;
      while (lineEnd > 0 && (at(sum + lineEnd - 1) == u' ' || at(sum + lineEnd - 1) == u'\t'))
        --lineEnd;
    } else {
      lineEnd = fit;
    }
    out.push_back(Line{sum, lineEnd, m.width(s.data() + sum, lineEnd), height});
    sum += fit + (lret < fitcpy ? 1 : 0);
    height += lineEnd > 0 ? cellHeight : 0;  // GDI measures an empty run as no height
    if (height > nheight) break;
  }
  return out;
}

}  // namespace

int RoundHalfUp(float v) {
  // Far beyond any surface, positions are held where they stay whole numbers.
  const float limit = static_cast<float>(1 << 30);
  if (!(v > -limit)) return -(1 << 30);
  if (!(v < limit)) return 1 << 30;
  return static_cast<int>(std::floor(v + 0.5f));
}

StringBox BoxOf(const StringDraw& s, float relWidth, float relHeight) {
  StringBox box;
  box.x = s.x;
  box.y = s.y;
  box.width = s.width;
  box.height = s.height;
  box.points = s.points;
  box.withFormat = s.withFormat;
  box.align = s.align;
  box.lineAlign = s.lineAlign;
  box.relWidth = relWidth;
  box.relHeight = relHeight;
  return box;
}

int GdiplusEmPixels(float points, float relHeight) {
  const float emHeight = points * PointScale();
  return RoundHalfUp(emHeight * relHeight);
}

std::vector<StringLine> LayoutString(const char16_t* text, int length, const StringBox& box,
                                     const TextMeasure& m) {
  std::vector<StringLine> out;
  std::u16string s;
  s.reserve(static_cast<std::size_t>(length));
  for (int i = 0; i < length; ++i)
    if (text[i] != u'\t') s += text[i];

  float marginX = static_cast<float>(box.points / 6.0);
  marginX *= PointScale();
  // The rectangle in device pixels, less the padding.
  const float left = marginX * box.relWidth;
  float width = box.relWidth * box.width;
  if (width >= 0.5f) {
    width = static_cast<float>(width - marginX * 2.0 * box.relWidth);
    if (width < 0.5f) return out;  // nothing fits
  }
  float height = box.relHeight * box.height;
  const float huge = static_cast<float>(1 << 23);
  // Held to the same size on the negative side, where a cast to int would not be defined.
  width = std::isnan(width) ? 0.0f : std::clamp(width, -huge, huge);
  height = std::isnan(height) ? 0.0f : std::clamp(height, -huge, huge);
  int nwidth = static_cast<int>(width + 0.005f), nheight = static_cast<int>(height + 0.005f);
  if (!nwidth) nwidth = INT_MAX;
  if (!nheight) nheight = INT_MAX;

  const std::vector<Line> set = Lines(s, nwidth, nheight, m);
  const int cell = m.metrics().height();
  float offsetY = 0;
  if (box.withFormat && box.lineAlign != 0) {
    // GdipMeasureString of the same string in a rectangle of no height: every line.
    const std::vector<Line> all = Lines(s, nwidth, INT_MAX, m);
    const float measured =
        all.empty() ? 0.0f
                    : static_cast<float>(all.back().top + (all.back().length > 0 ? cell : 0)) /
                          box.relHeight;
    offsetY = box.lineAlign == 1 ? (box.height - measured) / 2 : box.height - measured;
  }
  const float ascent = static_cast<float>(m.metrics().ascent) / box.relHeight;
  const int align = box.withFormat ? box.align : 0;
  for (const Line& line : set) {
    const float lineWidth = static_cast<float>(line.width);
    float boundsX = left;
    if (align == 1) boundsX = left + width / 2 - lineWidth / 2;
    if (align == 2) boundsX = left + width - lineWidth;
    const float x = box.x + boundsX / box.relWidth;
    const float y = box.y + offsetY + static_cast<float>(line.top) / box.relHeight + ascent;
    out.push_back(StringLine{
        s.substr(static_cast<std::size_t>(line.start), static_cast<std::size_t>(line.length)), x,
        y});
  }
  return out;
}

}  // namespace kesto::platform::headless
