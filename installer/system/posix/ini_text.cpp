#include "installer/system/posix/ini_text.h"

#include <cstddef>
#include <vector>

namespace installer {
namespace {

// Blanks around names and values: what Windows trims (a CR or LF ends the line before).
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a'; }

std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// The first byte of a two-byte character in the double-byte code pages; its second byte may be
// any of "@" to "~", "[", "\" and "]" among them, which are then no characters of their own.
// (Blanks, "=", CR and LF are never second bytes.)
bool IsLeadByte(unsigned codePage, unsigned char b) {
  switch (codePage) {
    case 936:  // Simplified Chinese (GBK)
    case 949:  // Korean
    case 950:  // Traditional Chinese (Big5)
      return b >= 0x81 && b <= 0xFE;
    case 932:  // Japanese (Shift-JIS)
      return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    default:
      return false;
  }
}

std::size_t CharLength(const std::string& s, std::size_t i, unsigned codePage) {
  return i + 1 < s.size() && IsLeadByte(codePage, static_cast<unsigned char>(s[i])) ? 2 : 1;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names compared as Windows compares them here: the letters A to Z without regard to case,
// every other character (a two-byte one whole) as it is.
bool SameName(const std::string& a, const std::string& b, unsigned codePage) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size();) {
    const std::size_t n = CharLength(a, i, codePage);
    if (n == 2) {
      if (a.compare(i, 2, b, i, 2) != 0) return false;
    } else if (AsciiLower(a[i]) != AsciiLower(b[i])) {
      return false;
    }
    i += n;
  }
  return true;
}

// Where the character `c` (ASCII) last / first stands in `s`; npos when nowhere.
std::size_t FindChar(const std::string& s, char c, unsigned codePage, bool last) {
  std::size_t found = std::string::npos;
  for (std::size_t i = 0; i < s.size(); i += CharLength(s, i, codePage)) {
    if (s[i] == c) {
      found = i;
      if (!last) break;
    }
  }
  return found;
}

struct IniLine {
  std::string text;        // without its line end
  std::string terminator;  // "\r\n", "\n", "\r", or "" for a last line without one
};

std::vector<IniLine> SplitLines(const std::string& content) {
  std::vector<IniLine> lines;
  std::size_t pos = 0;
  while (pos < content.size()) {
    std::size_t end = content.find_first_of("\r\n", pos);
    IniLine line;
    if (end == std::string::npos) {
      line.text = content.substr(pos);
      pos = content.size();
    } else {
      line.text = content.substr(pos, end - pos);
      std::size_t length = content.compare(end, 2, "\r\n") == 0 ? 2 : 1;
      line.terminator = content.substr(end, length);
      pos = end + length;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// True for a section's header, with its name.
bool SectionOf(const std::string& text, unsigned codePage, std::string* name) {
  const std::string t = Trim(text);
  if (t.empty() || t[0] != '[') return false;
  const std::size_t close = FindChar(t, ']', codePage, true);
  if (close == std::string::npos) return false;
  *name = Trim(t.substr(1, close - 1));
  return true;
}

// The name of the key a line that is no header sets ("" for a blank line), and where its "="
// is (npos when it has none).
std::string KeyOf(const std::string& text, unsigned codePage, std::size_t* equals) {
  *equals = FindChar(text, '=', codePage, false);
  return Trim(*equals == std::string::npos ? text : text.substr(0, *equals));
}

}  // namespace

std::string EditedIniText(const std::string& content, const std::string& section,
                          const std::string& key, const std::string& value, unsigned codePage) {
  std::vector<IniLine> lines = SplitLines(content);
  const std::string wantedSection = Trim(section);
  const std::string wantedKey = Trim(key);

  std::size_t sectionLine = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string name;
    if (SectionOf(lines[i].text, codePage, &name) && SameName(name, wantedSection, codePage)) {
      sectionLine = i;
      break;
    }
  }

  if (sectionLine == lines.size()) {
    if (!lines.empty() && lines.back().terminator.empty()) lines.back().terminator = "\r\n";
    lines.push_back({"[" + section + "]", "\r\n"});
    lines.push_back({key + "=" + value, "\r\n"});
  } else {
    std::size_t lastContent = sectionLine;
    bool replaced = false;
    for (std::size_t i = sectionLine + 1; i < lines.size(); ++i) {
      std::string name;
      if (SectionOf(lines[i].text, codePage, &name)) break;
      std::size_t equals = 0;
      const std::string lineKey = KeyOf(lines[i].text, codePage, &equals);
      if (lineKey.empty() && Trim(lines[i].text).empty()) continue;
      lastContent = i;
      if (SameName(lineKey, wantedKey, codePage)) {
        lines[i].text = lineKey + "=" + value;
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      if (lines[lastContent].terminator.empty()) lines[lastContent].terminator = "\r\n";
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastContent) + 1,
                   {key + "=" + value, "\r\n"});
    }
  }

  std::string result;
  for (const IniLine& line : lines) result += line.text + line.terminator;
  return result;
}

}  // namespace installer
