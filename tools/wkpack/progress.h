// A progress line on standard error for large packages, when standard error is a terminal; and a
// system layer that reports the package bytes the unpacker has read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "installer/system/forwarding_system.h"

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
class ProgressSystem final : public installer::ForwardingSystem {
 public:
  ProgressSystem(installer::InstallerSystem& real, std::uint64_t total, Progress& progress)
      : ForwardingSystem(real), total_(total), progress_(progress) {}

  std::unique_ptr<installer::SystemFile> OpenForReadA(const char* name) override;

 private:
  std::uint64_t total_;
  Progress& progress_;
};

}  // namespace wkpack
