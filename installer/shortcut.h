// Writes a shell shortcut (".lnk") to the installed program.
#pragma once

#include <cstdint>
#include <string>

#include "installer/system/installer_system.h"

namespace installer {

// The description every shortcut carries: the product's name.
inline constexpr char16_t kProductName[] = u"Talvo物流软件";

// Creates `linkFile` pointing at `target`, with the product name as description, no arguments and
// no working directory. COM is started and stopped around the call. Returns the save's result
// code (0 when written), or 0 when the link object or its persistence interface cannot be had.
std::int32_t CreateShortcut(InstallerSystem& system, const std::u16string& target,
                            const std::u16string& linkFile);

}  // namespace installer
