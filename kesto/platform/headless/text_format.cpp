// DrawTextExW's formatting (text_format.h).
#include "kesto/platform/headless/text_format.h"

#include <algorithm>

#include "kesto/platform/rendering.h"

namespace kesto::platform::headless {

namespace {

// Turns a text and its flags into positioned lines with their widths, underlines and total extent,
// measuring through TextMeasure and drawing nothing. The text is first split at line ends, then
// stripped of prefix marks and, if wrapping, broken into pieces; a last pass shortens and places
// each piece. Prefix marks must go before any measuring, since their characters take no width.
// Prefix positions are indexes into the stripped text, so each later cut has to shift or drop
// them.
constexpr char16_t kTab = u'\t';

// Never less than 1, because lineWidth divides by it. With kDtTabStop, bits 8 to 15 give the
// characters per stop: 4 with an average width of 6 makes 24 pixels.
int tabSize(unsigned format, const TextMeasure& m) {
  const int chars = (format & kDtTabStop) ? static_cast<int>((format >> 8) & 0xFF) : 8;
  return std::max(1, (chars ? chars : 8) * std::max(1, m.averageWidth));
}

struct SourceLine {
  std::u16string text;
  int prefix = -1;  // index in text of the underlined character
};

// Removes the prefix marks: "&x" marks x, "&&" is "&", a last lone "&" goes.
SourceLine withoutPrefixes(const std::u16string& raw, unsigned format) {
  // A later mark replaces an earlier one, so "&File &Open" becomes "File Open" with prefix 5.
  SourceLine line;
  if (format & kDtNoPrefix) {
    line.text = raw;
    return line;
  }
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == u'&') {
      if (i + 1 >= raw.size()) break;
      if (raw[i + 1] != u'&') line.prefix = static_cast<int>(line.text.size());
      ++i;
    }
    line.text += raw[i];
  }
  return line;
}

// The number of characters from `start` that fit in `limit` pixels (at least one).
std::size_t fitting(const std::u16string& s, std::size_t start, int limit, unsigned format,
                    const TextMeasure& m) {
  // The minimum of one keeps the wrapping loop advancing even when a single character is wider
  // than the limit.
  std::size_t n = 1;
  while (start + n < s.size() && lineWidth(s.substr(start, n + 1), format, m) <= limit) ++n;
  return n;
}

}  // namespace

// Tab stops count from the start of the string passed in, so callers must pass text from its
// line's beginning.
int lineWidth(const std::u16string& line, unsigned format, const TextMeasure& m) {
  if (!(format & kDtExpandTabs) || line.find(kTab) == std::u16string::npos)
    return m.width(line.data(), static_cast<int>(line.size()));
  const int stop = tabSize(format, m);
  int x = 0;
  std::size_t from = 0;
  for (;;) {
    const std::size_t tab = line.find(kTab, from);
    const std::size_t end = tab == std::u16string::npos ? line.size() : tab;
    x += m.width(line.data() + from, static_cast<int>(end - from));
    if (tab == std::u16string::npos) return x;
    // Text ending exactly on a stop still moves to the next: with stops every 48, both 48 and 50
    // go to 96.
    x = (x / stop + 1) * stop;
    from = tab + 1;
  }
}

FormattedText formatText(const KCHAR* text, int length, const KRECT& rect, unsigned format,
                         const TextMeasure& m) {
  FormattedText out;
  if (length == -1) {
    length = 0;
    while (text[length]) ++length;
  }
  out.calcRect = rect;
  if (length <= 0) {
    out.calcRect.right = rect.left;
    out.calcRect.bottom = rect.top;
    return out;
  }
  const std::u16string all(reinterpret_cast<const char16_t*>(text), static_cast<std::size_t>(length));

  // Source lines.
  std::vector<std::u16string> raw;
  if (format & kDtSingleLine) {
    std::u16string one;
    for (char16_t c : all)
      if (c != u'\r' && c != u'\n') one += c;
    raw.push_back(one);
  } else {
    std::u16string cur;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i] == u'\r' || all[i] == u'\n') {
        raw.push_back(cur);
        cur.clear();
        // CR LF counts as one line end, while a lone CR or LF ends a line by itself.
        if (all[i] == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n') ++i;
        continue;
      }
      cur += all[i];
    }
    raw.push_back(cur);
    if (raw.size() > 1 && raw.back().empty()) raw.pop_back();  // a last line end starts no line
  }

  const int limit = rect.right - rect.left;
  const bool wrap = (format & kDtWordBreak) && !(format & kDtSingleLine);
  const bool ellipsis = (format & (kDtEndEllipsis | kDtPathEllipsis | kDtWordEllipsis)) != 0;
  std::vector<SourceLine> lines;
  for (const std::u16string& r : raw) {
    SourceLine line = withoutPrefixes(r, format);
    if (!wrap) {
      lines.push_back(line);
      continue;
    }
    std::size_t start = 0;
    const std::u16string& s = line.text;
    // The body runs at least once, so an empty source line still yields a line.
    do {
      std::size_t end = s.size(), next = s.size();
      if (lineWidth(s.substr(start), format, m) > limit) {
        const std::size_t fit = fitting(s, start, limit, format, m);
        // In "hello world" with room for five characters, the search starts at index 5, finds the
        // space there and keeps "hello" whole.
        std::size_t space = start + fit;  // a space just past the fit ends the line too
        while (space > start && !(space < s.size() && s[space] == u' ')) --space;
        if (space > start) {
          end = space;
        } else if (format & kDtEditControl) {
          end = start + fit;
        } else {
          // A word too long for the limit overflows up to its next space.
          end = s.find(u' ', start + fit);
          if (end == std::u16string::npos) end = s.size();
        }
        // Spaces at a break belong to neither line; next is taken before end is trimmed, so it
        // always passes start.
        next = end;
        while (next < s.size() && s[next] == u' ') ++next;
        while (end > start && s[end - 1] == u' ') --end;
      }
      SourceLine piece;
      piece.text = s.substr(start, end - start);
      // Only the piece holding the marked character keeps the mark, rebased to that piece.
      if (line.prefix >= static_cast<int>(start) && line.prefix < static_cast<int>(end))
        piece.prefix = line.prefix - static_cast<int>(start);
      lines.push_back(piece);
      start = next;
    } while (start < s.size());
  }

  const int lh = m.ascent + m.descent + ((format & kDtExternalLeading) ? m.externalLeading : 0);
  int y = rect.top;
  if (format & kDtSingleLine) {
    if (format & kDtVCenter) {
      // The halves are rounded separately: a height of 20 and a line of 15 give 10 - 7 = 3, not 2.
      y = rect.top + (rect.bottom - rect.top) / 2 - lh / 2;
    } else if (format & kDtBottom) {
      y = rect.bottom - lh;
    }
  }
  for (SourceLine& line : lines) {
    FormattedLine f;
    f.text = line.text;
    f.width = lineWidth(f.text, format, m);
    if (ellipsis && f.width > limit) {
      static const std::u16string dots = u"...";
      // Room for the dots is reserved while cutting; if nothing else fits, they remain alone, even
      // when wider than the limit.
      const int dotsWidth = m.width(dots.data(), 3);
      while (!f.text.empty() && lineWidth(f.text, format, m) + dotsWidth > limit) f.text.pop_back();
      // Without this, a mark on a removed character would underline a dot.
      if (line.prefix >= static_cast<int>(f.text.size())) line.prefix = -1;
      f.text += dots;
      f.width = lineWidth(f.text, format, m);
    }
    f.x = rect.left;
    if (format & kDtCenter) {
      f.x = (rect.left + rect.right - f.width) / 2;
    } else if (format & kDtRight) {
      f.x = rect.right - f.width;
    }
    f.top = y;
    if (line.prefix >= 0 && !(format & kDtHidePrefix)) {
      f.underlined = true;
      f.underlineLeft = f.x + lineWidth(f.text.substr(0, static_cast<std::size_t>(line.prefix)), format, m);
      f.underlineRight =
          f.x + lineWidth(f.text.substr(0, static_cast<std::size_t>(line.prefix) + 1), format, m) - 1;
    }
    out.maxWidth = std::max(out.maxWidth, f.width);
    out.lines.push_back(f);
    y += lh;
  }
  // Includes any offset from vertical alignment, so a bottom-aligned line gives the rectangle's
  // full height.
  out.height = y - rect.top;
  out.calcRect.right = rect.left + out.maxWidth;
  out.calcRect.bottom = y;
  return out;
}

}  // namespace kesto::platform::headless
