// Files of the POSIX stand-in of the system layer: where a name lies (an open folder and the last
// component in it, found without crossing a link below the current directory), files opened
// unshared as Windows opens them with no sharing, and buffered reads and writes.
#pragma once

#include <sys/types.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "installer/system/installer_system.h"

namespace installer {

// A name placed in the host file system: the folder that holds it, open, and its last
// component. `followLeaf` is false when a link in the last component must not be followed.
class HostPlace {
 public:
  HostPlace() = default;
  HostPlace(const HostPlace&) = delete;
  HostPlace& operator=(const HostPlace&) = delete;
  ~HostPlace();

  // `hostPath` as named: links along it are followed, as the user who typed it meant.
  bool placeAbsolute(const std::string& hostPath);
  // `relative` ("/"-separated) below the host folder `folder` (itself reached as named): every
  // folder along it is opened with O_NOFOLLOW from the one before, so the walk stops at a link
  // instead of crossing it, and the last component is not followed either. "." parts are
  // dropped; ".." is the folder's real parent, never a link.
  bool placeBelow(const std::string& folder, const std::string& relative);

  int dir() const { return dir_; }
  const char* leaf() const { return leaf_.c_str(); }
  // O_NOFOLLOW, or 0 when the last component may be followed.
  int noFollowFlag() const;
  // AT_SYMLINK_NOFOLLOW, or 0.
  int noFollowAtFlag() const;

 private:
  int dir_ = -1;
  std::string leaf_;
  bool followLeaf_ = true;
};

// The files open through one layer. Windows keeps a file opened with no sharing for its
// handle alone: while it is open, opening it again, replacing it or deleting it fails. The
// stand-in does the same for the files it opened, known by device and inode.
class OpenFileTable {
 public:
  bool isOpen(dev_t device, ino_t inode) const { return open_.count({device, inode}) != 0; }
  void add(dev_t device, ino_t inode) { open_.insert({device, inode}); }
  void remove(dev_t device, ino_t inode) { open_.erase({device, inode}); }
  // True when the name at `place` is a file open in the table (a link is never followed).
  bool holdsPlace(const HostPlace& place) const;

 private:
  std::set<std::pair<dev_t, ino_t>> open_;
};

// Opens the regular file at `place` unshared: `flags` as for open(2); O_TRUNC cuts the file
// only once it is known to be open nowhere else. Null when it cannot be opened, is not a
// regular file or is open already.
std::unique_ptr<SystemFile> OpenUnshared(const HostPlace& place, int flags,
                                         const std::shared_ptr<OpenFileTable>& table);

}  // namespace installer
