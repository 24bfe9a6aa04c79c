// How Windows reads the text of an INI file (GetPrivateProfileStringA), as the fuzz targets check
// what was written into one. Its rules, as Wine's kernel32 shows them:
//   - the text is in the ANSI code page; a line ends at LF, CR LF or a CR alone;
//   - blanks are space, tab, VT, FF and Ctrl-Z, and are trimmed from both ends of a line, of a
//     name and of a value;
//   - a line that starts with "[" and holds a "]" is a section's header: its name is what lies
//     between the "[" and the last "]"; the lines before the first header form a section of
//     their own, named "";
//   - every other line that is not blank is a key: its name is the text before the first "=" (the
//     whole line when there is none, and then it has no value); a value in matching quotes ('
//     or ") is read without them;
//   - names are compared with the letters A to Z taken without regard to case (no other
//     letters), and only the first section and the first key of a name count.
// The text is read character by character after decoding it, so the second byte of a Chinese
// character is never a "[" or a "]".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace installer::tests {

struct IniKey {
  std::string name;                  // UTF-8, trimmed
  std::optional<std::string> value;  // UTF-8, as read; none for a line without "="
};

struct IniSection {
  std::string name;  // UTF-8, trimmed ("" for the lines before the first header)
  std::string text;  // its lines as they are in the file, line ends included
  std::vector<IniKey> keys;
};

struct IniReading {
  bool decoded = true;               // false when a line is not text in the code page
  std::vector<IniSection> sections;  // the lines before the first header first
};

IniReading ReadIni(const std::string& bytes, unsigned codePage);

// What GetPrivateProfileStringA gives for `key` of `section` (UTF-8): none where it gives the
// default, because there is no such key or it has no value.
std::optional<std::string> LookUp(const IniReading& ini, std::string_view section,
                                  std::string_view key);

// The first section of that name; none when there is none.
const IniSection* FindSection(const IniReading& ini, std::string_view section);

// What reading gives for a value written as `value` (UTF-8): trimmed, without matching quotes.
std::string ValueAsRead(std::string_view value);

// Names as Windows compares them in an INI file (UTF-8).
bool SameIniName(std::string_view a, std::string_view b);

// A name or value without the blanks at its ends.
std::string TrimBlanks(std::string_view text);

}  // namespace installer::tests
