// Why a Windows call of the system layer failed, and the free space of a folder's volume.
#pragma once

#include <cstdint>
#include <string>

#include "installer/system/installer_system.h"

namespace installer {

// The thread's last error as a fault of the system layer.
SystemFault FaultOfLastError();

// GetDiskFreeSpaceExW on `folder` (an existing folder): the bytes free for the caller.
bool FreeSpaceOf(const std::u16string& folder, std::uint64_t* bytes);

}  // namespace installer
