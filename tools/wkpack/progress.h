// A progress line on standard error for large packages, when standard error is a terminal; and a
// system layer that reports the package bytes the unpacker has read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "installer/system/installer_system.h"

namespace wkpack {

class Progress {
 public:
  explicit Progress(std::string what);
  void Update(std::uint64_t done, std::uint64_t total);
  void Finish();  // ends the line, if one was drawn

 private:
  std::string what_;
  bool terminal_;
  int shown_ = -1;  // the last percentage drawn
};

// Forwards every call to `real`; the file the unpacker reads is counted into `progress`.
class ProgressSystem final : public installer::InstallerSystem {
 public:
  ProgressSystem(installer::InstallerSystem& real, std::uint64_t total, Progress& progress)
      : real_(real), total_(total), progress_(progress) {}

  bool ConvertAnsiName(const char* name, std::u16string* used) override {
    return real_.ConvertAnsiName(name, used);
  }
  std::unique_ptr<installer::SystemFile> OpenForReadA(const char* name) override;
  std::unique_ptr<installer::SystemFile> CreateAlwaysA(const char* name) override {
    return real_.CreateAlwaysA(name);
  }
  std::unique_ptr<installer::SystemFile> OpenAlwaysTruncatedA(const char* name) override {
    return real_.OpenAlwaysTruncatedA(name);
  }
  bool RemoveFileA(const char* name) override { return real_.RemoveFileA(name); }
  bool MakeDirectoryA(const char* name) override { return real_.MakeDirectoryA(name); }
  bool WriteResourceA(const char* target, const char* type, std::uint16_t id,
                      std::uint16_t language, const void* data, std::uint32_t size) override {
    return real_.WriteResourceA(target, type, id, language, data, size);
  }
  bool WriteIniEntryA(const char* section, const char* key, const char* value,
                      const char* file) override {
    return real_.WriteIniEntryA(section, key, value, file);
  }
  bool AcquirePackage(const std::uint8_t** data, std::uint32_t* size) override {
    return real_.AcquirePackage(data, size);
  }
  void ReleasePackage() override { real_.ReleasePackage(); }
  bool MakeDirectoryW(const std::u16string& path) override { return real_.MakeDirectoryW(path); }
  bool ChangeCurrentDirectory(const std::u16string& path) override {
    return real_.ChangeCurrentDirectory(path);
  }
  bool QueryCurrentDirectory(std::u16string* path) override {
    return real_.QueryCurrentDirectory(path);
  }
  std::unique_ptr<installer::SystemFile> OpenAlwaysW(const std::u16string& path) override {
    return real_.OpenAlwaysW(path);
  }
  bool RemoveFileW(const std::u16string& path) override { return real_.RemoveFileW(path); }
  int ToAnsi(const std::u16string& text, char* out, int outSize, bool* lossy) override {
    return real_.ToAnsi(text, out, outSize, lossy);
  }
  std::u16string SpecialFolderPath(installer::SpecialFolder folder) override {
    return real_.SpecialFolderPath(folder);
  }
  void ComInitialize() override { real_.ComInitialize(); }
  void ComUninitialize() override { real_.ComUninitialize(); }
  std::unique_ptr<installer::ShellLink> CreateShellLink() override {
    return real_.CreateShellLink();
  }
  std::intptr_t ShellRun(const char16_t* verb, const std::u16string& file, int show) override {
    return real_.ShellRun(verb, file, show);
  }

 private:
  installer::InstallerSystem& real_;
  std::uint64_t total_;
  Progress& progress_;
};

}  // namespace wkpack
