// Soft line breaks (line_breaks.h).
#include "kesto/platform/headless/text/line_breaks.h"

#include <string_view>

namespace kesto::platform::headless {

namespace {

// The line breaking classes that matter here.
enum class Lb {
  Al,  // letters and most symbols
  Sp,  // space
  Gl,  // no-break space and the like
  Op,  // opening punctuation
  Cl,  // closing punctuation
  Ex,  // ! ?
  Is,  // , . : ;
  Sy,  // /
  Ns,  // characters that do not start a line (small kana, iteration marks)
  Qu,  // quotation marks
  Nu,  // digits
  Pr,  // prefixes of numbers: $ + and the like
  Po,  // postfixes of numbers: % and the like
  Hy,  // hyphen-minus
  Ba,  // break after: tab, ideographic space
  Id,  // ideographs, kana, Hangul, full-width forms
  Cm,  // a unit that stays with the one before it: combining marks, low surrogates
};

// The punctuation and marks of each class that the ranges below do not give.
struct Listed {
  Lb lb;
  std::u16string_view units;
};
constexpr Listed kListed[] = {
    {Lb::Sp, u" "},
    {Lb::Ba, u"\t\u3000"},
    {Lb::Gl, u"\u00a0\u2007\u2011\u202f\u2060\ufeff"},
    {Lb::Op,
     u"([{\u00a1\u00bf\u3008\u300a\u300c\u300e\u3010\u3014\u3016\u3018\u301a\u301d"
     u"\uff08\uff3b\uff5b\uff5f\uff62"},
    {Lb::Cl,
     u")]}\u3001\u3002\u3009\u300b\u300d\u300f\u3011\u3015\u3017\u3019\u301b\u301e"
     u"\u301f\uff09\uff0c\uff0e\uff3d\uff5d\uff60\uff61\uff63\uff64"},
    {Lb::Ex, u"!?\uff01\uff1f"},
    {Lb::Is, u",.:;"},
    {Lb::Sy, u"/"},
    {Lb::Qu, u"\"'\u00ab\u00bb\u2018\u2019\u201c\u201d\u2039\u203a"},
    {Lb::Pr, u"$+\\\u00a3\u00a5\u20ac\uffe5"},
    {Lb::Po, u"%\u00b0\u2030\u2103\uff05"},
    {Lb::Hy, u"-"},
    // Iteration marks, the prolonged sound mark, full-width colons and the small kana.
    {Lb::Ns,
     u"\u3005\u303b\u309d\u309e\u30fb\u30fc\u30fd\u30fe\uff1a\uff1b\uff65\uff70"
     u"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308e\u30a1\u30a3"
     u"\u30a5\u30a7\u30a9\u30c3\u30e3\u30e5\u30e7\u30ee\u30f5\u30f6"},
};

Lb ClassOf(char16_t c) {
  for (const Listed& listed : kListed)
    if (listed.units.find(c) != std::u16string_view::npos) return listed.lb;
  if (c >= u'0' && c <= u'9') return Lb::Nu;
  if (c >= 0xDC00 && c < 0xE000) return Lb::Cm;  // the second half of a pair
  if (c >= 0xD800 && c < 0xDC00) return Lb::Id;  // beyond the BMP: mostly ideographs
  if ((c >= 0x0300 && c < 0x0370) || (c >= 0xFE20 && c < 0xFE30)) return Lb::Cm;
  if ((c >= 0x2E80 && c < 0x3000) || (c >= 0x3040 && c < 0x3100) || (c >= 0x3130 && c < 0x3190) ||
      (c >= 0x31C0 && c < 0xA000) || (c >= 0xAC00 && c < 0xD7A4) || (c >= 0xF900 && c < 0xFB00) ||
      (c >= 0xFE30 && c < 0xFE50) || (c >= 0xFF00 && c < 0xFF61) || (c >= 0xFFE0 && c < 0xFFE7))
    return Lb::Id;
  return Lb::Al;
}

// Whether a break is allowed between a unit of class `before` (the last one that is not a
// space, `spaces` telling whether spaces came between) and one of class `after`.
bool BreakBetween(Lb before, bool spaces, Lb after) {
  if (after == Lb::Sp || after == Lb::Cm) return false;
  if (after == Lb::Cl || after == Lb::Ex || after == Lb::Is || after == Lb::Sy) return false;
  if (before == Lb::Op) return false;  // even across spaces
  if (before == Lb::Qu && spaces && after == Lb::Op) return false;
  if (before == Lb::Cl && after == Lb::Ns) return false;
  if (spaces) return true;
  if (before == Lb::Gl || after == Lb::Gl) return false;
  if (before == Lb::Qu || after == Lb::Qu) return false;
  if (after == Lb::Ba || after == Lb::Hy || after == Lb::Ns) return false;
  if (before == Lb::Ba) return true;
  if (before == Lb::Hy) return after != Lb::Nu;
  const bool letter = before == Lb::Al || before == Lb::Nu;
  if (letter && (after == Lb::Al || after == Lb::Nu)) return false;
  if (before == Lb::Is && (after == Lb::Nu || after == Lb::Al)) return false;
  if (before == Lb::Sy && after == Lb::Nu) return false;
  if ((before == Lb::Pr || before == Lb::Nu) &&
      (after == Lb::Nu || after == Lb::Po || after == Lb::Pr))
    return false;
  if (before == Lb::Pr && (after == Lb::Al || after == Lb::Op || after == Lb::Id)) return false;
  if (before == Lb::Nu && after == Lb::Po) return false;
  if ((before == Lb::Cl || before == Lb::Po) && after == Lb::Nu) return before == Lb::Cl;
  if (letter && after == Lb::Op) return false;
  if (before == Lb::Cl && (after == Lb::Al || after == Lb::Nu)) return false;
  return true;  // everything else, ideographs above all, may break
}

}  // namespace

std::vector<bool> SoftBreaks(const char16_t* text, int length) {
  std::vector<bool> breaks(static_cast<std::size_t>(length > 0 ? length : 0), false);
  // Spaces at the start of the text break after them as after a word.
  Lb last = Lb::Al;
  bool spaces = false;
  for (int i = 0; i < length; ++i) {
    const Lb c = ClassOf(text[i]);
    if (i > 0) breaks[static_cast<std::size_t>(i)] = BreakBetween(last, spaces, c);
    if (c == Lb::Sp) {
      spaces = true;
      continue;
    }
    if (c == Lb::Cm && i > 0) continue;  // takes the class of the unit it follows
    last = c;
    spaces = false;
  }
  return breaks;
}

}  // namespace kesto::platform::headless
