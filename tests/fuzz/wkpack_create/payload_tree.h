// The folder trees the wkpack create fuzz target packs, made from its input: files of many
// sizes, folders, hard links, symbolic links (to a file or a folder of the tree, out of it, to
// nothing, to a folder that holds them, to themselves), unreadable files and folders, and FIFOs,
// with names of every kind a packager meets (Chinese, case twins, blanks and dots at the end,
// characters Windows refuses, bytes that are not UTF-8, device names, tmppack.wkp, names too
// long for Windows). Every entry says whether it is plain: a tree of plain entries alone must
// be packed.
#pragma once

#include <string>
#include <vector>

#include "tests/fuzz/fuzz_input.h"

namespace installer::tests {

enum class EntryKind { kFile, kFolder, kHardLink, kLink, kUnreadable, kFifo };

struct TreeEntry {
  std::string relative;  // below the root, "/" between the parts, as on disk (bytes)
  EntryKind kind = EntryKind::kFile;
  bool plain = true;
};

class PayloadTree {
 public:
  // Makes the tree in `root` (an empty folder) from `in`; `followLinks` is what create is told.
  PayloadTree(const std::string& root, FuzzInput& in, bool followLinks);

  const std::vector<TreeEntry>& entries() const { return entries_; }
  const std::vector<std::string>& fileNames() const { return files_; }  // regular files
  bool plain() const;

 private:
  std::string Name(FuzzInput& in, bool* plain);
  bool Make(const std::string& relative, EntryKind kind, FuzzInput& in);

  std::string root_;
  bool followLinks_;
  std::vector<TreeEntry> entries_;
  std::vector<std::string> folders_;  // "" (the root) and every folder made
  std::vector<std::string> files_;
};

// Lets this process feel file modes as any user does (root reads a file of mode 000 otherwise):
// drops the capabilities that override them. Once per process.
void FeelFileModes();

}  // namespace installer::tests
