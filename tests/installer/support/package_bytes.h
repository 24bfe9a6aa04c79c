// Builds package bytes for tests, well-formed or not.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace installer_test {

class PackageBytes {
 public:
  // The package header: magic and record count.
  static PackageBytes Header(std::uint32_t recordCount);

  PackageBytes& U16(std::uint16_t v);
  PackageBytes& U32(std::uint32_t v);
  PackageBytes& Raw(const std::string& bytes);
  // A name field: its 16-bit length, then its bytes.
  PackageBytes& Name(const std::string& name);
  PackageBytes& RecordHeader(std::uint32_t subKind, std::uint32_t kind);

  // Whole records.
  PackageBytes& File(const std::string& name, const std::string& data, std::uint32_t subKind = 0);
  PackageBytes& FileDirs(const std::string& name, bool createDirectories, const std::string& data);
  PackageBytes& Resource(const std::string& target, std::uint32_t id, const std::string& type,
                         const std::string& data, std::uint32_t subKind = 1);
  PackageBytes& Ini(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value);

  const std::string& str() const { return bytes_; }
  std::vector<std::uint8_t> bytes() const { return {bytes_.begin(), bytes_.end()}; }
  std::size_t size() const { return bytes_.size(); }

 private:
  std::string bytes_;
};

}  // namespace installer_test
