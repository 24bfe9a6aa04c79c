// Makes a package from files on disk, INI entries and resource entries, after checking that the
// installer would install exactly them: every name, link, entry and path is judged first, and
// nothing is written while anything is wrong.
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
  bool allowNonPe = false;             // the main program and resource targets need not be
                                       // Windows programs
  bool followLinks = false;            // pack what links inside the root point at
  unsigned codePage = 936;
  std::string installFolder = "D:\\Program Files\\";  // where paths are measured (UTF-8)
  std::vector<IniEntry> iniEntries;
  std::vector<ResourceEntry> resources;
};

// What the checks found. Any problem means that nothing was written.
struct CreateReport {
  std::vector<std::string> problems;  // "NAME: reason", each naming the file or the option
  std::vector<std::string> warnings;  // what is packed but not installed as it lies on disk
  std::string longestPath;            // the longest installed path in the install folder (UTF-8)
  std::size_t longestLength = 0;      // its length in UTF-16 characters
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

// Checks and writes the package; on a problem returns false with `report->problems` set and
// leaves no output file. `progress` is called with the bytes written so far and the total.
bool CreatePackage(const CreateOptions& options, CreateReport* report,
                   const std::function<void(std::uint64_t, std::uint64_t)>& progress,
                   std::vector<PlannedRecord>* plan);

}  // namespace wkpack
