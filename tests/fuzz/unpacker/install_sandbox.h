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

#include <filesystem>
#include <map>
#include <string>

namespace installer::tests {

class InstallSandbox {
 public:
  InstallSandbox();   // makes the root and the files outside
  ~InstallSandbox();  // removes the root
  InstallSandbox(const InstallSandbox&) = delete;
  InstallSandbox& operator=(const InstallSandbox&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path installFolder() const { return root_ / "drive_d" / "Program Files"; }
  std::filesystem::path windowsFolder() const { return root_ / "Windows"; }
  std::filesystem::path scratchFolder() const { return root_ / "scratch"; }

  // Empties the installation folder and the Windows directory and plants the links again.
  void Reset();

  // What differs outside the installation folder from how it was made, one line a difference;
  // empty when nothing. The Windows directory may hold files written as INI files, no more.
  std::string ChangesOutside() const;

 private:
  std::map<std::string, std::string> Snapshot() const;
  void Describe(const std::string& folder, const std::string& relative,
                std::map<std::string, std::string>* found) const;

  std::filesystem::path root_;
  std::map<std::string, std::string> outside_;  // relative path -> what it is
};

}  // namespace installer::tests
