// The package unpacker: reads a package once, start to end, and applies its records in order.
#pragma once

#include "installer/package_stream.h"
#include "installer/system/installer_system.h"

namespace installer {

// UnpackPackage results. Anything but UNPACK_COMPLETE means the package was not installed whole;
// what was written before stays.
enum UnpackResult : int {
  UNPACK_COMPLETE = 0,    // every record applied
  UNPACK_NO_PACKAGE = 1,  // the file could not be opened
  UNPACK_MALFORMED = 2,   // shorter than a package, wrong magic, no records, or records missing
  UNPACK_STOPPED = 3,     // a record could not be applied; the unpack stopped there
  UNPACK_INCOMPLETE = 4,  // the unpack ran to its end, but an entry or some data was not applied
};

// Applies the package `packagePath` (an ANSI name; relative names resolve against the current
// directory). When the result is not UNPACK_COMPLETE, `*fault` (when given) says which file call
// failed first and why, or nothing when the package itself was at fault.
int UnpackPackage(InstallerSystem& system, const char* packagePath, UnpackFault* fault = nullptr);

// The record readers. Each is called at the start of its record's body and leaves the stream
// after it, unless it stops the unpack.
// A file whose data could not be written whole is deleted, not left cut.
// Kind 1: 1 when the file was written completely, else 0 (the unpack stops).
int UnpackFileRecord(PackageStream& stream);
// Kind 5: 1 when the output file could be opened (even if its data then fell short), else 0.
int UnpackFileDirsRecord(PackageStream& stream);
// Kind 2, subKind 1 or 2: resources written into an executable. Stops the stream when the
// record cannot be read in step.
void UnpackResourceRecord(PackageStream& stream);
// Kind 2, subKind 3: INI entries. Stops the stream when the record cannot be read in step.
void UnpackIniRecord(PackageStream& stream);

}  // namespace installer
