/*
 * Builds a throwaway directory tree, plants links that lead out of its installation folder, and
 * reports what a run altered beyond that folder. The constructor makes the tree and keeps one
 * snapshot of it as the baseline. Reset must come before each run, as the constructor makes
 * neither the installation folder nor the links; ChangesOutside comes after the run and compares a
 * new snapshot with the baseline. Reset doesn't renew the baseline or the files it covers.
 */
#include "tests/fuzz/install_sandbox.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the contents are written before a
// snapshot reads them.
void WriteFile(const fs::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

// The link test comes first because the other tests follow links. A file is described by its whole
// contents, so a change that keeps the length still shows.
std::string Describe(const fs::directory_entry& e) {
  std::error_code ec;
  if (e.is_symlink(ec)) return "link to " + fs::read_symlink(e.path(), ec).string();
  if (e.is_directory(ec)) return "folder";
  if (!e.is_regular_file(ec)) return "something else";
  std::ifstream in(e.path(), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return "file \"" + s.str() + "\"";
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

}  // namespace

InstallSandbox::InstallSandbox() {
  std::string pattern = (fs::temp_directory_path() / "kesto-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's in the string itself, so the root's path is known only after the
  // call.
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
  // Taken last, so that the sentinel files are part of the baseline.
  outside_ = Snapshot();
}

InstallSandbox::~InstallSandbox() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void InstallSandbox::Reset() {
  std::error_code ec;
  // remove_all deletes a link and not its target, so the files outside survive. A leftover link
  // would make Link abort, as create_symlink fails on an existing name.
  fs::remove_all(installFolder(), ec);
  for (const auto& e : fs::directory_iterator(windowsFolder(), ec)) fs::remove_all(e.path(), ec);
  const fs::path inst = installFolder();
  fs::create_directories(inst / "Orvik" / "KORVANTA");
  Link("../outside", inst / "link");
  Link((root_ / "elsewhere").string(), inst / "abs");
  Link("../outside/sentinel.txt", inst / "evil.txt");
  Link("../../../outside/sentinel.ini", inst / "Orvik" / "KORVANTA" / "KORVANTA.ini");
}

std::map<std::string, std::string> InstallSandbox::Snapshot() const {
  std::map<std::string, std::string> found;
  std::error_code ec;
  const fs::path inst = installFolder();
  const fs::path windows = windowsFolder();
  const fs::path scratch = scratchFolder();
  for (auto it = fs::recursive_directory_iterator(root_, ec); it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (ec) break;
    if (it->path() == inst || it->path() == windows || it->path() == scratch) {
      // Without this the iterator would still go down into the skipped folder.
      it.disable_recursion_pending();
      continue;
    }
    found[fs::relative(it->path(), root_).string()] = Describe(*it);
  }
  return found;
}

std::string InstallSandbox::ChangesOutside() const {
  std::string changes;
  std::map<std::string, std::string> now = Snapshot();
  // This pass finds what is gone or changed; only the second, over the new snapshot, can find
  // additions.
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
    // is_regular_file follows links, so a link to a file would pass without the first test.
    if (e.is_symlink(ec) || !e.is_regular_file(ec)) {
      changes += "not an INI file in the Windows directory: " + e.path().filename().string() + "\n";
    }
  }
  return changes;
}

}  // namespace fuzz
