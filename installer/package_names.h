// Which names a package may use: a package writes only inside the installation directory.
#pragma once

#include <string_view>

namespace installer {

// True for a relative name that stays inside the directory it is resolved against: not empty,
// no drive ("C:"), no leading "\" or "/" (root, UNC, device paths), and no component that
// climbs (".." and the forms Windows trims to it, such as "..." or ".. ").
bool IsSafePackageName(std::string_view name);

}  // namespace installer
