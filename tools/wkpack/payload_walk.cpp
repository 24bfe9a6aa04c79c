/*
 * Turns the paths a packager names into a list of files, refusals and empty folders. WalkPayload
 * reduces each input to a path on disk and a name below the canonical root, and gives both to one
 * Walker. Visit looks at a thing without following links and hands it on; Folder calls Visit again
 * for its entries, and Link sends a target it accepts through the same choice by type. The inputs
 * share the walker's name set and output, so a file reached twice is packed once. A refusal is
 * noted and the walk goes on.
 */
#include "tools/wkpack/payload_walk.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "installer/package_names.h"
#include "installer/system/host_text.h"

namespace wkpack {
namespace {

namespace fs = std::filesystem;

// What a file that is neither regular nor a folder is, in a message.
const char* KindOf(fs::file_type type) {
  switch (type) {
    case fs::file_type::fifo: return "a FIFO (named pipe)";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::block: return "a block device";
    case fs::file_type::character: return "a character device";
    default: return "a special file";
  }
}

bool NamesDevice(const fs::path& name) {
  std::u8string u = name.u8string();
  return installer::JudgeUsedName(installer::Utf8ToUtf16(std::string(u.begin(), u.end()))) ==
         installer::NameFault::kDevice;
}

// True when `path` (canonical) is `root` (canonical) or lies below it.
bool Inside(const fs::path& path, const fs::path& root) {
  // Compares whole parts, not characters: from "/a/b", "/a/bc" is "../bc" and so outside. Equal
  // paths give "." and count as inside; an empty result means no relative path exists.
  fs::path relative = path.lexically_relative(root);
  return !relative.empty() && *relative.begin() != "..";
}

// The root must be canonical, since Link compares canonical targets with it. The output is
// borrowed and must outlive the walker.
class Walker {
 public:
  Walker(const fs::path& root, bool followLinks, PayloadWalk* out)
      : root_(root), followLinks_(followLinks), out_(out) {}

  // One thing of the payload, `path` on disk, named `relative` below the root. Returns the
  // number of files packed from it.
  std::size_t Visit(const fs::path& path, const fs::path& relative) {
    std::error_code ec;
    fs::file_status status = fs::symlink_status(path, ec);
    if (ec && NamesDevice(relative.filename())) {
      // Windows opens the device for such a name, so it cannot be looked at; it is refused by
      // its name with the other files.
      return File(path, relative);
    }
    if (ec) return Problem(relative, "cannot be read (" + ec.message() + ")");
    if (fs::is_symlink(status)) return Link(path, relative);
    return Thing(path, relative, status.type());
  }

 private:
  std::size_t Thing(const fs::path& path, const fs::path& relative, fs::file_type type) {
    if (type == fs::file_type::regular) return File(path, relative);
    if (type == fs::file_type::directory) return Folder(path, relative);
    return Problem(relative, std::string("is ") + KindOf(type) +
                                 ": a package holds regular files and the folders they lie in");
  }

  std::size_t File(const fs::path& source, const fs::path& relative) {
    // A repeat still counts as one file. With the inputs "a/x" and then "a", returning 0 would
    // make "a" look empty.
    if (!names_.insert(relative).second) return 1;  // given twice: packed once
    out_->files.push_back({source, relative});
    return 1;
  }

  std::size_t Folder(const fs::path& path, const fs::path& relative) {
    std::error_code ec;
    fs::path real = fs::canonical(path, ec);
    if (ec) return Problem(relative, "cannot be read (" + ec.message() + ")");
    // Canonical paths show a loop under whatever name it is reached. Only the folders now open are
    // compared, so two links to one folder are both walked when neither lies inside it.
    if (std::find(walking_.begin(), walking_.end(), real) != walking_.end()) {
      return Problem(relative, "is a link to a folder that holds it: following it never ends");
    }
    // The names are gathered first, so a folder that fails halfway adds no files, and the order
    // does not depend on the file system. Sorting goes by UTF-8 bytes: "B" comes before "a".
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
      entries.push_back(it->path().filename());
    }
    if (ec) return Problem(relative, "cannot be read (" + ec.message() + ")");
    std::sort(entries.begin(), entries.end(),
              [](const fs::path& a, const fs::path& b) { return Utf8Of(a) < Utf8Of(b); });

    walking_.push_back(real);
    std::size_t files = 0;
    // Below a followed link the two paths differ: the first runs through the target, the second
    // through the link's name.
    for (const fs::path& name : entries) files += Visit(path / name, relative / name);
    walking_.pop_back();
    // Refused things count as 0, so a folder holding nothing else comes here too. The root, whose
    // name is empty, is never listed.
    if (files == 0 && !relative.empty()) {
      // This folder stands for the empty folders below it.
      out_->emptyFolders.erase(
          std::remove_if(out_->emptyFolders.begin(), out_->emptyFolders.end(),
                         [&](const fs::path& p) { return Inside(p, relative); }),
          out_->emptyFolders.end());
      if (std::find(out_->emptyFolders.begin(), out_->emptyFolders.end(), relative) ==
          out_->emptyFolders.end()) {
        out_->emptyFolders.push_back(relative);
      }
    }
    return files;
  }

  std::size_t Link(const fs::path& path, const fs::path& relative) {
    std::error_code ec;
    // The link's text is read before it is resolved, because a link to nothing leaves no target to
    // name.
    const std::string text = Utf8Of(fs::read_symlink(path, ec));
    fs::path target = fs::canonical(path, ec);
    if (ec) return Problem(relative, "is a symbolic link to nothing (" + text + ")");
    // The target is the end of the whole chain of links, so a link that leaves the root by way of
    // another is refused too. This comes before the option is looked at, which therefore cannot
    // allow it.
    if (!Inside(target, root_)) {
      return Problem(relative, "is a symbolic link to " + Utf8Of(target) +
                                   ", outside the payload: copy the file into the payload if it "
                                   "belongs to it");
    }
    const std::string inside = Utf8Of(target.lexically_relative(root_));
    if (!followLinks_) {
      return Problem(relative, "is a symbolic link (to " + inside +
                                   " in the payload), and the installer makes no links: give "
                                   "--follow-links to install what it points at under its name");
    }
    fs::file_status status = fs::status(target, ec);
    if (ec) return Problem(relative, "is a symbolic link to " + inside + ", which cannot be read");
    return Thing(target, relative, status.type());
  }

  // Returns 0 so that callers can pass it on as their count of packed files.
  std::size_t Problem(const fs::path& relative, const std::string& what) {
    out_->problems.push_back((relative.empty() ? Utf8Of(root_) : Utf8Of(relative)) + ": " + what);
    return 0;
  }

  fs::path root_;
  bool followLinks_;
  PayloadWalk* out_;
  std::vector<fs::path> walking_;  // the folders being walked, canonical, outermost first
  // Names below the root taken so far, over all inputs.
  std::set<fs::path> names_;
};

}  // namespace

std::string Utf8Of(const fs::path& path) {
  std::u8string u = path.generic_u8string();
  return std::string(u.begin(), u.end());
}

PayloadWalk WalkPayload(const fs::path& root, const std::vector<fs::path>& inputs,
                        bool followLinks) {
  PayloadWalk out;
  std::error_code ec;
  fs::path realRoot = fs::canonical(root, ec);
  if (ec) {
    out.problems.push_back(Utf8Of(root) + ": the root cannot be read (" + ec.message() + ")");
    return out;
  }
  Walker walker(realRoot, followLinks, &out);
  for (const fs::path& input : inputs) {
    if (input.empty()) {
      out.problems.push_back("\"\": an empty path is neither a file nor a folder");
      continue;
    }
    // The input's own name is taken as given: only what lies below it is resolved.
    fs::path absolute = fs::absolute(input).lexically_normal();
    // Only the parent is resolved, so that an input which is itself a link reaches Visit as a
    // link.
    fs::path parent = fs::canonical(absolute.parent_path(), ec);
    if (ec) {
      out.problems.push_back(Utf8Of(input) + ": is neither a file nor a folder");
      continue;
    }
    // "data/" has no last name and its parent path is "data" itself, so it is already resolved in
    // full.
    fs::path path = absolute.has_filename() ? parent / absolute.filename() : parent;
    // The root given by another name (a link to it) is the root.
    if (fs::canonical(path, ec) == realRoot) path = realRoot;
    fs::path relative = path.lexically_relative(realRoot);
    if (relative.empty() || *relative.begin() == "..") {
      out.problems.push_back(Utf8Of(input) + ": is not inside the root " + Utf8Of(realRoot));
      continue;
    }
    // The root is "." here; an empty name keeps its entries "x" rather than "./x", and is what
    // Folder and Problem test for.
    if (relative == ".") relative.clear();
    // Does not follow links, so a link to nothing passes and gets the more exact message from
    // Link.
    if (!fs::exists(fs::symlink_status(path, ec))) {
      out.problems.push_back(Utf8Of(input) + ": is neither a file nor a folder");
      continue;
    }
    walker.Visit(path, relative);
  }
  return out;
}

}  // namespace wkpack
