/*
 * Turns fuzz input into a real folder tree on disk and keeps a list of what was made. The
 * constructor draws a kind, a parent folder and a name for each entry, and Make creates it,
 * recording it only on success. Folders and regular files are remembered so that later entries can
 * be placed in them or linked to them, which makes the order of creation matter. An entry stays
 * plain only if both its name and its kind are.
 */
#include "tests/fuzz/wkpack_create/payload_tree.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace installer::tests {
namespace {

// Pieces of names. The plain ones make names wkpack create must take; every other piece may make
// a name it refuses (and then names in its message).
// clang-format off
const char* const kPlain[] = {"a", "b", "c", "d", "e", "f", "0", "1", "2", "3",
                              "物流", "数据", "-", "_", "."};
const char* const kOther[] = {
    "A", "B", " ", "?", "*", "<", ">", "|", "\"", ":", "\\", "\x01", "\t",
    "\xff",          // no UTF-8
    "\xc3",          // UTF-8 cut short
    "é", "ก", "😀",  // in code page 936, not in it, a surrogate pair in UTF-16
    "CON", "nul", "aux.txt", "COM1", "tmppack.wkp", "~", "..",
    nullptr,  // a long run of "x"
};
// clang-format on

std::string Join(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

// O_EXCL makes a name that is already taken fail, so no entry overwrites another. The bytes step
// by 31 modulo 256: seed 7 gives 7, 38, 69.
bool WriteBytes(const std::string& path, std::size_t size, unsigned char seed) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(seed + i * 31);
  const bool ok = ::write(fd, bytes.data(), size) == static_cast<ssize_t>(size);
  ::close(fd);
  return ok;
}

}  // namespace

void FeelFileModes() {
  static const bool done = [] {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) == 0) {
      // Only the effective set of the first word, capabilities 0 to 31, is changed; the rest goes
      // back as capget returned it.
      data[0].effective &=
          ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
      ::syscall(SYS_capset, &header, data);
    }
    return true;
  }();
  (void)done;
}

// folders_ starts with the root's empty name, so there is a parent to draw even for the first
// entry.
PayloadTree::PayloadTree(const std::string& root, FuzzInput& in, bool followLinks)
    : root_(root), followLinks_(followLinks), folders_{""} {
  const std::size_t count = in.below(40);
  for (std::size_t i = 0; i < count && !in.done(); ++i) {
    const std::size_t choice = in.below(16);
    const EntryKind kind = choice < 6    ? EntryKind::kFile
                           : choice < 10 ? EntryKind::kFolder
                           : choice < 11 ? EntryKind::kHardLink
                           : choice < 14 ? EntryKind::kLink
                           : choice < 15 ? EntryKind::kUnreadable
                                         : EntryKind::kFifo;
    bool plain = true;
    const std::string folder = folders_[in.below(folders_.size())];
    const std::string relative = Join(folder, Name(in, &plain));
    const std::size_t before = entries_.size();
    // A taken or overlong name, or a link with no file to point at, just costs this turn.
    if (!Make(relative, kind, in)) continue;
    for (std::size_t e = before; e < entries_.size(); ++e) entries_[e].plain &= plain;
  }
}

// Each piece has at least one byte and none holds a "/", so the name is never empty and stays a
// single path component.
std::string PayloadTree::Name(FuzzInput& in, bool* plain) {
  std::string name;
  const std::size_t pieces = 1 + in.below(6);
  for (std::size_t i = 0; i < pieces; ++i) {
    if (in.below(5) != 0) {
      name += kPlain[in.below(std::size(kPlain))];
      continue;
    }
    *plain = false;
    const char* piece = kOther[in.below(std::size(kOther))];
    name += piece ? std::string(piece) : std::string(60 + in.below(190), 'x');
  }
  // A name ending in a dot is no plain name; nor are "." and "..", which name no new entry.
  if (name.back() == '.') *plain = false;
  return name;
}

bool PayloadTree::Make(const std::string& relative, EntryKind kind, FuzzInput& in) {
  const std::string path = root_ + "/" + relative;
  // At most seven parts: "a/b/c/d/e/f/g" has six slashes and passes.
  if (relative.size() > 900 || std::count(relative.begin(), relative.end(), '/') > 6) return false;
  switch (kind) {
    case EntryKind::kFile: {
      const std::size_t sizes[] = {0, 1 + in.below(16), in.below(300),
                                   1000 + std::size_t{in.word()} % 4000, 70000};
      if (!WriteBytes(path, sizes[in.below(5)], in.byte())) return false;
      entries_.push_back({relative, kind, true});
      files_.push_back(relative);
      return true;
    }
    case EntryKind::kFolder:
      if (::mkdir(path.c_str(), 0755) != 0) return false;
      entries_.push_back({relative, kind, true});
      folders_.push_back(relative);
      return true;
    case EntryKind::kHardLink: {
      if (files_.empty()) return false;
      const std::string target = root_ + "/" + files_[in.below(files_.size())];
      if (::link(target.c_str(), path.c_str()) != 0) return false;
      entries_.push_back({relative, kind, true});
      files_.push_back(relative);
      return true;
    }
    case EntryKind::kLink: {
      // Inside links are followed when create is told so, unless they lead in circles (which
      // PayloadTree::plain() finds).
      std::string target;
      bool inside = false;
      // A relative target is resolved from the link's own folder: for "a/b/c" the depth is 2, and
      // "../../" leads back to the root.
      const std::size_t depth = std::count(relative.begin(), relative.end(), '/');
      std::string up;
      for (std::size_t i = 0; i < depth; ++i) up += "../";
      switch (in.below(6)) {
        case 0:
          if (files_.empty()) return false;
          target = files_[in.below(files_.size())];
          inside = true;
          break;
        case 1:
          target = folders_[in.below(folders_.size())];
          inside = true;
          break;
        case 2:
          target = root_ + "/../outside.txt";
          break;
        case 3:
          target = "nothing-there";
          break;
        case 4:
          // For "a/x" this is the root; for a link directly below the root it is the folder above
          // the tree.
          target = "..";
          break;
        default:
          target = path;
          break;  // itself
      }
      if (inside)
        target = in.below(2) ? root_ + "/" + target : up + (target.empty() ? "." : target);
      if (::symlink(target.c_str(), path.c_str()) != 0) return false;
      // No link is plain unless create is told to follow links.
      entries_.push_back({relative, kind, inside && followLinks_});
      return true;
    }
    case EntryKind::kUnreadable: {
      if (in.below(2)) {
        if (!WriteBytes(path, 1 + in.below(8), 7)) return false;
        ::chmod(path.c_str(), 0);
      } else {
        if (::mkdir(path.c_str(), 0755) != 0) return false;
        // Written before the chmod, since the mode may bar it afterwards. The folder stays out of
        // folders_, so no later entry is placed in it.
        WriteBytes(path + "/inside.txt", 3, 9);
        const mode_t modes[] = {0, 0100, 0400, 0200};
        ::chmod(path.c_str(), modes[in.below(4)]);
      }
      entries_.push_back({relative, kind, false});
      return true;
    }
    case EntryKind::kFifo:
      if (::mkfifo(path.c_str(), 0644) != 0) return false;
      entries_.push_back({relative, kind, false});
      return true;
  }
  return false;
}

// Only reads the flags, so it is true for an empty tree and does not see circles made by followed
// folder links; CreateOnce clears its own flag in both cases.
bool PayloadTree::plain() const {
  for (const TreeEntry& e : entries_) {
    if (!e.plain) return false;
  }
  return true;
}

}  // namespace installer::tests
