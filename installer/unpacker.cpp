#include "installer/unpacker.h"

#include <cstring>

#include "installer/package_format.h"

namespace installer {

namespace {

// The header and the records, in order.
int ApplyRecords(PackageStream& stream) {
  std::uint8_t header[kPackageHeaderSize];
  if (!stream.readExact(header, sizeof header) ||
      std::memcmp(header, kPackageMagic, sizeof kPackageMagic) != 0) {
    return UNPACK_MALFORMED;
  }
  std::uint32_t recordCount = static_cast<std::uint32_t>(header[4]) | header[5] << 8 |
                              header[6] << 16 | static_cast<std::uint32_t>(header[7]) << 24;
  if (recordCount == 0) return UNPACK_MALFORMED;

  for (std::uint32_t record = 0; record < recordCount; ++record) {
    std::uint8_t recordHeader[kRecordHeaderSize];
    std::uint32_t got = 0;
    if (!stream.readOnce(recordHeader, sizeof recordHeader, &got)) {
      // The read call failed: this record number is passed over, the next reads here again.
      stream.markNotApplied();
      continue;
    }
    if (got < sizeof recordHeader) return UNPACK_MALFORMED;  // fewer records than counted
    std::uint32_t subKind = static_cast<std::uint32_t>(recordHeader[0]) | recordHeader[1] << 8 |
                            recordHeader[2] << 16 |
                            static_cast<std::uint32_t>(recordHeader[3]) << 24;
    std::uint32_t kind = static_cast<std::uint32_t>(recordHeader[4]) | recordHeader[5] << 8 |
                         recordHeader[6] << 16 |
                         static_cast<std::uint32_t>(recordHeader[7]) << 24;
    switch (kind) {
      case PKG_FILE:
        if (UnpackFileRecord(stream) == 0) return UNPACK_STOPPED;
        break;
      case PKG_UPDATE:
        if (subKind == PKG_UPDATE_RESOURCES || subKind == PKG_UPDATE_RESOURCES_2) {
          UnpackResourceRecord(stream);
        } else if (subKind == PKG_UPDATE_INI) {
          UnpackIniRecord(stream);
        }
        // Any other subKind has no body: only its header is consumed.
        break;
      case PKG_FILE_DIRS:
        if (UnpackFileDirsRecord(stream) == 0) return UNPACK_STOPPED;
        break;
      default:
        break;  // no body known: the next bytes are the next record header
    }
    if (stream.stopped()) return UNPACK_STOPPED;
  }
  return stream.notApplied() ? UNPACK_INCOMPLETE : UNPACK_COMPLETE;
}

}  // namespace

int UnpackPackage(InstallerSystem& system, const char* packagePath, UnpackFault* fault) {
  std::unique_ptr<SystemFile> file = system.OpenForReadA(packagePath);
  if (!file) {
    if (fault) {
      fault->fault = system.lastFault();
      if (fault->fault == SystemFault::kNone) fault->fault = SystemFault::kOther;
      if (!system.ConvertAnsiName(packagePath, &fault->name)) fault->name.clear();
    }
    return UNPACK_NO_PACKAGE;
  }
  std::uint64_t size = 0;
  if (!file->Size(&size) || size < kMinimumPackageSize) return UNPACK_MALFORMED;
  PackageStream stream(system, *file, size, 0);
  const int result = ApplyRecords(stream);
  if (fault && result != UNPACK_COMPLETE) *fault = stream.fault();
  return result;
}

}  // namespace installer
