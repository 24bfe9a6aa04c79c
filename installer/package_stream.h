// The package file as the record readers see it: fields read in file order, the position and the
// bytes left, and two flags a reader raises: the unpack must stop here, or something the package
// asked for was not applied.
#pragma once

#include <cstdint>
#include <string>

#include "installer/package_format.h"
#include "installer/system/installer_system.h"

namespace installer {

// The first file call of an unpack that failed, as the system layer told why, and the name it
// was given in the form the file functions use it. No fault: nothing failed, or the package
// itself was at fault (malformed, or a name it may not write).
struct UnpackFault {
  SystemFault fault = SystemFault::kNone;
  std::u16string name;
};

class PackageStream {
 public:
  PackageStream(InstallerSystem& system, SystemFile& file, std::uint64_t size,
                std::uint64_t position)
      : system_(system), file_(file), size_(size), position_(position) {}

  InstallerSystem& system() { return system_; }
  std::uint64_t position() const { return position_; }
  std::uint64_t remaining() const { return position_ < size_ ? size_ - position_ : 0; }

  // One read call: `*got` bytes arrive; false when the call fails.
  bool readOnce(void* buffer, std::uint32_t size, std::uint32_t* got);
  // Exactly `size` bytes, or false.
  bool readExact(void* buffer, std::uint32_t size);
  bool readU32(std::uint32_t* value);
  bool readI32(std::int32_t* value);

  enum class NameRead { Ok, Truncated, OutOfRange, ZeroByte };
  // A name field: a signed 16-bit length, then that many bytes into the zero-filled buffer. A
  // length outside 0..259 reads nothing further. A field holding a zero byte is malformed: read
  // as a string it would be another, shorter name.
  NameRead readName(char (&name)[kNameBufferSize]);

  // Reads and drops `size` bytes; false when the file ends first.
  bool passOver(std::uint64_t size);

  void stop() { stopped_ = true; }
  bool stopped() const { return stopped_; }
  void markNotApplied() { notApplied_ = true; }
  bool notApplied() const { return notApplied_; }

  // Called at once after a file call on `name` failed: keeps the layer's reason, unless an
  // earlier call's is kept already.
  void noteFault(const char* name);
  const UnpackFault& fault() const { return fault_; }

 private:
  InstallerSystem& system_;
  SystemFile& file_;
  std::uint64_t size_;
  std::uint64_t position_;
  bool stopped_ = false;
  bool notApplied_ = false;
  UnpackFault fault_;
};

}  // namespace installer
