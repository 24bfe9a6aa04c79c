#include "installer/system/posix/ini_text.h"

#include <cctype>
#include <cstddef>
#include <vector>

namespace installer {
namespace {

std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x < 0x80 && y < 0x80) {
      if (std::tolower(x) != std::tolower(y)) return false;
    } else if (x != y) {
      return false;
    }
  }
  return true;
}

struct IniLine {
  std::string text;        // without its line end
  std::string terminator;  // "\r\n", "\n" or "" for a last line without one
};

bool SectionOf(const std::string& text, std::string* name) {
  std::string t = Trim(text);
  if (t.empty() || t[0] != '[') return false;
  std::size_t close = t.find(']');
  *name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  return true;
}

}  // namespace

std::string EditedIniText(const std::string& content, const std::string& section,
                          const std::string& key, const std::string& value) {
  std::vector<IniLine> lines;
  std::size_t pos = 0;
  while (pos < content.size()) {
    std::size_t nl = content.find('\n', pos);
    IniLine line;
    if (nl == std::string::npos) {
      line.text = content.substr(pos);
      pos = content.size();
    } else {
      line.text = content.substr(pos, nl - pos);
      line.terminator = std::string(1, '\n');
      pos = nl + 1;
    }
    if (!line.text.empty() && line.text.back() == '\r') {
      line.text.pop_back();
      line.terminator = "\r" + line.terminator;
    }
    lines.push_back(std::move(line));
  }

  std::size_t sectionLine = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string name;
    if (SectionOf(lines[i].text, &name) && SameName(name, section)) {
      sectionLine = i;
      break;
    }
  }

  if (sectionLine == lines.size()) {
    if (!lines.empty() && lines.back().terminator.empty()) lines.back().terminator = "\r\n";
    lines.push_back({"[" + section + "]", "\r\n"});
    lines.push_back({key + "=" + value, "\r\n"});
  } else {
    std::size_t end = sectionLine + 1;
    std::size_t lastContent = sectionLine;
    bool replaced = false;
    for (; end < lines.size(); ++end) {
      std::string name;
      if (SectionOf(lines[end].text, &name)) break;
      const std::string& text = lines[end].text;
      if (!Trim(text).empty()) lastContent = end;
      std::size_t eq = text.find('=');
      if (eq != std::string::npos && SameName(Trim(text.substr(0, eq)), key)) {
        lines[end].text = Trim(text.substr(0, eq)) + "=" + value;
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
