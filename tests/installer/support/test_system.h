// What the installer tests run on: a fresh folder per test, the real system layer of the build
// (the POSIX stand-in natively, the Windows calls under Wine), and a recording layer over it that
// logs every call and can stand in for the package resource, the special folders and the shell.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "installer/system/installer_system.h"
#include "installer/system/system_path.h"

namespace installer::tests {

std::string ToUtf8(const std::u16string& text);
std::u16string ToUtf16(const std::string& utf8);
// A host path from UTF-8 text.
std::filesystem::path U8Path(const std::string& utf8);

// A new empty folder, removed with everything in it when the object goes.
class TestDir {
 public:
  TestDir();
  ~TestDir();
  const std::filesystem::path& host() const { return host_; }
  // The folder in the system layer's path form, without a trailing separator.
  std::u16string system() const;
  // A file's contents, or nullopt when it is not there. `relative` is UTF-8 with "/".
  std::optional<std::string> read(const std::string& relative) const;
  bool exists(const std::string& relative) const;
  void write(const std::string& relative, const std::string& contents) const;

 private:
  std::filesystem::path host_;
};

// The real system layer of this build for a test: natively its special folders, Windows
// directory and drive D: lie in `dir`.
std::unique_ptr<installer::InstallerSystem> MakeRealSystem(const TestDir& dir);

class RecordingSystem final : public installer::InstallerSystem {
 public:
  explicit RecordingSystem(installer::InstallerSystem& real) : real_(real) {}

  // One line a call: "Name arg, arg", text in UTF-8; file writes as "write N", reads of the
  // package file as "read N" when logReads is set.
  std::vector<std::string> log;
  bool logReads = false;
  // When not negative, that read call (counted from 0) on a file opened by OpenForReadA fails
  // without delivering anything.
  int failRead = -1;
  // When set, AcquirePackage gives these bytes; when not, it asks the real layer.
  std::optional<std::vector<std::uint8_t>> package;
  std::map<installer::SpecialFolder, std::u16string> folders;  // overrides
  bool forwardShellRun = false;
  bool forwardMakeDirectoryW = true;  // false: only logged, reported as failed
  bool failCreateShellLink = false;
  bool failQueryPersistFile = false;
  // Called when the package is acquired, inside the install (to act while it runs).
  std::function<void()> atAcquirePackage;
  // When set, freeSpace answers this many bytes for every folder the real layer finds.
  std::optional<std::uint64_t> freeBytes;
  // When set, the disk holds only this many more bytes: a write of files opened for writing
  // past it fails, and lastFault() answers kDiskFull from then on.
  std::optional<std::uint64_t> writableBytes;

  // The index of the first line that starts with `prefix`, or -1.
  int find(const std::string& prefix) const;
  int count(const std::string& prefix) const;

  bool ConvertAnsiName(const char* name, std::u16string* used) override;
  std::unique_ptr<installer::SystemFile> OpenForReadA(const char* name) override;
  std::unique_ptr<installer::SystemFile> CreateAlwaysA(const char* name) override;
  std::unique_ptr<installer::SystemFile> OpenAlwaysTruncatedA(const char* name) override;
  bool RemoveFileA(const char* name) override;
  bool MakeDirectoryA(const char* name) override;
  bool WriteResourceA(const char* target, const char* type, std::uint16_t id,
                      std::uint16_t language, const void* data, std::uint32_t size) override;
  bool WriteIniEntryA(const char* section, const char* key, const char* value,
                      const char* file) override;
  bool AcquirePackage(const std::uint8_t** data, std::uint32_t* size) override;
  void ReleasePackage() override;
  bool MakeDirectoryW(const std::u16string& path) override;
  bool ChangeCurrentDirectory(const std::u16string& path) override;
  bool QueryCurrentDirectory(std::u16string* path) override;
  std::unique_ptr<installer::SystemFile> OpenAlwaysW(const std::u16string& path) override;
  bool RemoveFileW(const std::u16string& path) override;
  installer::SystemFault lastFault() override;
  bool freeSpace(const std::u16string& folder, std::uint64_t* bytes) override;
  int ToAnsi(const std::u16string& text, char* out, int outSize, bool* lossy) override;
  std::u16string SpecialFolderPath(installer::SpecialFolder folder) override;
  void ComInitialize() override;
  void ComUninitialize() override;
  std::unique_ptr<installer::ShellLink> CreateShellLink() override;
  std::intptr_t ShellRun(const char16_t* verb, const std::u16string& file, int show) override;

 private:
  std::unique_ptr<installer::SystemFile> wrap(std::unique_ptr<installer::SystemFile> file,
                                              bool reads, int failRead);
  friend class RecordingFile;
  installer::InstallerSystem& real_;
  bool packageFromReal_ = false;
  bool diskFilled_ = false;
};

}  // namespace installer::tests
