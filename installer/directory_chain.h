// Makes sure every directory along a path exists.
#pragma once

#include <string>

#include "installer/system/installer_system.h"

namespace installer {

// Cuts `path` at every "\" (runs count as one, leading and trailing separators make no part)
// and creates the path built up to each part in turn, the last one included. Failures,
// existing directories among them, are ignored. Returns 0.
int CreateDirectoryChain(InstallerSystem& system, const std::u16string& path);

}  // namespace installer
