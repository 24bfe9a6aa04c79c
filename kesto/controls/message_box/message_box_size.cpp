// The message box's size, worked out from its text before it opens. With L the line height
// (size / 3 + size) and I 50 pixels for an icon:
//  - height: (N / ((450 + I) / L)) x L for the N = length + 3 characters, plus L for every line
//    feed; at least 150 and at most the screen's height;
//  - width: I plus L for each character from U+0100 up and (L >> 1) + (L >> 2) for each below,
//    and at least what the text measures in the theme's face and size (its widest line with
//    GDI+'s padding) plus the text rectangle's margins (10 pixels on each side, and 40 more on
//    the left beside an icon), so that a text that fits the widest box is set on the lines it
//    has; at least 150 (230 with more than one button, 320 with three) and at most 490 + I.
//    (A character's share of L alone is narrower than its glyph with the padding and margins:
//    the last character of a line would wrap onto a line of its own.)
// A font so large that not one character fits a line counts one character a line. The sums are
// kept in 64 bits and stop growing once past any limit, so no text or font size overflows them.
#include "kesto/controls/message_box/message_box.h"

#include <algorithm>

#include "kesto/core/toolkit_state.h"
#include "kesto/platform/rendering.h"

namespace kesto {

namespace {

constexpr long long kBeyond = 1LL << 40;  // past every limit below
constexpr long long kTextMargins = 20, kBesideIcon = 40;

long long Add(long long sum, long long step) { return std::min(sum + step, kBeyond); }

// The text's widest line in the theme's face at `fontSize`, with GDI+'s padding.
int MeasuredWidth(const KCHAR* text, long long length, int fontSize) {
  if (!text || length <= 0 || length > kBeyond) return 0;
  platform::StringDraw s;
  s.text = text;
  s.length = static_cast<int>(std::min<long long>(length, 1 << 30));
  s.face = CurrentTheme().fontFace;
  s.points = static_cast<float>(fontSize);
  return platform::textRendering().measureString(s);
}

}  // namespace

BoxSize MessageBoxSize(const KCHAR* text, std::uint32_t flags, int fontSize, int screenHeight) {
  const long long line = BoxLineHeight(fontSize);
  const unsigned type = BoxType(flags);
  int minWidth = type == MB_OK ? 150 : 230;
  if (BoxHasThreeButtons(type)) minWidth += 90;
  const long long icon = BoxHasIconBits(flags) ? 50 : 0;
  const long long maxWidth = 490 + icon;

  long long length = 0;
  long long width = icon, feeds = 0;
  for (const KCHAR* c = text; c && *c; ++c) {
    ++length;
    width = Add(width, *c >= 0x100 ? line : (line >> 1) + (line >> 2));
    if (*c == 10) ++feeds;
  }
  const long long perLine = std::max(1LL, (450 + icon) / line);
  long long height = std::min((length + 3) / perLine, kBeyond / line) * line;
  height = Add(height, std::min(feeds, kBeyond / line) * line);

  // Measured only when it may still widen the box.
  if (width < maxWidth) {
    const long long margins = kTextMargins + (icon ? kBesideIcon : 0);
    width = std::max(width, MeasuredWidth(text, length, fontSize) + margins);
  }

  height = std::min<long long>(std::max(height, 150LL), screenHeight);
  width = std::min(std::max<long long>(width, minWidth), maxWidth);
  return BoxSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace kesto
