// Reads a package's structure without applying it: every record with its offset, kind, name and
// size, and the first thing wrong with the package, with its byte offset.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace wkpack {

struct ScannedRecord {
  std::uint64_t offset = 0;  // of the record header
  std::uint32_t kind = 0;
  std::uint32_t subKind = 0;
  std::string name;          // UTF-8 when the code page allows, else with \xNN escapes
  std::uint64_t size = 0;    // file data, or the data of all entries of a kind-2 record
  std::string detail;        // "dirs", "empty", "header only", "2 entries", ...
  std::vector<std::string> entries;  // one line per kind-2 entry
  std::string problem;       // what is wrong with this record, if anything
  std::uint64_t problemOffset = 0;
  // The installer applies nothing of this record and stops at it: the name it writes is
  // refused or unreadable, or it is a kind-1 record of size 0.
  bool refused = false;
};

struct ScanResult {
  std::uint32_t recordCount = 0;
  std::uint64_t fileSize = 0;
  std::string problem;  // the first problem found; empty for a well-formed, safe package
  std::uint64_t problemOffset = 0;
  bool openFailed = false;
  // Bytes after the last record. The installer never reads them; when they are the only
  // problem it applies the package whole.
  std::uint64_t trailingBytes = 0;
};

// Scans `path`. `onRecord` is called for every record read (including the one with a problem).
// The scan goes on past a problem of a record whose body could still be read in step, unless
// `stopAtFirstProblem`; it always stops at a problem of structure.
ScanResult ScanPackage(const std::string& path, unsigned codePage, bool stopAtFirstProblem,
                       const std::function<void(const ScannedRecord&)>& onRecord);

}  // namespace wkpack
