// How the payload's files lie in the installation folder on Windows, before anything is packed:
// names that Windows takes for one file, names the installer keeps for itself, and paths too
// long for the installer's default folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/wkpack/payload_walk.h"

namespace wkpack {

// A payload file with its package name.
struct NamedFile {
  PayloadFile file;
  std::string name;     // the package bytes, in the code page
  std::string display;  // UTF-8, "/" between the parts
  std::u16string used;  // as Windows uses it: UTF-16, "\" between the parts
  std::uint64_t size = 0;
};

// Windows' limits for a path without the long-path prefix: 259 characters for a file, 247 for
// a folder (CreateDirectory keeps room for an 8.3 name below it).
inline constexpr std::size_t kMaxFilePath = 259;
inline constexpr std::size_t kMaxFolderPath = 247;

// The payload's files and folders as Windows finds them: by the name folded to upper case.
class PayloadIndex {
 public:
  explicit PayloadIndex(const std::vector<NamedFile>& files);
  // The file that `used` names on Windows, or null.
  const NamedFile* FileAt(std::u16string_view used) const;
  // True for a folder the package makes, and for "" (the installation folder).
  bool HasFolder(std::u16string_view used) const;

 private:
  std::map<std::u16string, const NamedFile*> files_;  // by folded name
  std::map<std::u16string, bool> folders_;            // by folded name
};

struct LayoutReport {
  std::vector<std::string> problems;
  std::vector<std::string> warnings;
  std::u16string longestPath;  // the longest installed path in the folder checked
};

// Another file the package writes (an INI file): how a message names it, and its used name.
struct OtherPath {
  std::string display;
  std::u16string used;
};

// Checks `files` (in package order) and the other files the package writes for the
// installation folder `installFolder` (e.g. "D:\Program Files\").
LayoutReport CheckLayout(const std::vector<NamedFile>& files, const std::vector<OtherPath>& others,
                         std::u16string_view installFolder);

// The used name of a name typed in Windows form ("Orvik\KORVANTA\x.ini", "/" taken for "\"),
// with "." parts dropped: the form PayloadIndex looks up.
std::u16string UsedNameOf(const std::string& utf8);

}  // namespace wkpack
