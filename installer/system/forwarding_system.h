// A system layer that hands every call to another one, and a file that does the same: the base of
// layers that watch or count what the installer does (wkpack's progress, the fuzz target) and
// override only the calls they look at.
#pragma once

#include <memory>
#include <string>

#include "installer/system/installer_system.h"

namespace installer {

// Owns the file it wraps and passes each call on with arguments and result unchanged. A derived
// class can override Write, say, to count bytes and call the base to do the work. Destroying the
// wrapper destroys the real file too, which closes it unchecked if Close() was not called.
class ForwardingFile : public SystemFile {
 public:
  // `real` must not be null, since each call goes straight through it. The opening calls give null
  // on failure, so a layer tests their result before wrapping it.
  explicit ForwardingFile(std::unique_ptr<SystemFile> real) : real_(std::move(real)) {}
  bool Close() override { return real_->Close(); }
  bool Read(void* buffer, std::uint32_t size, std::uint32_t* got) override {
    return real_->Read(buffer, size, got);
  }
  bool Write(const void* buffer, std::uint32_t size, std::uint32_t* written) override {
    return real_->Write(buffer, size, written);
  }
  bool Size(std::uint64_t* size) override { return real_->Size(size); }

 private:
  std::unique_ptr<SystemFile> real_;
};

class ForwardingSystem : public InstallerSystem {
 public:
  explicit ForwardingSystem(InstallerSystem& real) : real_(real) {}

  bool ConvertAnsiName(const char* name, std::u16string* used) override {
    return real_.ConvertAnsiName(name, used);
  }
  std::unique_ptr<SystemFile> OpenForReadA(const char* name) override {
    return real_.OpenForReadA(name);
  }
  std::unique_ptr<SystemFile> CreateAlwaysA(const char* name) override {
    return real_.CreateAlwaysA(name);
  }
  std::unique_ptr<SystemFile> OpenAlwaysTruncatedA(const char* name) override {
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
  std::unique_ptr<SystemFile> OpenAlwaysW(const std::u16string& path) override {
    return real_.OpenAlwaysW(path);
  }
  bool RemoveFileW(const std::u16string& path) override { return real_.RemoveFileW(path); }
  SystemFault lastFault() override { return real_.lastFault(); }
  bool freeSpace(const std::u16string& folder, std::uint64_t* bytes) override {
    return real_.freeSpace(folder, bytes);
  }
  int ToAnsi(const std::u16string& text, char* out, int outSize, bool* lossy) override {
    return real_.ToAnsi(text, out, outSize, lossy);
  }
  std::u16string SpecialFolderPath(SpecialFolder folder) override {
    return real_.SpecialFolderPath(folder);
  }
  void ComInitialize() override { real_.ComInitialize(); }
  void ComUninitialize() override { real_.ComUninitialize(); }
  std::unique_ptr<ShellLink> CreateShellLink() override { return real_.CreateShellLink(); }
  std::intptr_t ShellRun(const char16_t* verb, const std::u16string& file, int show) override {
    return real_.ShellRun(verb, file, show);
  }

 private:
  // Borrowed, not owned: the real layer has to outlive this one.
  InstallerSystem& real_;
};

}  // namespace installer
