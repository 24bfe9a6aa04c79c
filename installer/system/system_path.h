// Host paths in the form the installer's system layer takes. Only the host-side tools (the
// packager) and the tests need this; the installer itself never sees a host path, so it lives
// in a library of its own (installer_system_path) that setup.exe does not link.
#pragma once

#include <filesystem>
#include <string>

namespace installer {

// A path of the host file system in the form the system layer takes (natively "Z:\..." for "/...",
// the way Wine names the Unix root; on Windows the absolute path itself).
std::u16string SystemPathOf(const std::filesystem::path& hostPath);

}  // namespace installer
