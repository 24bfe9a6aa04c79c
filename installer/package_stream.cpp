#include "installer/package_stream.h"

#include <algorithm>
#include <cstring>

namespace installer {

bool PackageStream::readOnce(void* buffer, std::uint32_t size, std::uint32_t* got) {
  *got = 0;
  bool ok = file_.Read(buffer, size, got);
  position_ += *got;
  return ok;
}

bool PackageStream::readExact(void* buffer, std::uint32_t size) {
  auto* out = static_cast<std::uint8_t*>(buffer);
  std::uint32_t done = 0;
  while (done < size) {
    std::uint32_t got = 0;
    if (!readOnce(out + done, size - done, &got) || got == 0) return false;
    done += got;
  }
  return true;
}

bool PackageStream::readU32(std::uint32_t* value) {
  std::uint8_t b[4];
  if (!readExact(b, 4)) return false;
  *value = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  return true;
}

bool PackageStream::readI32(std::int32_t* value) {
  std::uint32_t u = 0;
  if (!readU32(&u)) return false;
  *value = static_cast<std::int32_t>(u);
  return true;
}

PackageStream::NameRead PackageStream::readName(char (&name)[kNameBufferSize]) {
  std::memset(name, 0, sizeof name);
  std::uint8_t b[2];
  if (!readExact(b, 2)) return NameRead::Truncated;
  auto length = static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | b[1] << 8));
  if (length < 0 || length > kMaxNameLength) return NameRead::OutOfRange;
  if (!readExact(name, static_cast<std::uint32_t>(length))) return NameRead::Truncated;
  if (std::memchr(name, 0, static_cast<std::size_t>(length)) != nullptr) return NameRead::ZeroByte;
  return NameRead::Ok;
}

bool PackageStream::passOver(std::uint64_t size) {
  if (size > remaining()) return false;
  char buffer[kCopyChunkSize];
  while (size > 0) {
    auto ask = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, sizeof buffer));
    if (!readExact(buffer, ask)) return false;
    size -= ask;
  }
  return true;
}

void PackageStream::noteFault(const char* name) {
  const SystemFault fault = system_.lastFault();  // before any other call of the layer
  if (fault_.fault != SystemFault::kNone) return;
  fault_.fault = fault == SystemFault::kNone ? SystemFault::kOther : fault;
  if (!system_.ConvertAnsiName(name, &fault_.name)) fault_.name.clear();
}

}  // namespace installer
