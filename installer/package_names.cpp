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
    case NameFault::kAbsolute: return "is absolute";
    case NameFault::kClimbs: return "climbs out of the installation directory";
    case NameFault::kDevice: return "names a device (CON, NUL, COM1, LPT1, ...)";
  }
  return "is refused";
}

}  // namespace installer
