#include "installer/longest_name.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "installer/package_format.h"

namespace installer {
namespace {

// The package's bytes read in file order; every read past the end fails and stops the scan.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::uint32_t size) : data_(data), size_(size) {}
  bool ok() const { return ok_; }
  std::uint32_t u32() {
    std::uint8_t b[4] = {};
    take(b, 4);
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  }
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
  // A name field into a zero-filled buffer; a length outside 0..259 stops the scan.
  void name(char (&out)[kNameBufferSize]) {
    std::uint8_t b[2] = {};
    take(b, 2);
    const auto length = static_cast<std::int16_t>(b[0] | b[1] << 8);
    std::memset(out, 0, sizeof out);
    if (length < 0 || length > kMaxNameLength) {
      ok_ = false;
      return;
    }
    take(out, static_cast<std::uint32_t>(length));
  }
  void skip(std::uint64_t n) {
    if (!ok_ || n > size_ - at_) {
      ok_ = false;
      return;
    }
    at_ += static_cast<std::uint32_t>(n);
  }

 private:
  void take(void* out, std::uint32_t n) {
    if (!ok_ || n > size_ - at_) {
      ok_ = false;
      return;
    }
    std::memcpy(out, data_ + at_, n);
    at_ += n;
  }
  const std::uint8_t* data_;
  std::uint32_t size_;
  std::uint32_t at_ = 0;
  bool ok_ = true;
};

}  // namespace

std::size_t LongestInstalledName(InstallerSystem& system, const std::uint8_t* package,
                                 std::uint32_t size) {
  if (size < kPackageHeaderSize || std::memcmp(package, kPackageMagic, 4) != 0) return 0;
  Bytes in(package + 4, size - 4);
  const std::uint32_t recordCount = in.u32();
  std::size_t longest = 0;
  char name[kNameBufferSize];
  auto measure = [&] {
    std::u16string used;
    if (in.ok() && system.ConvertAnsiName(name, &used)) longest = std::max(longest, used.size());
  };
  for (std::uint32_t record = 0; record < recordCount && in.ok(); ++record) {
    const std::uint32_t subKind = in.u32();
    const std::uint32_t kind = in.u32();
    if (kind == PKG_FILE) {
      in.name(name);
      measure();
      in.skip(in.u32());
    } else if (kind == PKG_FILE_DIRS) {
      in.name(name);
      measure();
      in.u32();  // createDirectories
      const std::int32_t dataSize = in.i32();
      if (dataSize > 0) in.skip(static_cast<std::uint32_t>(dataSize));
    } else if (kind == PKG_UPDATE && (subKind == PKG_UPDATE_RESOURCES ||
                                      subKind == PKG_UPDATE_RESOURCES_2)) {
      in.name(name);
      measure();
      const std::int32_t entries = in.i32();
      for (std::int32_t entry = 0; entry < entries && in.ok(); ++entry) {
        char type[kNameBufferSize];
        in.u32();  // resourceId
        in.name(type);
        in.skip(in.u32());
      }
    } else if (kind == PKG_UPDATE && subKind == PKG_UPDATE_INI) {
      in.name(name);
      measure();
      const std::int32_t entries = in.i32();
      for (std::int32_t entry = 0; entry < entries && in.ok(); ++entry) {
        char part[kNameBufferSize];
        in.name(part);  // section
        in.name(part);  // key
        in.skip(in.u32());
      }
    }
    // Any other kind is a record header with no body.
  }
  return longest;
}

}  // namespace installer
