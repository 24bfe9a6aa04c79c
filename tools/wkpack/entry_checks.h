// The entries a package writes besides its files, checked against the payload and converted to
// the installer's code page: INI entries (--ini) and resources (--resource).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/wkpack/install_layout.h"
#include "tools/wkpack/package_writer.h"

namespace wkpack {

struct IniBytes {
  std::string file, section, key, value;  // in the code page
  std::u16string used;                    // the INI file's used name
};

struct ResourceBytes {
  std::string target, type;  // in the code page
  std::uint32_t id = 0;
  std::filesystem::path dataFile;
  std::uint64_t size = 0;
};

// Each converts one entry, or appends to `problems` why it would not be written as given ("--ini
// "FILE" [SECTION] KEY: reason") and returns false. A resource's target must be a Windows
// program of the payload (any file of it with `allowNonPe`).
bool PrepareIni(const IniEntry& entry, unsigned codePage, const PayloadIndex& payload,
                IniBytes* out, std::vector<std::string>* problems);
bool PrepareResource(const ResourceEntry& entry, unsigned codePage, const PayloadIndex& payload,
                     bool allowNonPe, ResourceBytes* out, std::vector<std::string>* problems);

}  // namespace wkpack
