// What the unpack did, as the fuzz target sees it: a system layer over the real one that notes
// every host path a file call names, how far into the package the unpacker had read when it
// made the call, and whether the file system refused something (a file that could not be
// opened, or written, for reasons no package check can foresee).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "installer/system/forwarding_system.h"
#include "installer/system/posix/posix_system.h"

namespace installer::tests {

struct FileCall {
  std::string call;      // "CreateAlwaysA", ...
  std::string name;      // as the caller gave it (ANSI bytes or UTF-8)
  std::string hostPath;  // what it resolves to, lexically normal; empty when it resolves nowhere
  std::uint64_t packageRead = 0;      // package bytes the unpacker had read by then
  bool ansiIniWithoutFolder = false;  // an INI name that goes to the Windows directory
};

class WatchingSystem final : public installer::ForwardingSystem {
 public:
  WatchingSystem(installer::PosixSystem& real, std::string packageName)
      : ForwardingSystem(real), real_(real), packageName_(std::move(packageName)) {}

  std::vector<FileCall> calls;
  bool fileSystemRefused = false;  // a file could not be opened, or not written in full

  std::unique_ptr<installer::SystemFile> OpenForReadA(const char* name) override;
  std::unique_ptr<installer::SystemFile> CreateAlwaysA(const char* name) override;
  std::unique_ptr<installer::SystemFile> OpenAlwaysTruncatedA(const char* name) override;
  bool RemoveFileA(const char* name) override;
  bool MakeDirectoryA(const char* name) override;
  bool WriteResourceA(const char* target, const char* type, std::uint16_t id,
                      std::uint16_t language, const void* data, std::uint32_t size) override;
  bool WriteIniEntryA(const char* section, const char* key, const char* value,
                      const char* file) override;
  bool MakeDirectoryW(const std::u16string& path) override;
  std::unique_ptr<installer::SystemFile> OpenAlwaysW(const std::u16string& path) override;
  bool RemoveFileW(const std::u16string& path) override;

 private:
  void NoteA(const char* call, const char* name, bool iniWithoutFolder = false);
  void NoteW(const char* call, const std::u16string& path);
  std::unique_ptr<installer::SystemFile> Written(std::unique_ptr<installer::SystemFile> file);

  installer::PosixSystem& real_;
  std::string packageName_;
  std::uint64_t packageRead_ = 0;
};

}  // namespace installer::tests
