#include "tests/installer/support/package_bytes.h"

namespace installer::tests {

PackageBytes PackageBytes::header(std::uint32_t recordCount) {
  PackageBytes p;
  p.raw(std::string("WKP\0", 4)).u32(recordCount);
  return p;
}

PackageBytes& PackageBytes::u16(std::uint16_t v) {
  bytes_ += static_cast<char>(v & 0xFF);
  bytes_ += static_cast<char>(v >> 8);
  return *this;
}

PackageBytes& PackageBytes::u32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((v >> (8 * i)) & 0xFF);
  return *this;
}

PackageBytes& PackageBytes::raw(const std::string& bytes) {
  bytes_ += bytes;
  return *this;
}

PackageBytes& PackageBytes::name(const std::string& name) {
  return u16(static_cast<std::uint16_t>(name.size())).raw(name);
}

PackageBytes& PackageBytes::recordHeader(std::uint32_t subKind, std::uint32_t kind) {
  return u32(subKind).u32(kind);
}

PackageBytes& PackageBytes::file(const std::string& name, const std::string& data,
                                 std::uint32_t subKind) {
  return recordHeader(subKind, 1).name(name).u32(static_cast<std::uint32_t>(data.size())).raw(data);
}

PackageBytes& PackageBytes::fileDirs(const std::string& name, bool createDirectories,
                                     const std::string& data) {
  return recordHeader(1, 5)
      .name(name)
      .u32(createDirectories ? 1 : 0)
      .u32(static_cast<std::uint32_t>(data.size()))
      .raw(data);
}

PackageBytes& PackageBytes::resource(const std::string& target, std::uint32_t id,
                                     const std::string& type, const std::string& data,
                                     std::uint32_t subKind) {
  return recordHeader(subKind, 2)
      .name(target)
      .u32(1)
      .u32(id)
      .name(type)
      .u32(static_cast<std::uint32_t>(data.size()))
      .raw(data);
}

PackageBytes& PackageBytes::ini(const std::string& file, const std::string& section,
                                const std::string& key, const std::string& value) {
  return recordHeader(3, 2)
      .name(file)
      .u32(1)
      .name(section)
      .name(key)
      .u32(static_cast<std::uint32_t>(value.size()))
      .raw(value);
}

}  // namespace installer::tests
