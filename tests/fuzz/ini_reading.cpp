/*
 * Turns an INI file's bytes into sections and keys and answers lookups on the result. ReadIni
 * splits the raw bytes into lines, decodes each and files it under the latest header, keeping the
 * undecoded line too, so that sections can be compared byte for byte. FindSection and LookUp then
 * scan that result in file order.
 */
#include "tests/fuzz/ini_reading.h"

#include "installer/system/host_text.h"

namespace installer::tests {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string TrimBlanks(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

bool SameIniName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;  // UTF-8: bytes past 127 are no letters A-Z
  }
  return true;
}

// One pair of quotes comes off after the trimming, so blanks inside them survive; a lone quote
// stays, as a pair needs two characters.
std::string ValueAsRead(std::string_view value) {
  std::string v = TrimBlanks(value);
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) {
    v = v.substr(1, v.size() - 2);
  }
  return v;
}

IniReading ReadIni(const std::string& bytes, unsigned codePage) {
  IniReading ini;
  ini.sections.push_back({});
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    // With a CR as the last byte, compare sees one character, not CR LF, and the line ends there.
    std::size_t next = end == std::string::npos             ? bytes.size()
                       : bytes.compare(end, 2, "\r\n") == 0 ? end + 2
                                                            : end + 1;
    const std::string raw =
        bytes.substr(pos, (end == std::string::npos ? bytes.size() : end) - pos);
    const std::string whole = bytes.substr(pos, next - pos);
    pos = next;
    std::string text;
    // A line that fails to decode is still parsed, as raw bytes, and decoded stays false from then
    // on.
    if (!installer::CodePageToUtf8(raw, codePage, &text)) {
      ini.decoded = false;
      text = raw;
    }
    const std::string t = TrimBlanks(text);
    const std::size_t close = t.rfind(']');
    if (!t.empty() && t[0] == '[' && close != std::string::npos) {
      // For "[a]b]" close is 4, so three characters from index 1 give "a]b".
      ini.sections.push_back({TrimBlanks(std::string_view(t).substr(1, close - 1)), whole, {}});
      continue;
    }
    IniSection& section = ini.sections.back();
    section.text += whole;
    if (t.empty()) continue;
    const std::size_t equals = t.find('=');
    if (equals == std::string::npos) {
      section.keys.push_back({t, std::nullopt});
    } else {
      section.keys.push_back(
          {TrimBlanks(std::string_view(t).substr(0, equals)), ValueAsRead(t.substr(equals + 1))});
    }
  }
  return ini;
}

// The pointer leads into `ini`, which must outlive it unchanged.
const IniSection* FindSection(const IniReading& ini, std::string_view section) {
  const std::string wanted = TrimBlanks(section);
  for (const IniSection& s : ini.sections) {
    if (SameIniName(s.name, wanted)) return &s;
  }
  return nullptr;
}

std::optional<std::string> LookUp(const IniReading& ini, std::string_view section,
                                  std::string_view key) {
  const IniSection* s = FindSection(ini, section);
  if (!s) return std::nullopt;
  const std::string wanted = TrimBlanks(key);
  for (const IniKey& k : s->keys) {
    // The first match decides even without a value: "K" before "K=1" gives none.
    if (SameIniName(k.name, wanted)) return k.value;
  }
  return std::nullopt;
}

}  // namespace installer::tests
