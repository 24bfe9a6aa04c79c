// The fuzz target's file system: one temporary root per process, with drive D: (and Z:) mapped
// into it, the installation folder "D:\Program Files" holding links planted before every run,
// and the files those links name outside it. After each run it tells whether anything outside
// the installation folder exists or changed.
//
//   root/drive_d/Program Files/          the installation folder, made anew for every input
//       link      -> ../outside          a link to a folder outside
//       abs       -> root/elsewhere      the same by an absolute path
//       evil.txt  -> ../outside/sentinel.txt
//       Orvik/KORVANTA/KORVANTA.ini -> ../../../outside/sentinel.ini
//   root/drive_d/outside/, root/elsewhere/, root/drive_z/   what must stay as it is
//   root/Windows/                        the Windows directory: INI names without a folder
//   root/scratch/                        the fuzz target's own files (the input for verify)
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace installer::tests {

class InstallSandbox {
 public:
  InstallSandbox();   // makes the root and the files outside
  ~InstallSandbox();  // removes the root
  InstallSandbox(const InstallSandbox&) = delete;
  InstallSandbox& operator=(const InstallSandbox&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path installFolder() const { return installFolder_; }
  std::filesystem::path windowsFolder() const { return windowsFolder_; }
  std::filesystem::path scratchFolder() const { return scratchFolder_; }

  // Empties the installation folder and the Windows directory and plants the links again.
  void Reset();

  // What differs outside the installation folder from how it was made, one line a difference;
  // empty when nothing. The Windows directory may hold files written as INI files, no more.
  std::string ChangesOutside() const;

 private:
  // What lies at a path now, by lstat: a file made, removed, replaced, written or given another
  // mode there changes it, and so does an entry made or removed in a folder.
  struct Stamp {
    bool exists = false;
    mode_t mode = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};
    bool operator==(const Stamp& o) const;
  };
  static Stamp StampOf(const std::string& path);
  static std::string Said(const Stamp& stamp);

  // What lies at `path`, below the root as `relative`, with everything below it when it is a
  // folder (but the installation folder, the Windows directory and the scratch folder).
  void Describe(const std::string& path, const std::string& relative,
                std::map<std::string, std::string>* found) const;
  // The installation folder as planted: its links and its folders. Planted anew only when the
  // install changed something there.
  void Plant();
  bool Planted() const;

  std::filesystem::path root_;
  std::string installFolder_, windowsFolder_, scratchFolder_;
  std::vector<std::pair<std::string, Stamp>> outside_;  // host path -> its stamp
  std::map<std::string, std::string> outsideSaid_;      // relative path -> what it was
  std::vector<std::pair<std::string, Stamp>> planted_;  // host path -> its stamp, as planted
  Stamp windows_;                                       // the Windows directory's, when emptied
};

}  // namespace installer::tests
