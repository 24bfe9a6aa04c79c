// Soft line breaks (line_breaks.h).
#include "kesto/platform/headless/line_breaks.h"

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

Lb classOf(char16_t c) {
  switch (c) {
    case u' ': return Lb::Sp;
    case u'\t': case 0x3000: return Lb::Ba;
    case 0x00A0: case 0x2007: case 0x2011: case 0x202F: case 0x2060: case 0xFEFF: return Lb::Gl;
    case u'(': case u'[': case u'{': case 0x00A1: case 0x00BF:
    case 0x3008: case 0x300A: case 0x300C: case 0x300E: case 0x3010: case 0x3014: case 0x3016:
    case 0x3018: case 0x301A: case 0x301D: case 0xFF08: case 0xFF3B: case 0xFF5B: case 0xFF5F:
    case 0xFF62:
      return Lb::Op;
    case u')': case u']': case u'}':
    case 0x3001: case 0x3002: case 0x3009: case 0x300B: case 0x300D: case 0x300F: case 0x3011:
    case 0x3015: case 0x3017: case 0x3019: case 0x301B: case 0x301E: case 0x301F: case 0xFF09:
    case 0xFF0C: case 0xFF0E: case 0xFF3D: case 0xFF5D: case 0xFF60: case 0xFF61: case 0xFF63:
    case 0xFF64:
      return Lb::Cl;
    case u'!': case u'?': case 0xFF01: case 0xFF1F: return Lb::Ex;
    case u',': case u'.': case u':': case u';': return Lb::Is;
    case u'/': return Lb::Sy;
    case u'"': case u'\'': case 0x00AB: case 0x00BB: case 0x2018: case 0x2019: case 0x201C:
    case 0x201D: case 0x2039: case 0x203A:
      return Lb::Qu;
    case u'$': case u'+': case u'\\': case 0x00A3: case 0x00A5: case 0x20AC: case 0xFFE5:
      return Lb::Pr;
    case u'%': case 0x00B0: case 0x2030: case 0x2103: case 0xFF05: return Lb::Po;
    case u'-': return Lb::Hy;
    case 0x3005: case 0x303B: case 0x309D: case 0x309E: case 0x30FB: case 0x30FC: case 0x30FD:
    case 0x30FE: case 0xFF1A: case 0xFF1B: case 0xFF65: case 0xFF70:
      return Lb::Ns;
    default: break;
  }
  if (c >= u'0' && c <= u'9') return Lb::Nu;
  if (c >= 0xDC00 && c < 0xE000) return Lb::Cm;  // the second half of a pair
  if (c >= 0xD800 && c < 0xDC00) return Lb::Id;  // beyond the BMP: mostly ideographs
  if ((c >= 0x0300 && c < 0x0370) || (c >= 0xFE20 && c < 0xFE30)) return Lb::Cm;
  // Small kana do not start a line.
  if ((c >= 0x3041 && c <= 0x3049 && c % 2 == 1) || c == 0x3063 || c == 0x3083 || c == 0x3085 ||
      c == 0x3087 || c == 0x308E || (c >= 0x30A1 && c <= 0x30A9 && c % 2 == 1) || c == 0x30C3 ||
      c == 0x30E3 || c == 0x30E5 || c == 0x30E7 || c == 0x30EE || c == 0x30F5 || c == 0x30F6)
    return Lb::Ns;
  if ((c >= 0x2E80 && c < 0x3000) || (c >= 0x3040 && c < 0x3100) || (c >= 0x3130 && c < 0x3190) ||
      (c >= 0x31C0 && c < 0xA000) || (c >= 0xAC00 && c < 0xD7A4) || (c >= 0xF900 && c < 0xFB00) ||
      (c >= 0xFE30 && c < 0xFE50) || (c >= 0xFF00 && c < 0xFF61) || (c >= 0xFFE0 && c < 0xFFE7))
    return Lb::Id;
  return Lb::Al;
}

// Whether a break is allowed between a unit of class `before` (the last one that is not a
// space, `spaces` telling whether spaces came between) and one of class `after`.
bool breakBetween(Lb before, bool spaces, Lb after) {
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
  if (before == Lb::Hy) return after == Lb::Nu ? false : true;
  const bool letter = before == Lb::Al || before == Lb::Nu;
  if (letter && (after == Lb::Al || after == Lb::Nu)) return false;
  if (before == Lb::Is && (after == Lb::Nu || after == Lb::Al)) return false;
  if (before == Lb::Sy && after == Lb::Nu) return false;
  if ((before == Lb::Pr || before == Lb::Nu) && (after == Lb::Nu || after == Lb::Po || after == Lb::Pr))
    return false;
  if (before == Lb::Pr && (after == Lb::Al || after == Lb::Op || after == Lb::Id)) return false;
  if (before == Lb::Nu && after == Lb::Po) return false;
  if ((before == Lb::Cl || before == Lb::Po) && after == Lb::Nu) return before == Lb::Cl;
  if (letter && after == Lb::Op) return false;
  if (before == Lb::Cl && (after == Lb::Al || after == Lb::Nu)) return false;
  return true;  // everything else, ideographs above all, may break
}

}  // namespace

std::vector<bool> softBreaks(const char16_t* text, int length) {
  std::vector<bool> breaks(static_cast<std::size_t>(length > 0 ? length : 0), false);
  // Spaces at the start of the text break after them as after a word.
  Lb last = Lb::Al;
  bool spaces = false;
  for (int i = 0; i < length; ++i) {
    const Lb c = classOf(text[i]);
    if (i > 0) breaks[static_cast<std::size_t>(i)] = breakBetween(last, spaces, c);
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
