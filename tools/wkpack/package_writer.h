// Makes a package from files on disk, INI entries and resource entries.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace wkpack {

struct IniEntry {
  std::string file, section, key, value;  // UTF-8
};

struct ResourceEntry {
  std::string target, type;  // UTF-8
  std::uint32_t id = 0;
  std::filesystem::path dataFile;
};

struct CreateOptions {
  std::filesystem::path output;
  std::filesystem::path root;          // names are relative to it
  std::vector<std::filesystem::path> inputs;  // files and folders
  std::string mainProgram;             // a package name ("\" or "/"), empty for none
  unsigned codePage = 936;
  std::vector<IniEntry> iniEntries;
  std::vector<ResourceEntry> resources;
};

// One record of the plan, in package order.
struct PlannedRecord {
  std::uint32_t kind = 0;
  std::uint32_t subKind = 0;
  bool createDirectories = false;
  std::string name;       // package bytes (code page)
  std::string displayName;  // UTF-8
  std::filesystem::path source;
  std::uint64_t size = 0;
};

// Writes the package; on failure returns false with `*error` set and leaves no output file.
// `progress` is called with the bytes written so far and the total.
bool CreatePackage(const CreateOptions& options, std::string* error,
                   const std::function<void(std::uint64_t, std::uint64_t)>& progress,
                   std::vector<PlannedRecord>* plan);

}  // namespace wkpack
