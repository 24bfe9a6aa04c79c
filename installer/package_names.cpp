#include "installer/package_names.h"

#include "installer/system/host_text.h"

namespace installer {
namespace {

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

bool SameLetters(std::u16string_view text, std::u16string_view upperCase) {
  if (text.size() != upperCase.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Upper(text[i]) != upperCase[i]) return false;
  }
  return true;
}

// Windows drops trailing dots and spaces of a path component, so "..", "...", ". ." and ".. "
// all climb. A component of dots and spaces only, with two dots or more, is refused.
bool Climbs(std::u16string_view part) {
  int dots = 0;
  for (char16_t c : part) {
    if (c == u'.') {
      ++dots;
    } else if (c != u' ') {
      return false;
    }
  }
  return dots >= 2;
}

// Windows opens a device for a component whose name, up to its first "." or ":" and without
// trailing blanks, is a device name, in any case: "CON", "con.txt", "NUL .log", "COM1:" alike.
// The serial and parallel ports take the digits 0 to 9 and the superscripts 1 to 3.
bool NamesDevice(std::u16string_view part) {
  std::u16string_view base = part.substr(0, part.find_first_of(u".:"));
  while (!base.empty() && base.back() == u' ') base.remove_suffix(1);
  for (std::u16string_view device : {u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$"}) {
    if (SameLetters(base, device)) return true;
  }
  if (base.size() != 4) return false;
  if (!SameLetters(base.substr(0, 3), u"COM") && !SameLetters(base.substr(0, 3), u"LPT")) {
    return false;
  }
  char16_t n = base[3];
  return (n >= u'0' && n <= u'9') || n == u'\u00B9' || n == u'\u00B2' || n == u'\u00B3';
}

// Characters no Windows file name holds. ":" past a drive would name a stream of the file
// ("a.txt:s" writes a hidden part of a.txt); a component naming a device is judged before.
bool BadCharacter(char16_t c) {
  return c < 0x20 || c == u'<' || c == u'>' || c == u'"' || c == u'|' || c == u'?' || c == u'*' ||
         c == u':';
}

// Windows drops the dots and spaces that end a component: "notes." and "notes " are made as
// "notes". The component "." (this folder) is no name and stays.
bool EndsInDot(std::u16string_view part) {
  return !part.empty() && part != u"." && (part.back() == u'.' || part.back() == u' ');
}

// The simple upper-case mapping of the letters a code page for names can hold, as the file
// system compares names. Each range maps by a fixed offset; `step` 2 marks the alternating
// upper/lower pairs of Latin Extended, where the lower-case letters sit at odd or even codes.
struct CaseRange {
  char16_t first, last;
  int offset;
  int step;
};
constexpr CaseRange kLowerCase[] = {
    {u'a', u'z', -32, 1},
    {0x00B5, 0x00B5, 0x039C - 0x00B5, 1},  // micro sign -> Greek capital mu
    {0x00E0, 0x00F6, -32, 1},
    {0x00F8, 0x00FE, -32, 1},
    {0x00FF, 0x00FF, 0x0178 - 0x00FF, 1},
    {0x0101, 0x012F, -1, 2},
    {0x0131, 0x0131, u'I' - 0x0131, 1},  // dotless i
    {0x0133, 0x0137, -1, 2},
    {0x013A, 0x0148, -1, 2},
    {0x014B, 0x0177, -1, 2},
    {0x017A, 0x017E, -1, 2},
    {0x017F, 0x017F, u'S' - 0x017F, 1},  // long s
    {0x0192, 0x0192, 0x0191 - 0x0192, 1},
    {0x01CE, 0x01DC, -1, 2},  // the pinyin letters with tone marks
    {0x01F9, 0x01F9, -1, 1},
    {0x0251, 0x0251, 0x2C6D - 0x0251, 1},
    {0x0261, 0x0261, 0xA7AC - 0x0261, 1},
    {0x03AC, 0x03AC, 0x0386 - 0x03AC, 1},
    {0x03AD, 0x03AF, 0x0388 - 0x03AD, 1},
    {0x03B1, 0x03C1, -32, 1},
    {0x03C2, 0x03C2, 0x03A3 - 0x03C2, 1},  // final sigma
    {0x03C3, 0x03CB, -32, 1},
    {0x03CC, 0x03CC, 0x038C - 0x03CC, 1},
    {0x03CD, 0x03CE, 0x038E - 0x03CD, 1},
    {0x0430, 0x044F, -32, 1},
    {0x0450, 0x045F, -80, 1},
    {0x2170, 0x217F, -16, 1},  // small Roman numerals
    {0x24D0, 0x24E9, -26, 1},  // circled small letters
    {0xFF41, 0xFF5A, -32, 1},  // full-width small letters
};

char16_t UpperForNames(char16_t c) {
  if (c < u'a') return c;
  for (const CaseRange& r : kLowerCase) {
    if (c >= r.first && c <= r.last && (c - r.first) % r.step == 0) {
      return static_cast<char16_t>(c + r.offset);
    }
  }
  return c;
}

}  // namespace

NameFault JudgeUsedName(std::u16string_view name) {
  if (name.empty()) return NameFault::kEmpty;
  if (name.find(u'\0') != std::u16string_view::npos) return NameFault::kZeroByte;
  if (name[0] == u'\\' || name[0] == u'/') return NameFault::kAbsolute;
  if (name.size() >= 2 && name[1] == u':') return NameFault::kAbsolute;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of(u"\\/", start);
    if (end == std::u16string_view::npos) end = name.size();
    std::u16string_view part = name.substr(start, end - start);
    if (Climbs(part)) return NameFault::kClimbs;
    if (NamesDevice(part)) return NameFault::kDevice;
    for (char16_t c : part) {
      if (BadCharacter(c)) return NameFault::kBadCharacter;
    }
    if (EndsInDot(part)) return NameFault::kTrailingDot;
    start = end + 1;
  }
  return NameFault::kNone;
}

NameFault JudgeNameBytes(std::string_view bytes, unsigned codePage) {
  if (bytes.empty()) return NameFault::kEmpty;
  if (bytes.find('\0') != std::string_view::npos) return NameFault::kZeroByte;
  std::string utf8;
  if (!CodePageToUtf8(bytes, codePage, &utf8)) return NameFault::kNotInCodePage;
  return JudgeUsedName(Utf8ToUtf16(utf8));
}

bool CodePageKeepsAscii(unsigned codePage) {
  std::string ascii;
  for (int c = 1; c < 0x80; ++c) ascii += static_cast<char>(c);
  std::string converted;
  std::string back;
  return CodePageToUtf8(ascii, codePage, &converted) && converted == ascii &&
         Utf8ToCodePage(ascii, codePage, &back) && back == ascii;
}

const char* DescribeNameFault(NameFault fault) {
  switch (fault) {
    case NameFault::kNone: return "is safe";
    case NameFault::kEmpty: return "is empty";
    case NameFault::kZeroByte: return "holds a zero byte";
    case NameFault::kNotInCodePage: return "is not text in the code page";
    case NameFault::kAbsolute: return "starts at a drive or a root (\"C:\", \"\\\" or \"/\")";
    case NameFault::kClimbs: return "climbs out of the installation directory";
    case NameFault::kDevice: return "names a device (CON, NUL, COM1, LPT1, ...)";
    case NameFault::kBadCharacter:
      return "holds a character no Windows file name holds (< > \" | ? * : or a control character)";
    case NameFault::kTrailingDot:
      return "has a part that ends in a dot or a space, which Windows drops";
  }
  return "is refused";
}

std::u16string FoldNameCase(std::u16string_view name) {
  std::u16string folded(name);
  for (char16_t& c : folded) c = UpperForNames(c);
  return folded;
}

}  // namespace installer
