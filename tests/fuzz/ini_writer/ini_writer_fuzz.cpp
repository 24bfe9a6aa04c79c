// The fuzz target of the native layer's INI writer (EditedIniText, as WritePrivateProfileStringA
// edits a file): the input makes an INI file's text in code page 936 or 65001 (headers, keys with
// and without values, comments, blanks, junk, Chinese names whose second bytes are "[", "]" or
// letters, every kind of line end) and a few entries to write, each as a package may hold one
// (what wkpack create accepts: no line break or zero byte, no "]" in a section, no "=" in a key,
// which starts with neither "[" nor ";"). After each entry it reads the text as Windows does
// (ini_reading.h) and checks that
//   - the entry reads back: its section and key give the value as Windows reads a value;
//   - no other section changed: each one's lines are as they were (the last may gain the line
//     end it lacked), no section went and at most the entry's own came, at the end;
//   - in the entry's section every other key reads as before.
// A finding is printed and the process aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "installer/system/host_text.h"
#include "installer/system/posix/ini_text.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/ini_reading.h"

namespace installer::tests {
namespace {

// The pieces texts are made of (UTF-8); those a code page has no form for are left out there.
// clang-format off
const char* const kPieces[] = {
    "A", "a", "B", "b", "K", "k", "z", "Main", "MAIN", "main", "Server", "1", "0", "_", ".",
    "-", " ", "\t", "\v", "\x1a", "=", "[", "]", ";", "\"", "'", "服务器", "地址", "上海",
    "丄", "乤",  // 0x81 0x41 and 0x81 0x61 in code page 936: the same but for a letter's case
    "乕", "乚",  // 0x81 0x5B and 0x81 0x5D: a "[" and a "]" as second bytes
    "Ａ", "ａ", "Д", "д", "é",
};
// clang-format on

struct Pieces {
  std::vector<std::string> utf8, bytes;
};

const Pieces& PiecesOf(unsigned codePage) {
  static Pieces cp936, cp65001;
  Pieces& p = codePage == 936 ? cp936 : cp65001;
  if (p.utf8.empty()) {
    for (const char* piece : kPieces) {
      std::string bytes;
      if (!installer::Utf8ToCodePage(piece, codePage, &bytes)) continue;
      p.utf8.push_back(piece);
      p.bytes.push_back(bytes);
    }
  }
  return p;
}

struct Text {
  std::string utf8, bytes;
};

Text MakeText(FuzzInput& in, unsigned codePage, std::size_t most) {
  const Pieces& p = PiecesOf(codePage);
  Text t;
  const std::size_t n = 1 + in.below(most);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t k = in.below(p.utf8.size());
    t.utf8 += p.utf8[k];
    t.bytes += p.bytes[k];
  }
  return t;
}

std::string MakeContent(FuzzInput& in, unsigned codePage) {
  const char* const ends[] = {"\r\n", "\n", "\r", ""};
  std::string content;
  const std::size_t lines = in.below(24);
  for (std::size_t i = 0; i < lines; ++i) {
    switch (in.below(8)) {
      case 0:
      case 1:
        content += "[" + MakeText(in, codePage, 3).bytes + "]";
        break;
      case 2:
      case 3:
        content += MakeText(in, codePage, 3).bytes + "=" + MakeText(in, codePage, 4).bytes;
        break;
      case 4:
        content += MakeText(in, codePage, 3).bytes;
        break;
      case 5:
        content += ";" + MakeText(in, codePage, 4).bytes;
        break;
      case 6:
        break;
      default:
        content += MakeText(in, codePage, 8).bytes;
        break;
    }
    content += ends[in.below(4)];
  }
  return content;
}

// A name the text has already (so that entries meet sections and keys that are there), in
// another case or with blanks around it now and then; or a new one.
Text NameFor(FuzzInput& in, unsigned codePage, const std::vector<std::string>& there) {
  if (there.empty() || in.below(3) == 0) return MakeText(in, codePage, 4);
  Text t{there[in.below(there.size())], ""};
  if (in.below(2)) {
    for (char& c : t.utf8) {
      if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
      else if (c >= 'A' && c <= 'Z')
        c = static_cast<char>(c - 'A' + 'a');
    }
  }
  const char* const blanks[] = {"", " ", "\t"};
  t.utf8 = blanks[in.below(3)] + t.utf8 + blanks[in.below(3)];
  if (!installer::Utf8ToCodePage(t.utf8, codePage, &t.bytes)) return MakeText(in, codePage, 4);
  return t;
}

// True when wkpack create takes the text for a section (or a key): see the file's head. Names
// are judged as Windows reads them, without their blanks.
bool Writable(const Text& t, bool isKey) {
  const std::string trimmed = TrimBlanks(t.utf8);
  if (trimmed.empty() || t.bytes.size() > 259) return false;
  if (isKey) return t.utf8.find('=') == std::string::npos && trimmed[0] != '[' && trimmed[0] != ';';
  return t.utf8.find(']') == std::string::npos;
}

[[noreturn]] void Finding(unsigned codePage, const std::string& content, const Text& section,
                          const Text& key, const Text& value, const std::string& result,
                          const std::string& what) {
  std::fprintf(stderr,
               "FINDING (code page %u): %s\n  writing [%s] %s=%s\n  into: \"%s\"\n  gave: \"%s\"\n",
               codePage, what.c_str(), section.utf8.c_str(), key.utf8.c_str(), value.utf8.c_str(),
               content.c_str(), result.c_str());
  std::fflush(stderr);
  std::abort();
}

void CheckEdit(unsigned codePage, const std::string& content, const Text& section, const Text& key,
               const Text& value, const std::string& result) {
  auto finding = [&](const std::string& what) {
    Finding(codePage, content, section, key, value, result, what);
  };
  const IniReading before = ReadIni(content, codePage);
  const IniReading after = ReadIni(result, codePage);
  if (!after.decoded) finding("the text written is no longer text in the code page");

  const std::optional<std::string> read = LookUp(after, section.utf8, key.utf8);
  if (read != ValueAsRead(value.utf8)) {
    finding("the entry reads back as " + (read ? "\"" + *read + "\"" : std::string("nothing")));
  }

  const IniSection* edited = FindSection(before, section.utf8);
  const std::size_t added = edited ? 0 : 1;
  if (after.sections.size() != before.sections.size() + added) {
    finding(std::to_string(before.sections.size()) + " sections became " +
            std::to_string(after.sections.size()));
  }
  for (std::size_t i = 0; i < before.sections.size(); ++i) {
    const IniSection& was = before.sections[i];
    const IniSection& now = after.sections[i];
    if (!SameIniName(was.name, now.name)) {
      finding("section " + std::to_string(i) + " [" + was.name + "] became [" + now.name + "]");
    }
    if (&was == edited) {
      for (const IniKey& k : was.keys) {
        if (SameIniName(k.name, TrimBlanks(key.utf8))) continue;
        if (LookUp(after, section.utf8, k.name) != LookUp(before, section.utf8, k.name)) {
          finding("the key " + k.name + " of the entry's section changed");
        }
      }
      continue;
    }
    const bool last = i + 1 == before.sections.size();
    const bool gainedLineEnd = last && now.text == was.text + "\r\n";
    if (now.text != was.text && !gainedLineEnd) {
      finding("section " + std::to_string(i) + " [" + was.name + "] changed");
    }
  }
}

}  // namespace
}  // namespace installer::tests

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace t = installer::tests;
  t::FuzzInput in(data, size);
  const unsigned codePage = in.byte() & 1 ? 65001 : 936;
  std::string content = t::MakeContent(in, codePage);
  const std::size_t edits = 1 + in.below(4);
  for (std::size_t i = 0; i < edits; ++i) {
    const t::IniReading now = t::ReadIni(content, codePage);
    std::vector<std::string> sections, keys;
    for (const t::IniSection& s : now.sections) sections.push_back(s.name);
    const t::Text section = t::NameFor(in, codePage, sections);
    if (const t::IniSection* s = t::FindSection(now, section.utf8)) {
      for (const t::IniKey& k : s->keys) keys.push_back(k.name);
    }
    const t::Text key = t::NameFor(in, codePage, keys);
    const t::Text value = t::MakeText(in, codePage, 6);
    if (!t::Writable(section, false) || !t::Writable(key, true)) continue;
    if (value.utf8.find_first_of("\r\n") != std::string::npos) continue;
    const std::string result =
        installer::EditedIniText(content, section.bytes, key.bytes, value.bytes, codePage);
    t::CheckEdit(codePage, content, section, key, value, result);
    content = result;
  }
  return 0;
}
