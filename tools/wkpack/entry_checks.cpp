/*
 * Turns one INI or resource entry into the code page bytes to be stored, checking on the way that
 * the installer and Windows could use it. The helpers return "" for a good field, otherwise the
 * tail of a sentence, which the two entry functions complete with the field's name and the option
 * it came from. Faults are appended to the caller's list rather than stopping at the first, so one
 * run can report several. Output fields are filled along the way, so they are fit for use only
 * when the function returns true.
 */
#include "tools/wkpack/entry_checks.h"

#include <system_error>

#include "installer/package_format.h"
#include "installer/package_names.h"
#include "installer/system/host_text.h"
#include "tools/wkpack/payload_names.h"
#include "tools/wkpack/windows_program.h"

namespace wkpack {
namespace {

namespace fs = std::filesystem;

// Converts a name-like field; "" when it converts and fits 1 to 259 bytes, else why not.
std::string FieldBytes(const std::string& utf8, unsigned codePage, std::string* out) {
  if (!installer::Utf8ToCodePage(utf8, codePage, out)) {
    return "cannot be written in code page " + std::to_string(codePage) +
           ", the installer's ANSI code page";
  }
  // The limit counts converted bytes, so the conversion comes first: 259 letters "é" are 518 bytes
  // in UTF-8 but 259 in code page 1252, and fit.
  if (out->empty() || out->size() > static_cast<std::size_t>(installer::kMaxNameLength)) {
    return "is " + std::to_string(out->size()) + " bytes in code page " + std::to_string(codePage) +
           "; 1 to " + std::to_string(installer::kMaxNameLength) + " fit";
  }
  return "";
}

// "" when a section, key or value holds no line break and no zero byte.
std::string LineBreak(const std::string& text) {
  if (text.find_first_of("\r\n") != std::string::npos) {
    return "holds a line break (CR or LF): Windows would write what follows it as lines of "
           "their own, other keys or a new section";
  }
  if (text.find('\0') != std::string::npos) return "holds a zero byte, where Windows ends it";
  return "";
}

// A file name the package writes, judged as the installer judges it.
std::string TargetName(const std::string& utf8, unsigned codePage, std::string* bytes) {
  // The conversion has to succeed first, because the judgement below reads the bytes it leaves in
  // `bytes`.
  std::string wrong = FieldBytes(utf8, codePage, bytes);
  if (!wrong.empty()) return "the name " + wrong;
  installer::NameFault fault = installer::JudgeNameBytes(*bytes, codePage);
  if (fault != installer::NameFault::kNone) {
    return std::string("the name ") + installer::DescribeNameFault(fault) +
           ": the installer writes only into its own folder";
  }
  return "";
}

// A section's or key's name as Windows reads it from an INI line: without the blanks at its ends.
std::string IniName(const std::string& text) {
  const char* const blanks = " \t\v\f\x1a";
  // Blanks inside the name stay. For " \tkey " the first other character is at 2 and the last at
  // 4, so 4 - 2 + 1 = 3 characters are kept: "key".
  const std::size_t b = text.find_first_not_of(blanks);
  if (b == std::string::npos) return "";
  return text.substr(b, text.find_last_not_of(blanks) - b + 1);
}

// Replacing single bytes is sound in UTF-8, where "/" never occurs inside a longer character. The
// argument is a copy, so the entry keeps its own spelling for messages.
std::string WindowsForm(std::string name) {
  for (char& c : name) {
    if (c == '/') c = '\\';
  }
  return name;
}

}  // namespace

bool PrepareIni(const IniEntry& entry, unsigned codePage, const PayloadIndex& payload,
                IniBytes* out, std::vector<std::string>* problems) {
  const std::string where = "--ini \"" + Visible(entry.file) + "\" [" + Visible(entry.section) +
                            "] " + Visible(entry.key);
  // The list may already hold problems of other entries, so success means that it has not grown,
  // not that it is empty.
  const std::size_t before = problems->size();
  auto problem = [&](const std::string& what) { problems->push_back(where + ": " + what); };

  std::string wrong = TargetName(WindowsForm(entry.file), codePage, &out->file);
  if (!wrong.empty()) {
    problem(wrong);
  } else if (entry.file.find_first_of("\\/") == std::string::npos) {
    problem(
        "a name without a folder is written in the Windows directory, outside the "
        "installation folder: write .\\" +
        entry.file + " for the installation folder itself");
  } else {
    out->used = UsedNameOf(entry.file);
    // The last backslash parts folder from file: "a\b\c.ini" gives "a\b". A used name without one
    // gives the empty folder name.
    std::size_t cut = out->used.rfind(u'\\');
    std::u16string folder = cut == std::u16string::npos ? u"" : out->used.substr(0, cut);
    if (!payload.HasFolder(folder)) {
      problem("the folder " + installer::Utf16ToUtf8(folder) +
              " is not in the payload, and Windows writes no INI file into a folder that does "
              "not exist");
    }
  }

  wrong = FieldBytes(entry.section, codePage, &out->section);
  // Each later test runs only while `wrong` is empty, so a section yields at most one problem, its
  // first; the key below is handled the same way.
  if (wrong.empty()) wrong = LineBreak(entry.section);
  if (wrong.empty() && entry.section.find(']') != std::string::npos) {
    wrong = "holds \"]\", which ends a section's name in an INI file";
  }
  // Two spaces pass the length check as 2 bytes, so a blank name needs this test of its own.
  if (wrong.empty() && IniName(entry.section).empty()) {
    wrong =
        "is blank, and Windows reads a section's name without its blanks: the key would "
        "not be found under it";
  }
  if (!wrong.empty()) problem("the section " + wrong);

  wrong = FieldBytes(entry.key, codePage, &out->key);
  if (wrong.empty()) wrong = LineBreak(entry.key);
  if (wrong.empty() && entry.key.find('=') != std::string::npos) {
    wrong = "holds \"=\", which ends a key in an INI file";
  }
  const std::string keyName = IniName(entry.key);
  if (wrong.empty() && keyName.empty()) {
    wrong = "is blank, and Windows reads a key's name without its blanks: it would not be found";
  }
  // The trimmed name is tested, since " ;x" is read as ";x". The note about blanks is added only
  // when they come first: "[a " is also shortened, but starts with "[" either way.
  if (wrong.empty() && (keyName[0] == '[' || keyName[0] == ';')) {
    wrong = std::string("starts with \"") + keyName[0] + "\", which an INI file reads as " +
            (keyName[0] == '[' ? "a section" : "a comment") +
            (keyName.size() < entry.key.size() && entry.key[0] != keyName[0]
                 ? " (Windows reads the name without the blanks before it)"
                 : "");
  }
  if (!wrong.empty()) problem("the key " + wrong);

  // A value has no 259-byte limit, so it is converted directly instead of through FieldBytes.
  if (entry.value.empty()) {
    problem("the value is empty, and the installer writes no empty value");
  } else if (!installer::Utf8ToCodePage(entry.value, codePage, &out->value)) {
    problem("the value cannot be written in code page " + std::to_string(codePage));
  } else if (!(wrong = LineBreak(entry.value)).empty()) {
    problem("the value " + wrong);
  }
  return problems->size() == before;
}

bool PrepareResource(const ResourceEntry& entry, unsigned codePage, const PayloadIndex& payload,
                     bool allowNonPe, ResourceBytes* out, std::vector<std::string>* problems) {
  const std::string where = "--resource \"" + Visible(entry.target) + "\" " + Visible(entry.type) +
                            " " + std::to_string(entry.id);
  const std::size_t before = problems->size();
  auto problem = [&](const std::string& what) { problems->push_back(where + ": " + what); };

  std::string wrong = TargetName(WindowsForm(entry.target), codePage, &out->target);
  if (!wrong.empty()) {
    // `file` stays in scope for the next branch, which is reached only when it is not null. With
    // `allowNonPe` set, the image check is not even called.
    problem(wrong);
  } else if (const NamedFile* file = payload.FileAt(UsedNameOf(entry.target)); !file) {
    problem(
        "the target is not a file of the payload: the installer writes resources only into "
        "a program it installs");
  } else if (!allowNonPe &&
             !(wrong = WhyNotWindowsImage(file->file.source, ImageNeed::kImage)).empty()) {
    problem("the target " + file->display + " is not a Windows program (" + wrong +
            "): resources can be written only into a PE image (--allow-non-pe takes it all "
            "the same)");
  }
  wrong = FieldBytes(entry.type, codePage, &out->type);
  if (!wrong.empty()) problem("the type " + wrong);
  if (entry.id == 0 || entry.id > 0xFFFF) {
    problem("the resource id " + std::to_string(entry.id) + " is outside 1 to 65535");
  }
  std::error_code ec;
  // The overload with an error code turns an unreadable file into a reported problem instead of an
  // exception. Only the size is taken here, and the largest accepted is 0xFFFFFFFE bytes.
  out->size = fs::file_size(entry.dataFile, ec);
  if (ec || out->size == 0 || out->size >= 0xFFFFFFFFull) {
    problem("the data " + Utf8Of(entry.dataFile) +
            (ec ? " cannot be read" : " must hold 1 byte to 4 GiB"));
  }
  out->id = entry.id;
  out->dataFile = entry.dataFile;
  return problems->size() == before;
}

}  // namespace wkpack
