#include "installer/install_procedure.h"

#include <cstdint>
#include <memory>

#include "installer/directory_chain.h"
#include "installer/shortcut.h"
#include "installer/unpacker.h"

namespace installer {
namespace {

std::u16string& ProgramPath() {
  static std::u16string path;
  return path;
}

}  // namespace

const std::u16string& InstalledProgramPath() { return ProgramPath(); }

InstallResult InstallFromPackage(InstallerSystem& system, std::u16string_view directoryText,
                                 bool desktopLink, bool quickLaunchLink) {
  // The package is looked up first: without one nothing is shown, even for an empty directory.
  const std::uint8_t* package = nullptr;
  std::uint32_t packageSize = 0;
  if (!system.AcquirePackage(&package, &packageSize)) return INSTALL_NOTHING;

  std::u16string directory(directoryText.substr(0, directoryText.find(u'\0')));
  if (directory.size() < 2) {
    system.ReleasePackage();
    return INSTALL_BAD_DIRECTORY;
  }
  if (directory.back() != u'\\') directory += u'\\';

  // A directory too long for the paths built from it is refused before anything is made.
  const std::u16string packagePath = directory + kTemporaryPackage;
  char ansiPackagePath[520] = {};
  bool lossy = false;
  if (packagePath.size() > kMaxPathLength ||
      system.ToAnsi(packagePath, ansiPackagePath, kMaxAnsiPackagePath, &lossy) == 0 || lossy) {
    system.ReleasePackage();
    return INSTALL_BAD_DIRECTORY;
  }

  CreateDirectoryChain(system, directory);
  system.ChangeCurrentDirectory(directory);  // package names are relative to it

  // The program path is built from the current directory as the platform reports it, which
  // may be longer than the text (a relative text, say); it must fit as well.
  std::u16string current;
  if (!system.QueryCurrentDirectory(&current) ||
      current.size() + std::char_traits<char16_t>::length(kProgramInPackage) > kMaxPathLength) {
    system.ReleasePackage();
    return INSTALL_BAD_DIRECTORY;
  }

  std::unique_ptr<SystemFile> temporary = system.OpenAlwaysW(packagePath);
  if (!temporary) {
    system.ReleasePackage();
    return INSTALL_NOTHING;
  }
  std::uint32_t written = 0;
  temporary->Write(package, packageSize, &written);  // a short write shows in the unpack
  temporary.reset();

  const int unpacked = UnpackPackage(system, ansiPackagePath);
  system.RemoveFileW(packagePath);
  system.ReleasePackage();
  // A package that did not install whole gets no shortcuts: they could point at nothing.
  if (unpacked != UNPACK_COMPLETE) return INSTALL_FAILED;

  const std::u16string programPath = current + kProgramInPackage;
  ProgramPath() = programPath;

  if (desktopLink) {
    std::u16string link = system.SpecialFolderPath(SpecialFolder::Desktop) + kShortcutName;
    CreateShortcut(system, programPath, link);
  }
  if (quickLaunchLink) {
    std::u16string link =
        system.SpecialFolderPath(SpecialFolder::AppData) + kQuickLaunchFolder + kShortcutName;
    CreateShortcut(system, programPath, link);
    system.ShellRun(u"taskbarpin", link, kShowNormal);  // after its shortcut exists
  }
  return INSTALL_DONE;
}

void RunInstalledProgram(InstallerSystem& system) {
  system.ShellRun(u"open", InstalledProgramPath(), kShow);
}

}  // namespace installer
