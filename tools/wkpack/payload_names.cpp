/*
 * Turns a payload path into the bytes a package stores, or into a message that says why it cannot.
 * PackageNameOf splits the path and gives each part to JudgePart, which runs from the plainest
 * fault to the rarest so that the packager reads the most specific reason; then it joins the
 * converted parts with "\" and judges the name as a whole. Visible keeps control characters out of
 * the messages.
 */
#include "tools/wkpack/payload_names.h"

#include <cstdio>
#include <vector>

#include "installer/package_format.h"
#include "installer/package_names.h"
#include "installer/system/host_text.h"
#include "tools/wkpack/payload_walk.h"

namespace wkpack {
namespace {

namespace fs = std::filesystem;

std::string Hex(unsigned char c) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02X", c);
  return hex;
}

// The characters of UTF-8 text, each as its own UTF-8 bytes.
std::vector<std::string> Characters(const std::string& utf8) {
  std::vector<std::string> out;
  // The lead byte tells the length: 0xC3 starts a character of 2 bytes, 0xE4 one of 3. The text is
  // taken to be valid UTF-8; substr stops at the end of the string, so a sequence cut short is not
  // read past it.
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t n = 1;
    auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xF0) {
      n = 4;
    } else if (c >= 0xE0) {
      n = 3;
    } else if (c >= 0xC0) {
      n = 2;
    }
    out.push_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}

// What is wrong with one part of a payload path, or "" when Windows holds it as it is.
std::string JudgePart(const std::string& part, bool last, unsigned codePage) {
  // The message already begins with the full path, so the last part needs no name of its own,
  // while a folder must be picked out of the path.
  const std::string subject = last ? "the name" : "the folder name \"" + Visible(part) + "\"";
  // Looking at single bytes is enough, because these ASCII characters never occur inside a longer
  // UTF-8 character.
  for (unsigned char c : part) {
    if (c == '\\') {
      return subject + " holds \"\\\", which Windows reads as a folder separator, not as part of "
                       "a name";
    }
    if (c == ':') {
      return subject + " holds \":\", which Windows file names cannot hold (Windows reads it as "
                       "a drive or a hidden stream of a file)";
    }
    if (c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|') {
      return subject + " holds \"" + std::string(1, static_cast<char>(c)) +
             "\", which Windows file names cannot hold";
    }
    if (c < 0x20) {
      return subject + " holds a control character (" + Hex(c) +
             "), which Windows file names cannot hold";
    }
  }
  // Windows drops a whole run of dots and spaces, so "read.me. ." would arrive as "read.me" and
  // "..." would have no name left.
  if (!part.empty() && (part.back() == '.' || part.back() == ' ')) {
    std::string kept = part;
    while (!kept.empty() && (kept.back() == '.' || kept.back() == ' ')) kept.pop_back();
    return subject + " ends in " + (part.back() == '.' ? "a dot" : "a space") +
           ", which Windows drops: " +
           (kept.empty() ? std::string("no name would be left")
                         : "it would be installed as \"" + kept + "\"");
  }
  std::string converted;
  if (!installer::Utf8ToCodePage(part, codePage, &converted)) {
    std::string which;
    // Runs only after the whole part failed, to name the first character to blame. If each
    // converts on its own, `which` stays empty and the message leaves it out.
    for (const std::string& ch : Characters(part)) {
      std::string one;
      if (!installer::Utf8ToCodePage(ch, codePage, &one)) {
        which = ch;
        break;
      }
    }
    return subject + " cannot be written in code page " + std::to_string(codePage) +
           ", the installer's ANSI code page" +
           (which.empty() ? std::string() : " (\"" + Visible(which) + "\" has no form in it)");
  }
  // Real separators were refused above, so a hit here is the second byte of a two-byte character.
  // Code page 936 has such characters, as its second bytes include 0x5C, the value of "\".
  if (converted.find_first_of("\\/") != std::string::npos) {
    for (const std::string& ch : Characters(part)) {
      std::string one;
      if (installer::Utf8ToCodePage(ch, codePage, &one) && one.size() > 1 &&
          one.find_first_of("\\/") != std::string::npos) {
        return subject + " holds \"" + ch + "\", whose code page " + std::to_string(codePage) +
               " form holds the byte of \"\\\": the installer would split the name there";
      }
    }
  }
  installer::NameFault fault = installer::JudgeUsedName(installer::Utf8ToUtf16(part));
  if (fault == installer::NameFault::kDevice) {
    return "\"" + part + "\" names a device on Windows (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 "
                         "to LPT9, with any extension), so no file or folder of that name can "
                         "be made";
  }
  if (fault != installer::NameFault::kNone) {
    return subject + " " + installer::DescribeNameFault(fault);
  }
  return "";
}

}  // namespace

std::string Visible(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    // Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable, and a line break becomes
    // \x0A. The result holds no control character, so a second pass, as in CreatePackage, changes
    // nothing.
    out += c < 0x20 || c == 0x7F ? Hex(c) : std::string(1, static_cast<char>(c));
  }
  return out;
}

bool PackageNameOf(const fs::path& relative, unsigned codePage, std::string* name,
                   std::string* problem) {
  const std::string display = Visible(Utf8Of(relative));
  std::vector<std::string> parts;
  // On Linux only "/" separates parts, so a "\" in a file's name stays inside its part, where
  // JudgePart finds it.
  for (const fs::path& part : relative) parts.push_back(Utf8Of(part));
  std::string bytes;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string wrong = JudgePart(parts[i], i + 1 == parts.size(), codePage);
    if (!wrong.empty()) {
      *problem = display + ": " + wrong;
      return false;
    }
    std::string converted;
    // The result needs no check: JudgePart has just converted the same part in the same code page.
    installer::Utf8ToCodePage(parts[i], codePage, &converted);
    if (!bytes.empty()) bytes += '\\';
    bytes += converted;
  }
  // Counted in bytes, not characters: in code page 936 a Chinese character takes two.
  if (bytes.size() > static_cast<std::size_t>(installer::kMaxNameLength)) {
    *problem = display + ": its name is " + std::to_string(bytes.size()) + " bytes in code page " +
               std::to_string(codePage) + ", and a package name holds at most " +
               std::to_string(installer::kMaxNameLength);
    return false;
  }
  // What the installer itself refuses, judged last: the parts above say it in more detail.
  installer::NameFault fault = installer::JudgeNameBytes(bytes, codePage);
  if (fault != installer::NameFault::kNone) {
    *problem = display + ": the name " + installer::DescribeNameFault(fault);
    return false;
  }
  *name = std::move(bytes);
  return true;
}

}  // namespace wkpack
