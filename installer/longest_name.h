// The longest name a package writes below the installation folder: a folder chosen for the
// package must leave room for it within the path limit. setup.exe reads it from its own package
// before it writes anything.
#pragma once

#include <cstddef>
#include <cstdint>

#include "installer/system/installer_system.h"

namespace installer {

// The length in UTF-16 characters, as the file functions use them after the code-page
// conversion, of the longest name the package's records write: files, the executables that
// take resources and the INI files. The records are read as the unpacker reads them, from the
// package's bytes in memory, without applying them; the scan ends quietly where the bytes stop
// making sense (the unpack then fails there itself). 0 for a package without names.
std::size_t LongestInstalledName(InstallerSystem& system, const std::uint8_t* package,
                                 std::uint32_t size);

}  // namespace installer
