// The install procedure: the work of the Install button, and starting the installed program.
#pragma once

#include <string>
#include <string_view>

#include "installer/system/installer_system.h"

namespace installer {

enum InstallResult : int {
  INSTALL_NOTHING = 0,        // nothing installed, nothing to show
  INSTALL_BAD_DIRECTORY = 1,  // the directory was refused: the page shows the error message
  INSTALL_DONE = 2,           // the package was installed whole, the shortcuts made
  INSTALL_FAILED = 3,         // the package did not install whole; what it wrote stays
};

// Where the main program lies relative to the installation directory, and the shortcut name.
inline constexpr char16_t kProgramInPackage[] = u"\\Orvik\\KORVANTA\\KORVANTA.exe";
inline constexpr char16_t kShortcutName[] = u"\\Talvo物流软件.lnk";
inline constexpr char16_t kQuickLaunchFolder[] = u"\\Microsoft\\Internet Explorer\\Quick Launch";
inline constexpr char16_t kTemporaryPackage[] = u"tmppack.wkp";

// Path limits: paths live in 260-character buffers, terminator included; the ANSI form of the
// temporary package path must fit 360 bytes, terminator included.
inline constexpr std::size_t kMaxPathLength = 259;
inline constexpr int kMaxAnsiPackagePath = 360;

// Installs the executable's own package into `directoryText` (as typed, at most 259 characters;
// the text ends at its first zero), creating a desktop and/or Quick Launch shortcut to the main
// program and asking the shell to pin the Quick Launch one.
InstallResult InstallFromPackage(InstallerSystem& system, std::u16string_view directoryText,
                                 bool desktopLink, bool quickLaunchLink);

// Starts the installed program with the shell's "open" verb; a failure is not reported.
void RunInstalledProgram(InstallerSystem& system);

// The full path of the main program of the last completed install; empty before one.
const std::u16string& InstalledProgramPath();

}  // namespace installer
