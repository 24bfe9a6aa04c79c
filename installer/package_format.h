// The "WKP" package: a header, then self-describing records in the order they are applied.
// All integers are little-endian; lengths count bytes; names are ANSI byte strings, "\" separated,
// never terminated inside the file.
//
//   header        magic "WKP\0" (4), recordCount (u32)
//   record        subKind (u32), kind (u32), then the kind's body:
//   kind 1        nameLength (i16), name, dataSize (u32, at least 1), data
//   kind 5        nameLength (i16), name, createDirectories (u32), dataSize (i32, <= 0: empty), data
//   kind 2, sub 1 or 2  targetLength (i16), target, entryCount (i32), entries of
//                 resourceId (u32), typeLength (i16), typeName, dataLength (u32), data
//   kind 2, sub 3 fileLength (i16), iniFile, entryCount (i32), entries of
//                 sectionLength (i16), section, keyLength (i16), key, valueLength (u32), value
// Any other kind, and kind 2 with another subKind, is a record header with no body.
#pragma once

#include <cstdint>

namespace installer {

inline constexpr char kPackageMagic[4] = {'W', 'K', 'P', '\0'};
inline constexpr std::uint32_t kPackageHeaderSize = 8;
inline constexpr std::uint32_t kRecordHeaderSize = 8;
// The smallest file taken for a package: the header and one record header, plus two bytes.
inline constexpr std::uint64_t kMinimumPackageSize = 18;

enum PackageRecordKind : std::uint32_t {
  PKG_FILE = 1,
  PKG_UPDATE = 2,
  PKG_FILE_DIRS = 5,
};

enum PackageUpdateKind : std::uint32_t {
  PKG_UPDATE_RESOURCES = 1,
  PKG_UPDATE_RESOURCES_2 = 2,  // treated as 1
  PKG_UPDATE_INI = 3,
};

// A name-like field fits a 260-byte buffer with its terminator.
inline constexpr int kNameBufferSize = 260;
inline constexpr int kMaxNameLength = kNameBufferSize - 1;

// File data is copied in chunks of this size.
inline constexpr std::uint32_t kCopyChunkSize = 4096;

}  // namespace installer
