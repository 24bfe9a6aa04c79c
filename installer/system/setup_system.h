// The system layer of the setup program: the installer's layer of this build whose package is
// the program's own module resource "PACK" 101. On Windows that is the platform layer as it is;
// natively it is the POSIX stand-in given the bytes of the resource table linked into the
// program (kesto_add_resources, talvo_add_setup).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "installer/system/installer_system.h"

namespace installer {

std::unique_ptr<InstallerSystem> MakeSetupSystem();

// The bytes of the program's "PACK" 101 resource; false when it has none.
bool ModulePackageBytes(std::vector<std::uint8_t>* bytes);

}  // namespace installer
