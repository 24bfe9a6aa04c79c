// Builds package bytes for tests, well-formed or not.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace installer::tests {

class PackageBytes {
 public:
  // The package header: magic and record count.
  static PackageBytes header(std::uint32_t recordCount);

  PackageBytes& u16(std::uint16_t v);
  PackageBytes& u32(std::uint32_t v);
  PackageBytes& raw(const std::string& bytes);
  // A name field: its 16-bit length, then its bytes.
  PackageBytes& name(const std::string& name);
  PackageBytes& recordHeader(std::uint32_t subKind, std::uint32_t kind);

  // Whole records.
  PackageBytes& file(const std::string& name, const std::string& data, std::uint32_t subKind = 0);
  PackageBytes& fileDirs(const std::string& name, bool createDirectories, const std::string& data);
  PackageBytes& resource(const std::string& target, std::uint32_t id, const std::string& type,
                         const std::string& data, std::uint32_t subKind = 1);
  PackageBytes& ini(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value);

  const std::string& str() const { return bytes_; }
  std::vector<std::uint8_t> bytes() const { return {bytes_.begin(), bytes_.end()}; }
  std::size_t size() const { return bytes_.size(); }

 private:
  std::string bytes_;
};

}  // namespace installer::tests
