// The message box's size, worked out from its text before it opens. With L the line height
// (size / 3 + size) and I 50 pixels for an icon:
//  - height: (N / ((450 + I) / L)) x L for the N = length + 3 characters, plus L for every line
//    feed; at least 150 and at most the screen's height;
//  - width: I plus L for each character from U+0100 up and (L >> 1) + (L >> 2) for each below;
//    at least 150 (230 with more than one button, 320 with three) and at most 490 + I.
// A font so large that not one character fits a line counts one character a line. The sums are
// kept in 64 bits and stop growing once past any limit, so no text or font size overflows them.
#include "kesto/controls/message_box/message_box.h"

#include <algorithm>

namespace kesto {

namespace {

constexpr long long kBeyond = 1LL << 40;  // past every limit below

long long Add(long long sum, long long step) { return std::min(sum + step, kBeyond); }

}  // namespace

BoxSize MessageBoxSize(const KCHAR* text, std::uint32_t flags, int fontSize, int screenHeight) {
  const long long line = BoxLineHeight(fontSize);
  const unsigned type = BoxType(flags);
  int minWidth = type == MB_OK ? 150 : 230;
  if (BoxHasThreeButtons(type)) minWidth += 90;
  const long long icon = BoxHasIconBits(flags) ? 50 : 0;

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

  height = std::min<long long>(std::max(height, 150LL), screenHeight);
  width = std::min(std::max<long long>(width, minWidth), 490 + icon);
  return BoxSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace kesto
