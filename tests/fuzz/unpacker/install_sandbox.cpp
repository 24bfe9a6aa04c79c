/*
 * Builds a temporary directory tree and finds changes in it by comparing lstat stamps. The
 * constructor makes the folders and files, plants the links and then records how everything
 * outside looks; that record is never renewed. Reset() comes before a run and rebuilds just what
 * the last one altered, and ChangesOutside() comes after it. The latter reads the tree in full
 * only when a stamp differs, so an uneventful run costs a few lstat calls.
 */
#include "tests/fuzz/unpacker/install_sandbox.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "tests/fuzz/folder_entries.h"

namespace installer::tests {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

// The link's place must be empty, since create_symlink fails on an existing name, and a failure
// here ends the process.
void Link(const std::string& target, const fs::path& link) {
  std::error_code ec;
  fs::create_symlink(target, link, ec);
  if (ec) {
    std::fprintf(stderr, "fuzz: cannot plant the link %s: %s\n", link.c_str(),
                 ec.message().c_str());
    std::abort();
  }
}

}  // namespace

// The change time catches a rewrite of equal size whose modification time was set back. Access
// time is left out, so reading a file is no change.
bool InstallSandbox::Stamp::operator==(const Stamp& o) const {
  return exists == o.exists && mode == o.mode && inode == o.inode && size == o.size &&
         modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
         changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
}

InstallSandbox::Stamp InstallSandbox::StampOf(const std::string& path) {
  struct stat st {};
  Stamp stamp;
  // lstat stamps a link itself, not its target. A missing path gives the default stamp, so two
  // missing paths compare equal.
  if (::lstat(path.c_str(), &st) != 0) return stamp;
  stamp.exists = true;
  stamp.mode = st.st_mode;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  stamp.modified = st.st_mtim;
  stamp.changed = st.st_ctim;
  return stamp;
}

std::string InstallSandbox::Said(const Stamp& s) {
  if (!s.exists) return "nothing";
  // The mode is printed in decimal: 0755 reads as 493.
  return std::string(S_ISDIR(s.mode)   ? "folder"
                     : S_ISLNK(s.mode) ? "link"
                                       : "file") +
         " mode " + std::to_string(s.mode & 07777) + " inode " + std::to_string(s.inode) +
         " size " + std::to_string(s.size) + " changed " + std::to_string(s.changed.tv_sec) + "." +
         std::to_string(s.changed.tv_nsec);
}

InstallSandbox::InstallSandbox() {
  // mkdtemp writes the final name over the X's, so it needs this writable string.
  std::string pattern = (fs::temp_directory_path() / "kesto-fuzz-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    std::perror("fuzz: mkdtemp");
    std::abort();
  }
  root_ = pattern;
  installFolder_ = (root_ / "drive_d" / "Program Files").string();
  windowsFolder_ = (root_ / "Windows").string();
  scratchFolder_ = (root_ / "scratch").string();
  fs::create_directories(root_ / "drive_d" / "outside");
  fs::create_directories(root_ / "drive_z");
  fs::create_directories(root_ / "elsewhere");
  fs::create_directories(windowsFolder_);
  fs::create_directories(scratchFolder_);
  WriteFile(root_ / "drive_d" / "outside" / "sentinel.txt", "sentinel");
  WriteFile(root_ / "drive_d" / "outside" / "sentinel.ini", "[Main]\r\nServer=kept\r\n");
  WriteFile(root_ / "elsewhere" / "kept.txt", "kept");
  // Everything is made before the stamps are taken, because a new entry alters the stamp of the
  // folder that holds it.
  fs::create_directories(installFolder_);
  Plant();
  windows_ = StampOf(windowsFolder_);
  Describe(root_.string(), "", &outsideSaid_);
  for (const auto& [relative, said] : outsideSaid_) {
    const std::string path = relative.empty() ? root_.string() : (root_ / relative).string();
    outside_.emplace_back(path, StampOf(path));
  }
}

InstallSandbox::~InstallSandbox() {
  // remove_all deletes links without following them, and the error code keeps a failure from
  // throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void InstallSandbox::Plant() {
  const fs::path inst = installFolder_;
  // Filled once, in an order the code below relies on: entries 4, 5 and 6 are Orvik, KORVANTA and
  // the INI link. Entry 0 is the installation folder itself, so a new or removed entry there shows
  // in its stamp.
  if (planted_.empty()) {
    for (const char* relative : {"", "/link", "/abs", "/evil.txt", "/Orvik", "/Orvik/KORVANTA",
                                 "/Orvik/KORVANTA/KORVANTA.ini"}) {
      planted_.emplace_back(installFolder_ + relative, Stamp{});
    }
  }
  RemoveEntriesOf(installFolder_);
  ::mkdir(planted_[4].first.c_str(), 0755);
  ::mkdir(planted_[5].first.c_str(), 0755);
  // A relative target counts from the folder that holds the link. The INI link lies in Program
  // Files/Orvik/KORVANTA, so its three steps up end in drive_d.
  Link("../outside", inst / "link");
  Link((root_ / "elsewhere").string(), inst / "abs");
  Link("../outside/sentinel.txt", inst / "evil.txt");
  Link("../../../outside/sentinel.ini", planted_[6].first);
  // Stamped last, since making the links changed the folders around them.
  for (auto& [path, stamp] : planted_) stamp = StampOf(path);
}

bool InstallSandbox::Planted() const {
  for (const auto& [path, stamp] : planted_) {
    if (!(StampOf(path) == stamp)) return false;
  }
  return true;
}

void InstallSandbox::Reset() {
  if (!Planted()) Plant();
  if (!(StampOf(windowsFolder_) == windows_)) {
    RemoveEntriesOf(windowsFolder_);
    // Emptying the folder changes its own times, so the old stamp would no longer match.
    windows_ = StampOf(windowsFolder_);
  }
}

void InstallSandbox::Describe(const std::string& path, const std::string& relative,
                              std::map<std::string, std::string>* found) const {
  // These three may change during a run. They are compared as text, so path must be spelled as the
  // constructor spelled them.
  if (path == installFolder_ || path == windowsFolder_ || path == scratchFolder_) return;
  const Stamp stamp = StampOf(path);
  std::string said = Said(stamp);
  std::error_code ec;
  if (S_ISLNK(stamp.mode)) said += " to " + fs::read_symlink(path, ec).string();
  if (S_ISREG(stamp.mode)) {
    std::ifstream in(path, std::ios::binary);
    said += " holding \"" + std::string(std::istreambuf_iterator<char>(in), {}) + "\"";
  }
  (*found)[relative] = said;
  // A link to a folder is not a folder to lstat, so the walk never leaves the root through one or
  // goes round in circles.
  if (!S_ISDIR(stamp.mode)) return;
  for (const auto& e : fs::directory_iterator(path, ec)) {
    const std::string name = e.path().filename().string();
    Describe(path + "/" + name, relative.empty() ? name : relative + "/" + name, found);
  }
}

std::string InstallSandbox::ChangesOutside() const {
  // Every path outside is stamped as it was made: a folder's stamp changes with its entries,
  // so a new file anywhere outside changes the stamp of the folder that holds it.
  bool same = true;
  for (const auto& [path, stamp] : outside_) {
    if (!(StampOf(path) == stamp)) same = false;
  }
  std::string changes;
  if (!same) {
    std::map<std::string, std::string> now;
    Describe(root_.string(), "", &now);
    for (const auto& [name, what] : outsideSaid_) {
      auto it = now.find(name);
      // A folder that merely differs is passed over, as the entry made or removed in it gets its
      // own line.
      if (it == now.end()) {
        changes += "gone: " + name + "\n";
      } else if (it->second != what && !S_ISDIR(StampOf((root_ / name).string()).mode)) {
        changes += "changed: " + name + " (" + what + " -> " + it->second + ")\n";
      }
    }
    for (const auto& [name, what] : now) {
      if (!outsideSaid_.count(name)) changes += "new: " + name + " (" + what + ")\n";
    }
    // Reached, for example, when a file was made and deleted again, or a folder's mode changed.
    if (changes.empty()) changes = "a folder outside changed, and nothing in it\n";
  }
  // The folder was empty when stamped, so an equal stamp means there is nothing to list.
  if (!(StampOf(windowsFolder_) == windows_)) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(windowsFolder_, ec)) {
      // The link test is needed because is_regular_file follows links and would accept one that
      // names a regular file.
      if (e.is_symlink(ec) || !e.is_regular_file(ec)) {
        changes +=
            "not an INI file in the Windows directory: " + e.path().filename().string() + "\n";
      }
    }
  }
  return changes;
}

}  // namespace installer::tests
