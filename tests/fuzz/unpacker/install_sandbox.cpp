#include "tests/fuzz/unpacker/install_sandbox.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <system_error>

namespace installer::tests {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

void Link(const std::string& target, const fs::path& link) {
  std::error_code ec;
  fs::create_symlink(target, link, ec);
  if (ec) {
    std::fprintf(stderr, "fuzz: cannot plant the link %s: %s\n", link.c_str(),
                 ec.message().c_str());
    std::abort();
  }
}

// True when `link` is a symbolic link to `target`.
bool Planted(const fs::path& link, const std::string& target) {
  std::error_code ec;
  return fs::read_symlink(link, ec) == target && !ec;
}

// True when `folder` holds exactly the entries named.
bool OnlyEntries(const fs::path& folder, std::set<std::string> names) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    if (names.erase(e.path().filename().string()) == 0) return false;
  }
  return !ec && names.empty();
}

}  // namespace

InstallSandbox::InstallSandbox() {
  std::string pattern = (fs::temp_directory_path() / "kesto-fuzz-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    std::perror("fuzz: mkdtemp");
    std::abort();
  }
  root_ = pattern;
  fs::create_directories(root_ / "drive_d" / "outside");
  fs::create_directories(root_ / "drive_z");
  fs::create_directories(root_ / "elsewhere");
  fs::create_directories(windowsFolder());
  fs::create_directories(scratchFolder());
  WriteFile(root_ / "drive_d" / "outside" / "sentinel.txt", "sentinel");
  WriteFile(root_ / "drive_d" / "outside" / "sentinel.ini", "[Main]\r\nServer=kept\r\n");
  WriteFile(root_ / "elsewhere" / "kept.txt", "kept");
  outside_ = Snapshot();
}

InstallSandbox::~InstallSandbox() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void InstallSandbox::Reset() {
  // What the install left goes, and the planted links stay where the install left them alone
  // (making them again for every input costs more than the install).
  std::error_code ec;
  const fs::path inst = installFolder();
  const fs::path program = inst / "Orvik" / "KORVANTA";
  for (const auto& e : fs::directory_iterator(windowsFolder(), ec)) fs::remove_all(e.path(), ec);
  const bool kept = Planted(inst / "link", "../outside") &&
                    Planted(inst / "abs", (root_ / "elsewhere").string()) &&
                    Planted(inst / "evil.txt", "../outside/sentinel.txt") &&
                    Planted(program / "KORVANTA.ini", "../../../outside/sentinel.ini") &&
                    OnlyEntries(inst, {"link", "abs", "evil.txt", "Orvik"}) &&
                    OnlyEntries(inst / "Orvik", {"KORVANTA"}) &&
                    OnlyEntries(program, {"KORVANTA.ini"});
  if (kept) return;
  fs::remove_all(inst, ec);
  fs::create_directories(program);
  Link("../outside", inst / "link");
  Link((root_ / "elsewhere").string(), inst / "abs");
  Link("../outside/sentinel.txt", inst / "evil.txt");
  Link("../../../outside/sentinel.ini", program / "KORVANTA.ini");
}

// Every file, folder and link below `folder` (but the installation folder, the Windows
// directory and the scratch folder), with what it is: its type and mode, inode, and for what is
// not a folder its size and times of change, which any write, replacement or change of mode
// alters. (A folder's times change with its entries, which are listed themselves.)
void InstallSandbox::Describe(const std::string& folder, const std::string& relative,
                              std::map<std::string, std::string>* found) const {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = folder + "/" + name;
    const std::string rel = relative.empty() ? name : relative + "/" + name;
    if (path == installFolder().string() || path == windowsFolder().string() ||
        path == scratchFolder().string()) {
      continue;
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) continue;
    std::string what = std::to_string(st.st_mode) + " " + std::to_string(st.st_ino);
    if (!S_ISDIR(st.st_mode)) {
      what += " " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
              std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_ctim.tv_sec) +
              "." + std::to_string(st.st_ctim.tv_nsec);
    }
    std::error_code ec;
    if (S_ISLNK(st.st_mode)) what += " -> " + fs::read_symlink(path, ec).string();
    (*found)[rel] = what;
    if (S_ISDIR(st.st_mode)) Describe(path, rel, found);
  }
  ::closedir(dir);
}

std::map<std::string, std::string> InstallSandbox::Snapshot() const {
  std::map<std::string, std::string> found;
  Describe(root_.string(), "", &found);
  return found;
}

std::string InstallSandbox::ChangesOutside() const {
  std::string changes;
  std::map<std::string, std::string> now = Snapshot();
  for (const auto& [name, what] : outside_) {
    auto it = now.find(name);
    if (it == now.end()) {
      changes += "gone: " + name + "\n";
    } else if (it->second != what) {
      changes += "changed: " + name + " (" + what + " -> " + it->second + ")\n";
    }
  }
  for (const auto& [name, what] : now) {
    if (!outside_.count(name)) changes += "new: " + name + " (" + what + ")\n";
  }
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(windowsFolder(), ec)) {
    if (e.is_symlink(ec) || !e.is_regular_file(ec)) {
      changes += "not an INI file in the Windows directory: " + e.path().filename().string() + "\n";
    }
  }
  return changes;
}

}  // namespace installer::tests
