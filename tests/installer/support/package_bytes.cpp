/*
 * Builds package bytes for the tests in memory. Header starts a package, and each record method
 * appends one record and returns the same object, so calls chain in file order. Numbers are
 * written low byte first, names after a 16-bit length and data after a 32-bit one. The record
 * count is written as given and not compared with the records that follow, so the caller must keep
 * the two in step.
 */
#include "tests/installer/support/package_bytes.h"

namespace installer_test {

PackageBytes PackageBytes::Header(std::uint32_t recordCount) {
  PackageBytes p;
  // The explicit length keeps the zero byte, which a plain literal would lose.
  p.Raw(std::string("WKP\0", 4)).U32(recordCount);
  return p;
}

PackageBytes& PackageBytes::U16(std::uint16_t v) {
  bytes_ += static_cast<char>(v & 0xFF);
  bytes_ += static_cast<char>(v >> 8);
  return *this;
}

PackageBytes& PackageBytes::U32(std::uint32_t v) {
  // For example, 2052 (0x804) becomes 04 08 00 00 on a host of either byte order.
  for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((v >> (8 * i)) & 0xFF);
  return *this;
}

PackageBytes& PackageBytes::Raw(const std::string& bytes) {
  bytes_ += bytes;
  return *this;
}

PackageBytes& PackageBytes::Name(const std::string& name) {
  // The length counts bytes, not characters, and has 16 bits, so a name may have at most 65535
  // bytes.
  return U16(static_cast<std::uint16_t>(name.size())).Raw(name);
}

PackageBytes& PackageBytes::RecordHeader(std::uint32_t subKind, std::uint32_t kind) {
  // The sub-kind comes before the kind, in the file as in the parameters.
  return U32(subKind).U32(kind);
}

PackageBytes& PackageBytes::File(const std::string& name, const std::string& data,
                                 std::uint32_t subKind) {
  return RecordHeader(subKind, 1).Name(name).U32(static_cast<std::uint32_t>(data.size())).Raw(data);
}

PackageBytes& PackageBytes::FileDirs(const std::string& name, bool createDirectories,
                                     const std::string& data) {
  return RecordHeader(1, 5)
      .Name(name)
      .U32(createDirectories ? 1 : 0)
      .U32(static_cast<std::uint32_t>(data.size()))
      .Raw(data);
}

PackageBytes& PackageBytes::Resource(const std::string& target, std::uint32_t id,
                                     const std::string& type, const std::string& data,
                                     std::uint32_t subKind) {
  return RecordHeader(subKind, 2)
      .Name(target)
      .U32(1)
      .U32(id)
      .Name(type)
      .U32(static_cast<std::uint32_t>(data.size()))
      .Raw(data);
}

PackageBytes& PackageBytes::Ini(const std::string& file, const std::string& section,
                                const std::string& key, const std::string& value) {
  // Shares kind 2 with Resource and is told apart by sub-kind 3. The value has a 32-bit length,
  // unlike the section and key before it.
  return RecordHeader(3, 2)
      .Name(file)
      .U32(1)
      .Name(section)
      .Name(key)
      .U32(static_cast<std::uint32_t>(value.size()))
      .Raw(value);
}

}  // namespace installer_test
