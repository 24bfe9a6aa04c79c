/*
 * Works from names alone, without touching the disk. FoldNameCase gives the key under which names
 * that differ only in case meet, and both PayloadIndex and CheckLayout store files and folders
 * under it. The payload lists only files, so FoldersOf derives the folders from the files' used
 * names. UsedNameOf brings a typed name into the form the index looks up, and CheckLayout gathers
 * its findings in one report instead of stopping at the first.
 */
#include "tools/wkpack/install_layout.h"

#include <set>

#include "installer/install_procedure.h"
#include "installer/package_names.h"
#include "installer/system/host_text.h"

namespace wkpack {
namespace {

// A used name as a packager on Linux reads it: UTF-8, "/" between the parts.
std::string Shown(std::u16string_view used) {
  std::string out = installer::Utf16ToUtf8(std::u16string(used));
  for (char& c : out) {
    // Replacing single bytes is sound in UTF-8: the byte of "\" never occurs inside a longer
    // character.
    if (c == '\\') c = '/';
  }
  return out;
}

// The folders along a used name, outermost first: "a\b\c.txt" gives "a" and "a\b".
std::vector<std::u16string> FoldersOf(std::u16string_view used) {
  std::vector<std::u16string> out;
  // The part after the last "\" is the file itself and is left out, so a name without "\" gives no
  // folder.
  for (std::size_t cut = used.find(u'\\'); cut != std::u16string_view::npos;
       cut = used.find(u'\\', cut + 1)) {
    out.emplace_back(used.substr(0, cut));
  }
  return out;
}

}  // namespace

// The index keeps pointers to the elements of `files`, so that vector must outlive it and must not
// be resized or reordered meanwhile. Where two names fold alike, emplace keeps the first.
PayloadIndex::PayloadIndex(const std::vector<NamedFile>& files) {
  for (const NamedFile& f : files) {
    files_.emplace(installer::FoldNameCase(f.used), &f);
    for (const std::u16string& folder : FoldersOf(f.used)) {
      folders_.emplace(installer::FoldNameCase(folder), true);
    }
  }
}

const NamedFile* PayloadIndex::FileAt(std::u16string_view used) const {
  auto it = files_.find(installer::FoldNameCase(used));
  return it == files_.end() ? nullptr : it->second;
}

bool PayloadIndex::HasFolder(std::u16string_view used) const {
  // Keys carry no trailing "\", so "Data\" would not be found; UsedNameOf drops such an ending.
  return used.empty() || folders_.count(installer::FoldNameCase(used)) > 0;
}

std::u16string UsedNameOf(const std::string& utf8) {
  std::u16string name = installer::Utf8ToUtf16(utf8);
  std::u16string out;
  std::size_t start = 0;
  // A name that ends in a separator brings `start` to name.size(), where substr still works and
  // gives an empty part, which is dropped. So "./Data//x.ini" becomes "Data\x.ini", while a ".."
  // part is kept as typed.
  while (start <= name.size()) {
    std::size_t end = name.find_first_of(u"\\/", start);
    if (end == std::u16string::npos) end = name.size();
    std::u16string part = name.substr(start, end - start);
    if (!part.empty() && part != u".") {
      if (!out.empty()) out += u'\\';
      out += part;
    }
    start = end + 1;
  }
  return out;
}

LayoutReport CheckLayout(const std::vector<NamedFile>& files, const std::vector<OtherPath>& others,
                         std::u16string_view installFolder) {
  LayoutReport report;
  std::u16string folder(installFolder);
  // Paths are measured by plain joining, so the folder must end in exactly the separator that
  // Windows would count.
  if (!folder.empty() && folder.back() != u'\\') folder += u'\\';
  const std::string shownFolder = installer::Utf16ToUtf8(folder);
  const std::u16string reserved = installer::FoldNameCase(installer::kTemporaryPackage);

  std::map<std::u16string, const NamedFile*> byFile;  // folded name -> the first file
  std::map<std::u16string, std::u16string> byFolder;  // folded folder -> as first spelled
  std::set<std::u16string> warned;                    // folders already warned of
  bool reservedFolderReported = false;
  auto longest = [&](const std::u16string& path) {
    // The strict comparison keeps the first of several paths of equal length.
    if (path.size() > report.longestPath.size()) report.longestPath = path;
  };
  auto fileLength = [&](const std::string& display, const std::u16string& used) {
    std::u16string path = folder + used;
    longest(path);
    // Lengths count UTF-16 units. "D:\Program Files\" takes 17, which leaves 242 for a file's used
    // name and 230 for a folder's.
    if (path.size() > kMaxFilePath) {
      report.problems.push_back(display + ": installed in \"" + shownFolder + "\" its path is " +
                                std::to_string(path.size()) +
                                " characters, and Windows takes at most " +
                                std::to_string(kMaxFilePath) + " (a shorter name or fewer "
                                "folders fits)");
    }
  };

  for (const NamedFile& f : files) {
    const std::u16string folded = installer::FoldNameCase(f.used);
    // A failed emplace leaves the first file in place, so with "A.txt", "a.txt" and "A.TXT" the
    // second and the third are each reported against "A.txt".
    if (!byFile.emplace(folded, &f).second) {
      report.problems.push_back(byFile[folded]->display + " and " + f.display +
                                ": the names differ only in case, and Windows holds one file for "
                                "both: only the one installed last would arrive");
    }
    // Without a "\" find gives npos and substr the whole name, so `first` equals `folded` exactly
    // for a file directly in the installation folder.
    const std::u16string first = folded.substr(0, folded.find(u'\\'));
    const bool atRoot = first == folded;
    // A folder of the reserved name is reported once, by its first file, however many files lie in
    // it.
    if (first == reserved && (atRoot || !reservedFolderReported)) {
      reservedFolderReported = reservedFolderReported || !atRoot;
      report.problems.push_back(
          f.display + ": the installer writes its package to " +
          installer::Utf16ToUtf8(installer::kTemporaryPackage) +
          " in the installation folder while it installs, so a payload " +
          (atRoot ? "file" : "folder") + " of that name cannot be installed");
    }
    fileLength(f.display, f.used);
    for (const std::u16string& part : FoldersOf(f.used)) {
      const std::u16string key = installer::FoldNameCase(part);
      auto [it, added] = byFolder.emplace(key, part);
      // One warning per folded folder: after "Data" and "data", a third spelling "DATA" adds none.
      if (!added && it->second != part && warned.insert(key).second) {
        report.warnings.push_back("the folders " + Shown(it->second) + " and " + Shown(part) +
                                  " differ only in case: Windows makes one folder, " +
                                  Shown(it->second) + ", and installs the files of both in it");
      }
      const std::u16string path = folder + part;
      // `added` limits this to the first file that brings the folder, so its other files don't
      // repeat the message.
      if (added && path.size() > kMaxFolderPath) {
        report.problems.push_back(Shown(part) + "/: installed in \"" + shownFolder +
                                  "\" the folder's path is " + std::to_string(path.size()) +
                                  " characters, and Windows makes folders of at most " +
                                  std::to_string(kMaxFolderPath));
      }
    }
  }
  // Needs the finished byFolder, since a file "data" may come before the "Data/x.txt" that brings
  // the folder.
  for (const auto& [folded, file] : byFile) {
    auto it = byFolder.find(folded);
    if (it != byFolder.end()) {
      report.problems.push_back(file->display + " and the folder " + Shown(it->second) +
                                ": Windows cannot hold a file and a folder whose names differ "
                                "only in case");
    }
  }
  for (const OtherPath& other : others) fileLength(other.display, other.used);
  return report;
}

}  // namespace wkpack
