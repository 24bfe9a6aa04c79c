// The install folder and the INI entry the installer wrote (install_info.h).
#include "install_info.h"

#include <cctype>
#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

namespace korvanta {

namespace {

constexpr std::size_t kIniLimit = 64 * 1024;  // more than any korvanta.ini holds
constexpr std::size_t kAddressLimit = 64;

// "\r" is cut only at the end, where a CRLF file leaves it once the text has been split at "\n".
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// std::tolower is undefined for negative values other than EOF, so each char passes through
// unsigned char first.
bool SameAscii(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Bytes from 0x80 up fail on either kind of char: as negative values below 0x20 where it is
// signed, above 0x7E where it is not.
bool PrintableAscii(const std::string& s) {
  for (const char c : s)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

std::string ReadSmallFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string text(kIniLimit, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer makes read() fail, yet gcount() still tells how many bytes
  // arrived; a longer file is cut at kIniLimit.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

}  // namespace

// The first match wins, and keys before the first section header are ignored. Only the first "="
// splits a line, so "Address = a=b" gives "a=b". A missing key and an empty value both give an
// empty string.
std::string IniValue(const std::string& text, const std::string& section, const std::string& key) {
  bool inSection = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = Trim(text.substr(start, end - start));
    start = end + 1;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      inSection = SameAscii(Trim(line.substr(1, line.size() - 2)), section);
    } else if (inSection) {
      const auto equals = line.find('=');
      if (equals != std::string::npos && SameAscii(Trim(line.substr(0, equals)), key))
        return Trim(line.substr(equals + 1));
    }
  }
  return {};
}

std::u16string ShortenedFolder(const std::u16string& folder, int cells) {
  const auto width = [](char16_t c) { return c < 0x80 ? 1 : 2; };
  int total = 0;
  for (const char16_t c : folder) total += width(c);
  if (total <= cells) return folder;
  // Walks back from the end, keeping 2 cells for the ellipsis: "D:\Korvanta" (11 cells) in 8 cells
  // becomes "…rvanta".
  std::size_t from = folder.size();
  for (int used = 0; from > 0 && used + width(folder[from - 1]) <= cells - 2; --from)
    used += width(folder[from - 1]);
  // The cut may fall inside a surrogate pair; its low half is then dropped, so the text never
  // starts with half a character.
  if (from < folder.size() && folder[from] >= 0xDC00 && folder[from] <= 0xDFFF) ++from;
  std::u16string shown(u"\u2026");
  shown.append(folder, from);
  return shown;
}

InstallInfo ReadInstallInfo(const std::filesystem::path& program) {
  InstallInfo info;
  std::error_code error;
  std::filesystem::path folder = program.parent_path();
  const std::filesystem::path absolute =
      std::filesystem::absolute(folder.empty() ? std::filesystem::path(".") : folder, error);
  if (!error) folder = absolute.lexically_normal();
  std::u16string shown;
  try {
    shown = folder.u16string();
  } catch (const std::exception&) {  // a name that is not UTF-8 (POSIX): shown as "."
    shown = u".";
  }
  // "D:\Program Files\Orvik\KORVANTA\" and "/opt/korvanta/" are shown without the last separator.
  while (shown.size() > 1 && (shown.back() == u'\\' || shown.back() == u'/')) shown.pop_back();
  info.folder = shown;

  // Opened through the path itself, not `shown`, which may have been replaced by ".".
  const std::string address = IniValue(ReadSmallFile(folder / "korvanta.ini"), "Server", "Address");
  // An address that is too long or not ASCII is dropped whole, never shortened. ASCII also makes
  // the char by char copy valid.
  if (address.size() <= kAddressLimit && PrintableAscii(address))
    info.server.assign(address.begin(), address.end());
  return info;
}

}  // namespace korvanta
