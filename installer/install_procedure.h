// The install procedure: the work of the Install button, and starting the installed program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "installer/system/installer_system.h"

namespace installer {

enum InstallResult : int {
  INSTALL_NOTHING = 0,        // nothing installed: no package, or the folder could not be written
  INSTALL_BAD_DIRECTORY = 1,  // the directory was refused before anything was made
  INSTALL_DONE = 2,           // the package was installed whole, the shortcuts made
  INSTALL_FAILED = 3,         // the package did not install whole; what it wrote stays
};

// Why an install did not complete, for the message the user sees.
enum class InstallFault {
  kNone,
  kNoPackage,          // the installer carries no package, or one it cannot read
  kEmptyDirectory,     // the text is shorter than two characters
  kNotAbsolute,        // the text does not begin with a drive, a colon and a separator
  kInvalidCharacters,  // a character Windows does not take in a folder name, or one the ANSI
                       // code page cannot write
  kTooDeep,            // the folder leaves no room for the package's longest name
  kNoDrive,            // the drive is not there
  kDiskFull,           // too little free space before the install, or a write that ran out
  kNotWritable,        // the folder cannot be made, or a file in it cannot be written
  kFileInUse,          // a file to be replaced is held by a running program
  kDamagedPackage,     // the package did not unpack, and no file call was at fault
  kFailed,             // a file call failed for another reason
};

// What InstallFromPackage found when it did not complete.
struct InstallReport {
  InstallFault fault = InstallFault::kNone;
  // The file the failure concerns, relative to the installation folder (kNotWritable,
  // kFileInUse, kDiskFull), when it is a file of the package.
  std::u16string file;
  // kDiskFull found before the install: the bytes it needs, and those that are free.
  std::uint64_t bytesNeeded = 0;
  std::uint64_t bytesFree = 0;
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
//
// The directory is judged before anything is made: it must be a full path ("D:\..."; "/" is
// read as "\"), hold no character Windows refuses in a folder name, leave room for the temporary
// package, the program path and the package's longest name within 259 characters, and its drive
// must have twice the package's size free (the temporary package, then the files). A refused or
// failed install leaves the current directory as it found it; `*report` (when given) says why
// it did not complete.
InstallResult InstallFromPackage(InstallerSystem& system, std::u16string_view directoryText,
                                 bool desktopLink, bool quickLaunchLink,
                                 InstallReport* report = nullptr);

// Starts the installed program with the shell's "open" verb; a failure is not reported.
void RunInstalledProgram(InstallerSystem& system);

// The full path of the main program of the last completed install; empty before one.
const std::u16string& InstalledProgramPath();

}  // namespace installer
