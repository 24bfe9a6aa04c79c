// Walks the payload a package is made of: its regular files in a stable order, what cannot be
// packed (links the package cannot carry, FIFOs, sockets, devices), and the folders that hold no
// file, which a package cannot make.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wkpack {

struct PayloadFile {
  std::filesystem::path source;    // the file whose bytes are packed (a followed link's target)
  std::filesystem::path relative;  // its name below the root (a followed link's own name)
};

struct PayloadWalk {
  std::vector<PayloadFile> files;                 // each name once, in the order walked
  std::vector<std::filesystem::path> emptyFolders;  // relative; the topmost of each empty branch
  std::vector<std::string> problems;              // "NAME: reason", one a thing refused
};

// Walks `inputs` (files and folders inside `root`), each folder in sorted order. A symbolic link
// whose target lies inside the root is followed when `followLinks` (its target packed under the
// link's name); every other link, and every file that is neither regular nor a folder, is a
// problem.
PayloadWalk WalkPayload(const std::filesystem::path& root,
                        const std::vector<std::filesystem::path>& inputs, bool followLinks);

// A path as UTF-8 with "/" between its parts, as a packager on Linux reads it.
std::string Utf8Of(const std::filesystem::path& path);

}  // namespace wkpack
