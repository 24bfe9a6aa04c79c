// DrawTextExW's formatting (text_format.h), in the order Wine's user32 works: the text is taken
// a line at a time, each line a run of segments between tabs; each segment is measured, broken
// at a word when it does not fit, ellipsised, and then the line is placed.
#include "kesto/platform/headless/text/text_format.h"

#include <algorithm>

#include "kesto/platform/headless/text/line_breaks.h"
#include "kesto/platform/rendering.h"

namespace kesto::platform::headless {

namespace {

constexpr int kLineBuffer = 1024;  // the characters of one line DrawTextExW keeps
constexpr char16_t kTab = u'\t', kCr = u'\r', kLf = u'\n', kSpace = u' ', kPrefix = u'&';
// With the Chinese code page (the users' 936), 0x1E marks a prefix as "&" does, and 0x1F drops
// itself and the character after it.
constexpr char16_t kAlphaPrefix = 0x1E, kKanaPrefix = 0x1F;
constexpr char16_t kEllipsis[] = u"...";
constexpr int kEllipsisLength = 3;

// Where an ellipsis went in a segment: `before` characters are kept ahead of it; a path
// ellipsis took `under` characters and keeps `after` behind it.
struct Ellipsis {
  int before = 0, length = 0, under = 0, after = 0;
};

// The underlined character of an ellipsised segment, counted in what is drawn, from the
// segment as written (`n` characters): the last prefix that the ellipsis left (TEXT_Reprefix).
int Reprefix(const char16_t* s, int n, const Ellipsis& e) {
  int result = -1;
  const int drawn = e.before + e.under + e.after;
  for (int i = 0; i < drawn; ++i, ++s) {
    if (i == e.before) {
      if (n < e.under) break;
      s += e.under;
      n -= e.under;
      i += e.under;
      if (!e.after) break;
    }
    if (!n) break;
    --n;
    if (*s == kPrefix || *s == kAlphaPrefix) {
      ++s;
      if (!n) break;
      if (*s != kPrefix) result = (i < e.before || e.under == 0) ? i : i - e.under + e.length;
      --n;
    }
  }
  return result;
}

// Coordinates far beyond any surface are held at a billion either way, so that the arithmetic
// on them stays within its range.
int Held(long long v) {
  constexpr long long kFar = 1LL << 30;
  return static_cast<int>(std::clamp(v, -kFar, kFar));
}

bool RemainderIsNoneOrNewline(int count, const char16_t* s) {
  if (!count) return true;
  if (*s != kLf && *s != kCr) return false;
  if (!--count) return true;
  if (s[0] == s[1]) return false;
  ++s;
  if (*s != kCr && *s != kLf) return false;
  return --count == 0;
}

class Formatter {
 public:
  Formatter(const char16_t* text, int count, unsigned format, int width, int tabWidth,
            const TextMeasure& m)
      : str_(text), count_(count), format_(format), width_(width), tabWidth_(tabWidth), m_(m) {}

  bool more() const { return count_ > 0; }

  // One line from where the last ended (TEXT_NextLineW): its characters with the prefix marks
  // taken out, its width, and the underlined character.
  struct Line {
    std::u16string text;
    int width = 0;
    int prefix = -1;
  };
  Line next(bool lastLine) {
    Line line;
    dest_.assign(kLineBuffer + kEllipsisLength + 1, u'\0');
    j_ = 0;
    int plen = 0;
    const bool expandTabs = (format_ & kDtExpandTabs) != 0;
    while (count_) {
      if (str_[i_] == kTab && expandTabs) plen = copyTabs(plen);
      const int segI = i_, segCount = count_, segJ = j_;
      copySegment(segJ, line.prefix);
      const Segment seg = fitSegment(segI, segCount, segJ, width_ - plen, lastLine);
      if (expandTabs && seg.ellipsised) skipToLineEnd();
      j_ = segJ + seg.length;
      if (line.prefix >= segJ + seg.ellipsis.before) {
        line.prefix = Reprefix(str_ + segI, i_ - segI, seg.ellipsis);
        if (line.prefix != -1) line.prefix += segJ;
      }
      plen += seg.extent;
      if (seg.broken || !count_ || takeNewline()) break;
      // Otherwise it was a tab: the next segment.
    }
    line.text.assign(dest_.data(), static_cast<std::size_t>(j_));
    line.width = plen;
    return line;
  }

 private:
  // A segment as it is drawn: its characters and width after a word break and the ellipses.
  struct Segment {
    int length = 0, extent = 0;
    bool broken = false, ellipsised = false;
    Ellipsis ellipsis;
  };

  // Copies the tabs at the line's position and returns the pen moved past them.
  int copyTabs(int plen) {
    plen = (plen / tabWidth_ + 1) * tabWidth_;
    copy();
    while (count_ && str_[i_] == kTab) {
      plen += tabWidth_;
      copy();
    }
    return plen;
  }

  // Copies the segment up to the next tab or line end, the prefix marks taken out: "&&" is one
  // "&", the character after a mark is the line's prefix (the first one of the segment's line).
  void copySegment(int segJ, int& prefix) {
    const bool expandTabs = (format_ & kDtExpandTabs) != 0;
    while (count_ && (str_[i_] != kTab || !expandTabs) &&
           ((str_[i_] != kCr && str_[i_] != kLf) || (format_ & kDtSingleLine))) {
      if ((format_ & kDtNoPrefix) || count_ <= 1) {
        copy();
      } else if (str_[i_] == kPrefix || str_[i_] == kAlphaPrefix) {
        --count_;
        ++i_;  // the mark itself goes
        if (str_[i_] == kPrefix) {
          copy();  // "&&" is one "&"
        } else if (prefix == -1 || prefix >= segJ) {
          prefix = j_;
        }
      } else if (str_[i_] == kKanaPrefix) {
        count_ -= 2;
        i_ += 2;
      } else {
        copy();
      }
    }
  }

  // Measures the copied segment against `maxWidth`, breaks it at a word (DT_WORDBREAK) and puts
  // in the path and end ellipses its format asks for.
  Segment fitSegment(int segI, int segCount, int segJ, int maxWidth, bool lastLine) {
    Segment r;
    r.length = j_ - segJ;
    char16_t* seg = dest_.data() + segJ;
    const int fit = m_.fit(seg, r.length, maxWidth);
    r.extent = m_.width(seg, r.length);
    bool fits = fit >= r.length;
    if (!fits && (format_ & kDtWordBreak)) {
      int used = 0;
      wordBreak(seg, r.length, fit, used);
      r.extent = m_.width(seg, r.length);
      fits = r.extent <= maxWidth;
      skipChars(segCount, segI, i_ - segI, used);
      r.broken = true;
    }
    r.ellipsis = Ellipsis{r.length, 0, 0, 0};
    if (!fits && (format_ & kDtPathEllipsis)) {
      pathEllipsify(segJ, r.length, maxWidth, r.extent, r.ellipsis);
      fits = r.extent <= maxWidth;
      r.ellipsised = true;
    }
    if ((!fits && (format_ & kDtWordEllipsis)) ||
        ((format_ & kDtEndEllipsis) &&
         ((lastLine && count_) || (RemainderIsNoneOrNewline(count_, str_ + i_) && !fits)))) {
      const int before = ellipsify(segJ, r.length, maxWidth, r.extent);
      if (before > r.ellipsis.before) {
        r.ellipsis.after = before - r.ellipsis.before - r.ellipsis.length;  // after a path ellipsis
      } else {
        r.ellipsis.before = before;
        r.ellipsis.length = kEllipsisLength;
      }
      r.ellipsised = true;
    }
    return r;
  }

  // After an ellipsis with tabs expanded, the rest of the line (of the text, on a single line)
  // is passed over.
  void skipToLineEnd() {
    if (format_ & kDtSingleLine) {
      count_ = 0;
      return;
    }
    while (count_ && str_[i_] != kCr && str_[i_] != kLf) {
      --count_;
      ++i_;
    }
  }

  // Takes the line end (CR, LF, or a pair of different ones) at the position; false when there
  // is none.
  bool takeNewline() {
    if (str_[i_] != kCr && str_[i_] != kLf) return false;
    --count_;
    ++i_;
    if (count_ && (str_[i_] == kCr || str_[i_] == kLf) && str_[i_] != str_[i_ - 1]) {
      --count_;
      ++i_;
    }
    return true;
  }

  void copy() {
    --count_;
    if (j_ < kLineBuffer) {
      dest_[static_cast<std::size_t>(j_++)] = str_[i_++];
    } else {
      ++i_;
    }
  }

  // Moves on from the segment's start by `n` characters as drawn (a prefix mark before one of
  // them is passed over with it).
  void skipChars(int startCount, int start, int max, int n) {
    if (format_ & kDtNoPrefix) {
      i_ = start + n;
      count_ = startCount - n;
      return;
    }
    int s = start;
    max -= n;
    while (n--) {
      if ((str_[s] == kPrefix || str_[s] == kAlphaPrefix) && max-- > 0) ++s;
      ++s;
    }
    i_ = s;
    count_ = startCount - (s - start);
  }

  // Breaks a segment that does not fit at the last soft break before `fit` (TEXT_WordBreak):
  // `length` becomes the characters the line keeps and `used` the characters it takes up (a
  // space at the break goes with the line).
  void wordBreak(const char16_t* s, int& length, int fit, int& used) const {
    const std::vector<bool> soft = SoftBreaks(s, length);
    auto breakBefore = [&](int k) { return k < length && soft[static_cast<std::size_t>(k)]; };
    int p = fit;  // the first character that does not fit
    int i = fit;
    bool wordFits = true;
    if (!fit) {
      wordFits = false;
    } else if (breakBefore(i)) {
      --p;  // the word just fitted
    } else {
      while (i > 0 && !breakBefore((--i) + 1)) --p;
      --p;
      wordFits = i != 0 || breakBefore(i + 1);
    }
    if (wordFits) {
      if (!(format_ & (kDtRight | kDtCenter)) || s[p] != kSpace) ++p;
      const bool nextIsSpace = p < length && s[p] == kSpace;
      length = p;
      used = length + (nextIsSpace ? 1 : 0);
    } else if ((format_ & (kDtEditControl | kDtWordEllipsis | kDtPathEllipsis)) == kDtEditControl) {
      if (!fit) ++fit;  // at least one character
      length = fit;
      used = fit;
    } else {
      // The line's first word does not fit: it stays whole, up to the next space.
      int end = std::max(fit, 1);
      while (end < length && s[end] != kSpace) ++end;
      const bool nextIsSpace = end < length && s[end] == kSpace;
      length = end;
      used = end + (nextIsSpace ? 1 : 0);
    }
  }

  // Puts "..." before the segment's last slash (or at its start) and takes characters away
  // before it until the segment fits or nothing is left there (TEXT_PathEllipsify).
  void pathEllipsify(int segJ, int& length, int maxWidth, int& extent, Ellipsis& e) {
    const int room = kLineBuffer - segJ;
    if (room <= 0) return;
    int dots = kEllipsisLength;
    if (dots >= room) dots = room - 1;
    if (length + dots >= room) length = room - dots - 1;
    char16_t* s = dest_.data() + segJ;
    int slash = 0;
    for (int k = 0; k < length; ++k)
      if (s[k] == u'\\' || s[k] == u'/') slash = k;
    int trailing = length - slash;
    std::copy_backward(s + slash, s + slash + trailing, s + slash + dots + trailing);
    std::copy(kEllipsis, kEllipsis + dots, s + slash);
    trailing += dots;
    int under = 0;
    for (;;) {
      extent = m_.width(s, length + dots);
      if (slash == 0 || extent <= maxWidth) break;
      std::copy(s + slash, s + slash + trailing, s + slash - 1);
      --slash;
      ++under;
      --length;
    }
    e = Ellipsis{slash, dots, under, trailing - dots};
    length += dots;
  }

  // Ends the segment with "..." so that it fits, keeping as much of it as it can
  // (TEXT_Ellipsify); returns how many characters stay before the ellipsis.
  int ellipsify(int segJ, int& length, int maxWidth, int& extent) {
    const int room = kLineBuffer - segJ;
    const int dots = std::min(kEllipsisLength, room);
    if (length > room - dots) length = room - dots;
    char16_t* s = dest_.data() + segJ;
    if (length > 0 && m_.width(s, length) > maxWidth) {
      int lo = 0, hi = length;
      while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (m_.width(s, mid) > maxWidth) {
          hi = mid;
        } else {
          lo = mid + 1;
        }
      }
      length = hi;
    }
    for (;;) {
      std::copy(kEllipsis, kEllipsis + dots, s + length);
      extent = m_.width(s, length + dots);
      if (!length || extent <= maxWidth) break;
      --length;
    }
    const int before = length;
    length += dots;
    return before;
  }

  const char16_t* str_;
  int count_;
  int i_ = 0;
  std::u16string dest_;
  int j_ = 0;
  unsigned format_;
  int width_, tabWidth_;
  const TextMeasure& m_;
};

// The line placed at (x, y): its pieces between tabs, each tab moving on from the start of the
// piece before it, and the underline of its prefix character, cut to `rect` unless DT_NOCLIP.
FormattedLine PlaceLine(const Formatter::Line& line, int x, int y, const KRECT& rect,
                        unsigned format, int tabWidth, const TextMeasure& m) {
  FormattedLine placed;
  placed.top = y;
  int prefix = line.prefix;
  int xSeg = x;
  std::size_t from = 0;
  for (;;) {
    std::size_t end = line.text.size();
    if (format & kDtExpandTabs) end = std::min(end, line.text.find(kTab, from));
    const std::u16string piece = line.text.substr(from, end - from);
    if (!piece.empty() || end == line.text.size()) placed.pieces.push_back(TextPiece{piece, xSeg});
    const int pieceLength = static_cast<int>(piece.size());
    if (prefix != -1 && prefix < pieceLength) {
      int left = xSeg + m.width(piece.data(), prefix);
      int right = xSeg + m.width(piece.data(), prefix + 1) - 1;
      const int underY = y + m.metrics().ascent + 1;
      const bool clip = !(format & kDtNoClip);
      if (!clip || !(left > rect.right || right < rect.left || underY < rect.top ||
                     underY > rect.bottom)) {
        if (clip) {
          left = std::max(left, static_cast<int>(rect.left));
          right = std::min(right, static_cast<int>(rect.right));
        }
        placed.underlineLeft = left;
        placed.underlineRight = right;
        placed.underlineY = underY;
      }
    }
    if (end >= line.text.size()) break;
    const int segWidth = m.width(piece.data(), pieceLength);
    xSeg += (segWidth / tabWidth + 1) * tabWidth;
    // (the tab itself is not counted off: Wine's own reckoning)
    if (prefix != -1) prefix = prefix < pieceLength ? -1 : prefix - pieceLength;
    from = end + 1;
  }
  return placed;
}

}  // namespace

FormattedText FormatText(const char16_t* text, int length, const KRECT& rect, unsigned format,
                         const TextMeasure& m) {
  FormattedText out;
  out.calcRect = rect;
  if (!text) return out;
  if (format & kDtSingleLine) format &= ~kDtWordBreak;
  const TextMetrics tm = m.metrics();
  const int lh = tm.height() + ((format & kDtExternalLeading) ? tm.externalLeading : 0);
  int count = length;
  if (text[0] && count == 0) {
    out.height = lh;
    return out;
  }
  if (count == -1) {
    count = 0;
    while (text[count]) ++count;
    if (count == 0) {
      if (format & kDtCalcRect) {
        out.calcRect.right = rect.left;
        out.calcRect.bottom = rect.top;
      }
      return out;
    }
  }
  if (count <= 0) return out;

  const int tabWidth = (format & kDtExpandTabs) ? std::max(1, tm.averageWidth * 8) : 1;
  if (format & kDtCalcRect) format |= kDtNoClip;
  out.clip = !(format & kDtNoClip);

  const long long left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
  Formatter lines(text, count, format, Held(right - left), tabWidth, m);
  int x = Held(left), y = Held(top), maxWidth = 0;
  bool lastLine = false;
  do {
    const int reach = (format & kDtEditControl) ? 2 * lh - 1 : lh;
    lastLine = !(format & kDtNoClip) && static_cast<long long>(y) + reach > bottom;
    const Formatter::Line line = lines.next(lastLine);
    if (format & kDtCenter) {
      x = Held((left + right - line.width) / 2);
    } else if (format & kDtRight) {
      x = Held(right - line.width);
    }
    if (format & kDtSingleLine) {
      if (format & kDtVCenter) {
        y = Held(top + (bottom - top) / 2 - tm.height() / 2);
      } else if (format & kDtBottom) {
        y = Held(bottom - tm.height());
      }
    }
    if (!(format & kDtCalcRect)) {
      out.lines.push_back(PlaceLine(line, x, y, rect, format, tabWidth, m));
    } else {
      maxWidth = std::max(maxWidth, line.width);
    }
    y = Held(static_cast<long long>(y) + lh);
  } while (lines.more() && !lastLine);

  // A text drawn answers a height of 0 as 1: 0 is the answer of failure.
  out.height = y - top != 0 ? Held(y - top) : 1;
  if (format & kDtCalcRect) {
    out.calcRect.right = Held(left + maxWidth);
    out.calcRect.bottom = y;
  }
  return out;
}

}  // namespace kesto::platform::headless
