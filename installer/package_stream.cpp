#include "installer/package_stream.h"

#include <algorithm>
#include <cstring>

namespace installer {

bool PackageStream::ReadOnce(void* buffer, std::uint32_t size, std::uint32_t* got) {
  *got = 0;
  bool ok = file_.Read(buffer, size, got);
  position_ += *got;
  return ok;
}

bool PackageStream::ReadExact(void* buffer, std::uint32_t size) {
  auto* out = static_cast<std::uint8_t*>(buffer);
  std::uint32_t done = 0;
  while (done < size) {
    std::uint32_t got = 0;
    if (!ReadOnce(out + done, size - done, &got) || got == 0) return false;
    done += got;
  }
  return true;
}

bool PackageStream::ReadU32(std::uint32_t* value) {
  std::uint8_t b[4];
  if (!ReadExact(b, 4)) return false;
  *value = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  return true;
}

bool PackageStream::ReadI32(std::int32_t* value) {
  std::uint32_t u = 0;
  if (!ReadU32(&u)) return false;
  *value = static_cast<std::int32_t>(u);
  return true;
}

PackageStream::NameRead PackageStream::ReadName(char (&name)[kNameBufferSize]) {
  std::memset(name, 0, sizeof name);
  std::uint8_t b[2];
  if (!ReadExact(b, 2)) return NameRead::Truncated;
  auto length = static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | b[1] << 8));
  if (length < 0 || length > kMaxNameLength) return NameRead::OutOfRange;
  if (!ReadExact(name, static_cast<std::uint32_t>(length))) return NameRead::Truncated;
  if (std::memchr(name, 0, static_cast<std::size_t>(length)) != nullptr) return NameRead::ZeroByte;
  return NameRead::Ok;
}

bool PackageStream::PassOver(std::uint64_t size) {
  if (size > remaining()) return false;
  char buffer[kCopyChunkSize];
  while (size > 0) {
    auto ask = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, sizeof buffer));
    if (!ReadExact(buffer, ask)) return false;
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
